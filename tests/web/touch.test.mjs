// The program under a finger, at the scale of a phone in landscape and of an iPad: a long press on
// a picture opens its menu, a tap just beside a small control reaches it, and a mouse click at the
// same point does what it did before (nothing).
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { openPage, openProgram, standIn, useBrowser, waitForAnswers } from './support.mjs';

const SCREENS = [
  { name: 'a phone in landscape (844×390, scale 0.55)', viewport: { width: 844, height: 390 } },
  { name: 'an iPad in landscape (1180×820, scale 1.15)', viewport: { width: 1180, height: 820 } },
];

// A point on the page `side` of the element's box (above, below, left, right), in the middle of
// that side, three fifths of the way out to where a 24-pixel target would end (at least a pixel
// out). Resolves to { x, y } in whole CSS pixels, or null where the element is 24 pixels across
// already and so takes no touch beside it.
function beside(page, selector, side) {
  return page.$eval(selector, (element, side) => {
    const rect = element.getBoundingClientRect();
    const across = side === 'above' || side === 'below' ? rect.height : rect.width;
    if (across >= 24) return null;
    const out = Math.max(1, Math.floor((24 - across) / 2 * 0.6));
    const x = Math.floor(rect.left + rect.width / 2);
    const y = Math.floor(rect.top + rect.height / 2);
    switch (side) {
      case 'above': return { x, y: Math.floor(rect.top) - out };
      case 'below': return { x, y: Math.ceil(rect.bottom) - 1 + out };
      case 'left': return { x: Math.floor(rect.left) - out, y };
      default: return { x: Math.ceil(rect.right) - 1 + out, y };
    }
  }, side);
}

const value = (page, id) => page.getAttribute(`#${id}`, 'aria-valuenow');
const checked = (page, id) => page.isChecked(`#${id}`);

// From the program's start: the controls to click to show the view, the control and the side
// tapped, and what its action changes (read before and after).
const TAPS = [
  { show: ['Button7'], tap: ['#ScrollBar2 .vd-arrow-left', 'above'], reads: (page) => value(page, 'ScrollBar2'), after: '139' },
  { show: ['Button7'], tap: ['#ScrollBar5 .vd-arrow-right', 'below'], reads: (page) => value(page, 'ScrollBar5'), after: '1' },
  { show: ['Button7'], tap: ['#RadioButton11', 'below'], reads: (page) => checked(page, 'RadioButton11'), after: true },
  { show: ['Button7'], tap: ['#Button10', 'below'], reads: (page) => page.isVisible('#Memo1'), after: true },
  {
    show: ['Button7', 'Button5', 'Button3'], tap: ['#RadioButton3', 'above'],
    reads: (page) => checked(page, 'RadioButton3'), after: true,
  },
  {
    show: ['Button7', 'Button5', 'Button3'], tap: ['#CheckBox3', 'below'],
    reads: (page) => checked(page, 'CheckBox3'), after: false,
  },
  {
    show: ['Button7', 'Button5', 'Button3'], tap: ['#SpeedButton1', 'below'],
    reads: (page) => page.isDisabled('#Button18'), after: false,
  },
];

describe('the program under a finger', () => {
  const browser = useBrowser();

  for (const screen of SCREENS) {
    test(`reaches a small control from a tap beside it on ${screen.name}, where a mouse click does nothing${standIn('touch')}`, async (t) => {
      const { page } = await openPage(t, browser, { viewport: screen.viewport, touch: true });
      let tapped = 0;
      for (const { show, tap: [selector, side], reads, after } of TAPS) {
        for (const input of ['mouse', 'touch']) {
          await openProgram(page);
          for (const id of show) await page.click(`#${id}`);
          await waitForAnswers(page);
          const before = await reads(page);
          const at = await beside(page, selector, side);
          if (at === null) break;  // as large as a finger's target here
          tapped += input === 'touch';
          if (input === 'mouse') {
            await page.mouse.click(at.x, at.y);
          } else {
            await page.touch.tap(at.x, at.y);
          }
          await waitForAnswers(page);
          assert.deepEqual(await reads(page), input === 'mouse' ? before : after,
            `a ${input === 'mouse' ? 'mouse click' : 'tap'} ${side} ${selector} at ${at.x}, ${at.y}`);
        }
      }
      assert.ok(tapped >= 5, `${tapped} controls smaller than a finger's target were tapped beside`);
    });

    test(`lets a finger drag a slider's thumb from beside it on ${screen.name}${standIn('touch')}`, async (t) => {
      const { page } = await openPage(t, browser, { viewport: screen.viewport, touch: true });
      await openProgram(page);
      await page.click('#Button7');
      const energy = await page.inputValue('#Edit1');
      const start = await beside(page, '#ScrollBar2 .vd-thumb', 'left');
      await page.touch.down(start.x, start.y);
      for (let step = 1; step <= 6; ++step) await page.touch.move(start.x - 5 * step, start.y);
      await page.touch.up();
      await waitForAnswers(page);
      assert.ok(Number(await value(page, 'ScrollBar2')) < 140, 'the slider moved down');
      assert.notEqual(await page.inputValue('#Edit1'), energy, 'the energy followed');
    });
  }

  test(`opens each picture's menu by a long press, which keeps it open once the finger lifts${standIn('touch')}`, async (t) => {
    const { page } = await openPage(t, browser, { viewport: SCREENS[1].viewport, touch: true });
    for (const { show, surface, entries } of [
      { show: ['Button7'], surface: 'PaintBox2', entries: 5 },
      { show: ['Button7', 'Button5'], surface: 'PaintBox3', entries: 5 },
      { show: ['Button7', 'Button5', 'Button3'], surface: 'PaintBox1', entries: 4 },
    ]) {
      await openProgram(page);
      for (const id of show) await page.click(`#${id}`);
      const at = await page.pointOf(surface, 200, 100);
      await page.touch.down(at.x, at.y);
      await page.waitForTimeout(800);
      await page.touch.up();
      await page.waitForTimeout(200);
      const menu = await page.evaluate(() => {
        const shown = document.querySelector('[role="menu"]');
        return shown && {
          entries: shown.querySelectorAll('[role="menuitem"]').length,
          focused: document.activeElement?.textContent,
        };
      });
      assert.deepEqual(menu, { entries, focused: 'Bild kopieren' }, surface);
      await page.keyboard.press('Escape');
      assert.equal(await page.exists('[role="menu"]'), false);
    }
  });

  // 450 pixels wide: MiniBrowser's window is no narrower. The scale is 0.44.
  test('suggests turning a phone held upright, and still works', async (t) => {
    const { page } = await openPage(t, browser, { viewport: { width: 450, height: 900 }, touch: true });
    await openProgram(page);
    assert.ok(await page.evaluate(() => window.velmoratScale < 0.45));
    assert.equal(await page.textContent('#velmorat-turn'), 'Im Querformat wird Velmorat größer: Drehen Sie das Gerät.');
    assert.equal(await page.isVisible('#velmorat-turn'), true);
    await page.click('#Button7');
    assert.equal(await page.isVisible('#Panel6'), false, 'the program answers');
    await page.setViewportSize({ width: 844, height: 390 });
    await page.waitForSelector('#velmorat-turn', { state: 'hidden' });
  });

  test('lets the browser zoom with two fingers: one finger works the controls, two zoom', async (t) => {
    const { page } = await openPage(t, browser);
    await openProgram(page);
    const viewport = await page.$eval('meta[name="viewport"]', (meta) => meta.content);
    assert.doesNotMatch(viewport, /user-scalable\s*=\s*(no|0)|maximum-scale/, 'the page does not forbid zooming');
    const actions = await page.$$eval('#velmorat-window, #velmorat-window .vd',
      (elements) => [...new Set(elements.map((element) => getComputedStyle(element).touchAction))].sort());
    assert.ok(actions.every((action) => /pinch-zoom|manipulation|auto/.test(action)), JSON.stringify(actions));
  });
});

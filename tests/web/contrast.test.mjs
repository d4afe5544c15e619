// Forced colours (Windows' contrast themes) and a wish for more contrast: every control keeps a
// visible frame and shows the keyboard's focus, the menus and the QR overlay too; the pictures keep
// their pixels (forced-color-adjust: none).
//
// Chromium emulates both (the DevTools protocol's Emulation.setEmulatedMedia). Firefox's driver
// (WebDriver BiDi) and WebKitGTK's emulate neither: there a script applies the style sheet's rules
// for that case as they stand, which checks what they give each control but not the engine's own
// forcing of colours.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { ENGINE, openPage, openProgram, pointOf, useBrowser, waitForAnswers } from './support.mjs';

const MODES = [
  { name: 'forced colours', feature: 'forced-colors', value: 'active' },
  { name: 'more contrast', feature: 'prefers-contrast', value: 'more' },
];

const standIn = ENGINE === 'chromium' ? ''
  : ' (the style sheet\'s rules for it applied by a script: the driver emulates no such media)';

// Puts the page into `mode`: the engine's emulation, or the rules of the style sheet's @media
// blocks for it applied as they are.
async function enter(page, mode) {
  if (page.can.cdp) {
    await page.cdp('Emulation.setEmulatedMedia', { features: [{ name: mode.feature, value: mode.value }] });
  } else {
    await page.evaluate(({ feature, value }) => {
      const sheet = new CSSStyleSheet();
      for (const styles of document.styleSheets) {
        for (const rule of styles.cssRules) {
          if (rule instanceof CSSMediaRule && rule.media.mediaText.replace(/\s/g, '') === `(${feature}:${value})`) {
            for (const inner of rule.cssRules) sheet.insertRule(inner.cssText, sheet.cssRules.length);
          }
        }
      }
      if (sheet.cssRules.length === 0) throw new Error(`the style sheet has no rules for (${feature}: ${value})`);
      document.adoptedStyleSheets = [...document.adoptedStyleSheets, sheet];
    }, mode);
    return;
  }
  assert.ok(await page.evaluate(({ feature, value }) => matchMedia(`(${feature}: ${value})`).matches, mode));
}

// The frame of each element matching a selector: the sides that are not a visible solid line.
function framesMissing(page, selectors) {
  return page.evaluate((selectors) => selectors.flatMap((selector) => {
    const element = document.querySelector(selector);
    if (!element) return [`${selector}: not on the page`];
    const style = getComputedStyle(element);
    return ['Top', 'Right', 'Bottom', 'Left'].filter((side) =>
      style[`border${side}Style`] !== 'solid' || parseFloat(style[`border${side}Width`]) < 1 ||
      /rgba\(.*,\s*0\)|transparent/.test(style[`border${side}Color`]))
      .map((side) => `${selector}: ${side.toLowerCase()} ${style[`border${side}Width`]} ${style[`border${side}Style`]} ${style[`border${side}Color`]}`);
  }), selectors);
}

// What shows the keyboard's focus now: the focused element's outline, a slider's on its thumb, a
// radio button's or check box's on its caption. Null where nothing shows it.
function focusShown(page) {
  return page.evaluate(() => {
    const focused = document.activeElement;
    const id = focused?.closest('[id]')?.id ?? focused?.className;
    let shown = focused;
    if (focused?.classList.contains('vd-scroll-bar')) shown = focused.querySelector('.vd-thumb');
    if (focused?.classList.contains('vd-indicator')) shown = focused.nextElementSibling;
    const style = getComputedStyle(shown);
    const visible = style.outlineStyle !== 'none' && parseFloat(style.outlineWidth) >= 1;
    return { id, visible, outline: `${style.outlineWidth} ${style.outlineStyle} ${style.outlineColor}` };
  });
}

describe('forced colours and more contrast', () => {
  const browser = useBrowser();

  for (const mode of MODES) {
    test(`every control keeps its frame and shows the focus in ${mode.name}; the pictures stay${standIn}`, async (t) => {
      const { page } = await openPage(t, browser);
      await openProgram(page);
      await enter(page, mode);
      await page.click('#Button7');
      await waitForAnswers(page);

      assert.deepEqual(await framesMissing(page, ['#Button1', '#Button19', '#Button2', '#ScrollBar2 .vd-thumb',
        '#ScrollBar2 .vd-arrow-left', '#ScrollBar2 .vd-arrow-right', '#Edit1', '#Edit2']), [], 'frames');

      // Every stop of the energy view's tab order, from the energy's box on.
      await page.focus('#Edit1');
      const stops = [];
      for (let press = 0; press < 14; ++press) {
        await page.keyboard.press('Tab');
        stops.push(await focusShown(page));
      }
      const kinds = new Set(stops.map((stop) => stop.id.replace(/\d+$/, '')));
      for (const kind of ['Button', 'ScrollBar', 'RadioButton']) assert.ok(kinds.has(kind), `${kind} in ${[...kinds]}`);
      assert.deepEqual(stops.filter((stop) => !stop.visible), [], 'tab stops that do not show the focus');

      // The pictures keep their pixels; the indicators are pictures too.
      const adjusted = await page.$$eval('#velmorat-window canvas, #velmorat-window .vd-indicator',
        (elements) => !CSS.supports('forced-color-adjust', 'none') ? [] : elements
          .filter((element) => getComputedStyle(element).forcedColorAdjust !== 'none').map((element) => element.id || element.className));
      assert.deepEqual(adjusted, [], 'pictures whose colours the theme may change');

      // The pictures' menu: a frame, and its entry with the focus set apart.
      const at = await pointOf(page, 'PaintBox2', 150, 150);
      await page.mouse.click(at.x, at.y, { button: 'right' });
      await page.waitForSelector('[role="menu"]');
      assert.deepEqual(await framesMissing(page, ['.vd-menu']), [], 'the menu\'s frame');
      const entry = await page.$eval('.vd-menu-item:focus', (item) => {
        const style = getComputedStyle(item);
        const menu = getComputedStyle(item.parentElement);
        return {
          apart: style.backgroundColor !== menu.backgroundColor && style.color !== menu.color,
          outline: style.outlineStyle !== 'none' ? style.outlineWidth : '',
        };
      });
      assert.ok(entry.apart || entry.outline, `the focused entry set apart: ${JSON.stringify(entry)}`);

      // The QR overlay, opened by the keyboard: its focus shown, its code kept.
      await page.keyboard.press('End');
      assert.equal(await page.evaluate(() => document.activeElement.textContent), 'QR-Code zeigen');
      await page.keyboard.press('Enter');
      await page.waitForSelector('.vd-qr-code-text');
      const overlay = await focusShown(page);
      assert.ok(overlay.visible, `the overlay shows the focus: ${JSON.stringify(overlay)}`);
      assert.ok(await page.$eval('.vd-qr-code-picture', (canvas) => !CSS.supports('forced-color-adjust', 'none') ||
        getComputedStyle(canvas).forcedColorAdjust === 'none'), 'the code keeps its pixels');
      await page.keyboard.press('Escape');
    });
  }
});

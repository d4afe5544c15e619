// The whole program in the browser, as a student uses it: every picture its canvases show equals,
// bit for bit, the desktop's picture of the same state (written by the desktop build's
// desktop_pictures into VELMORAT_DESKTOP_PICTURES).
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { decodePng } from './png.mjs';
import { desktopPicture, expectCanvas, firstDifference, focusedControl } from './program.mjs';
import { openPage, openProgram, standIn, useBrowser, waitForAnswers, waitForState } from './support.mjs';

// The controls Tab visits in each view, from the one that has the focus on arrival: the desktop's
// rounds (tests/app/keyboard_test.cpp).
const VIEW_ROUNDS = [
  { view: 'info page', reach: [], round: ['Button7', 'Language_de', 'ScrollBox1'] },
  {
    view: 'energy setting', reach: ['Button7'],
    round: ['ScrollBar2', 'ScrollBar3', 'ScrollBar4', 'ScrollBar5', 'RadioButton7', 'Button10', 'Button19',
      'CheckBox4', 'RadioButton12', 'Button13', 'Button14', 'Button12', 'Button5', 'Button6', 'Button2'],
  },
  {
    view: 'term scheme', reach: ['Button19'],
    round: ['Button20', 'Button21', 'Button22', 'Button23', 'CheckBox4', 'RadioButton12', 'Button13', 'Button14', 'Button12',
      'Button5', 'Button6', 'Button2'],
  },
  {
    // Closed, the term scheme gives the focus back to the button that opened it.
    view: 'energy setting again', reach: ['Button23'],
    round: ['Button19', 'CheckBox4', 'RadioButton12', 'Button13', 'Button14', 'Button12', 'Button5', 'Button6', 'Button2',
      'ScrollBar2', 'ScrollBar3', 'ScrollBar4', 'ScrollBar5', 'RadioButton7', 'Button10'],
  },
  {
    view: 'distribution', reach: ['Button12'],
    round: ['Button12', 'Button5', 'Button3', 'Button6', 'Button2', 'CheckBox4', 'RadioButton12', 'Button13', 'Button14',
      'PaintBox3', 'Button15', 'Button16', 'Button8', 'Button1'],
  },
  {
    view: 'orbitals', reach: ['Button3'],
    round: ['SpeedButton1', 'SpeedButton2', 'CheckBox1', 'CheckBox2', 'CheckBox3', 'RadioButton14', 'RadioButton1',
      'Button17', 'Button4', 'Button9'],
  },
];

describe('the program', () => {
  const browser = useBrowser();

  test('draws every picture of a session as the desktop does, ends in the page and starts again', async (t) => {
    const { page } = await openPage(t, browser);
    await openProgram(page);
    await expectCanvas(page, 'Image3', 'info-page.png');  // decoded by the browser, as by libjpeg
    await page.click('#Button7');  // "Zum Programm"
    await page.focus('#ScrollBar2');
    await page.keyboard.press('ArrowRight');
    await expectCanvas(page, 'PaintBox2', 'wave-step.png');
    await page.click('#RadioButton9');  // l = 2
    await expectCanvas(page, 'PaintBox2', 'wave-l2.png');
    await page.click('#Button5');  // the radial distribution
    await expectCanvas(page, 'PaintBox3', 'radial.png');
    await page.click('#Button3');  // "Orbitale zeigen"
    await page.click('#RadioButton1');  // zoom 10
    for (const box of ['CheckBox1', 'CheckBox2', 'CheckBox3']) {
      if (!(await page.isChecked(`#${box} input`))) await page.click(`#${box}`);
    }
    await expectCanvas(page, 'PaintBox1', 'orbital.png');
    await page.click('#Button9');  // "Schließen"
    await page.click('#Button6');  // "Info"
    assert.ok(await page.isVisible('#Image3'), 'the info page shows');
    await page.click('#Button7');  // back to the program: the info page covers "Ende"
    await page.click('#Button2');  // "Ende"
    await waitForState(page, 'ended');
    assert.match(await page.textContent('body'), /Velmorat wurde beendet\./);
    await page.click('#velmorat-restart');
    await waitForState(page, 'running');
    assert.ok(await page.isVisible('#Button7'), 'the program starts again on its info page');
  });

  test('answers clicks that come while a zoom is prepared after that answer, as the desktop does', async (t) => {
    // The page's idle time is held back, so no zoom is prepared ahead: the answer to a zoom click
    // prepares its tables itself, pausing for the page now and then.
    const { page } = await openPage(t, browser, {
      scripts: [() => {
        MessagePort.prototype.postMessage = function () {};
      }],
    });
    await openProgram(page);
    await page.click('#Button7');
    await page.focus('#ScrollBar2');
    await page.keyboard.press('ArrowRight');
    await page.click('#RadioButton9');
    await page.click('#Button5');
    await page.click('#Button3');
    await waitForAnswers(page);
    for (const box of ['CheckBox1', 'CheckBox2', 'CheckBox3']) {
      if (!(await page.isChecked(`#${box} input`))) await page.click(`#${box}`);
    }
    // Zoom 8, then at once zoom 10 and the info text off and on, all in one task of the page.
    const pausedForThePage = await page.evaluate((later) => {
      const click = (id) => {
        const element = document.getElementById(id);
        (element.querySelector('input') ?? element).click();
      };
      click('RadioButton2');
      const paused = document.querySelector('[aria-busy="true"]') !== null;
      for (const id of later) click(id);
      return paused;
    }, ['RadioButton1', 'CheckBox3', 'CheckBox3']);
    assert.ok(pausedForThePage, 'the answer to the zoom click paused for the page');
    await expectCanvas(page, 'PaintBox1', 'orbital-again.png');
    assert.ok(await page.isChecked('#RadioButton1 input'), 'zoom 10 is checked');
  });

  test('Tab visits the controls of the view in front, in the desktop\'s order', async (t) => {
    const { page } = await openPage(t, browser);
    await openProgram(page);
    for (const { view, reach, round } of VIEW_ROUNDS) {
      for (const id of reach) await page.click(`#${id}`);
      const start = await focusedControl(page);
      const visited = [start];
      for (let i = 0; i < round.length; ++i) {
        await page.keyboard.press('Tab');
        visited.push(await focusedControl(page));
      }
      assert.deepEqual(visited.slice(0, -1), round, view);
      assert.equal(visited.at(-1), round[0], `${view}: Tab comes round to the first again`);
    }
  });

  test(`answers touch: a tap clicks and the slider's thumb follows a finger${standIn('touch')}`, async (t) => {
    const { page } = await openPage(t, browser, { touch: true });
    await openProgram(page);
    await page.tap('#Button7');  // "Zum Programm"
    assert.equal(await page.isVisible('#Panel6'), false, 'the info page is gone');
    await page.tap('#RadioButton9');
    assert.equal((await page.inputValue('#Edit2')).trim(), '2');
    const energy = await page.inputValue('#Edit1');
    const thumb = await page.boundingBox('#ScrollBar2 .vd-thumb');
    const x = Math.floor(thumb.x + thumb.width / 2), y = Math.floor(thumb.y + thumb.height / 2);
    await page.touch.down(x, y);
    for (let step = 1; step <= 8; ++step) await page.touch.move(x - 8 * step, y);
    await page.touch.up();
    assert.ok(Number(await page.getAttribute('#ScrollBar2', 'aria-valuenow')) < 140, 'the slider moved down');
    assert.notEqual(await page.inputValue('#Edit1'), energy, 'the energy followed');
  });

  test('keeps the energy and l boxes read-only, as on the desktop', async (t) => {
    const { page } = await openPage(t, browser);
    await openProgram(page);
    await page.click('#Button7');
    for (const box of ['Edit1', 'Edit2']) {
      const before = await page.inputValue(`#${box}`);
      await page.click(`#${box}`);
      await page.keyboard.type('123');
      assert.equal(await page.inputValue(`#${box}`), before, box);
    }
  });

  test('names every control in German for screen readers', async (t) => {
    const { page } = await openPage(t, browser);
    await openProgram(page);
    assert.deepEqual(await page.idsByRole('button', 'Zum Programm'), ['Button7']);
    await page.click('#Button7');
    for (const [role, name, id] of [['slider', '1. Kommastelle', 'ScrollBar2'],
      ['slider', '6. und 7. Kommastelle', 'ScrollBar5'], ['radio', 'l = 2', 'RadioButton9'], ['button', 'Ende', 'Button2']]) {
      assert.deepEqual(await page.idsByRole(role, name), [id], `${role} "${name}"`);
    }
    // A label is read by its text; every other control has a name of its own.
    const unnamed = await page.$$eval('#velmorat-window [id]', (elements) => elements
      .filter((element) => !(element.querySelector('input') ?? element).getAttribute('aria-label'))
      .filter((element) => !(element.classList.contains('vd-label') && element.textContent.trim()))
      .map((element) => element.id));
    assert.deepEqual(unnamed, [], 'controls without a name');
  });

  test('"clipboard" puts the stored picture on the clipboard as a PNG', async (t) => {
    const { page } = await openPage(t, browser);
    await openProgram(page);
    await page.click('#Button7');
    await page.clearClipboard();
    await page.focus('#ScrollBar2');
    await page.keyboard.press('ArrowRight');
    await page.click('#Button14');  // "clipboard"
    const png = await page.clipboardPng();
    assert.notEqual(png.length, 0, 'a PNG on the clipboard');
    const { width, height, rgba } = decodePng(png);
    const expected = await desktopPicture('wave-stored.png');
    assert.equal(firstDifference({ width, height, data: rgba }, expected), null);
  });

  test(`says in German when the browser refuses the clipboard, and changes nothing else${standIn('clipboardRefused')}`, async (t) => {
    const { page } = await openPage(t, browser, { clipboard: 'refused' });
    await openProgram(page);
    await page.click('#Button7');
    await page.focus('#ScrollBar2');
    await page.keyboard.press('ArrowRight');
    const energy = await page.inputValue('#Edit1');
    await page.click('#Button14');  // "clipboard"
    await page.waitForSelector('.velmorat-notice');
    assert.equal(await page.textContent('.velmorat-notice'), 'Das Bild konnte nicht in die Zwischenablage kopiert werden: ' +
      'der Browser erlaubt es dieser Seite nicht.');
    await expectCanvas(page, 'PaintBox2', 'wave-step.png');
    assert.equal(await page.inputValue('#Edit1'), energy);
  });
});

// The whole program in the browser, as a student uses it: every picture its canvases show equals,
// bit for bit, the desktop's picture of the same state (written by the desktop build's
// desktop_pictures into VELMORAT_DESKTOP_PICTURES).
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { describe, test } from 'node:test';

import { decodePng } from './png.mjs';
import { canvasPixels, openPage, openProgram, useChromium, waitForState } from './support.mjs';

const PICTURES = process.env.VELMORAT_DESKTOP_PICTURES;

async function desktopPicture(name) {
  const { width, height, rgba } = decodePng(await readFile(join(PICTURES, name)));
  return { width, height, data: rgba };
}

// The first pixel where two pictures differ, for the failure message.
function firstDifference(actual, expected) {
  if (actual.width !== expected.width || actual.height !== expected.height) {
    return `${actual.width}×${actual.height} instead of ${expected.width}×${expected.height}`;
  }
  for (let i = 0; i < actual.data.length; ++i) {
    if (actual.data[i] !== expected.data[i]) {
      const pixel = i >> 2;
      return `first at (${pixel % actual.width}, ${Math.floor(pixel / actual.width)})`;
    }
  }
  return null;
}

async function expectCanvas(page, id, pictureName) {
  const shown = await canvasPixels(page, `#${id}`);
  const expected = await desktopPicture(pictureName);
  assert.equal(firstDifference(shown, expected), null, `${id} differs from the desktop's ${pictureName}`);
}

describe('the program', () => {
  const chromium = useChromium();

  test('draws every picture of a session as the desktop does, ends in the page and starts again', async (t) => {
    const { page } = await openPage(t, chromium.browser, { locale: 'de-DE' });
    await openProgram(page);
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
});

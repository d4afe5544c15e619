// Pieces of the browser tests of the program itself: the desktop's pictures and files of the same
// state (written by the desktop build's desktop_pictures into VELMORAT_DESKTOP_PICTURES), canvases
// compared with them and the control with the keyboard focus.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';

import { decodePng } from './png.mjs';
import { canvasPixels } from './support.mjs';

// scripts/test-web writes the desktop's pictures there and sets this.
const PICTURES = process.env.VELMORAT_DESKTOP_PICTURES;

// The bytes of a file desktop_pictures wrote.
export async function desktopFile(name) {
  if (!PICTURES) {
    throw new Error('VELMORAT_DESKTOP_PICTURES is not set: run the browser tests with scripts/test-web');
  }
  return readFile(join(PICTURES, name));
}

// One of the desktop's pictures: { width, height, data } with data the RGBA bytes, as canvasPixels.
export async function desktopPicture(name) {
  const { width, height, rgba } = decodePng(await desktopFile(name));
  return { width, height, data: rgba };
}

// The first pixel where two pictures differ, for the failure message; null when they are equal.
export function firstDifference(actual, expected) {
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

// Asserts that the canvas `id` shows the desktop's picture `pictureName`.
export async function expectCanvas(page, id, pictureName) {
  const shown = await canvasPixels(page, `#${id}`);
  const expected = await desktopPicture(pictureName);
  assert.equal(firstDifference(shown, expected), null, `${id} differs from the desktop's ${pictureName}`);
}

// The control whose element has the keyboard focus, by its id.
export function focusedControl(page) {
  return page.evaluate(() => document.activeElement?.closest('[id]')?.id ?? '');
}

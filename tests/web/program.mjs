// Pieces of the browser tests of the program itself: the desktop's pictures and files of the same
// state (written by the desktop build's desktop_pictures into VELMORAT_DESKTOP_PICTURES), canvases
// compared with them, the control with the keyboard focus and the clipboard's PNG.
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

// Empties the clipboard, so that what is read next was put there after.
export async function clearClipboard(page) {
  await page.evaluate(() => navigator.clipboard.writeText(''));
}

// The PNG on the clipboard as a Buffer, waiting up to 15 s for one; empty when none came. The page
// needs the clipboard permissions and the focus (page.bringToFront()).
export async function clipboardPng(page) {
  const base64 = await page.evaluate(async () => {
    for (let attempt = 0; attempt < 150; ++attempt) {
      const items = await navigator.clipboard.read().catch(() => []);
      const item = items.find((entry) => entry.types.includes('image/png'));
      if (item) {
        const bytes = new Uint8Array(await (await item.getType('image/png')).arrayBuffer());
        let binary = '';
        for (const byte of bytes) binary += String.fromCharCode(byte);
        return btoa(binary);
      }
      await new Promise((done) => setTimeout(done, 100));
    }
    return '';
  });
  return Buffer.from(base64, 'base64');
}

// Shared pieces of the browser tests: the run's engine and its pages (browsers/), the program's
// start, points of elements on the scaled page and canvas pixels read back.
import { ENGINE } from './browsers/index.mjs';

export { ENGINE, openPage, openSiblingPage, useBrowser } from './browsers/index.mjs';

// What a test of this run's engine checks instead where the engine's driver cannot do the real
// thing, for the test's name: '' where it can.
const STAND_INS = {
  touch: { webkit: ' (a finger\'s pointer events made by a script: WebKitWebDriver sends no touch)' },
  menuKey: {
    firefox: ' (the menu key\'s event made by a script: WebDriver has no menu key)',
    webkit: ' (the menu key\'s event made by a script: WebDriver has no menu key)',
  },
  zoom: {
    chromium: ' (emulated: as many device pixels per CSS pixel, the viewport as many times smaller: headless Chromium has no zoom keys)',
  },
  smallScreen: {
    firefox: ' (its pixel ratio and coarse pointer told by a script: the driver emulates no such device)',
    webkit: ' (its pixel ratio and coarse pointer told by a script: the driver emulates no such device)',
  },
  clipboardRefused: {
    firefox: ' (refused by the page\'s clipboard: Firefox asks no permission of a click)',
    webkit: ' (refused by the page\'s clipboard: WebKit asks no permission of a click)',
  },
};
export function standIn(what) {
  return STAND_INS[what][ENGINE] ?? '';
}

// The host element's size: the desktop window's client area.
export const HOST_WIDTH = 1017;
export const HOST_HEIGHT = 713;

// Waits until the page's loader reports `state` (loading, running, ended, failed, no-webassembly).
export async function waitForState(page, state, options = {}) {
  await page.waitForSelector(`body[data-velmorat="${state}"]`, { state: 'attached', timeout: 30000, ...options });
}

// Opens the site (the page's own unless `url` is given) and waits until the program runs.
export async function openProgram(page, url = page.site.url) {
  await page.goto(url);
  await waitForState(page, 'running');
}

// Waits until the site's service worker is active, so that every file of the site is cached.
export async function waitForServiceWorker(page) {
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
  });
}

// The page point of the pixel (x, y) of an element, in the element's own unscaled pixels.
export function pointOf(page, id, x, y) {
  return page.pointOf(id, x, y);
}

// Waits until the program has answered every event given so far: an answer that pauses for the
// page marks the host aria-busy until it and the events that waited for it are done.
export async function waitForAnswers(page) {
  await page.waitForFunction(() => document.querySelector('[aria-busy="true"]') === null);
}

// The pixels of a 2D canvas: { width, height, data } with data the RGBA bytes, row by row, once
// the program has answered (at once with `answered` false: before the program runs).
export async function canvasPixels(page, selector, { answered = true } = {}) {
  if (answered) await waitForAnswers(page);
  const { width, height, base64 } = await page.$eval(selector, (canvas) => {
    const context = canvas.getContext('2d');
    if (!context) {
      throw new Error('the canvas has no 2D context');
    }
    const image = context.getImageData(0, 0, canvas.width, canvas.height);
    let binary = '';
    for (let i = 0; i < image.data.length; i += 0x8000) {
      binary += String.fromCharCode(...image.data.subarray(i, i + 0x8000));
    }
    return { width: image.width, height: image.height, base64: btoa(binary) };
  });
  return { width, height, data: new Uint8Array(Buffer.from(base64, 'base64')) };
}

// The RGBA bytes of one pixel of what canvasPixels returned.
export function pixelAt(pixels, x, y) {
  const at = (y * pixels.width + x) * 4;
  return Array.from(pixels.data.subarray(at, at + 4));
}

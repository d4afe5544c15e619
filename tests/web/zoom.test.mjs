// The browser's zoom (Ctrl and +) and small screens: zoomed in, the program's window grows with
// the zoom and the page scrolls to every part of it; on phones and tablets it is still fitted to
// the screen.
//
// How each engine zooms here: Firefox and WebKitGTK (MiniBrowser) by their own zoom keys, pressed
// on the X display, until the page is as many times smaller in CSS pixels as it is zoomed (Firefox
// then has that many device pixels per CSS pixel; WebKitGTK keeps devicePixelRatio at 1 and its
// window's outer width). Headless Chromium has no zoom keys, and the DevTools protocol's page scale
// (Emulation.setPageScaleFactor) is the zoom of two fingers: there the zoom is what it does to a
// page, as many device pixels per CSS pixel and a viewport that many times smaller.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import {
  ENGINE, HOST_HEIGHT, HOST_WIDTH, openPage, openProgram, standIn, useBrowser, waitForAnswers,
} from './support.mjs';

const SCREEN = { width: 1366, height: 768 };
// MiniBrowser zooms to 300 % at most.
const LARGEST_ZOOM = { webkit: 3 };

// The host's box, the scale the page published, the viewport and how far the page scrolls.
function geometry(page) {
  return page.evaluate(() => {
    const rect = document.getElementById('velmorat-window').getBoundingClientRect();
    const root = document.documentElement;
    return {
      left: rect.left, top: rect.top, right: rect.right, bottom: rect.bottom, width: rect.width,
      height: rect.height, scale: window.velmoratScale, viewportWidth: root.clientWidth,
      viewportHeight: root.clientHeight, scrollX: window.scrollX, scrollY: window.scrollY,
      scrolls: root.hasAttribute('data-velmorat-scrolls'),
    };
  });
}

// Opens the program at `zoom` times 100 % on a 1366×768 laptop; resolves to { page, zoomed },
// zoomed the factor reached. `done` takes the browser's zoom back to 100 % where it outlives the page.
async function openZoomed(t, browser, asked) {
  const zoom = Math.min(asked, LARGEST_ZOOM[ENGINE] ?? asked);
  if (ENGINE === 'chromium') {
    const viewport = { width: Math.round(SCREEN.width / zoom), height: Math.round(SCREEN.height / zoom) };
    const { page } = await openPage(t, browser, { viewport, deviceScaleFactor: zoom });
    await openProgram(page);
    return { page, zoomed: zoom, done: async () => {} };
  }
  const { page } = await openPage(t, browser, { viewport: SCREEN });
  await openProgram(page);
  assert.ok(page.can.zoom, 'the driver zooms by the browser\'s keys');
  const done = () => page.zoomKeys('reset');
  // The browsers' zoom steps (Firefox 110 %, 120 %, 133 % …, MiniBrowser 1.2 times each) reach
  // the factor or just beyond it.
  let zoomed = 1;
  for (let step = 0; step < 20 && zoomed < zoom * 0.98; ++step) {
    await page.zoomKeys('in');
    const before = zoomed;
    zoomed = await page.waitForFunction((before) => {
      const now = 1366 / window.innerWidth;
      return now > before + 0.01 && now;
    }, before).catch(async (error) => {
      await done();
      throw error;
    });
  }
  // The fit follows the window's resize event, which WebKit sends a while after the viewport has
  // changed: the scale is checked once it is the expected one or that while has passed.
  await page.waitForFunction(() => window.velmoratScale === 1, null, { timeout: 3000 }).catch(() => {});
  return { page, zoomed, done };
}

describe('the browser\'s zoom and small screens', () => {
  const browser = useBrowser();

  for (const zoom of [2, 4]) {
    const reached = Math.min(zoom, LARGEST_ZOOM[ENGINE] ?? zoom);
    const largest = reached < zoom ? ` (${reached * 100} %, MiniBrowser's largest zoom)` : '';
    test(`draws the window at its own size at ${zoom * 100} % zoom and scrolls to its right and bottom edges${largest}${standIn('zoom')}`, async (t) => {
      const { page, zoomed, done } = await openZoomed(t, browser, zoom);
      try {
        assert.ok(zoomed >= reached * 0.98 && zoomed < reached * 1.2, `zoomed to ${zoomed}`);
        // The program's first focus, "Zum Programm", may have scrolled the page already.
        await page.evaluate(() => document.scrollingElement.scrollTo(0, 0));
        const start = await geometry(page);
        assert.equal(start.scale, 1, `not shrunk to the smaller viewport: ${JSON.stringify(start)}`);
        assert.ok(Math.abs(start.width - HOST_WIDTH) < 0.1 && Math.abs(start.height - HOST_HEIGHT) < 0.1,
          `the whole window in CSS pixels: ${JSON.stringify(start)}`);
        assert.ok(start.left >= 0 && start.top >= 0, `nothing cut off at the left and top: ${JSON.stringify(start)}`);
        assert.ok(start.scrolls && start.right > start.viewportWidth && start.bottom > start.viewportHeight,
          `larger than the viewport both ways: ${JSON.stringify(start)}`);

        await page.evaluate(() => document.scrollingElement.scrollTo(1e6, 1e6));
        await page.waitForFunction(() => window.scrollX > 0 && window.scrollY > 0);
        const end = await geometry(page);
        assert.ok(Math.abs(end.right - end.viewportWidth) <= 1 && Math.abs(end.bottom - end.viewportHeight) <= 1,
          `scrolled to the right and bottom edges: ${JSON.stringify(end)}`);

        // The keyboard's focus scrolls into view, and the program works zoomed. (WebKitWebDriver
        // misplaces clicks on a zoomed page: keys are what every engine takes alike.)
        await page.evaluate(() => document.scrollingElement.scrollTo(0, 0));
        // Round the info page's tab stops back to "Zum Programm", which has the focus at the start.
        for (let press = 0; press < 6; ++press) {
          await page.keyboard.press('Tab');
          if (await page.evaluate(() => document.activeElement?.id) === 'Button7') break;
        }
        const focused = await page.boundingBox('#Button7');
        const view = await geometry(page);
        assert.ok(focused.x >= 0 && focused.y >= 0 && focused.x + focused.width <= view.viewportWidth + 1 &&
                  focused.y + focused.height <= view.viewportHeight + 1,
          `"Zum Programm" with the focus in view: ${JSON.stringify({ focused, view })}`);
        await page.keyboard.press('Space');
        await waitForAnswers(page);
        assert.equal(await page.isVisible('#Panel6'), false, 'the info page closed');
      } finally {
        await done();
      }
    });
  }

  // Phones and tablets (a finger's coarse pointer) and laptops' screens of their own density at
  // 100 %: the window fitted to the viewport as before, though they have more than one device
  // pixel per CSS pixel, as a zoomed laptop has. The phone upright is 450 pixels wide: MiniBrowser's window is
  // no narrower.
  const SCREENS = [
    { name: 'a phone in landscape (844×390, 3 device pixels per CSS pixel)', viewport: { width: 844, height: 390 }, ratio: 3, touch: true },
    { name: 'a phone held upright (450×900, 3 device pixels per CSS pixel)', viewport: { width: 450, height: 900 }, ratio: 3, touch: true },
    { name: 'a tablet in portrait (820×1180, 2 device pixels per CSS pixel)', viewport: { width: 820, height: 1180 }, ratio: 2, touch: true },
    { name: 'a laptop of high density at 100 % (1440×900, 2 device pixels per CSS pixel)', viewport: { width: 1440, height: 900 }, ratio: 2, touch: false },
    { name: 'a laptop that Windows scales by 1.25, at 100 % (1093×520)', viewport: { width: 1093, height: 520 }, ratio: 1.25, touch: false },
  ];
  for (const screen of SCREENS) {
    test(`fits the window to ${screen.name}${standIn('smallScreen')}`, async (t) => {
      const emulated = ENGINE === 'chromium';
      // Where the driver has no such device, the page is told it: its ratio and, for a finger, a
      // coarse pointer.
      const tell = `(() => {
        Object.defineProperty(window, 'devicePixelRatio', { get: () => ${screen.ratio}, configurable: true });
        const matchMedia = window.matchMedia.bind(window);
        window.matchMedia = (query) => ${screen.touch} && /\\(pointer:\\s*coarse\\)/.test(query)
          ? { matches: true, media: query, addEventListener() {}, removeEventListener() {} }
          : matchMedia(query);
      })();`;
      const { page } = await openPage(t, browser, {
        viewport: screen.viewport,
        ...(emulated ? { deviceScaleFactor: screen.ratio, touch: screen.touch } : { scripts: [tell] }),
      });
      await openProgram(page);
      const g = await geometry(page);
      const fit = Math.min(g.viewportWidth / HOST_WIDTH, g.viewportHeight / HOST_HEIGHT);
      assert.equal(await page.evaluate(() => window.devicePixelRatio), screen.ratio);
      assert.ok(Math.abs(g.scale - fit) < 1e-9 && !g.scrolls, `fitted: ${JSON.stringify(g)}`);
      assert.ok(g.left >= 0 && g.top >= 0 && g.right <= g.viewportWidth + 0.01 && g.bottom <= g.viewportHeight + 0.01,
        `inside the viewport: ${JSON.stringify(g)}`);
    });
  }
});

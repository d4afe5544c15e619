// Shared pieces of the browser tests: Debian's Chromium through playwright-core, pages of the site
// that record every console error and failed request, the program's start, points of elements on
// the scaled page, canvas pixels read back and a small static server for tests that change a copy
// of the site.
import assert from 'node:assert/strict';
import { createReadStream } from 'node:fs';
import { stat } from 'node:fs/promises';
import { createServer } from 'node:http';
import { extname, join, normalize, sep } from 'node:path';
import { after, before } from 'node:test';
import { chromium } from 'playwright-core';

// scripts/test-web serves build-web/site/ and sets this.
export const SITE_URL = process.env.VELMORAT_SITE_URL;
if (!SITE_URL) {
  throw new Error('VELMORAT_SITE_URL is not set: run the browser tests with scripts/test-web');
}

// The host element's size: the desktop window's client area.
export const HOST_WIDTH = 1017;
export const HOST_HEIGHT = 713;

const CHROMIUM = process.env.VELMORAT_CHROMIUM || '/usr/bin/chromium';

// Debian's Chromium, headless; no sandbox, since the tests run as root.
function chromiumOptions(extraArguments) {
  return { executablePath: CHROMIUM, headless: true, args: ['--no-sandbox', ...extraArguments] };
}

export function launchChromium(extraArguments = []) {
  return chromium.launch(chromiumOptions(extraArguments));
}

// Chromium with a profile of its own in `folder` (a browser context that is not incognito).
export function launchChromiumWithProfile(folder, extraArguments = []) {
  return chromium.launchPersistentContext(folder, chromiumOptions(extraArguments));
}

// One Chromium for the tests of the surrounding describe(): `const chromium = useChromium();`,
// then `chromium.browser` inside the tests.
export function useChromium(extraArguments = []) {
  const shared = { browser: null };
  before(async () => {
    shared.browser = await launchChromium(extraArguments);
  });
  after(async () => {
    await shared.browser?.close();
  });
  return shared;
}

// Records what must not happen on a page: console errors, uncaught exceptions, requests that
// failed and answers with an HTTP error status. `allowed` lists patterns of expected ones.
export function watchProblems(context, allowed = []) {
  const problems = [];
  const note = (text) => {
    if (!allowed.some((pattern) => pattern.test(text))) {
      problems.push(text);
    }
  };
  context.on('console', (message) => {
    if (message.type() === 'error') {
      note(`console error: ${message.text()}`);
    }
  });
  context.on('weberror', (error) => note(`uncaught: ${error.error().message}`));
  context.on('requestfailed', (request) =>
    note(`request failed: ${request.url()} (${request.failure()?.errorText})`));
  context.on('response', (response) => {
    if (response.status() >= 400) {
      note(`HTTP ${response.status()}: ${response.url()}`);
    }
  });
  return problems;
}

// A new browser context and page; when the test ends, it fails on any problem the page had and
// the context is closed.
//   options: viewport ({width, height}, 1366×768 unless given), javaScriptEnabled, serviceWorkers
//   ('allow' or 'block'), allowedProblems (patterns), initScript (a function run before the page's),
//   locale (the browser's language), hasTouch, permissions (granted ones)
export async function openPage(t, browser, options = {}) {
  const context = await browser.newContext({
    viewport: options.viewport ?? { width: 1366, height: 768 },
    javaScriptEnabled: options.javaScriptEnabled ?? true,
    serviceWorkers: options.serviceWorkers ?? 'allow',
    locale: options.locale,
    hasTouch: options.hasTouch ?? false,
    permissions: options.permissions ?? [],
  });
  const problems = watchProblems(context, options.allowedProblems);
  t.after(async () => {
    try {
      assert.deepEqual(problems, [], 'the page had console errors or failed requests');
    } finally {
      await context.close();
    }
  });
  if (options.initScript) {
    await context.addInitScript(options.initScript);
  }
  const page = await context.newPage();
  return { context, page, problems };
}

// Waits until the page's loader reports `state` (loading, running, ended, failed, no-webassembly).
export async function waitForState(page, state) {
  await page.waitForSelector(`body[data-velmorat="${state}"]`, { state: 'attached' });
}

// Opens the site and waits until the program runs.
export async function openProgram(page, url = SITE_URL) {
  await page.goto(url);
  await waitForState(page, 'running');
}

// Waits until the site's service worker is active, so that every file of the site is cached.
export async function waitForServiceWorker(page) {
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
  });
}

// The page point of the pixel (x, y) of an element, in the element's own unscaled pixels: the
// middle of that pixel at the page's scale.
export async function pointOf(page, id, x, y) {
  return page.evaluate(({ id, x, y }) => {
    const rect = document.getElementById(id).getBoundingClientRect();
    const scale = window.velmoratScale;
    return { x: rect.left + (x + 0.5) * scale, y: rect.top + (y + 0.5) * scale, scale };
  }, { id, x, y });
}

// Waits until the program has answered every event given so far: an answer that pauses for the
// page marks the host aria-busy until it and the events that waited for it are done.
export async function waitForAnswers(page) {
  await page.waitForFunction(() => document.querySelector('[aria-busy="true"]') === null);
}

// The pixels of a 2D canvas: { width, height, data } with data the RGBA bytes, row by row, once
// the program has answered.
export async function canvasPixels(page, selector) {
  await waitForAnswers(page);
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

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.webmanifest': 'application/manifest+json',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
  '.jpg': 'image/jpeg',
  '.ico': 'image/vnd.microsoft.icon',
  '.ttf': 'font/ttf',
  '.otf': 'font/otf',
};

// Serves `folder` on a free port of 127.0.0.1, for tests that change a copy of the site between
// visits. Resolves to { url, close }.
export function serveFolder(folder) {
  const root = normalize(folder + sep);
  const server = createServer(async (request, response) => {
    let file;
    try {
      const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
      file = normalize(join(root, path.endsWith('/') ? path + 'index.html' : path));
      if (!file.startsWith(root) || !(await stat(file)).isFile()) {
        throw new Error('not a file of the site');
      }
    } catch {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, {
      'Content-Type': TYPES[extname(file)] ?? 'application/octet-stream',
      'Cache-Control': 'no-cache',
    });
    createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => {
      resolve({
        url: `http://127.0.0.1:${server.address().port}/`,
        close: () => new Promise((done) => {
          server.closeAllConnections();
          server.close(done);
        }),
      });
    });
  });
}

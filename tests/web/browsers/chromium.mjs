// Debian's Chromium (Blink), headless, through playwright-core: a browser context of its own for
// each page, with the page's language, size, touch and clipboard permission; touch input and the
// menu key through the Chrome DevTools Protocol.
import { chromium } from 'playwright-core';

import { parseKeys } from './keys.mjs';
import { BrowserPage } from './page.mjs';

const EXECUTABLE = process.env.VELMORAT_CHROMIUM || '/usr/bin/chromium';

// No sandbox, since the tests run as root.
function launchOptions(extraArguments = []) {
  return { executablePath: EXECUTABLE, headless: true, args: ['--no-sandbox', ...extraArguments] };
}

// Playwright's names of keys are the tests' names, "Space" aside.
function playwrightKeys(keys) {
  const { modifiers, key } = parseKeys(keys);
  return [...modifiers, key === 'Space' ? ' ' : key].join('+');
}

class ChromiumPage extends BrowserPage {
  constructor(context, page, options) {
    super('chromium', options);
    this.options = options;
    this.context = context;
    this.page = page;
    this.can = { touch: true, menuKey: true, fractionalPoints: true, cdp: true };
    this.downloads = [];
    page.on('download', (download) => this.downloads.push(download));
    const mouse = page.mouse;
    this.mouse = {
      move: (x, y, { steps = 1 } = {}) => mouse.move(x, y, { steps }),
      down: ({ button = 'left' } = {}) => mouse.down({ button }),
      up: ({ button = 'left' } = {}) => mouse.up({ button }),
      click: (x, y, { button = 'left' } = {}) => mouse.click(x, y, { button }),
      wheel: (deltaX, deltaY) => mouse.wheel(deltaX, deltaY),
    };
    this.keyboard = {
      press: (keys) => page.keyboard.press(playwrightKeys(keys)),
      type: (text) => page.keyboard.type(text),
    };
    let session = null;
    const touchAt = async (type, x, y) => {
      session ??= await context.newCDPSession(page);
      await session.send('Input.dispatchTouchEvent', { type, touchPoints: type === 'touchEnd' ? [] : [{ x, y }] });
    };
    this.touch = {
      tap: (x, y) => page.touchscreen.tap(x, y),
      down: (x, y) => touchAt('touchStart', x, y),
      move: (x, y) => touchAt('touchMove', x, y),
      up: () => touchAt('touchEnd', 0, 0),
    };
  }

  _evaluate(source, arg) {
    return this.page.evaluate(({ source, arg }) => (0, eval)(`(${source})`)(arg), { source, arg });
  }

  _goto(url) {
    return this.page.goto(url);
  }

  _reload() {
    return this.page.reload();
  }

  async _close() {
    await this.page.close();
  }

  // Another page in this page's browser context: its storage, service workers and caches.
  async sibling() {
    return new ChromiumPage(this.context, await this.context.newPage(), this.options);
  }

  async dispose() {
    await this.context.close();
  }

  async setViewportSize(viewport) {
    this.viewport = viewport;
    await this.page.setViewportSize(viewport);
  }

  // The clipboard answers only a page that has the focus.
  // A PNG of what the page shows.
  screenshot() {
    return this.page.screenshot();
  }

  bringToFront() {
    return this.page.bringToFront();
  }

  async clipboardPng() {
    await this.page.bringToFront();
    const base64 = await this.page.evaluate(async () => {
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

  // The text on the clipboard, waiting up to 15 s for some; empty when none came.
  async clipboardText() {
    await this.page.bringToFront();
    return this.page.evaluate(async () => {
      for (let attempt = 0; attempt < 150; ++attempt) {
        const text = await navigator.clipboard.readText().catch(() => '');
        if (text !== '') return text;
        await new Promise((done) => setTimeout(done, 100));
      }
      return '';
    });
  }

  async clearClipboard() {
    await this.page.bringToFront();
    await this.page.evaluate(() => navigator.clipboard.writeText(''));
  }

  // The file that `step` makes the browser download: { name, bytes }.
  async download(step) {
    const [download] = await Promise.all([this.page.waitForEvent('download'), step()]);
    const { readFile } = await import('node:fs/promises');
    return { name: download.suggestedFilename(), bytes: await readFile(await download.path()) };
  }

  downloadedNames() {
    return this.downloads.map((download) => download.suggestedFilename());
  }

  // The ids of the elements the accessibility tree knows by this role and name.
  async idsByRole(role, name) {
    const found = this.page.getByRole(role, { name, exact: true });
    return found.evaluateAll((elements) => elements.map((element) => element.closest('[id]')?.id ?? ''));
  }

  // A command of the Chrome DevTools Protocol for this page.
  async cdp(method, params = {}) {
    this.cdpSession ??= await this.context.newCDPSession(this.page);
    return this.cdpSession.send(method, params);
  }
}

export class Chromium {
  static async launch(extraArguments = []) {
    return new Chromium(await chromium.launch(launchOptions(extraArguments)));
  }

  constructor(browser) {
    this.name = 'chromium';
    this.browser = browser;
  }

  // options: viewport, deviceScaleFactor, locale, touch, clipboard ('allowed' or 'refused'),
  // javaScript, webAssembly.
  // Without its JIT, as in locked-down browsers, V8 offers no WebAssembly: a second Chromium.
  async browserFor(options) {
    if (options.webAssembly !== false) return this.browser;
    this.jitless ??= chromium.launch(launchOptions(['--js-flags=--jitless']));
    return this.jitless;
  }

  async newPage(options) {
    const browser = await this.browserFor(options);
    const context = await browser.newContext({
      viewport: options.viewport,
      deviceScaleFactor: options.deviceScaleFactor,
      locale: options.locale,
      hasTouch: options.touch,
      javaScriptEnabled: options.javaScript,
      permissions: options.clipboard === 'allowed' ? ['clipboard-read', 'clipboard-write'] : [],
    });
    return new ChromiumPage(context, await context.newPage(), options);
  }

  async close() {
    await this.browser.close();
    if (this.jitless) await (await this.jitless).close();
  }
}

// Chromium with a profile of its own in `folder`, a browser context that is not incognito, where
// Chromium judges whether a site can be installed: { context, page }.
export async function launchChromiumWithProfile(folder) {
  const context = await chromium.launchPersistentContext(folder, launchOptions());
  return { context, page: await context.newPage() };
}

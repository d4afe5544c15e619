// Debian's Firefox ESR (Gecko) through puppeteer-core over WebDriver BiDi, in a window on the test
// run's X display, so that the clipboard is the system's. One Firefox per language (Firefox takes
// it from its preferences; scripting and WebAssembly too), each page in a user context of its own; downloads go to a folder of
// the run's. Touch is Firefox's own touch input; WebDriver's key table has no menu key.
import puppeteer from 'puppeteer-core';

import { parseKeys } from './keys.mjs';
import { BrowserPage } from './page.mjs';
import { DownloadFolder, clearClipboard, clipboardPng, clipboardText, pressOnWindow, requireDisplay } from './x11.mjs';

const EXECUTABLE = process.env.VELMORAT_FIREFOX || '/usr/bin/firefox-esr';

// Puppeteer's names of keys are the tests' names.
async function pressKeys(keyboard, keys) {
  const { modifiers, key } = parseKeys(keys);
  if (key === 'ContextMenu') throw new Error('WebDriver has no menu key');
  for (const modifier of modifiers) await keyboard.down(modifier);
  await keyboard.press(key === 'Space' ? ' ' : key);
  for (const modifier of [...modifiers].reverse()) await keyboard.up(modifier);
}

class FirefoxPage extends BrowserPage {
  constructor(context, page, downloads, options) {
    super('firefox', options);
    this.options = options;
    this.context = context;
    this.page = page;
    this.downloadFolder = downloads;
    // A question of the program's ("Neu beginnen") is the browser's own confirm(): answered with
    // "Abbrechen", as Playwright answers it in Chromium, so that no test waits on it.
    page.on('dialog', (dialog) => {
      dialog.dismiss().catch(() => {});
    });
    // Firefox rounds pointer input to whole CSS pixels.
    this.can = { touch: true, menuKey: false, fractionalPoints: false, zoom: true };
    const mouse = page.mouse;
    this.mouse = {
      move: (x, y, { steps = 1 } = {}) => mouse.move(x, y, { steps }),
      down: ({ button = 'left' } = {}) => mouse.down({ button }),
      up: ({ button = 'left' } = {}) => mouse.up({ button }),
      click: (x, y, { button = 'left' } = {}) => mouse.click(x, y, { button }),
      wheel: (deltaX, deltaY) => mouse.wheel({ deltaX, deltaY }),
    };
    this.keyboard = {
      press: (keys) => pressKeys(page.keyboard, keys),
      type: (text) => page.keyboard.type(text),
    };
    const screen = page.touchscreen;
    this.touch = {
      tap: (x, y) => screen.tap(x, y),
      down: (x, y) => screen.touchStart(x, y),
      move: (x, y) => screen.touchMove(x, y),
      up: () => screen.touchEnd(),
    };
  }

  _evaluate(source, arg) {
    return this.page.evaluate((source, arg) => (0, eval)(`(${source})`)(arg), source, arg);
  }

  async _goto(url) {
    await this.page.goto(url);
  }

  async _reload() {
    await this.page.reload();
  }

  async _close() {
    await this.page.close();
  }

  // Another page in this page's user context: its storage, service workers and caches.
  async sibling() {
    const page = new FirefoxPage(this.context, await this.context.newPage(), this.downloadFolder, this.options);
    page.hasTouch = this.hasTouch;
    page.downloadsBefore = this.downloadsBefore;
    page.openedAt = Date.now();
    await page.setViewportSize(this.viewport);
    return page;
  }

  async dispose() {
    await this.context.close();
  }

  async setViewportSize(viewport) {
    this.viewport = viewport;
    await this.page.setViewport({ ...viewport, hasTouch: this.hasTouch });
  }

  // The browser's zoom: one step in (Ctrl and +) or back to 100 % (Ctrl and 0), by the keys on
  // the X display. Firefox keeps it for the site, in every tab.
  zoomKeys(keys) {
    return pressOnWindow(this, keys === 'in' ? 'ctrl+plus' : 'ctrl+0');
  }

  // A PNG of what the page shows.
  async screenshot() {
    return Buffer.from(await this.page.screenshot());
  }

  bringToFront() {
    return this.page.bringToFront();
  }

  clipboardPng() {
    return clipboardPng();
  }

  clipboardText() {
    return clipboardText();
  }

  clearClipboard() {
    return clearClipboard();
  }

  download(step) {
    return this.downloadFolder.download(step);
  }

  async downloadedNames() {
    const names = await this.downloadFolder.names(this.openedAt);
    return names.filter((name) => !this.downloadsBefore.has(name));
  }

  // The ids of the elements Firefox's accessibility tree knows by this role and name.
  // Firefox names the role img by its newer name, image.
  async idsByRole(role, name) {
    const handles = await this.page.$$(`aria/${name}[role="${role === 'img' ? 'image' : role}"]`);
    return Promise.all(handles.map((handle) =>
      handle.evaluate((element) => element.closest('[id]')?.id ?? '')));
  }
}

export class Firefox {
  static async launch() {
    requireDisplay('Firefox');
    return new Firefox();
  }

  constructor() {
    this.name = 'firefox';
    this.instances = new Map();  // language, scripting, WebAssembly → { browser, downloads }
  }

  async instance(locale, javaScript, webAssembly) {
    const key = `${locale} ${javaScript} ${webAssembly}`;
    if (!this.instances.has(key)) {
      const downloads = new DownloadFolder();
      const starting = puppeteer.launch({
        browser: 'firefox',
        executablePath: EXECUTABLE,
        headless: false,
        protocol: 'webDriverBiDi',
        defaultViewport: null,
        extraPrefsFirefox: {
          'intl.accept_languages': locale,
          'intl.locale.requested': locale,
          'javascript.enabled': javaScript,
          'javascript.options.wasm': webAssembly,
          'browser.download.dir': downloads.path,
          'browser.download.folderList': 2,
          'browser.download.useDownloadDir': true,
          'browser.download.always_ask_before_handling_new_types': false,
          'browser.download.alwaysOpenPanel': false,
          'dom.w3c_touch_events.enabled': 1,
          'ui.prefersReducedMotion': 1,
        },
      }).then((browser) => ({ browser, downloads }));
      this.instances.set(key, starting);
    }
    return this.instances.get(key);
  }

  async newPage(options) {
    const { browser, downloads } = await this.instance(options.locale ?? 'de-DE', options.javaScript !== false,
      options.webAssembly !== false);
    const context = await browser.createBrowserContext();
    const page = new FirefoxPage(context, await context.newPage(), downloads, options);
    page.hasTouch = !!options.touch;
    page.downloadsBefore = new Set(await downloads.finished());
    page.openedAt = Date.now();
    await page.setViewportSize(options.viewport);
    return page;
  }

  async close() {
    for (const starting of this.instances.values()) {
      const { browser, downloads } = await starting;
      await browser.close();
      await downloads.remove();
    }
    this.instances.clear();
  }
}

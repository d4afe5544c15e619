// WebKitGTK's MiniBrowser (WebKit, the engine of Safari and of every browser on iPads) through
// Debian's WebKitWebDriver and selenium-webdriver, on the test run's X display. WebKitGTK takes
// the browser's language from the C library's locale, so there is one WebKitWebDriver per
// language, started with that locale; its home folder is where MiniBrowser saves downloads. Each
// page in turn is the one window of its language's session.
//
// What WebKitWebDriver cannot do, and the tests do instead: it sends no touch input (a finger's
// pointer events are made by a script in the page, page.mjs) and, as every classic WebDriver, has
// no menu key; pointer input lands on whole CSS pixels; right clicks go through the X display.
import { execFile, spawn } from 'node:child_process';
import { createServer } from 'node:net';
import { promisify } from 'node:util';

import { Builder } from 'selenium-webdriver';
import input from 'selenium-webdriver/lib/input.js';

import { parseKeys, webDriverKey } from './keys.mjs';
import { BrowserPage } from './page.mjs';
import { DownloadFolder, clearClipboard, clipboardPng, clipboardText, pressOnWindow, requireDisplay } from './x11.mjs';

const DRIVER = process.env.VELMORAT_WEBKIT_DRIVER || '/usr/bin/WebKitWebDriver';
const MINIBROWSER = process.env.VELMORAT_MINIBROWSER || '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';

// The C library's locale of a browser language: de-DE → de_DE.UTF-8.
function cLocale(locale) {
  return `${locale.replace('-', '_')}.UTF-8`;
}

function freePort() {
  return new Promise((resolve, reject) => {
    const server = createServer();
    server.once('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

const run = promisify(execFile);

const BUTTONS = { left: input.Button.LEFT, middle: input.Button.MIDDLE, right: input.Button.RIGHT };

class WebKitPage extends BrowserPage {
  constructor(session, handle, options) {
    super('webkit', options);
    this.options = options;
    this.session = session;
    this.handle = handle;
    this.can = { touch: false, menuKey: false, fractionalPoints: false, zoom: true };
    const driver = session.driver;
    const act = async (build) => {
      await this.front();
      await build(driver.actions({ async: true })).perform();
    };
    let last = { x: 0, y: 0 };
    const wheelSum = { x: 0, y: 0 };
    const moveTo = (actions, x, y) => {
      last = { x: Math.floor(x), y: Math.floor(y) };
      return actions.move({ x: last.x, y: last.y, origin: input.Origin.VIEWPORT, duration: 0 });
    };
    this.mouse = {
      move: async (x, y, { steps = 1 } = {}) => {
        const from = last;
        for (let step = 1; step <= steps; ++step) {
          await act((actions) => moveTo(actions, from.x + (x - from.x) * step / steps, from.y + (y - from.y) * step / steps));
        }
      },
      down: ({ button = 'left' } = {}) => act((actions) => actions.press(BUTTONS[button])),
      up: ({ button = 'left' } = {}) => act((actions) => actions.release(BUTTONS[button])),
      // WebKitWebDriver lets go of a right click's button as if it were the left one, and WebKit
      // then holds the right button down for good: a right click is real input on the X display,
      // done once the page has had its button's release (after the context menu's event).
      click: async (x, y, { button = 'left' } = {}) => {
        if (button === 'right') {
          await this.front();
          const origin = await this._evaluate(`() => {
            if (window.velmoratRightReleases === undefined) {
              window.velmoratRightReleases = 0;
              addEventListener('mouseup', (event) => { if (event.button === 2) ++window.velmoratRightReleases; }, true);
            }
            return { x: screenX + outerWidth - innerWidth, y: screenY + outerHeight - innerHeight,
              releases: window.velmoratRightReleases };
          }`, null);
          await run('xdotool', ['mousemove', String(origin.x + Math.floor(x)), String(origin.y + Math.floor(y)), 'click', '3']);
          await this.waitForFunction((releases) => window.velmoratRightReleases > releases, origin.releases);
          return;
        }
        await act((actions) => moveTo(actions, x, y).press(BUTTONS[button]).release(BUTTONS[button]));
      },
      // WebKitWebDriver hands the page each scroll's delta less the one before: the sums are sent.
      wheel: (deltaX, deltaY) => {
        wheelSum.x += deltaX;
        wheelSum.y += deltaY;
        return act((actions) => actions.scroll(last.x, last.y, wheelSum.x, wheelSum.y));
      },
    };
    const keyOf = (name) => {
      const key = webDriverKey(name);
      if (key === null) throw new Error(`WebDriver has no key ${name}`);
      return key;
    };
    this.keyboard = {
      press: (keys) => {
        const { modifiers, key } = parseKeys(keys);
        return act((actions) => {
          for (const modifier of modifiers) actions.keyDown(keyOf(modifier));
          actions.sendKeys(keyOf(key));
          for (const modifier of [...modifiers].reverse()) actions.keyUp(keyOf(modifier));
          return actions;
        });
      },
      type: (text) => act((actions) => actions.sendKeys(text)),
    };
  }

  // Makes this page's window the one the session's commands go to.
  async front() {
    if (this.session.current !== this.handle) {
      await this.session.driver.switchTo().window(this.handle);
      this.session.current = this.handle;
    }
  }

  async _evaluate(source, arg) {
    await this.front();
    const result = await this.session.driver.executeAsyncScript(`
      const source = arguments[0], arg = arguments[1], done = arguments[arguments.length - 1];
      Promise.resolve().then(() => (0, eval)('(' + source + ')')(arg)).then(
        (value) => done({ value: value === undefined ? null : value }),
        (error) => done({ error: String(error && error.message || error) }));`, source, arg);
    if (result && 'error' in result) throw new Error(result.error);
    return result?.value ?? null;
  }

  async _goto(url) {
    await this.front();
    await this.session.driver.get(url);
  }

  async _reload() {
    await this.front();
    await this.session.driver.navigate().refresh();
  }

  // The session's window stays, emptied, for the next page: a window of its own for each page
  // would not get the keyboard until the window system gives it the focus.
  async _close() {
    await this.front();
    await this.session.driver.get('about:blank');
    this.session.inUse = false;
  }

  // Another page of the session, which shares all its storage: the window, once this page closed.
  async sibling() {
    const page = new WebKitPage(this.session, await this.session.takeWindow(), this.options);
    page.downloadsBefore = this.downloadsBefore;
    page.openedAt = Date.now();
    await page.setViewportSize(this.viewport);
    return page;
  }

  async dispose() {}

  // The window's outer size is set so that the page gets the size asked for.
  async setViewportSize(viewport) {
    this.viewport = viewport;
    await this.front();
    const window = this.session.driver.manage().window();
    const innerSize = () => this._evaluate('() => ({ width: innerWidth, height: innerHeight })', null);
    let outer = viewport;
    for (let attempt = 0; attempt < 4; ++attempt) {
      const before = await innerSize();
      await window.setRect({ x: 0, y: 0, ...outer });
      // The page learns its new size a little later.
      let inner = before;
      for (let wait = 0; wait < 25; ++wait) {
        inner = await innerSize();
        if (inner.width !== before.width || inner.height !== before.height) break;
        await this.waitForTimeout(20);
      }
      if (inner.width === viewport.width && inner.height === viewport.height) return;
      outer = { width: outer.width + viewport.width - inner.width, height: outer.height + viewport.height - inner.height };
    }
    throw new Error(`MiniBrowser's page did not get the size ${viewport.width}×${viewport.height}`);
  }

  // MiniBrowser's zoom: one step in (Ctrl and +) or back to 100 % (Ctrl and 0), by the keys on
  // the X display. It stays with the window, which the next page takes.
  async zoomKeys(keys) {
    await this.front();
    await pressOnWindow(this, keys === 'in' ? 'ctrl+plus' : 'ctrl+0');
  }

  // A PNG of what the page shows.
  async screenshot() {
    await this.front();
    return Buffer.from(await this.session.driver.takeScreenshot(), 'base64');
  }

  bringToFront() {
    return this.front();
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
    return this.session.downloads.download(step);
  }

  async downloadedNames() {
    const names = await this.session.downloads.names(this.openedAt);
    return names.filter((name) => !this.downloadsBefore.has(name));
  }

  // The ids of the elements WebKit's accessibility tree knows by this role and name (WebDriver's
  // computed role and label of each element whose text or label could be that name).
  async idsByRole(role, name) {
    await this.front();
    const driver = this.session.driver;
    const candidates = await driver.executeScript(`
      const name = arguments[0];
      return Array.from(document.querySelectorAll('body *')).filter((element) =>
        element.getAttribute('aria-label') === name || element.textContent.trim() === name ||
        (element.labels && Array.from(element.labels).some((label) => label.textContent.trim() === name)));`, name);
    const ids = [];
    for (const element of candidates) {
      const computed = await element.getAriaRole();
      // WebKit names the role img by its newer name, image.
      if ((computed === role || (role === 'img' && computed === 'image')) && await element.getAccessibleName() === name) {
        ids.push(await driver.executeScript('return arguments[0].closest("[id]")?.id ?? ""', element));
      }
    }
    return ids;
  }
}

// One WebKitWebDriver with its session for one language, and scripting on or off.
class WebKitSession {
  static async start(locale, javaScript) {
    const downloads = new DownloadFolder();
    const port = await freePort();
    const driverProcess = spawn(DRIVER, [`--port=${port}`], {
      env: {
        ...process.env, LANG: cLocale(locale), LC_ALL: cLocale(locale), LANGUAGE: locale.replace('-', '_'),
        HOME: downloads.path,
      },
      stdio: ['ignore', 'ignore', 'pipe'],
    });
    let log = '';
    driverProcess.stderr.on('data', (chunk) => { log = (log + chunk).slice(-4000); });
    const args = ['--automation'];
    if (!javaScript) args.push('--enable-javascript=false');
    let driver;
    for (let attempt = 0; ; ++attempt) {
      try {
        driver = await new Builder().usingServer(`http://127.0.0.1:${port}`).withCapabilities({
          browserName: 'MiniBrowser',
          'webkitgtk:browserOptions': { binary: MINIBROWSER, args },
          // A question of the program's ("Neu beginnen") is the browser's own confirm(): answered
          // with "Abbrechen", as Playwright answers it in Chromium, and the command goes on.
          unhandledPromptBehavior: 'dismiss',
        }).build();
        break;
      } catch (error) {
        if (attempt >= 50) {
          driverProcess.kill();
          throw new Error(`WebKitWebDriver gave no session: ${error.message}\n${log}`);
        }
        await new Promise((resolve) => setTimeout(resolve, 100));
      }
    }
    await driver.manage().setTimeouts({ script: 120000, pageLoad: 60000 });
    const session = new WebKitSession(driver, driverProcess, downloads);
    // A first key makes the window the window system's focus before any page is in it; else
    // the first key a page gets brings the focus in and WebKit moves it to its first control.
    await driver.actions().keyDown(input.Key.SHIFT).keyUp(input.Key.SHIFT).perform();
    session.window = await driver.getWindowHandle();
    session.current = session.window;
    session.inUse = false;
    return session;
  }

  constructor(driver, driverProcess, downloads) {
    this.driver = driver;
    this.driverProcess = driverProcess;
    this.downloads = downloads;
  }

  // The session's one window, once the page before has closed.
  async takeWindow() {
    if (this.inUse) throw new Error('WebKitGTK pages are one at a time: close the page before');
    this.inUse = true;
    return this.window;
  }

  async stop() {
    await this.driver.quit().catch(() => {});
    this.driverProcess.kill();
    await this.downloads.remove();
  }
}

export class WebKit {
  static async launch() {
    requireDisplay('WebKitGTK');
    return new WebKit();
  }

  constructor() {
    this.name = 'webkit';
    this.sessions = new Map();  // language and scripting → WebKitSession
  }

  session(locale, javaScript) {
    const key = `${locale} ${javaScript}`;
    if (!this.sessions.has(key)) this.sessions.set(key, WebKitSession.start(locale, javaScript));
    return this.sessions.get(key);
  }

  async newPage(options) {
    if (options.webAssembly === false) {
      throw new Error('WebKitGTK has no switch that takes WebAssembly from its pages');
    }
    const session = await this.session(options.locale ?? 'de-DE', options.javaScript !== false);
    const handle = await session.takeWindow();
    const page = new WebKitPage(session, handle, options);
    page.downloadsBefore = new Set(await session.downloads.finished());
    page.openedAt = Date.now();
    try {
      await page.setViewportSize(options.viewport);
    } catch (error) {
      session.inUse = false;
      throw error;
    }
    return page;
  }

  async close() {
    for (const starting of this.sessions.values()) {
      await (await starting).stop();
    }
    this.sessions.clear();
  }
}


// A page of one browser engine as the browser tests see it, the same in every engine: scripts run
// in the page, real mouse, keyboard and (where the engine's driver has it) touch input at page
// points in CSS pixels, and questions about elements answered by the page itself. Each engine's
// file (chromium.mjs, firefox.mjs, webkit.mjs) supplies the primitives:
//
//   _evaluate(source, arg)   runs the function whose text is `source` with `arg` in the page and
//                            resolves to its (awaited, JSON-like) result
//   _goto(url), _reload(), _close()
//   mouse     { move(x, y, { steps }), down({ button }), up({ button }), click(x, y, { button }),
//               wheel(deltaX, deltaY) }
//   keyboard  { press(keys), type(text) }   keys as keys.mjs names them
//   touch     { tap(x, y), down(x, y), move(x, y), up() } from the engine's own touch input, or
//             the synthetic one below where the driver has none (can.touch false)
//   setViewportSize({ width, height })
//
// and says in `can` what its driver can do: touch (real touch input), menuKey (the keyboard's
// menu key), fractionalPoints (pointer input between whole CSS pixels), zoom (the browser's own
// zoom by its keys: zoomKeys('in') one step, zoomKeys('reset') back to 100 %).
const WAIT_MS = 10000;
const HARVEST_MS = 3000;

export class BrowserPage {
  constructor(engine, options) {
    this.engine = engine;
    this.viewport = options.viewport;
    this.problems = [];
    this.can = { touch: false, menuKey: false, fractionalPoints: true };
    this.touch = syntheticTouch(this);
  }

  evaluate(fn, arg) {
    return this._evaluate(String(fn), arg === undefined ? null : arg);
  }

  async goto(url) {
    await this.harvestProblems();
    await this._goto(url);
  }

  // Starts loading `url` without waiting for the page's load.
  async navigate(url) {
    await this.harvestProblems();
    await this.evaluate((url) => { setTimeout(() => location.assign(url), 0); }, url);
  }

  async reload() {
    await this.harvestProblems();
    await this._reload();
  }

  async close() {
    if (this.closed) return;
    this.closed = true;
    await this.harvestProblems();
    await this._close();
  }

  // Moves the problems the page watcher kept for this tab into this.problems. A page that cannot
  // be asked (crashed, or closed under the test) is a problem itself: its own are lost. A page
  // that is loading anew is asked again until HARVEST_MS have passed.
  async harvestProblems() {
    const deadline = Date.now() + HARVEST_MS;
    for (;;) {
      try {
        const found = await this.evaluate((key) => {
          // A page of no site (about:blank, a browser's error page) has no watcher.
          if (!/^https?:$/.test(location.protocol)) return [];
          const list = JSON.parse(sessionStorage.getItem(key) || '[]');
          sessionStorage.removeItem(key);
          return list;
        }, this.problemsKey ?? 'velmorat-test-problems');
        this.problems.push(...found);
        return;
      } catch (error) {
        if (Date.now() > deadline) {
          this.problems.push(`the page's problems could not be read (has it crashed or closed?): ${error.message}`);
          return;
        }
      }
      await this.waitForTimeout(50);
    }
  }

  // The console lines of the page in front since its start: [{ type, text }].
  consoleLines() {
    return this.evaluate(() => window.velmoratTestConsole ?? []);
  }

  viewportSize() {
    return this.viewport;
  }

  title() {
    return this.evaluate(() => document.title);
  }

  waitForTimeout(ms) {
    return new Promise((resolve) => setTimeout(resolve, ms));
  }

  // Runs fn(element, arg) on the first element matching `selector`; fails when there is none.
  $eval(selector, fn, arg) {
    return this.evaluate(({ selector, source, arg }) => {
      const element = document.querySelector(selector);
      if (!element) throw new Error(`no element matches ${selector}`);
      return (0, eval)(`(${source})`)(element, arg);
    }, { selector, source: String(fn), arg: arg ?? null });
  }

  // Runs fn(elements, arg) on every element matching `selector`.
  $$eval(selector, fn, arg) {
    return this.evaluate(({ selector, source, arg }) =>
      (0, eval)(`(${source})`)(Array.from(document.querySelectorAll(selector)), arg),
    { selector, source: String(fn), arg: arg ?? null });
  }

  exists(selector) {
    return this.evaluate((selector) => document.querySelector(selector) !== null, selector);
  }

  // Shown: in the layout with a box of some size, not hidden by visibility.
  isVisible(selector) {
    return this.evaluate((selector) => {
      const element = document.querySelector(selector);
      if (!element) return false;
      const rect = element.getBoundingClientRect();
      return rect.width > 0 && rect.height > 0 && getComputedStyle(element).visibility !== 'hidden';
    }, selector);
  }

  isChecked(selector) {
    return this.$eval(selector, (element) => (element.querySelector('input') ?? element).checked === true);
  }

  isDisabled(selector) {
    return this.$eval(selector, (element) => element.disabled === true);
  }

  inputValue(selector) {
    return this.$eval(selector, (element) => element.value);
  }

  textContent(selector) {
    return this.$eval(selector, (element) => element.textContent);
  }

  getAttribute(selector, name) {
    return this.$eval(selector, (element, name) => element.getAttribute(name), name);
  }

  focus(selector) {
    return this.$eval(selector, (element) => element.focus());
  }

  // Waits until fn(arg) in the page gives a true value, and resolves to it. A page that goes
  // meanwhile (the program's restart loads it anew) is asked again once the next one is there.
  async waitForFunction(fn, arg, { timeout = WAIT_MS, interval = 20 } = {}) {
    const deadline = Date.now() + timeout;
    let failure = null;
    for (;;) {
      try {
        const value = await this.evaluate(fn, arg);
        if (value) return value;
        failure = null;
      } catch (error) {
        failure = error;
      }
      if (Date.now() > deadline) {
        throw new Error(`waited ${timeout} ms in vain for ${String(fn).slice(0, 200)}` +
                        (failure ? `: ${failure.message}` : ''));
      }
      await this.waitForTimeout(interval);
    }
  }

  // Waits until an element matching `selector` is attached, visible, hidden or detached.
  waitForSelector(selector, { state = 'visible', timeout = WAIT_MS } = {}) {
    return this.waitForFunction(({ selector, state }) => {
      const element = document.querySelector(selector);
      const rect = element?.getBoundingClientRect();
      const visible = !!element && rect.width > 0 && rect.height > 0 && getComputedStyle(element).visibility !== 'hidden';
      switch (state) {
        case 'attached': return !!element;
        case 'detached': return !element;
        case 'hidden': return !visible;
        default: return visible;
      }
    }, { selector, state }, { timeout });
  }

  // The point at which input reaches the middle of the first element matching `selector` (and
  // whose text is `hasText` when given), once it is shown and nothing lies over that point; a
  // whole CSS pixel where the driver takes no fractions. With force, only once it is shown.
  pointOfElement(selector, { hasText = null, force = false, timeout = WAIT_MS } = {}) {
    return this.waitForFunction(({ selector, hasText, force, whole }) => {
      const element = Array.from(document.querySelectorAll(selector))
        .find((candidate) => hasText === null || candidate.textContent === hasText);
      if (!element) return null;
      const rect = element.getBoundingClientRect();
      if (rect.width <= 0 || rect.height <= 0) return null;
      let x = rect.left + rect.width / 2;
      let y = rect.top + rect.height / 2;
      if (whole) {
        x = Math.min(Math.max(Math.floor(x), Math.ceil(rect.left)), Math.ceil(rect.right) - 1);
        y = Math.min(Math.max(Math.floor(y), Math.ceil(rect.top)), Math.ceil(rect.bottom) - 1);
      }
      if (!force && !element.contains(document.elementFromPoint(x, y))) return null;
      return { x, y };
    }, { selector, hasText, force, whole: !this.can.fractionalPoints }, { timeout });
  }

  // A real mouse click in the middle of the element (see pointOfElement).
  async click(selector, { button = 'left', ...find } = {}) {
    const at = await this.pointOfElement(selector, find);
    await this.mouse.click(at.x, at.y, { button });
  }

  // A tap of a finger in the middle of the element.
  async tap(selector, find = {}) {
    const at = await this.pointOfElement(selector, find);
    await this.touch.tap(at.x, at.y);
  }

  // The page point of the pixel (x, y) of an element, in the element's own unscaled pixels: the
  // middle of that pixel at the page's scale, or a whole CSS pixel inside it where the driver
  // takes no fractions (at a scale below 1 not every pixel has one: the nearest is taken).
  pointOf(id, x, y) {
    return this.evaluate(({ id, x, y, whole }) => {
      const rect = document.getElementById(id).getBoundingClientRect();
      const scale = window.velmoratScale;
      let px = rect.left + (x + 0.5) * scale;
      let py = rect.top + (y + 0.5) * scale;
      if (whole) {
        px = Math.max(Math.ceil(rect.left + x * scale), Math.min(Math.floor(px), Math.ceil(rect.left + (x + 1) * scale) - 1));
        py = Math.max(Math.ceil(rect.top + y * scale), Math.min(Math.floor(py), Math.ceil(rect.top + (y + 1) * scale) - 1));
      }
      return { x: px, y: py, scale };
    }, { id, x, y, whole: !this.can.fractionalPoints });
  }

  // The element's box on the page, in CSS pixels.
  boundingBox(selector) {
    return this.$eval(selector, (element) => {
      const rect = element.getBoundingClientRect();
      return { x: rect.left, y: rect.top, width: rect.width, height: rect.height };
    });
  }
}

// Touch where the driver sends none: pointer events of type "touch" made by a script in the page,
// sent to the element under the finger as a browser sends them (held by that element until the
// finger lifts), and a click after a short tap. What it leaves out: the browser's own gestures
// and its touch events.
function syntheticTouch(page) {
  const LONG_PRESS_MS = 500;
  let down = null;
  const send = (type, x, y, buttons) => page.evaluate(({ type, x, y, buttons }) => {
    const state = window.velmoratSyntheticTouch ?? (window.velmoratSyntheticTouch = {});
    if (type === 'pointerdown') state.target = document.elementFromPoint(x, y);
    const target = state.target;
    if (!target) return;
    const init = {
      bubbles: true, cancelable: true, composed: true, clientX: x, clientY: y, pointerId: 91,
      pointerType: 'touch', isPrimary: true, button: type === 'pointermove' ? -1 : 0, buttons,
      width: 20, height: 20, pressure: buttons ? 0.5 : 0,
    };
    target.dispatchEvent(new PointerEvent(type, type === 'click' ? { ...init, detail: 1 } : init));
  }, { type, x, y, buttons });
  return {
    async down(x, y) {
      down = { x, y, lastX: x, lastY: y, at: Date.now(), moved: false };
      await send('pointerdown', x, y, 1);
    },
    async move(x, y) {
      if (!down) return;
      if (Math.hypot(x - down.x, y - down.y) > 5) down.moved = true;
      down.lastX = x;
      down.lastY = y;
      await send('pointermove', x, y, 1);
    },
    async up() {
      if (!down) return;
      const { lastX, lastY, moved, at } = down;
      down = null;
      await send('pointerup', lastX, lastY, 0);
      if (!moved && Date.now() - at < LONG_PRESS_MS) await send('click', lastX, lastY, 0);
    },
    async tap(x, y) {
      await this.down(x, y);
      await this.up();
    },
  };
}

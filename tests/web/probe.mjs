// The DOM bridge's probe (tests/web/bridge_probe.cpp) in a browser page: its site, its log and the
// events it reports.
import { openPage, waitForState } from './support.mjs';

// scripts/test-web serves build-web/probe-site/ and sets this.
export const PROBE_URL = process.env.VELMORAT_PROBE_URL;
if (!PROBE_URL) {
  throw new Error('VELMORAT_PROBE_URL is not set: run the browser tests with scripts/test-web');
}

// The numbers of dom_bridge.h's VdEvent.
export const EVENT = {
  CLICK: 1, KEY_DOWN: 2, MOUSE_MOVE: 3, MOUSE_DOWN: 4, MOUSE_UP: 5, WHEEL: 6, FOCUS_IN: 7,
  TEXT_CHANGED: 8, CONTEXT_MENU: 9, CLIPBOARD: 10, THUMB_DRAG: 11, MENU_CHOICE: 12,
};

const WAIT_MS = 10000;

// The probe's running page: { page, context, problems, lines, consoleErrors, mark(), since(mark),
// events(name, type, mark), waitFor(pattern, mark) }. Options as openPage's.
export async function openProbe(t, browser, options = {}) {
  const opened = await openPage(t, browser, { serviceWorkers: 'block', ...options });
  const lines = [];
  const consoleErrors = [];
  opened.page.on('console', (message) => {
    if (message.type() === 'log') lines.push(message.text());
    if (message.type() === 'error') consoleErrors.push(message.text());
  });
  const probe = {
    ...opened,
    lines,
    consoleErrors,
    mark: () => lines.length,
    since: (mark = 0) => lines.slice(mark),
    // The events the probe logged since `mark`: { name, type, a, b, c }, of one element and type
    // when given.
    events(name, type, mark = 0) {
      return lines.slice(mark).map((line) => line.match(/^event (\S+) (-?\d+) (-?\d+) (-?\d+) (-?\d+)$/))
        .filter(Boolean)
        .map((m) => ({ name: m[1], type: +m[2], a: +m[3], b: +m[4], c: +m[5] }))
        .filter((event) => (name === undefined || event.name === name) &&
                           (type === undefined || event.type === type));
    },
    // Waits, at most 10 s, for a log line matching `pattern` after `mark`; resolves to it.
    async waitFor(pattern, mark = 0) {
      const deadline = Date.now() + WAIT_MS;
      for (;;) {
        const line = lines.slice(mark).find((text) => pattern.test(text));
        if (line !== undefined) return line;
        if (Date.now() > deadline) {
          throw new Error(`the probe logged no line like ${pattern}; it logged:\n${lines.slice(mark).join('\n')}`);
        }
        await new Promise((resolve) => setTimeout(resolve, 20));
      }
    },
  };
  await opened.page.goto(options.url ?? PROBE_URL);
  await waitForState(opened.page, 'running');
  await probe.waitFor(/^ready$/);
  return probe;
}

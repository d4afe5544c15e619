// The DOM bridge's probe (tests/web/bridge_probe.cpp) in a browser page: its site, its log and the
// events it reports.
import { openPage, waitForState } from './support.mjs';

// The numbers of dom_bridge.h's VdEvent.
export const EVENT = {
  CLICK: 1, KEY_DOWN: 2, MOUSE_MOVE: 3, MOUSE_DOWN: 4, MOUSE_UP: 5, WHEEL: 6, FOCUS_IN: 7,
  TEXT_CHANGED: 8, CONTEXT_MENU: 9, CLIPBOARD: 10, THUMB_DRAG: 11, MENU_CHOICE: 12,
};

const WAIT_MS = 10000;

// The probe's running page: { page, site, mark(), since(mark), events(name, type, mark),
// consoleErrors(), waitFor(pattern, mark) }, each answering from the console lines the probe
// wrote so far, over reloads. Options as openPage's.
export async function openProbe(t, browser, options = {}) {
  const opened = await openPage(t, browser, { site: 'probe', serviceWorkers: 'block', ...options });
  const { page } = opened;
  const entries = [];  // { type, text } of every page so far
  let documentId = null;
  let read = 0;  // lines of the current page taken into entries
  const refresh = async () => {
    const now = await page.evaluate(({ id, from }) => {
      const current = window.velmoratTestDocument ?? null;
      return { id: current, lines: (window.velmoratTestConsole ?? []).slice(current === id ? from : 0) };
    }, { id: documentId, from: read });
    if (now.id !== documentId) {
      documentId = now.id;
      read = 0;
    }
    entries.push(...now.lines);
    read += now.lines.length;
  };
  const logLines = (from = 0) => entries.slice(from).map((entry) => (entry.type === 'log' ? entry.text : null));
  const probe = {
    ...opened,
    async mark() {
      await refresh();
      return entries.length;
    },
    async since(mark = 0) {
      await refresh();
      return logLines(mark).filter((line) => line !== null);
    },
    async consoleErrors() {
      await refresh();
      return entries.filter((entry) => entry.type === 'error').map((entry) => entry.text);
    },
    // The events the probe logged since `mark`: { name, type, a, b, c }, of one element and type
    // when given.
    async events(name, type, mark = 0) {
      await refresh();
      return logLines(mark).filter((line) => line !== null)
        .map((line) => line.match(/^event (\S+) (-?\d+) (-?\d+) (-?\d+) (-?\d+)$/))
        .filter(Boolean)
        .map((m) => ({ name: m[1], type: +m[2], a: +m[3], b: +m[4], c: +m[5] }))
        .filter((event) => (name === undefined || event.name === name) &&
                           (type === undefined || event.type === type));
    },
    // Waits, at most 10 s, for a log line matching `pattern` after `mark`; resolves to it.
    async waitFor(pattern, mark = 0) {
      const deadline = Date.now() + WAIT_MS;
      for (;;) {
        const lines = await probe.since(mark);
        const line = lines.find((text) => pattern.test(text));
        if (line !== undefined) return line;
        if (Date.now() > deadline) {
          throw new Error(`the probe logged no line like ${pattern}; it logged:\n${lines.join('\n')}`);
        }
        await new Promise((resolve) => setTimeout(resolve, 20));
      }
    },
  };
  await page.goto(options.url ?? opened.site.url);
  await waitForState(page, 'running');
  await probe.waitFor(/^ready$/);
  return probe;
}

// The three browser engines of the browser tests and the benchmark, each through its own driver:
// chromium (Blink), firefox (Gecko) and webkit (WebKit).
import { Chromium } from './chromium.mjs';
import { Firefox } from './firefox.mjs';
import { WebKit } from './webkit.mjs';

export const ENGINES = { chromium: Chromium, firefox: Firefox, webkit: WebKit };
export const ENGINE_TITLES = { chromium: 'Chromium', firefox: 'Firefox', webkit: 'WebKitGTK' };

// Starts an engine: { name, newPage(options), close() }.
export function launchBrowser(engine) {
  return ENGINES[engine].launch();
}

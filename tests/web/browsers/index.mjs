// The browser engine a run of the browser tests uses, chosen by scripts/test-web through
// VELMORAT_ENGINE: chromium (Blink), firefox (Gecko) or webkit (WebKit). Every test opens its
// pages through openPage, the same way in each.
import assert from 'node:assert/strict';
import { after, before } from 'node:test';

import { ENGINES, launchBrowser } from './engines.mjs';
import { serveSite, SITES } from './site.mjs';

export { ENGINE_TITLES, launchBrowser } from './engines.mjs';

export const ENGINE = process.env.VELMORAT_ENGINE || 'chromium';
if (!(ENGINE in ENGINES)) {
  throw new Error(`VELMORAT_ENGINE is ${ENGINE}; it must be one of ${Object.keys(ENGINES).join(', ')}`);
}

// One browser of the run's engine for the tests of the surrounding describe(): `const browser =
// useBrowser();`, then `browser.engine` inside the tests.
export function useBrowser() {
  const shared = { engine: null, name: ENGINE };
  before(async () => {
    shared.engine = await launchBrowser(ENGINE);
  });
  after(async () => {
    await shared.engine?.close();
  });
  return shared;
}

// Where the browser refuses the clipboard by itself only without a permission (Chromium), a
// refusal is the permission left out; elsewhere the page's clipboard refuses every write, as a
// browser does that the user has told no.
function refuseClipboard() {
  if (navigator.clipboard) {
    navigator.clipboard.write = () => Promise.reject(new DOMException('refused', 'NotAllowedError'));
    navigator.clipboard.writeText = () => Promise.reject(new DOMException('refused', 'NotAllowedError'));
  }
}

function blockServiceWorkers() {
  delete Navigator.prototype.serviceWorker;
}

// When the test ends: closes the page, fails on any problem it had that `allowedProblems` does
// not match (the site's HTTP errors while it was open included), and closes what is left. Its
// sibling pages are closed (and their problems read) before their shared storage goes with it.
function watchPage(t, page, site, { ownSite, allowedProblems = [] }) {
  page.site = site;
  page.problemsKey = site.problemsKey;
  page.siblings = [];
  const from = site.problems.length;
  let until = null;
  const close = page.close.bind(page);
  page.close = async () => {
    await close();
    until ??= site.problems.length;
  };
  t.after(async () => {
    try {
      await page.close();
      for (const sibling of page.siblings) await sibling.close();
      await page.dispose();
      const problems = [...page.problems, ...site.problems.slice(from, until)]
        .filter((problem) => !allowedProblems.some((pattern) => pattern.test(problem)));
      assert.deepEqual(problems, [], 'the page had console errors, uncaught exceptions or HTTP errors');
    } finally {
      if (ownSite) await site.close();
    }
  });
}

// Another page in the same browser storage as `page` (its context, profile or session), on the
// same site, watched as openPage watches its pages. In WebKitGTK `page` must be closed before.
export async function openSiblingPage(t, page, { allowedProblems } = {}) {
  const sibling = await page.sibling();
  watchPage(t, sibling, page.site, { ownSite: false, allowedProblems });
  page.siblings.push(sibling);
  return sibling;
}

// A page of the run's engine on a site served for this test alone (site.mjs); when the test ends
// it fails on any problem the page had (console errors, uncaught exceptions, HTTP errors) that
// `allowedProblems` does not match, and page and site are closed. Resolves to { page, site }.
//   options: site ('program', 'probe' or a folder; or a site served already, which the test
//   keeps and closes itself), viewport ({ width, height }, 1366×768 unless
//   given), deviceScaleFactor (Chromium only), locale ('de-DE' unless given), touch, clipboard ('allowed' or 'refused'),
//   javaScript and webAssembly (false switches the engine's off), serviceWorkers ('allow' or 'block'), scripts (functions
//   run before the page's own scripts in every page of the site), allowedProblems (patterns)
export async function openPage(t, browser, options = {}) {
  const scripts = [...(options.scripts ?? [])];
  if (options.serviceWorkers === 'block') scripts.unshift(blockServiceWorkers);
  const clipboard = options.clipboard ?? 'allowed';
  if (clipboard === 'refused' && browser.name !== 'chromium') scripts.unshift(refuseClipboard);
  const served = typeof options.site === 'object';
  const site = served ? options.site : await serveSite(SITES[options.site ?? 'program'] ?? options.site, { scripts });
  const page = await browser.engine.newPage({
    viewport: options.viewport ?? { width: 1366, height: 768 },
    deviceScaleFactor: options.deviceScaleFactor,
    locale: options.locale ?? 'de-DE',
    touch: options.touch ?? false,
    clipboard,
    javaScript: options.javaScript ?? true,
    webAssembly: options.webAssembly ?? true,
  });
  watchPage(t, page, site, { ownSite: !served, allowedProblems: options.allowedProblems });
  return { page, site };
}

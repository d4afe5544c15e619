// What the page says when the program cannot run: a browser without JavaScript or WebAssembly, and
// a module that does not load or does not start.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { SITE_URL, openPage, useChromium, waitForState } from './support.mjs';

async function assertNoProgramAndSays(page, text) {
  assert.equal(await page.$('#velmorat-window'), null, 'the program\'s window is gone');
  assert.match(await page.textContent('#velmorat-status'), text);
  assert.equal(await page.isVisible('#velmorat-status'), true);
}

describe('a browser without WebAssembly', () => {
  // Without its JIT, as in locked-down browsers, V8 offers no WebAssembly.
  const jitless = useChromium(['--js-flags=--jitless']);
  const chromium = useChromium();
  const browsers = [
    { name: 'with its JIT switched off', browser: () => jitless.browser },
    {
      name: 'whose WebAssembly a script removed',
      browser: () => chromium.browser,
      initScript: () => { delete globalThis.WebAssembly; },
    },
  ];
  for (const { name, browser, initScript } of browsers) {
    it(`gets a German notice and no module, ${name}`, async (t) => {
      const { page } = await openPage(t, browser(), { initScript });
      const modules = [];
      page.on('request', (request) => {
        if (/velmorat\.(js|wasm)$/.test(request.url())) modules.push(request.url());
      });
      await page.goto(SITE_URL);
      await waitForState(page, 'no-webassembly');
      await assertNoProgramAndSays(page, /Dieser Browser kann kein WebAssembly ausführen\./);
      assert.deepEqual(modules, [], 'the module is not loaded');
    });
  }
});

describe('a browser without JavaScript', () => {
  const chromium = useChromium();

  it('gets the German notice that Velmorat needs JavaScript, and nothing else', async (t) => {
    const { page } = await openPage(t, chromium.browser, { javaScriptEnabled: false });
    await page.goto(SITE_URL);
    assert.match(await page.textContent('#velmorat-noscript'), /Velmorat braucht JavaScript\./);
    assert.equal(await page.isVisible('#velmorat-noscript'), true);
    for (const hidden of ['#velmorat-status', '#velmorat-window', '#velmorat-ended']) {
      assert.equal(await page.isVisible(hidden), false, `${hidden} is not shown`);
    }
  });
});

describe('a module that does not start', () => {
  const chromium = useChromium();
  const modules = [
    {
      name: 'velmorat.js missing on the server',
      answer: { status: 404, body: '' },
      expected: [
        /HTTP 404: .*velmorat\.js/, /request failed: .*velmorat\.js/,
        /Failed to load resource: .* 404/, /velmorat\.js could not be loaded/,
      ],
    },
    {
      name: 'velmorat.js without createVelmorat',
      answer: { status: 200, contentType: 'text/javascript', body: 'var somethingElse = 1;' },
      expected: [/velmorat\.js defines no createVelmorat/],
    },
    {
      name: 'a factory that rejects',
      answer: {
        status: 200,
        contentType: 'text/javascript',
        body: 'var createVelmorat = () => Promise.reject(new Error("module failed"));',
      },
      expected: [/module failed/],
    },
  ];
  for (const { name, answer, expected } of modules) {
    it(`leaves a German notice, ${name}`, async (t) => {
      const { page } = await openPage(t, chromium.browser,
        { serviceWorkers: 'block', allowedProblems: expected });
      await page.route('**/velmorat.js', (route) => route.fulfill(answer));
      const consoleErrors = [];
      page.on('console', (message) => {
        if (message.type() === 'error') consoleErrors.push(message.text());
      });
      await page.goto(SITE_URL);
      await waitForState(page, 'failed');
      assert.match(await page.textContent('#velmorat-status'),
        /^Velmorat konnte nicht gestartet werden\./);
      assert.equal(await page.isVisible('#velmorat-status'), true);
      assert.ok(consoleErrors.some((text) => expected.at(-1).test(text)),
        `the reason is in the console: ${JSON.stringify(consoleErrors)}`);
    });
  }
});

// What the page says when the program cannot run: a browser without JavaScript or WebAssembly, and
// a module that does not load or does not start.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { ENGINE, openPage, useBrowser, waitForState } from './support.mjs';

async function assertNoProgramAndSays(page, text) {
  assert.equal(await page.exists('#velmorat-window'), false, 'the program\'s window is gone');
  assert.match(await page.textContent('#velmorat-status'), text);
  assert.equal(await page.isVisible('#velmorat-status'), true);
}

describe('a browser without WebAssembly', () => {
  const browser = useBrowser();
  // The engine's own switch: Chromium without its JIT (as in locked-down browsers), Firefox's
  // preference. WebKitGTK has none that reaches its pages: there WebAssembly is removed instead.
  const browsers = [
    ENGINE === 'webkit'
      ? { name: 'switched off in the engine (WebKitGTK has no switch: removed by a script)', scripts: [() => { delete globalThis.WebAssembly; }] }
      : { name: 'switched off in the engine', webAssembly: false },
    { name: 'whose WebAssembly a script removed', scripts: [() => { delete globalThis.WebAssembly; }] },
  ];
  for (const { name, webAssembly, scripts } of browsers) {
    it(`gets a German notice and no module, ${name}`, async (t) => {
      const { page, site } = await openPage(t, browser, { webAssembly, scripts });
      await page.goto(site.url);
      await waitForState(page, 'no-webassembly');
      await assertNoProgramAndSays(page, /Dieser Browser kann kein WebAssembly ausführen\./);
      const modules = site.requests.filter((path) => /velmorat\.(js|wasm)$/.test(path));
      assert.deepEqual(modules, [], 'the module is not loaded');
    });
  }
});

describe('a browser without JavaScript', () => {
  const browser = useBrowser();

  it('gets the German notice that Velmorat needs JavaScript, and nothing else', async (t) => {
    const { page, site } = await openPage(t, browser, { javaScript: false });
    await page.goto(site.url);
    assert.match(await page.textContent('#velmorat-noscript'), /Velmorat braucht JavaScript\./);
    assert.equal(await page.isVisible('#velmorat-noscript'), true);
    for (const hidden of ['#velmorat-status', '#velmorat-window', '#velmorat-preview', '#velmorat-ended']) {
      assert.equal(await page.isVisible(hidden), false, `${hidden} is not shown`);
    }
  });
});

describe('a module that does not start', () => {
  const browser = useBrowser();
  const modules = [
    {
      name: 'velmorat.js missing on the server',
      answer: { status: 404, body: '' },
      expected: [/HTTP 404: .*velmorat\.js/, /velmorat\.js could not be loaded/],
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
        body: 'export default () => Promise.reject(new Error("module failed"));',
      },
      expected: [/module failed/],
    },
  ];
  for (const { name, answer, expected } of modules) {
    it(`leaves a German notice, ${name}`, async (t) => {
      const { page, site } = await openPage(t, browser, { serviceWorkers: 'block', allowedProblems: expected });
      site.answer(/\/velmorat\.js$/, answer);
      await page.goto(site.url);
      await waitForState(page, 'failed');
      assert.match(await page.textContent('#velmorat-status'),
        /^Velmorat konnte nicht gestartet werden\./);
      assert.equal(await page.isVisible('#velmorat-status'), true);
      const consoleErrors = (await page.consoleLines()).filter((line) => line.type === 'error').map((line) => line.text);
      assert.ok(consoleErrors.some((text) => expected.at(-1).test(text)),
        `the reason is in the console: ${JSON.stringify(consoleErrors)}`);
    });
  }
});

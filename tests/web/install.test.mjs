// The site as an installable web app: its manifest, icons and favicon, and the engine's own verdict.
import assert from 'node:assert/strict';
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { describe, it } from 'node:test';

import { launchChromiumWithProfile } from './browsers/chromium.mjs';
import { serveSite, SITES } from './browsers/site.mjs';
import { ENGINE, openPage, openProgram, useBrowser, waitForServiceWorker } from './support.mjs';

// Width and height from a PNG's header.
function pngSize(bytes) {
  assert.deepEqual([...bytes.subarray(1, 4)], [0x50, 0x4e, 0x47], 'a PNG file');
  return `${bytes.readUInt32BE(16)}x${bytes.readUInt32BE(20)}`;
}

async function get(url) {
  const answer = await fetch(url);
  return { status: answer.status, type: answer.headers.get('content-type'), bytes: Buffer.from(await answer.arrayBuffer()) };
}

describe('the web app', () => {
  const browser = useBrowser();

  it('has a German manifest whose icons load at their stated sizes', async (t) => {
    const { page, site } = await openPage(t, browser);
    await openProgram(page);
    const link = await page.$eval('link[rel="manifest"]', (element) => element.href);
    const answer = await get(link);
    assert.equal(answer.status, 200);
    assert.match(answer.type, /^application\/manifest\+json/);
    const manifest = JSON.parse(answer.bytes.toString('utf8'));
    assert.equal(manifest.name, 'Velmorat – das Wasserstoffatom');
    assert.equal(manifest.short_name, 'Velmorat');
    assert.equal(manifest.lang, 'de');
    assert.equal(manifest.display, 'standalone');
    assert.equal(new URL(manifest.start_url, link).href, site.url);
    assert.equal(new URL(manifest.scope, link).href, site.url);
    assert.ok(manifest.icons.length > 0);
    for (const icon of manifest.icons) {
      const image = await get(new URL(icon.src, link).href);
      assert.equal(image.status, 200, icon.src);
      assert.equal(icon.type, 'image/png');
      assert.equal(pngSize(image.bytes), icon.sizes, icon.src);
    }
  });

  it('has a favicon at the page\'s link and at /favicon.ico', async (t) => {
    const { page, site } = await openPage(t, browser);
    await openProgram(page);
    const link = await page.$eval('link[rel="icon"]', (element) => element.href);
    const png = await get(link);
    assert.equal(png.status, 200);
    assert.equal(pngSize(png.bytes), '32x32');
    const ico = await get(new URL('favicon.ico', site.url).href);
    assert.equal(ico.status, 200);
    assert.deepEqual([...ico.bytes.subarray(0, 6)], [0, 0, 1, 0, 1, 0], 'an icon file of one picture');
    assert.equal(pngSize(ico.bytes.subarray(ico.bytes.readUInt32LE(18))), '32x32');
  });

  if (ENGINE === 'chromium') {
    // Chromium checks installability only outside an incognito profile: a profile of its own.
    it('can be installed, says Chromium', async (t) => {
      const profile = await mkdtemp(join(tmpdir(), 'velmorat-profile-'));
      const site = await serveSite(SITES.program);
      const { context, page } = await launchChromiumWithProfile(profile);
      t.after(async () => {
        await context.close();
        await site.close();
        await rm(profile, { recursive: true, force: true });
      });
      await page.goto(site.url);
      await page.waitForSelector('body[data-velmorat="running"]', { state: 'attached' });
      await page.evaluate(async () => { await navigator.serviceWorker.ready; });
      const session = await context.newCDPSession(page);
      const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
      assert.deepEqual(installabilityErrors, []);
      const problems = await page.evaluate((key) => sessionStorage.getItem(key), site.problemsKey);
      assert.equal(problems, null, 'no console error or uncaught exception');
      assert.deepEqual(site.problems, []);
    });
  } else {
    // Firefox and WebKitGTK give no verdict of their own: what they need of an app that works
    // without a network is checked instead, a service worker that answers the page once loaded.
    it('is answered by its service worker after the first visit (no installability verdict in this engine)', async (t) => {
      const { page } = await openPage(t, browser);
      await openProgram(page);
      await waitForServiceWorker(page);
      await page.reload();
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    });
  }
});

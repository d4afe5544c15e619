// The site as an installable web app: its manifest, icons and favicon, and Chromium's own verdict.
import assert from 'node:assert/strict';
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { describe, it } from 'node:test';
import {
  SITE_URL, launchChromiumWithProfile, openPage, openProgram, useChromium, waitForServiceWorker,
  watchProblems,
} from './support.mjs';

// Width and height from a PNG's header.
function pngSize(bytes) {
  assert.deepEqual([...bytes.subarray(1, 4)], [0x50, 0x4e, 0x47], 'a PNG file');
  return `${bytes.readUInt32BE(16)}x${bytes.readUInt32BE(20)}`;
}

describe('the web app', () => {
  const chromium = useChromium();

  it('has a German manifest whose icons load at their stated sizes', async (t) => {
    const { page } = await openPage(t, chromium.browser);
    await openProgram(page);
    const link = await page.$eval('link[rel="manifest"]', (element) => element.href);
    const answer = await page.request.get(link);
    assert.equal(answer.status(), 200);
    assert.match(answer.headers()['content-type'], /^application\/manifest\+json/);
    const manifest = JSON.parse(await answer.text());
    assert.equal(manifest.name, 'Velmorat – das Wasserstoffatom');
    assert.equal(manifest.short_name, 'Velmorat');
    assert.equal(manifest.lang, 'de');
    assert.equal(manifest.display, 'standalone');
    assert.equal(new URL(manifest.start_url, link).href, SITE_URL);
    assert.equal(new URL(manifest.scope, link).href, SITE_URL);
    assert.ok(manifest.icons.length > 0);
    for (const icon of manifest.icons) {
      const image = await page.request.get(new URL(icon.src, link).href);
      assert.equal(image.status(), 200, icon.src);
      assert.equal(icon.type, 'image/png');
      assert.equal(pngSize(await image.body()), icon.sizes, icon.src);
    }
  });

  it('has a favicon at the page\'s link and at /favicon.ico', async (t) => {
    const { page } = await openPage(t, chromium.browser);
    await openProgram(page);
    const link = await page.$eval('link[rel="icon"]', (element) => element.href);
    const png = await page.request.get(link);
    assert.equal(png.status(), 200);
    assert.equal(pngSize(await png.body()), '32x32');
    const ico = await page.request.get(new URL('favicon.ico', SITE_URL).href);
    assert.equal(ico.status(), 200);
    const bytes = await ico.body();
    assert.deepEqual([...bytes.subarray(0, 6)], [0, 0, 1, 0, 1, 0], 'an icon file of one picture');
    assert.equal(pngSize(bytes.subarray(bytes.readUInt32LE(18))), '32x32');
  });

  // Chromium checks installability only outside an incognito profile: a profile of its own.
  it('can be installed, says Chromium', async (t) => {
    const profile = await mkdtemp(join(tmpdir(), 'velmorat-profile-'));
    const context = await launchChromiumWithProfile(profile);
    const problems = watchProblems(context);
    t.after(async () => {
      await context.close();
      await rm(profile, { recursive: true, force: true });
    });
    const page = await context.newPage();
    await openProgram(page);
    await waitForServiceWorker(page);
    const session = await context.newCDPSession(page);
    const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);
    assert.deepEqual(problems, []);
  });
});

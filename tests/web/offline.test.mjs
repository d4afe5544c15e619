// The site without a network: after one visit the service worker serves the program from its cache,
// and a new version of the site replaces the cached one whole or not at all.
import assert from 'node:assert/strict';
import { appendFile, cp, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { describe, it } from 'node:test';
import { serveSite } from './browsers/site.mjs';
import {
  canvasPixels, openPage, openProgram, openSiblingPage, useBrowser, waitForServiceWorker, waitForState,
} from './support.mjs';

const BUILT_SITE = new URL('../../build-web/site/', import.meta.url).pathname;

// Asks the registration for a new version of the worker and waits until that version is installed
// (then waiting while a page of the old one is open) or has failed (redundant).
function updateServiceWorker(page) {
  return page.evaluate(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    await registration.update().catch(() => {});
    const worker = registration.installing ?? registration.waiting;
    if (!worker) {
      return 'no new version';
    }
    if (worker.state === 'installed' || worker.state === 'redundant') {
      return worker.state;
    }
    return new Promise((resolve) => {
      worker.addEventListener('statechange', () => {
        if (worker.state === 'installed' || worker.state === 'redundant') {
          resolve(worker.state);
        }
      });
    });
  });
}

// The names of the caches and the text of velmorat.js as the page gets it now.
function cachedState(page) {
  return page.evaluate(async () => ({
    caches: (await caches.keys()).sort(),
    module: await (await fetch('velmorat.js')).text(),
  }));
}

async function siteVersion(site) {
  const worker = await readFile(join(site, 'sw.js'), 'utf8');
  return worker.match(/const SITE_VERSION = "([0-9a-f]+)";/)[1];
}

describe('the site without a network', () => {
  const browser = useBrowser();

  it('opens, ends and restarts offline after one visit', async (t) => {
    const { page, site } = await openPage(t, browser);
    await openProgram(page);
    await waitForServiceWorker(page);

    // The server is gone: whatever the page gets now comes from the service worker.
    await site.goOffline();
    await page.reload();
    await waitForState(page, 'running');
    assert.ok(await page.evaluate(() => navigator.serviceWorker.controller !== null), 'the service worker answers the page');
    const faces = await page.evaluate(() => [...document.fonts].map((face) => face.status));
    assert.deepEqual(new Set(faces), new Set(['loaded']), 'the fonts came from the cache too');
    assert.equal((await canvasPixels(page, '#PaintBox2')).width, 840);

    await page.click('#Button7');  // "Zum Programm"
    await page.click('#Button2');
    await waitForState(page, 'ended');
    await page.click('#velmorat-restart');
    await waitForState(page, 'running');
    assert.equal(await page.textContent('#Button7'), 'Zum Programm');
  });

  it('takes a new version of the site whole or not at all', async (t) => {
    const site = await mkdtemp(join(tmpdir(), 'velmorat-site-'));
    await cp(BUILT_SITE, site, { recursive: true });
    const server = await serveSite(site);
    t.after(async () => {
      await server.close();
      await rm(site, { recursive: true, force: true });
    });
    const prefix = `velmorat:${server.url}:`;
    const first = await siteVersion(site);

    // The refused install's request fails: expected, and only for that picture.
    const { page } = await openPage(t, browser, { site: server, allowedProblems: [/^HTTP 404: .*\/image7\.png$/] });
    await openProgram(page, server.url);
    await waitForServiceWorker(page);
    const firstModule = (await cachedState(page)).module;
    assert.deepEqual((await cachedState(page)).caches, [prefix + first]);

    // A second version whose upload is incomplete: one listed picture is missing on the server.
    await appendFile(join(site, 'velmorat.js'), '\n// the second version\n');
    const worker = await readFile(join(site, 'sw.js'), 'utf8');
    await writeFile(join(site, 'sw.js'), worker.replace(first, 'second'));
    const picture = await readFile(join(site, 'data/pictures/image7.png'));
    await rm(join(site, 'data/pictures/image7.png'));
    assert.equal(await updateServiceWorker(page), 'redundant', 'the incomplete version is refused');
    await server.goOffline();
    await page.reload();
    await waitForState(page, 'running');
    assert.equal((await cachedState(page)).module, firstModule, 'still the first version, offline');
    await server.goOnline();

    // The upload completed: the second version is cached and waits while the first one's page is open.
    await writeFile(join(site, 'data/pictures/image7.png'), picture);
    assert.equal(await updateServiceWorker(page), 'installed');
    await page.reload();
    await waitForState(page, 'running');
    assert.equal((await cachedState(page)).module, firstModule, 'no mixing while the page is open');
    assert.equal(await page.evaluate(async () =>
      (await navigator.serviceWorker.getRegistration()).waiting?.state), 'installed');

    // Caches of an older version of this copy go when the second one takes over; another copy's stay.
    const otherCopy = `velmorat:${server.url}other/:${first}`;
    await page.evaluate(async (names) => {
      for (const name of names) await caches.open(name);
    }, [prefix + 'older', otherCopy]);
    await page.close();
    const next = await openSiblingPage(t, page);
    await openProgram(next, server.url);
    await next.waitForFunction(async () => {
      const registration = await navigator.serviceWorker.getRegistration();
      return !registration.waiting && registration.active?.state === 'activated';
    });
    await server.goOffline();
    await next.reload();
    await waitForState(next, 'running');
    const { caches, module } = await cachedState(next);
    assert.match(module, /\/\/ the second version\n$/);
    assert.deepEqual(caches, [otherCopy, prefix + 'second'].sort());
  });
});

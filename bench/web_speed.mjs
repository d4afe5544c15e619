// The browser edition's speed in headless Chromium: the start to the info page with an empty cache,
// a slider step (its handler, one solver run and the plot), the four-run step of the coarsest slider,
// zoom clicks, the WebAssembly memory after every zoom was shown, and a zoom not prepared yet with
// the longest time the page did not answer meanwhile. Prints medians in ms.
//
//   node bench/web_speed.mjs http://127.0.0.1:PORT/     (the site of scripts/web, served)
import { chromium } from 'playwright-core';

const url = process.argv[2];
if (!url) {
  console.error('usage: node bench/web_speed.mjs SITE-URL');
  process.exit(2);
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// Times the page's answer to one event of the element: until the dispatch returns, or, when the
// answer paused for the page (the host is aria-busy), until the host is no longer busy.
function timeEvent(page, id, kind, key) {
  return page.evaluate(({ id, kind, key }) => new Promise((done) => {
    const element = document.getElementById(id);
    const target = element.querySelector('input') ?? element;
    // Runs `then` once no answer is under way.
    const whenAnswered = (then) => {
      const host = document.querySelector('[aria-busy="true"]');
      if (host === null) {
        then();
        return;
      }
      new MutationObserver((changes, observer) => {
        if (!host.hasAttribute('aria-busy')) {
          observer.disconnect();
          then();
        }
      }).observe(host, { attributes: true, attributeFilter: ['aria-busy'] });
    };
    // An answer still under way is waited for first.
    whenAnswered(() => {
      const start = performance.now();
      if (kind === 'key') {
        target.dispatchEvent(new KeyboardEvent('keydown', { key, bubbles: true, cancelable: true }));
      } else {
        target.click();
      }
      whenAnswered(() => done(performance.now() - start));
    });
  }), { id, kind, key });
}

const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--no-sandbox'] });
const results = {};
{
  const starts = [];
  for (let i = 0; i < 5; ++i) {
    const context = await browser.newContext({ serviceWorkers: 'block' });
    const page = await context.newPage();
    const start = Date.now();
    await page.goto(url);
    await page.waitForSelector('body[data-velmorat="running"]', { state: 'attached' });
    await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
    starts.push(Date.now() - start);
    await context.close();
  }
  results['start to the info page painted, empty cache'] = median(starts);
}
const context = await browser.newContext({ locale: 'de-DE' });
// Keeps the module the page starts, to read the size of its WebAssembly memory.
await context.addInitScript(() => {
  let factory;
  Object.defineProperty(window, 'createVelmorat', {
    configurable: true,
    get: () => factory,
    set: (create) => {
      factory = (moduleArgs) => create(moduleArgs).then((module) => {
        window.velmoratModuleForBenchmark = module;
        return module;
      });
    },
  });
});
const page = await context.newPage();
await page.goto(url);
await page.waitForSelector('body[data-velmorat="running"]', { state: 'attached' });
await page.click('#Button7');
const steps = [];
for (let i = 0; i < 40; ++i) steps.push(await timeEvent(page, 'ScrollBar3', 'key', i % 2 ? 'ArrowLeft' : 'ArrowRight'));
results['slider step (ScrollBar3: handler, solver run, plot)'] = median(steps);
await timeEvent(page, 'ScrollBar4', 'key', 'ArrowRight');
await timeEvent(page, 'ScrollBar5', 'key', 'ArrowRight');
const coarse = [];
for (let i = 0; i < 20; ++i) coarse.push(await timeEvent(page, 'ScrollBar2', 'key', i % 2 ? 'ArrowLeft' : 'ArrowRight'));
results['coarse step (ScrollBar2 with finer sliders set: four runs)'] = median(coarse);
await page.click('#RadioButton9');
await page.click('#Button5');
await page.click('#Button3');
const zoomButtons = ['RadioButton1', 'RadioButton2', 'RadioButton3', 'RadioButton4', 'RadioButton5', 'RadioButton6'];
// The zooms are prepared as idle work after the start, within a few seconds of the page's time.
await page.waitForTimeout(8000);
const first = [];
for (const id of zoomButtons) first.push(await timeEvent(page, id, 'click'));
results['zoom click, first time each zoom, prepared while idle (median of six)'] = median(first);
const again = [];
for (let round = 0; round < 3; ++round) {
  for (const id of zoomButtons) again.push(await timeEvent(page, id, 'click'));
}
results['zoom click again'] = median(again);
const memory = await page.evaluate(() => window.velmoratModuleForBenchmark?.HEAP8?.length ?? 0);
results['WebAssembly memory with all six zooms shown, MB'] = (memory / 2 ** 20).toFixed(1);
await context.close();

// A zoom not prepared yet: the page's idle work is held back (its MessageChannel posts go
// nowhere), so the answer to the click computes the zoom's tables itself, pausing for the page.
// Measured from the click until the answer is done, with the longest task of the page meanwhile.
const unprepared = [];
const longest = [];
for (let round = 0; round < 3; ++round) {
  const cold = await browser.newContext({ locale: 'de-DE' });
  await cold.addInitScript(() => {
    MessagePort.prototype.postMessage = function () {};
  });
  const coldPage = await cold.newPage();
  await coldPage.goto(url);
  await coldPage.waitForSelector('body[data-velmorat="running"]', { state: 'attached' });
  for (const id of ['Button7', 'RadioButton9', 'Button5', 'Button3']) await coldPage.click(`#${id}`);
  await coldPage.waitForFunction(() => document.querySelector('[aria-busy="true"]') === null);
  const { total, longestTask } = await coldPage.evaluate(() => new Promise((done) => {
    let longestTask = 0;
    let last = performance.now();
    let ticking = true;
    // The page's longest gap between two ticks of a 0-ms timer: how long it did not answer.
    const tick = () => {
      const now = performance.now();
      longestTask = Math.max(longestTask, now - last);
      last = now;
      if (ticking) setTimeout(tick, 0);
    };
    setTimeout(tick, 0);
    const start = performance.now();
    document.querySelector('#RadioButton4 input').click();
    const watch = () => {
      if (document.querySelector('[aria-busy="true"]') === null) {
        ticking = false;
        done({ total: performance.now() - start, longestTask });
      } else {
        setTimeout(watch, 1);
      }
    };
    watch();
  }));
  unprepared.push(total);
  longest.push(longestTask);
  await cold.close();
}
results['zoom click, zoom not prepared, until answered'] = median(unprepared);
results['longest time the page did not answer meanwhile'] = median(longest);
await browser.close();
for (const [name, value] of Object.entries(results)) {
  console.log(`${name}: ${typeof value === 'number' ? value.toFixed(1) + ' ms' : value}`);
}

// The browser edition's speed in every browser engine of the tests (Chromium, Firefox, WebKitGTK),
// side by side: the start to the info page painted with an empty cache (from this machine, and
// over a school's shared connection) and from the service worker's cache, a slider step (its
// handler, one solver run and the plot), the four-run step of the coarsest slider, zoom clicks, the WebAssembly memory after every zoom was shown, and a zoom
// not prepared yet with the longest time the page did not answer meanwhile. Prints medians in ms,
// a column per engine.
//
//   xvfb-run -a node bench/web_speed.mjs [ENGINE …]    (the site of scripts/web --build; Firefox
//                                                       and WebKitGTK need an X display)
//   VELMORAT_SITE=FOLDER xvfb-run -a node bench/web_speed.mjs …     another site, to compare
import { ENGINE_TITLES, launchBrowser } from '../tests/web/browsers/engines.mjs';
import { serveSite, SITES } from '../tests/web/browsers/site.mjs';

const engines = process.argv.slice(2);
if (engines.length === 0) engines.push('chromium', 'firefox', 'webkit');
for (const engine of engines) {
  if (!(engine in ENGINE_TITLES)) {
    console.error(`usage: node bench/web_speed.mjs [${Object.keys(ENGINE_TITLES).join('|')} …]`);
    process.exit(2);
  }
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// Keeps the WebAssembly memory of the module the page starts, to read its size.
function keepModule() {
  const instantiate = WebAssembly.instantiate;
  WebAssembly.instantiate = function (...args) {
    return instantiate.apply(this, args).then((result) => {
      const instance = result instanceof WebAssembly.Instance ? result : result.instance;
      window.velmoratMemoryForBenchmark =
        Object.values(instance.exports).find((value) => value instanceof WebAssembly.Memory);
      return result;
    });
  };
}

// The page's idle work held back (its MessageChannel posts go nowhere): a zoom is not prepared
// ahead, and the answer to its click computes the zoom's tables itself, pausing for the page.
function holdIdleWork() {
  MessagePort.prototype.postMessage = function () {};
}

function blockServiceWorker() {
  delete Navigator.prototype.serviceWorker;
}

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

// The page's time (from its navigation) once the program's first view has been painted.
function paintedAt(page) {
  return page.evaluate(() => new Promise((done) =>
    requestAnimationFrame(() => requestAnimationFrame(() => done(performance.now())))));
}

const PAGE = { viewport: { width: 1366, height: 768 }, locale: 'de-DE', clipboard: 'allowed', javaScript: true };

// A school's connection as the start meets it: 10 Mbit/s shared by every file, 30 ms per answer.
const SCHOOL_LINK = { megabitsPerSecond: 10, latencyMs: 30 };

// A page of the engine on a site of its own (a new address: nothing of it in any cache), over a
// shared slower connection when `link` is given.
async function openSite(browser, scripts, link = null) {
  const site = await serveSite(SITES.program, { scripts, link });
  const page = await browser.newPage(PAGE);
  page.problemsKey = site.problemsKey;
  return {
    page,
    site,
    // A page that had errors measured nothing sound: they are reported, and the run fails.
    async close() {
      await page.close();
      for (const problem of [...page.problems, ...site.problems]) {
        console.error(`${browser.name}: ${problem}`);
        process.exitCode = 1;
      }
      await page.dispose();
      await site.close();
    },
    async start() {
      await page.goto(site.url);
      await page.waitForFunction(() => document.body.dataset.velmorat === 'running', null, { timeout: 60000 });
    },
  };
}

// The median of `count` starts with an empty cache, from the navigation's start (the page's time
// origin) to the info page painted.
async function coldStart(browser, count, link = null) {
  const starts = [];
  for (let i = 0; i < count; ++i) {
    const opened = await openSite(browser, [blockServiceWorker], link);
    await opened.start();
    starts.push(await paintedAt(opened.page));
    await opened.close();
  }
  return median(starts);
}

async function measure(engine) {
  const browser = await launchBrowser(engine);
  const results = {};
  try {
    results['start to the info page painted, empty cache'] = await coldStart(browser, 5);
    results['the same over a school\'s connection (10 Mbit/s shared, 30 ms), files gzip-compressed'] =
      await coldStart(browser, 3, SCHOOL_LINK);

    // The same from the service worker's cache: the site visited once, then started anew with
    // the server gone (a start that asked the network would fail).
    const cached = await openSite(browser, []);
    await cached.start();
    await cached.page.evaluate(async () => { await navigator.serviceWorker.ready; });
    await cached.site.goOffline();
    const warmStarts = [];
    for (let i = 0; i < 5; ++i) {
      await cached.start();
      warmStarts.push(await paintedAt(cached.page));
    }
    results['start to the info page painted, from the service worker\'s cache'] = median(warmStarts);
    await cached.close();


    const opened = await openSite(browser, [keepModule]);
    const { page } = opened;
    await opened.start();
    await page.click('#Button7');
    const steps = [];
    for (let i = 0; i < 40; ++i) steps.push(await timeEvent(page, 'ScrollBar3', 'key', i % 2 ? 'ArrowLeft' : 'ArrowRight'));
    results['slider step (ScrollBar3: handler, solver run, plot)'] = median(steps);
    await timeEvent(page, 'ScrollBar4', 'key', 'ArrowRight');
    await timeEvent(page, 'ScrollBar5', 'key', 'ArrowRight');
    const coarse = [];
    for (let i = 0; i < 20; ++i) coarse.push(await timeEvent(page, 'ScrollBar2', 'key', i % 2 ? 'ArrowLeft' : 'ArrowRight'));
    results['coarse step (ScrollBar2 with finer sliders set: four runs)'] = median(coarse);
    for (const id of ['RadioButton9', 'Button5', 'Button3']) await page.click(`#${id}`);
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
    const memory = await page.evaluate(() => window.velmoratMemoryForBenchmark?.buffer.byteLength ?? 0);
    results['WebAssembly memory with all six zooms shown, MB'] = (memory / 2 ** 20).toFixed(1);
    await opened.close();

    // A zoom not prepared yet, from the click until the answer is done, with the longest gap
    // between two ticks of a 0-ms timer meanwhile: how long the page did not answer.
    const unprepared = [];
    const longest = [];
    for (let round = 0; round < 3; ++round) {
      const cold = await openSite(browser, [holdIdleWork]);
      await cold.start();
      for (const id of ['Button7', 'RadioButton9', 'Button5', 'Button3']) await cold.page.click(`#${id}`);
      await cold.page.waitForFunction(() => document.querySelector('[aria-busy="true"]') === null);
      const { total, longestTask } = await cold.page.evaluate(() => new Promise((done) => {
        let longestTask = 0;
        let last = performance.now();
        let ticking = true;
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
  } finally {
    await browser.close();
  }
  return results;
}

const columns = {};
for (const engine of engines) columns[engine] = await measure(engine);
const names = Object.keys(columns[engines[0]]);
const cell = (value) => (typeof value === 'number' ? `${value.toFixed(1)} ms` : value);
console.log(`| what | ${engines.map((engine) => ENGINE_TITLES[engine]).join(' | ')} |`);
console.log(`|---|${engines.map(() => '---').join('|')}|`);
for (const name of names) {
  console.log(`| ${name} | ${engines.map((engine) => cell(columns[engine][name])).join(' | ')} |`);
}

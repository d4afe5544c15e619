// A slider step in the browser, from the key press to the next painted frame, in the states where it
// costs least and most: the start state (−14 eV, l = 0) and the longest run (l = 4 at −0.5 eV), the
// finest slider and the coarsest (ScrollBar2, once with the finer sliders at 0 and once with them
// set, so that its reset chain runs the solver four times); and the finest slider's first ten
// steps after the start, while the zooms are prepared as idle work. Chromium runs each state at its own
// speed and slowed down 4 times (CDP's CPU throttling, Lighthouse's mobile device); the other
// engines at their own speed only.
//
// Each step is a real key press of the driver. Its time is the Event Timing API's duration (input
// to next paint, in multiples of 8 ms; the API reports no interaction under 16 ms, which counts as
// "< 16"), where the engine has it, and the page's own measure beside it: from the event's time
// stamp to the end of the first frame after the answer, taken as the first task after the frame's
// animation callbacks. Prints a table of medians.
//
//   xvfb-run -a node bench/web_steps.mjs [ENGINE …]     (the site of scripts/web --build)
//   VELMORAT_SITE=FOLDER xvfb-run -a node bench/web_steps.mjs …     another site, to compare
import { ENGINE_TITLES, launchBrowser } from '../tests/web/browsers/engines.mjs';
import { serveSite, SITES } from '../tests/web/browsers/site.mjs';

const engines = process.argv.slice(2);
if (engines.length === 0) engines.push('chromium', 'firefox', 'webkit');
for (const engine of engines) {
  if (!(engine in ENGINE_TITLES)) {
    console.error(`usage: node bench/web_steps.mjs [${Object.keys(ENGINE_TITLES).join('|')} …]`);
    process.exit(2);
  }
}

const STEPS_PER_CASE = 20;
const PAGE = { viewport: { width: 1366, height: 768 }, locale: 'de-DE', clipboard: 'allowed', javaScript: true };

// The states, each reached from the energy setting by clicks and keys, and the sliders stepped in
// each: `prepare` (keys on the finer sliders) goes untimed before every timed step.
const SLIDERS = [
  { name: 'finest', id: 'ScrollBar5' },
  { name: 'coarse', id: 'ScrollBar2' },
  { name: 'coarse, the finer sliders set', id: 'ScrollBar2', prepare: ['ScrollBar3', 'ScrollBar4', 'ScrollBar5'] },
];
// `whilePreparing`: the steps right after the start, while the zooms' tables are prepared as idle
// work (a few seconds); else the steps once that is done.
const STATES = [
  { name: 'the start state', reach: [], sliders: SLIDERS },
  { name: 'the longest run: l = 4 at −0.5 eV', reach: [['click', 'RadioButton11'], ['key', 'ScrollBar2', 'Home']], sliders: SLIDERS },
  { name: 'the start state, while the zooms are prepared', reach: [], sliders: SLIDERS.slice(0, 1), whilePreparing: true },
];

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// Collects the page's Event Timing entries of key events, and its own measure of each key press.
function watchSteps() {
  window.velmoratSteps = { entries: [], frames: [] };
  if (typeof PerformanceObserver === 'function' &&
      (PerformanceObserver.supportedEntryTypes ?? []).includes('event')) {
    new PerformanceObserver((list) => {
      for (const entry of list.getEntries()) {
        if (entry.name.startsWith('key')) window.velmoratSteps.entries.push({ start: entry.startTime, duration: entry.duration });
      }
    }).observe({ type: 'event', durationThreshold: 16, buffered: true });
  }
  // The end of the first frame after the answer: the program answers a key during its dispatch.
  addEventListener('keydown', (event) => {
    const input = event.timeStamp;
    setTimeout(() => requestAnimationFrame(() => setTimeout(() => {
      window.velmoratSteps.frames.push({ start: input, duration: performance.now() - input });
    }, 0)), 0);
  }, true);
}

async function notBusy(page) {
  await page.waitForFunction(() => document.querySelector('[aria-busy="true"]') === null, null, { timeout: 60000 });
}

// One timed key press on the slider `id`: { eventTiming (ms, or 0 for "< 16", or null), frame }.
async function timedStep(page, id, key) {
  await page.focus(`#${id}`);
  const since = await page.evaluate(() => new Promise((done) =>
    requestAnimationFrame(() => setTimeout(() => done(performance.now()), 0))));
  await page.keyboard.press(key);
  await notBusy(page);
  await page.waitForTimeout(150);
  return page.evaluate(({ since, eventTiming }) => {
    const { entries, frames } = window.velmoratSteps;
    const own = entries.filter((entry) => entry.start >= since);
    const frame = frames.filter((entry) => entry.start >= since);
    return {
      eventTiming: eventTiming ? Math.max(0, ...own.map((entry) => entry.duration)) : null,
      frame: frame.length > 0 ? frame[0].duration : null,
    };
  }, { since, eventTiming: await page.evaluate(() => (PerformanceObserver.supportedEntryTypes ?? []).includes('event')) });
}

async function measureCase(page, state, slider) {
  const eventTimings = [];
  const frames = [];
  for (let i = 0; i < (state.whilePreparing ? 10 : STEPS_PER_CASE); ++i) {
    for (const finer of slider.prepare ?? []) {
      await page.focus(`#${finer}`);
      await page.keyboard.press('ArrowRight');
      await notBusy(page);
    }
    // Right and left in turn: the state stays where it is, within one step.
    const { eventTiming, frame } = await timedStep(page, slider.id, i % 2 ? 'ArrowLeft' : 'ArrowRight');
    if (eventTiming !== null) eventTimings.push(eventTiming);
    if (frame !== null) frames.push(frame);
  }
  return {
    eventTiming: eventTimings.length ? median(eventTimings) : null,
    slowest: eventTimings.length ? Math.max(...eventTimings) : null,
    frame: frames.length ? median(frames) : null,
  };
}

async function measure(engine) {
  const browser = await launchBrowser(engine);
  const results = {};
  try {
    for (const rate of engine === 'chromium' ? [1, 4] : [1]) {
      for (const state of STATES) {
        const site = await serveSite(SITES.program, { scripts: [watchSteps] });
        const page = await browser.newPage(PAGE);
        page.problemsKey = site.problemsKey;
        await page.goto(site.url);
        await page.waitForFunction(() => document.body.dataset.velmorat === 'running', null, { timeout: 60000 });
        await page.click('#Button7');
        for (const [kind, id, key] of state.reach) {
          if (kind === 'click') await page.click(`#${id}`);
          else {
            await page.focus(`#${id}`);
            await page.keyboard.press(key);
          }
          await notBusy(page);
        }
        // The zooms' idle preparation done first, unless the steps are to meet it.
        if (rate !== 1) await page.cdp('Emulation.setCPUThrottlingRate', { rate });
        if (!state.whilePreparing) await page.waitForTimeout(10000 * rate);
        for (const slider of state.sliders) {
          results[`${state.name} | ${slider.name} | CPU ×${rate}`] = await measureCase(page, state, slider);
        }
        if (rate !== 1) await page.cdp('Emulation.setCPUThrottlingRate', { rate: 1 });
        await page.close();
        for (const problem of [...page.problems, ...site.problems]) {
          console.error(`${engine}: ${problem}`);
          process.exitCode = 1;
        }
        await page.dispose();
        await site.close();
      }
    }
  } finally {
    await browser.close();
  }
  return results;
}

const columns = {};
for (const engine of engines) columns[engine] = await measure(engine);
const rows = [...new Set(engines.flatMap((engine) => Object.keys(columns[engine])))];
const cell = (result) => {
  if (!result) return '';
  const eventTiming = result.eventTiming === null ? 'no Event Timing'
    : result.eventTiming === 0 ? '< 16 ms' : `${result.eventTiming} ms (slowest ${result.slowest || '< 16'})`;
  return `${eventTiming}; frame ${result.frame?.toFixed(1)} ms`;
};
console.log(`| state | slider | CPU | ${engines.map((engine) => ENGINE_TITLES[engine]).join(' | ')} |`);
console.log(`|---|---|---|${engines.map(() => '---').join('|')}|`);
for (const row of rows) {
  const [state, slider, rate] = row.split(' | ');
  console.log(`| ${state} | ${slider} | ${rate.replace('CPU ', '')} | ${engines.map((engine) => cell(columns[engine][row])).join(' | ')} |`);
}

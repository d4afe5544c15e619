// The program used at random, as students do: clicks and taps on whatever control shows and takes
// input, keys, and slider drags, from a seed the test prints (VELMORAT_RANDOM_SEED repeats a run,
// VELMORAT_RANDOM_ACTIONS sets its length). At every checkpoint the page still answers within a
// second, has had no console error, Edit1 shows the energy of the four sliders' positions and the
// wave plot is the desktop's picture of the state the controls show (desktop_states.mjs); in
// Chromium the page's DOM nodes and event listeners stay as many as at the start.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { DesktopStates } from './desktop_states.mjs';
import { firstDifference } from './program.mjs';
import { canvasPixels, openPage, openProgram, standIn, useBrowser, waitForAnswers, waitForState } from './support.mjs';

const ACTIONS = Number(process.env.VELMORAT_RANDOM_ACTIONS || 300);
const SEED = Number(process.env.VELMORAT_RANDOM_SEED || Math.floor(Math.random() * 2 ** 31));
const CHECK_EVERY = Math.max(10, Math.min(100, Math.floor(ACTIONS / 12)));
const KEYS = ['Tab', 'Shift+Tab', 'ArrowLeft', 'ArrowRight', 'ArrowUp', 'ArrowDown', 'Home', 'End', 'PageUp',
  'PageDown', 'Space', 'Enter', 'Escape'];

// mulberry32: a small seeded generator of numbers in [0, 1).
function generator(seed) {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6D2B79F5) >>> 0;
    let value = state;
    value = Math.imul(value ^ (value >>> 15), value | 1);
    value ^= value + Math.imul(value ^ (value >>> 7), value | 61);
    return ((value ^ (value >>> 14)) >>> 0) / 4294967296;
  };
}

// The parts of the window that take input and show now, each { id, kind, box } with box its
// place on the page: what lies at its middle is the part itself, and it is enabled.
function shownControls(page) {
  return page.evaluate(() => {
    const parts = [];
    const add = (element, id, kind) => {
      const rect = element.getBoundingClientRect();
      if (rect.width < 1 || rect.height < 1) return;
      const x = rect.left + rect.width / 2;
      const y = rect.top + rect.height / 2;
      if (!element.contains(document.elementFromPoint(x, y))) return;
      parts.push({ id, kind, box: { x: rect.left, y: rect.top, width: rect.width, height: rect.height } });
    };
    for (const element of document.querySelectorAll('#velmorat-window .vd')) {
      if (element.classList.contains('vd-disabled') || element.disabled) continue;
      if (element.matches('.vd-button, .vd-radio, .vd-check')) add(element, element.id, 'control');
      if (element.matches('.vd-scroll-bar')) {
        for (const part of element.querySelectorAll('.vd-arrow, .vd-trough')) add(part, element.id, 'control');
        const thumb = element.querySelector('.vd-thumb');
        if (!thumb.hidden) add(thumb, element.id, 'thumb');
      }
    }
    for (const item of document.querySelectorAll('[role="menuitem"]')) add(item, 'menu', 'control');
    return parts;
  });
}

// The state the controls show: the sliders' positions, l, the plot's unit and the language the
// switch on the info page has checked.
function shownState(page) {
  return page.evaluate(() => {
    const position = (id) => Number(document.getElementById(id).getAttribute('aria-valuenow'));
    const l = ['RadioButton7', 'RadioButton8', 'RadioButton9', 'RadioButton10', 'RadioButton11']
      .findIndex((id) => document.querySelector(`#${id} input`).checked);
    return {
      positions: ['ScrollBar2', 'ScrollBar3', 'ScrollBar4', 'ScrollBar5'].map(position),
      l,
      unit: document.querySelector('#RadioButton12 input').checked ? 'nm' : 'a0',
      language: document.querySelector('#Panel15 input:checked').closest('[id^="Language_"]').id.slice(9),
      energy: document.getElementById('Edit1').value,
    };
  });
}

describe('the program used at random', () => {
  const browser = useBrowser();

  test(`stays right through ${ACTIONS} random actions (seed ${SEED})${standIn('touch')}`, async (t) => {
    t.diagnostic(`seed ${SEED}: VELMORAT_RANDOM_SEED=${SEED} repeats this run`);
    const random = generator(SEED);
    const pick = (list) => list[Math.floor(random() * list.length)];
    const desktop = new DesktopStates();
    t.after(() => desktop.close());
    const { page } = await openPage(t, browser, { touch: true });
    await openProgram(page);
    let baseline = null;
    let checks = 0;
    const done = [];

    const checkpoint = async () => {
      checks += 1;
      const asked = Date.now();
      await page.evaluate(() => 1);
      assert.ok(Date.now() - asked < 1000, `the page answered after ${Date.now() - asked} ms`);
      await waitForAnswers(page);
      await page.harvestProblems();
      assert.deepEqual(page.problems, [], `problems after: ${done.slice(-5).join(', ')}`);
      if (await page.evaluate(() => document.body.dataset.velmorat) !== 'running') return;
      const state = await shownState(page);
      const expected = await desktop.of(state);
      assert.equal(state.energy, expected.energy, `Edit1 for ${JSON.stringify(state)}`);
      const wave = await canvasPixels(page, '#PaintBox2');
      assert.equal(firstDifference(wave, expected.wave), null,
        `the wave plot of ${JSON.stringify(state)} after ${done.slice(-5).join(', ')}`);
      if (page.can.cdp) {
        await page.keyboard.press('Escape');  // a menu that shows has nodes and listeners of its own
        await page.cdp('HeapProfiler.collectGarbage');
        const { nodes, jsEventListeners } = await page.cdp('Memory.getDOMCounters');
        baseline ??= { nodes, jsEventListeners };
        assert.ok(nodes <= baseline.nodes + 100 && jsEventListeners <= baseline.jsEventListeners + 20,
          `DOM nodes ${nodes} (${baseline.nodes} at first), listeners ${jsEventListeners} (${baseline.jsEventListeners})`);
      }
    };

    await checkpoint();
    for (let action = 1; action <= ACTIONS; ++action) {
      if (await page.evaluate(() => document.body.dataset.velmorat) === 'ended') {
        done.push('restart');
        await page.click('#velmorat-restart');
        await waitForState(page, 'running');
        continue;
      }
      const controls = await shownControls(page);
      const choice = random();
      const part = pick(controls);
      const x = part.box.x + part.box.width * (0.2 + 0.6 * random());
      const y = part.box.y + part.box.height * (0.2 + 0.6 * random());
      if (choice < 0.15) {
        const keys = pick(KEYS);
        done.push(`key ${keys}`);
        await page.keyboard.press(keys);
      } else if (choice < 0.25) {
        const thumbs = controls.filter((control) => control.kind === 'thumb');
        if (thumbs.length > 0) {
          const thumb = pick(thumbs);
          const from = { x: thumb.box.x + thumb.box.width / 2, y: thumb.box.y + thumb.box.height / 2 };
          const by = Math.round((random() - 0.5) * 200);
          done.push(`drag ${thumb.id} by ${by}`);
          await page.mouse.move(from.x, from.y);
          await page.mouse.down();
          await page.mouse.move(from.x + by, from.y, { steps: 4 });
          await page.mouse.up();
        }
      } else if (choice < 0.45) {
        done.push(`tap ${part.id}`);
        await page.touch.tap(Math.round(x), Math.round(y));
      } else {
        done.push(`click ${part.id}`);
        await page.mouse.click(x, y);
      }
      await waitForAnswers(page);
      if (action % CHECK_EVERY === 0 || action === ACTIONS) await checkpoint();
    }
    const kinds = {};
    for (const step of done) kinds[step.split(' ')[0]] = (kinds[step.split(' ')[0]] ?? 0) + 1;
    t.diagnostic(`done: ${JSON.stringify(kinds)}; ${checks} checkpoints`);
  });
});

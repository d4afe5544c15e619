// The exercise without sight in every engine: the page's live region tells the curve once the
// student pauses, never a queue of stale runs; and the tone, switched on by T, rises when the tail
// runs away above the axis and falls below it, rendered offline by the engine's own Web Audio.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { openPage, openProgram, useBrowser, waitForAnswers } from './support.mjs';

// Keeps a copy of the samples of every sound the page starts.
function recordSounds() {
  window.velmoratSounds = [];
  const start = AudioBufferSourceNode.prototype.start;
  AudioBufferSourceNode.prototype.start = function (...args) {
    window.velmoratSounds.push({ samples: Array.from(this.buffer.getChannelData(0)), rate: this.buffer.sampleRate });
    return start.apply(this, args);
  };
}

// Keeps each text the live region says, and when, and when each key went down.
function watchLiveRegion() {
  window.velmoratTold = [];
  window.velmoratKeys = [];
  document.addEventListener('keydown', () => window.velmoratKeys.push(performance.now()), true);
  new MutationObserver(() => {
    const region = document.getElementById('velmorat-announcement');
    const told = window.velmoratTold;
    if (region && region.textContent && region.textContent !== told[told.length - 1]?.text) {
      told.push({ text: region.textContent, at: performance.now() });
    }
  }).observe(document.documentElement, { subtree: true, childList: true, characterData: true });
}

async function leaveInfoPageWithFocusOnCoarseSlider(page) {
  await openProgram(page);
  await page.click('#Button7');
  await page.focus('#ScrollBar2');
  await waitForAnswers(page);
}

describe('the exercise without sight', () => {
  const browser = useBrowser();

  // Nothing is told sooner than the pause after a key, however slowly the keys come; the last text
  // is the last energy's. (The same text told again is news too; the record keeps it once.)
  test('the live region tells the curve once the student pauses, never a queue of stale runs', async (t) => {
    const { page } = await openPage(t, browser, { scripts: [watchLiveRegion] });
    await leaveInfoPageWithFocusOnCoarseSlider(page);
    await page.waitForFunction(() => window.velmoratTold.length === 1);  // "Zum Programm" ran the solver
    for (let i = 0; i < 5; ++i) await page.keyboard.press('ArrowLeft');
    await page.waitForFunction(() => window.velmoratTold.at(-1).text.startsWith('Energie -13,5000000 eV'));
    await new Promise((done) => setTimeout(done, 1000));
    const { told, keys } = await page.evaluate(() => ({ told: window.velmoratTold, keys: window.velmoratKeys }));
    assert.equal(told[0].text,
      'Energie -14,0000000 eV, l = 0. Ψ schneidet die Achse nicht. Die Kurve kehrt bei r = 0,24 nm vor der Achse um und läuft nach oben weg.');
    assert.equal(told.at(-1).text,
      'Energie -13,5000000 eV, l = 0. Ψ schneidet die Achse einmal. Die Kurve verlässt die Achse bei r = 0,28 nm nach unten.');
    for (const { text, at } of told.slice(1)) {
      const lastKey = Math.max(...keys.filter((key) => key < at));
      assert.ok(at - lastKey >= 450, `told ${Math.round(at - lastKey)} ms after a key: "${text}"`);
    }
    assert.equal(await page.evaluate(() => document.getElementById('velmorat-announcement').getAttribute('aria-live')), 'polite');
  });

  test('T switches on a tone that rises when the tail runs away above the axis and falls below it', async (t) => {
    const { page } = await openPage(t, browser, { scripts: [recordSounds] });
    await leaveInfoPageWithFocusOnCoarseSlider(page);
    await page.keyboard.press('ArrowLeft');  // -13.9 eV: runs away above the axis
    await page.keyboard.press('t');
    await page.waitForFunction(() => window.velmoratSounds.length === 1);
    for (let i = 0; i < 9; ++i) await page.keyboard.press('ArrowLeft');  // -13.0 eV: below
    await page.waitForFunction(() => window.velmoratSounds.length === 10);
    assert.equal(await page.evaluate(() => document.querySelector('#CheckBox4 input').checked), true);

    // Each tone as the engine renders it offline, its pitch near the start and near the end from
    // the rising zero crossings of 40 ms.
    const pitches = await page.evaluate(async () => {
      const pitchAt = (data, rate, seconds) => {
        const first = Math.floor((seconds - 0.02) * rate);
        const last = Math.floor((seconds + 0.02) * rate);
        const crossings = [];
        for (let i = first; i < last; ++i) {
          if (data[i] <= 0 && data[i + 1] > 0) crossings.push(i + data[i] / (data[i] - data[i + 1]));
        }
        return (crossings.length - 1) * rate / (crossings[crossings.length - 1] - crossings[0]);
      };
      const render = async ({ samples, rate }) => {
        const context = new OfflineAudioContext(1, samples.length, rate);
        const buffer = context.createBuffer(1, samples.length, rate);
        buffer.copyToChannel(Float32Array.from(samples), 0);
        const source = context.createBufferSource();
        source.buffer = buffer;
        source.connect(context.destination);
        source.start();
        const rendered = (await context.startRendering()).getChannelData(0);
        return [pitchAt(rendered, rate, 0.03), pitchAt(rendered, rate, 0.25)];
      };
      // Taken first: the offline rendering starts sounds of its own, which the record would keep.
      const [rising, falling] = [window.velmoratSounds[0], window.velmoratSounds[9]];
      return [await render(rising), await render(falling)];
    });
    const [[riseStart, riseEnd], [fallStart, fallEnd]] = pitches;
    t.diagnostic(`rising ${riseStart.toFixed(0)} → ${riseEnd.toFixed(0)} Hz, falling ${fallStart.toFixed(0)} → ${fallEnd.toFixed(0)} Hz`);
    assert.ok(Math.abs(riseStart - 470) < 15 && Math.abs(riseEnd - 782) < 25, `rising ${riseStart} → ${riseEnd}`);
    assert.ok(Math.abs(fallStart - 411) < 15 && Math.abs(fallEnd - 247) < 15, `falling ${fallStart} → ${fallEnd}`);
  });
});

// A student who cannot see does the exercise in the browser: finds the 1s, 2s and 2p eigenvalues to
// four decimals, reading only Chromium's accessibility tree (the focused control, its value, and
// the polite live region the program tells the curve through) and pressing only keys. No pixel is
// read, and no number the program does not tell. Chromium only: no other engine's driver hands out
// its accessibility tree.
//
// The physics the student brings: near the eigenvalue of a state with k nodes, Ψ crosses the axis
// k times below it and once more, in its tail, above it; Bohr's −13.6 eV / n² says where to start.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { ENGINE, openPage, openProgram, useBrowser } from './support.mjs';

// The eigenvalues as the program places them, in eV below zero.
const EXPECTED = { '1s': 13.6109843, '2s': 3.4036958, '2p': 3.4036961 };

class Student {
  constructor(page) {
    this.page = page;
  }

  async tree() {
    const { nodes } = await this.page.cdp('Accessibility.getFullAXTree');
    return nodes;
  }

  // The control with the focus (the page, which has it too, aside).
  async focused() {
    const nodes = await this.tree();
    return nodes.find((node) => node.role?.value !== 'RootWebArea' &&
      node.properties?.some((p) => p.name === 'focused' && p.value.value));
  }

  // What the live region says now: the text of the status node's children.
  async told() {
    const nodes = await this.tree();
    const status = nodes.find((node) => node.role?.value === 'status');
    if (!status) return '';
    const byId = new Map(nodes.map((node) => [node.nodeId, node]));
    const texts = [];
    const collect = (node) => {
      if (node.role?.value === 'StaticText') texts.push(node.name?.value ?? '');
      for (const child of node.childIds ?? []) if (byId.has(child)) collect(byId.get(child));
    };
    collect(status);
    return texts.join('');
  }

  async tabTo(role, name) {
    for (let i = 0; i < 120; ++i) {
      const node = await this.focused();
      if (node?.role?.value === role && node.name?.value === name) return node;
      await this.page.keyboard.press('Tab');
    }
    throw new Error(`Tab never reached the ${role} "${name}"`);
  }

  // Presses the keys, pauses, and returns what the live region tells then.
  async listen(keys) {
    const before = await this.told();
    for (const key of keys) await this.page.keyboard.press(key);
    const started = Date.now();
    for (;;) {
      await new Promise((done) => setTimeout(done, 100));
      const now = await this.told();
      // The same text again (the same energy) empties the region first and is told anew.
      if (now && (now !== before || Date.now() - started > 1500)) return now;
      if (Date.now() - started > 10000) throw new Error(`nothing was told after ${keys.slice(0, 3)}…`);
    }
  }

  // Moves a slider to `position` from the value the screen reader says on landing there.
  async probe(slider, position) {
    const node = await this.tabTo('slider', slider);
    const steps = position - Number(node.value.value);
    if (steps === 0) return this.listen(position > 0 ? ['ArrowLeft', 'ArrowRight'] : ['ArrowRight', 'ArrowLeft']);
    return this.listen(Array(Math.abs(steps)).fill(steps > 0 ? 'ArrowRight' : 'ArrowLeft'));
  }
}

function crossings(told) {
  const words = { nicht: 0, einmal: 1, zweimal: 2, dreimal: 3, viermal: 4 };
  const word = /schneidet die Achse (\S+)\./.exec(told)?.[1];
  assert.ok(word, `no crossings in "${told}"`);
  return word in words ? words[word] : Number.parseInt(word, 10);
}

function energy(told) {
  const number = /^Energie (-\d+[,.]\d+) eV/.exec(told)?.[1];
  assert.ok(number, `no energy in "${told}"`);
  return Number(number.replace(',', '.'));
}

// The shallower and the deeper energy, 10⁻⁴ eV apart, between which Ψ starts to cross the axis
// nodes + 1 times.
async function findEigenvalue(student, nodes, bohrDepth) {
  const deep = (told) => crossings(told) <= nodes;
  let position = Math.round(bohrDepth * 10);
  let told = await student.probe('1. Kommastelle', position);
  const step = deep(told) ? -1 : 1;
  for (;;) {
    told = await student.probe('1. Kommastelle', position + step);
    if (deep(told) !== (step < 0)) break;
    position += step;
  }
  await student.probe('1. Kommastelle', Math.min(position, position + step));
  for (const [slider, candidates] of [
    ['2. und 3. Kommastelle', Array.from({ length: 100 }, (_, i) => i)],
    ['4. und 5. Kommastelle', Array.from({ length: 10 }, (_, i) => i * 10)],
  ]) {
    let low = 0;
    let high = candidates.length - 1;
    while (low < high) {
      const middle = Math.floor((low + high + 1) / 2);
      if (deep(await student.probe(slider, candidates[middle]))) high = middle - 1;
      else low = middle;
    }
    told = await student.probe(slider, candidates[low]);
    assert.ok(!deep(told), `the search lost the eigenvalue: "${told}"`);
  }
  const shallower = energy(told);
  return [shallower, Math.round((shallower - 0.0001) * 10000) / 10000];
}

describe('the exercise without sight', () => {
  const browser = useBrowser();

  test('a student who reads only the accessibility tree and presses only keys finds 1s, 2s and 2p', async (t) => {
    if (ENGINE !== 'chromium') {
      t.skip('Chromium only: no other driver hands out the accessibility tree');
      return;
    }
    const { page } = await openPage(t, browser);
    await openProgram(page);
    const student = new Student(page);
    await student.tabTo('button', 'Zum Programm');
    await page.keyboard.press('Space');

    const found = {};
    found['1s'] = await findEigenvalue(student, 0, 13.6);
    found['2s'] = await findEigenvalue(student, 1, 3.4);
    await student.tabTo('radio', 'l = 0');
    const told = await student.listen(['ArrowDown']);
    assert.match(told, /, l = 1\./, 'the arrow key chooses l = 1');
    found['2p'] = await findEigenvalue(student, 0, 3.4);

    for (const [state, [shallower, deeper]] of Object.entries(found)) {
      t.diagnostic(`${state} lies between ${deeper.toFixed(4)} and ${shallower.toFixed(4)} eV`);
      assert.ok(deeper <= -EXPECTED[state] && -EXPECTED[state] <= shallower,
        `${state}: −${EXPECTED[state]} eV is not between ${deeper} and ${shallower}`);
    }
  });
});

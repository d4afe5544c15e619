// Every view of the program against the rules of WCAG 2.0, 2.1 and 2.2, levels A and AA, as
// axe-core (npm) checks them, in the run's engine: one page, walked through its views by the
// student's own clicks and keys, each checked as it shows. Any violation fails, whatever its impact.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { describe, test } from 'node:test';

import { openPage, openProgram, pointOf, useBrowser, waitForAnswers } from './support.mjs';

const AXE_SOURCE = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const TAGS = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa'];

// The violations axe finds on the page as it shows now: [{ rule, impact, help, elements }].
async function violations(page) {
  await waitForAnswers(page);
  return page.evaluate(async ({ source, tags }) => {
    if (!window.axe) (0, eval)(source);
    const results = await window.axe.run(document, {
      runOnly: { type: 'tag', values: tags },
      resultTypes: ['violations'],
    });
    return results.violations.map((violation) => ({
      rule: violation.id,
      impact: violation.impact,
      help: violation.help,
      elements: violation.nodes.map((node) => `${node.target.join(' ')}: ${node.failureSummary}`),
    }));
  }, { source: AXE_SOURCE, tags: TAGS });
}

function describeViolations(found) {
  return found.map((violation) => `${violation.rule} (${violation.impact}): ${violation.help}\n` +
    violation.elements.map((element) => `    ${element.replace(/\n/g, '\n      ')}`).join('\n')).join('\n');
}

describe('accessibility (axe-core, WCAG 2.2 A and AA)', () => {
  const browser = useBrowser();

  test('no view of the program violates a rule', async (t) => {
    const { page } = await openPage(t, browser);
    await openProgram(page);
    const views = [
      ['the info page', async () => {}],
      ['the energy setting', () => page.click('#Button7')],
      ['the wave plot\'s menu', async () => {
        const at = await pointOf(page, 'PaintBox2', 150, 150);
        await page.mouse.click(at.x, at.y, { button: 'right' });
        await page.waitForSelector('[role="menu"]');
      }],
      ['the QR code of the link', async () => {
        await page.click('[role="menuitem"]', { hasText: 'QR-Code zeigen' });
        await page.waitForSelector('.vd-qr-code-text');
      }],
      ['the density', async () => {
        await page.keyboard.press('Escape');
        await page.waitForSelector('.vd-qr-code', { state: 'detached' });
        await page.click('#Button12');
      }],
      ['the radial probability', () => page.click('#Button5')],
      ['the orbitals with the density\'s orbital', async () => {
        await page.click('#Button3');
        await page.click('#SpeedButton1');
      }],
      ['the term scheme as a picture', async () => {
        await page.click('#Button9');  // the orbitals and the distribution closed
        await page.click('#Button8');
        await page.click('#Button19');
      }],
      ['the term scheme as text', () => page.click('#Button20')],
    ];
    const failed = [];
    for (const [view, show] of views) {
      await show();
      const found = await violations(page);
      if (found.length > 0) failed.push(`${view}:\n${describeViolations(found)}`);
    }
    assert.equal(failed.join('\n'), '', 'axe-core found violations');
  });
});

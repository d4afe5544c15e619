// The student's term scheme in the browser: 2s and 2p found by hand with real key presses, the
// panel opened and read in words (each bracket named by the two energies the energy box showed),
// kept in the site's storage across a reload, a damaged entry set aside with one notice, and the
// picture of a link's term scheme equal to the desktop's.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { expectCanvas } from './program.mjs';
import { openPage, openProgram, useBrowser, waitForAnswers } from './support.mjs';

const STORAGE_KEY = 'velmorat:termschema';

// The same link as the desktop's picture (tests/web/desktop_pictures.cpp).
const TERM_SCHEME_LINK = '#e=34-3-69-58&l=1&ansicht=termschema&terme=1s136109843-1.2s34036958-1.2p34036961-1.'
  + '3p15130000-10000.3d15125569-1.4f8510000-10000.5g6000000-1000000';

const energyShown = async (page) => (await page.inputValue('#Edit1')).trim();

async function press(page, key, times = 1) {
  for (let i = 0; i < times; ++i) await page.keyboard.press(key);
  await waitForAnswers(page);
}

// The scheme in words, line by line, as the text box shows it.
async function words(page) {
  await page.click('#Button20');  // "Als Text"
  await waitForAnswers(page);
  const lines = (await page.inputValue('#Memo2')).split('\n');
  await page.click('#Button24');  // "Als Bild"
  return lines;
}

describe('the term scheme', () => {
  const browser = useBrowser();

  test('2s and 2p found by key presses stand in the text alternative with the energies shown', async (t) => {
    const { page } = await openPage(t, browser);
    await openProgram(page);
    await page.click('#Button7');  // "Zum Programm"
    await page.focus('#ScrollBar2');
    // From −14 eV to −3,4 eV: above 2s. Then the next two decimals to −3,404 eV, below it.
    await press(page, 'ArrowLeft', 106);
    const above = await energyShown(page);
    await page.focus('#ScrollBar3');
    await press(page, 'ArrowRight', 3);
    const above2s = await energyShown(page);
    await press(page, 'ArrowRight');
    const below = await energyShown(page);
    assert.equal(above, '-3,4000000 eV');
    assert.equal(above2s, '-3,4030000 eV');
    assert.equal(below, '-3,4040000 eV');
    // l = 1 at −3,404 eV lies below 2p; one step back, at −3,403 eV, above it.
    await page.click('#RadioButton8');
    await page.focus('#ScrollBar3');
    await press(page, 'ArrowLeft');

    await page.click('#Button19');  // "Termschema"
    await waitForAnswers(page);
    assert.ok(await page.isVisible('#PaintBox4'), 'the term scheme shows');
    assert.ok(await page.$eval('#ScrollBar2', (slider) => {
      const box = slider.getBoundingClientRect();
      return document.elementFromPoint(box.x + box.width / 2, box.y + box.height / 2)?.closest('#Panel14') !== null;
    }), 'it lies over the energy panel');
    assert.match(await page.textContent('#Label22'), /^\d+ von 15 Zuständen gefunden$/);
    const lines = await words(page);
    assert.match(lines[0], /^Termschema: \d+ von 15 Zuständen gefunden\.$/);
    for (const state of ['2s', '2p']) {
      const line = lines.find((l) => l.startsWith(`${state}: `));
      assert.ok(line, `${state} is named: ${lines.join(' | ')}`);
      assert.ok(line.startsWith(`${state}: zwischen ${below} und ${above2s}, 2 Nachkommastellen sicher; Bohr -3,4000 eV`),
        line);
    }
    assert.ok(await page.isVisible('#PaintBox4'), 'the picture shows again');

    // A reload keeps the log: the site's storage holds it.
    const stored = await page.evaluate((key) => localStorage.getItem(key), STORAGE_KEY);
    assert.match(stored, /^Velmorat-Termschema 1\n.*2s34040000-10000.*\n$/s);
    await page.goto('about:blank');
    await openProgram(page);
    await page.click('#Button7');
    await page.click('#Button19');
    await waitForAnswers(page);
    const again = await words(page);
    assert.deepEqual(again, lines);
  });

  test('"Neu beginnen" asks the browser\'s question and clears the log only when answered so', async (t) => {
    const { page } = await openPage(t, browser, {
      scripts: [() => {
        window.velmoratQuestions = [];
        window.confirm = (text) => {
          window.velmoratQuestions.push(text);
          return window.velmoratAnswer === true;
        };
      }],
    });
    await openProgram(page);
    await page.click('#Button7');
    await page.focus('#ScrollBar2');
    await press(page, 'ArrowLeft', 4);  // from −14 to −13,6 eV: 1s between −13,7 and −13,6 eV
    await page.click('#Button19');
    await waitForAnswers(page);
    assert.equal(await page.textContent('#Label22'), '1 von 15 Zuständen gefunden');
    await page.click('#Button21');
    await waitForAnswers(page);
    assert.deepEqual(await page.evaluate(() => window.velmoratQuestions),
      ['Alle gefundenen Eigenwerte aus dem Termschema löschen?']);
    assert.equal(await page.textContent('#Label22'), '1 von 15 Zuständen gefunden');
    await page.evaluate(() => { window.velmoratAnswer = true; });
    await page.click('#Button21');
    await waitForAnswers(page);
    assert.equal(await page.textContent('#Label22'), '0 von 15 Zuständen gefunden');
    assert.equal(await page.evaluate((key) => localStorage.getItem(key), STORAGE_KEY), 'Velmorat-Termschema 1\n\n');
  });

  test('a damaged entry in the site\'s storage is set aside with one notice', async (t) => {
    const { page } = await openPage(t, browser, {
      scripts: [() => {
        if (!sessionStorage.getItem('velmorat-test-damaged')) {
          sessionStorage.setItem('velmorat-test-damaged', '1');
          localStorage.setItem('velmorat:termschema', '<html>');
        }
      }],
    });
    await openProgram(page);
    await page.waitForFunction(() => /beiseitegelegt/.test(document.querySelector('.velmorat-notice')?.textContent ?? ''));
    const notice = await page.textContent('.velmorat-notice');
    assert.match(notice, /velmorat:termschema\.beiseite-1$/);
    const kept = await page.evaluate(() => [localStorage.getItem('velmorat:termschema'),
      localStorage.getItem('velmorat:termschema.beiseite-1')]);
    assert.deepEqual(kept, [null, '<html>']);
  });

  test('the picture of a link\'s term scheme equals the desktop\'s', async (t) => {
    const { page } = await openPage(t, browser);
    await openProgram(page, page.site.url + TERM_SCHEME_LINK);
    await waitForAnswers(page);
    assert.ok(await page.isVisible('#PaintBox4'), 'the link opens the term scheme');
    assert.equal(await page.textContent('#Label22'), '7 von 15 Zuständen gefunden (aus dem Link)');
    // The count and the info line wrap at their labels' width, as on the desktop: nothing is cut off.
    for (const label of ['#Label22', '#Label23']) {
      const overflow = await page.$eval(label, (element) => [element.scrollWidth - element.clientWidth,
        element.scrollHeight - element.clientHeight]);
      assert.ok(overflow[0] <= 0 && overflow[1] <= 1, `${label} overflows by ${overflow}`);
    }
    await expectCanvas(page, 'PaintBox4', 'term-scheme.png');
    // The link's log is shown, not kept on this device.
    assert.equal(await page.evaluate((key) => localStorage.getItem(key), STORAGE_KEY), null);
  });
});

// The browser edition in the class's language: a walk through every view, menu and notice in German
// and in English, where every text the English walk leaves as the German one is a shared word
// (numbers, units, symbols, names); a link's language over the browser's; and the switch on the
// info page, which changes the words and keeps the work.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { canvasPixels, openPage, openProgram, pointOf, useBrowser, waitForAnswers } from './support.mjs';
import { firstDifference } from './program.mjs';

// What both languages write alike; every other text must differ between the walks.
const SHARED = /^([-+0-9 ,.=:]*|l|l = [0-4]|r=|nm|a|a₀|Info|Orbital|clipboard|ZOOM|Velmorat|Velmorat\nVersion 0\.1\n© 2026|Ψ″.*|Deutsch|English|\+|-|·)$/;

// Every text of the page a user sees or hears: each shown element's own text, an edit's value
// and its accessible name and description, by the id of the control it belongs to.
function textsOfThePage(page) {
  return page.evaluate(() => {
    const texts = [];
    const shown = (element) => element.getClientRects().length > 0 && getComputedStyle(element).visibility !== 'hidden';
    for (const element of document.body.querySelectorAll('*')) {
      // The live region tells what the surfaces describe, once the student pauses: its timing is
      // the engine's, and the surfaces' descriptions are read here.
      if (!shown(element) || element.closest('script, style, noscript, [aria-live]')) continue;
      const where = (element.closest('[id]')?.id ?? '') + ' ' + element.tagName.toLowerCase();
      for (const attribute of ['aria-label', 'aria-description', 'title', 'alt']) {
        const value = element.getAttribute(attribute);
        if (value) texts.push([`${where} ${attribute}`, value]);
      }
      const own = Array.from(element.childNodes).filter((node) => node.nodeType === Node.TEXT_NODE)
        .map((node) => node.textContent).join('').trim();
      if (own) texts.push([`${where} text`, own]);
      if ((element.tagName === 'INPUT' && element.type === 'text') || element.tagName === 'TEXTAREA') {
        if (element.value.trim()) texts.push([`${where} value`, element.value.trim()]);
      }
    }
    texts.push(['title', document.title], ['lang', document.documentElement.lang]);
    return texts;
  });
}

async function click(page, id) {
  await page.click(`#${id}`);
  await waitForAnswers(page);
}

// The walk: every view, the instructions, the term scheme in words, a picture's menu, the info
// page again, and a link with a part the program cannot read (its notice).
const WALK = [
  ['info page', async () => {}],
  ['energy', async (page) => click(page, 'Button7')],
  ['instructions', async (page) => click(page, 'Button10')],
  ['density', async (page) => click(page, 'Button12')],
  ['radial', async (page) => click(page, 'Button5')],
  ['menu', async (page) => {
    const at = await pointOf(page, 'PaintBox3', 200, 100);
    await page.mouse.click(at.x, at.y, { button: 'right' });
    await page.waitForSelector('[role="menu"]');
  }],
  ['orbital', async (page) => {
    await page.keyboard.press('Escape');
    await click(page, 'Button3');
    await click(page, 'SpeedButton2');
  }],
  ['term scheme', async (page) => {
    await click(page, 'Button9');
    await click(page, 'Button1');
    await click(page, 'Button19');
    await click(page, 'Button20');
  }],
  ['info page again', async (page) => {
    await click(page, 'Button23');
    await click(page, 'Button6');
  }],
  ['notice', async (page) => {
    await openProgram(page, page.site.url + '#e=140-0-0-0&l=2&ansicht=energie&unbekannt=1');
    await page.waitForSelector('.velmorat-notice');
  }],
];

async function walk(t, browser, locale) {
  const { page } = await openPage(t, browser, { locale });
  await openProgram(page);
  const views = [];
  for (const [view, step] of WALK) {
    await step(page);
    views.push([view, await textsOfThePage(page)]);
  }
  return views;
}

const energyShown = async (page) => (await page.inputValue('#Edit1')).trim();
// A button's caption as one line (the page breaks it where it is too wide).
const captionOf = async (page, id) => (await page.textContent(`#${id}`)).replace(/\s+/g, ' ').trim();

describe('the languages', () => {
  const browser = useBrowser();

  test('in English every view, menu and notice has English words; in German they are as before', async (t) => {
    const german = await walk(t, browser, 'de-DE');
    const english = await walk(t, browser, 'en-GB');
    const leftOver = [];
    for (let i = 0; i < german.length; ++i) {
      const [view, germanTexts] = german[i];
      const englishTexts = english[i][1];
      assert.deepEqual(englishTexts.map(([where]) => where), germanTexts.map(([where]) => where),
        `${view}: the same texts in the same places`);
      germanTexts.forEach(([where, text], j) => {
        if (text === englishTexts[j][1] && !SHARED.test(text)) leftOver.push(`${view}: ${where}: ${text}`);
      });
    }
    assert.deepEqual([...new Set(leftOver)], [], 'German left over in English');
    const texts = (view, walked) => new Map(walked.find(([name]) => name === view)[1]);
    assert.equal(texts('info page', german).get('lang'), 'de');
    assert.equal(texts('info page', english).get('lang'), 'en');
    assert.equal(texts('info page', english).get('Button7 button text'), 'To the program');
    assert.equal(texts('energy', german).get('Edit1 input value'), '-14,0000000 eV');
    assert.equal(texts('energy', english).get('Edit1 input value'), '-14.0000000 eV');
  });

  test('a link\'s language wins over the browser\'s, and the link written carries it', async (t) => {
    const { page } = await openPage(t, browser, { locale: 'de-DE' });
    await page.goto('about:blank');  // a page of the site before would only change its fragment
    await openProgram(page, page.site.url + '#e=34-0-0-0&l=0&einheit=nm&ansicht=radial&sprache=en');
    await waitForAnswers(page);
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'en');
    assert.equal(await captionOf(page, 'Button1'), 'Energy and l');
    assert.equal(await energyShown(page), '-3.4000000 eV');
    assert.equal(await page.evaluate(() => location.hash), '#e=34-0-0-0&l=0&einheit=nm&ansicht=radial&sprache=en');
  });

  test('the switch on the info page changes the words and keeps the work', async (t) => {
    const { page } = await openPage(t, browser, { locale: 'de-DE' });
    await openProgram(page);
    await click(page, 'Button7');
    await click(page, 'RadioButton9');  // l = 2
    await page.focus('#ScrollBar2');
    for (let i = 0; i < 125; ++i) await page.keyboard.press('ArrowLeft');
    await waitForAnswers(page);
    await click(page, 'Button5');
    const wave = await canvasPixels(page, '#PaintBox2');
    const distribution = await canvasPixels(page, '#PaintBox3');
    const energy = await energyShown(page);
    assert.equal(energy, '-1,5000000 eV');

    await click(page, 'Button6');
    // By keyboard: Tab from "Zum Programm" to the checked language, the arrow to the next.
    await page.focus('#Button7');
    await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => document.activeElement.closest('[id]').id), 'Language_de');
    await page.keyboard.press('ArrowDown');
    await page.waitForFunction(() => document.getElementById('Button7').textContent.includes('program'));
    await waitForAnswers(page);
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'en');
    assert.equal(await captionOf(page, 'Button7'), 'To the program');
    assert.equal(await page.getAttribute('#Panel15', 'aria-label'), 'Language');
    assert.equal(await energyShown(page), '-1.5000000 eV');
    const englishWave = await canvasPixels(page, '#PaintBox2');
    const englishDistribution = await canvasPixels(page, '#PaintBox3');
    assert.notEqual(firstDifference(englishWave, wave), null, 'the wave function\'s heading is English');
    await click(page, 'Button7');
    assert.equal(await captionOf(page, 'Button5'), 'Radial probability density');
    await page.waitForFunction(() => location.hash.endsWith('&ansicht=radial&sprache=en'));
    const englishLink = await page.evaluate(() => location.href);

    // Back to German by a click.
    await click(page, 'Button6');
    await click(page, 'Language_de');
    await page.waitForFunction(() => document.getElementById('Button7').textContent.includes('Programm'));
    await waitForAnswers(page);
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'de');
    assert.equal(await captionOf(page, 'Button7'), 'Zum Programm');
    assert.equal(firstDifference(await canvasPixels(page, '#PaintBox2'), wave), null, 'the German wave function');
    assert.equal(firstDifference(await canvasPixels(page, '#PaintBox3'), distribution), null, 'the German distribution');

    // The English plots are the state's in English from the start: the page of the link it wrote.
    await page.goto('about:blank');
    await openProgram(page, englishLink);
    await waitForAnswers(page);
    assert.equal(firstDifference(await canvasPixels(page, '#PaintBox2'), englishWave), null, 'the wave function');
    assert.equal(firstDifference(await canvasPixels(page, '#PaintBox3'), englishDistribution), null, 'the distribution');
  });
});

// The site's fonts hold only the characters of the program's texts (web/build-site cuts them from
// the program's strings). Every character the page and the program show must be in each face cut
// wherever the whole face has it: a missing one would come from another font.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readdirSync } from 'node:fs';
import { basename, extname, join } from 'node:path';
import { describe, it } from 'node:test';

import { SITES } from './browsers/site.mjs';
import { openPage, openProgram, pointOf, useBrowser, waitForAnswers } from './support.mjs';

// The characters each font file maps, by Debian's fonttools: { path: [code points] }.
function characterMaps(paths) {
  const script = 'import json, sys\nfrom fontTools.ttLib import TTFont\n' +
    'print(json.dumps({path: sorted(TTFont(path).getBestCmap()) for path in sys.argv[1:]}))';
  const maps = JSON.parse(execFileSync('/usr/bin/python3', ['-c', script, ...paths], { encoding: 'utf8' }));
  return Object.fromEntries(Object.entries(maps).map(([path, codes]) => [path, new Set(codes)]));
}

// The whole faces of Debian's packages that the site's fonts were cut from, by name.
function wholeFaces() {
  const listing = execFileSync('dpkg', ['-L', 'fonts-liberation2', 'fonts-dancingscript'], { encoding: 'utf8' });
  return new Map(listing.split('\n').filter((path) => /\.(ttf|otf)$/.test(path))
    .map((path) => [basename(path, extname(path)), path]));
}

// Every text the page holds now: the text of every element, shown or not, the values of the
// edits and the names and descriptions for screen readers.
function shownTexts(page) {
  return page.evaluate(() => {
    const texts = [document.title, document.body.textContent];
    for (const element of document.querySelectorAll('*')) {
      for (const attribute of ['aria-label', 'aria-description', 'title', 'alt', 'placeholder']) {
        const value = element.getAttribute(attribute);
        if (value) texts.push(value);
      }
      if (typeof element.value === 'string') texts.push(element.value);
    }
    return texts.join('\n');
  });
}

describe('the site\'s fonts', () => {
  const browser = useBrowser();

  it('hold every character the page and the program show', async (t) => {
    const { page } = await openPage(t, browser);
    await openProgram(page);
    let texts = await shownTexts(page);
    await page.click('#Button7');  // "Zum Programm"
    await page.focus('#ScrollBar3');
    for (const key of ['ArrowRight', 'ArrowRight', 'End']) await page.keyboard.press(key);
    await waitForAnswers(page);
    texts += await shownTexts(page);
    const plot = await pointOf(page, 'PaintBox2', 200, 100);
    await page.mouse.click(plot.x, plot.y, { button: 'right' });  // the wave plot's menu
    await page.waitForSelector('[role="menu"]');
    texts += await shownTexts(page);
    await page.keyboard.press('Escape');
    await page.click('#Button5');  // the radial distribution
    await page.click('#Button3');  // "Orbitale zeigen"
    await waitForAnswers(page);
    texts += await shownTexts(page);

    const shown = new Set([...texts].filter((c) => !/\s/.test(c)).map((c) => c.codePointAt(0)));
    const folder = join(SITES.program, 'data', 'fonts');
    const cuts = readdirSync(folder).filter((name) => name.endsWith('.woff2')).map((name) => join(folder, name));
    assert.equal(cuts.length, 5, 'five faces');
    const whole = wholeFaces();
    const maps = characterMaps([...cuts, ...cuts.map((cut) => whole.get(basename(cut, '.woff2')))]);
    for (const cut of cuts) {
      const full = maps[whole.get(basename(cut, '.woff2'))];
      const missing = [...shown].filter((code) => full.has(code) && !maps[cut].has(code));
      assert.deepEqual(missing.map((code) => String.fromCodePoint(code)), [], `${basename(cut)} lacks characters shown`);
    }
  });
});

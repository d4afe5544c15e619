// The program's info page as plain HTML, for the page to show before the program has started
// (web/build-site writes it into index.html). Opens the site being built in Debian's Chromium
// (headless, through playwright-core), once per language, lets the program make its window and
// takes the host and the info page as the program made them:
//
//   - the host's own style (size, colour, font), without the loader's scale;
//   - the info page's elements, each with the program's classes, styles and texts, their ids
//     kept as data-control (the program's elements have them once it runs);
//   - the info page's canvas marked with the name of the picture it shows (data-picture), which
//     the loader paints on it once it has loaded, the checked radio button marked in the markup,
//     and the control with the focus marked data-focused.
//
//   node web/prerender-info-page.mjs SITE_FOLDER PICTURE_ELEMENT PICTURE LANGUAGE …
//
// prints {language: {host, markup}}; PICTURE is the name of the info page's picture (one of the
// loader's PICTURES), PICTURE_ELEMENT the id of the canvas it is shown on.
import { existsSync, readFileSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join, normalize, sep } from 'node:path';
import { fileURLToPath } from 'node:url';

import { chromium } from 'playwright-core';

const [folder, pictureElement, pictureName, ...languages] = process.argv.slice(2);
if (!folder || !pictureElement || !pictureName || languages.length === 0 ||
    languages.some((language) => !/^[a-z]{2,3}(_[A-Z]{2})?$/.test(language))) {
  console.error('usage: node web/prerender-info-page.mjs SITE_FOLDER PICTURE_ELEMENT PICTURE LANGUAGE …');
  process.exit(2);
}
const SITE = normalize(folder + sep);
const TYPES = JSON.parse(readFileSync(fileURLToPath(new URL('./mime-types.json', import.meta.url)), 'utf8'));
const CHROMIUM = process.env.VELMORAT_CHROMIUM || '/usr/bin/chromium';

const server = createServer((request, response) => {
  const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
  const file = normalize(join(SITE, path.endsWith('/') ? path + 'index.html' : path));
  if (!file.startsWith(SITE) || !existsSync(file) || !statSync(file).isFile()) {
    response.writeHead(404).end();
    return;
  }
  response.writeHead(200, { 'Content-Type': TYPES[extname(file)] ?? 'application/octet-stream' });
  response.end(readFileSync(file));
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));

// Runs in the page: the host's style and the info page's markup, made static.
function takeInfoPage(picture) {
  const host = document.getElementById('velmorat-window');
  const page = document.getElementById('Panel6');
  const copy = page.cloneNode(true);
  const originals = [page, ...page.querySelectorAll('*')];
  const copies = [copy, ...copy.querySelectorAll('*')];
  const focused = document.activeElement;
  originals.forEach((original, i) => {
    const element = copies[i];
    // The control the program gives the focus at its start, which the loader focuses on the copy.
    if (original === focused) element.dataset.focused = '';
    if (element.id) {
      element.dataset.control = element.id;
      element.removeAttribute('id');
    }
    if (original instanceof HTMLInputElement && original.checked) element.setAttribute('checked', '');
    // The program groups its radio buttons itself; here the browser does, by their panel.
    if (original instanceof HTMLInputElement && original.type === 'radio') {
      element.name = `velmorat-${original.closest('.vd-panel')?.id ?? 'radio'}`;
    }
  });
  // The info page's picture: the loader paints it from the picture's file once that has loaded, as
  // the program paints its own canvas.
  for (const canvas of copy.querySelectorAll('canvas')) {
    if (canvas.dataset.control !== picture.element) {
      throw new Error(`the info page holds a drawing (${canvas.dataset.control}) that has no file`);
    }
    canvas.dataset.picture = picture.name;
  }
  const style = host.style;
  return {
    language: document.documentElement.lang.replace('-', '_'),
    hidden: page.hidden,
    host: { width: style.width, height: style.height, backgroundColor: style.backgroundColor, fontFamily: style.fontFamily,
      fontSize: style.fontSize, fontWeight: style.fontWeight, color: style.color },
    markup: copy.outerHTML,
  };
}

const browser = await chromium.launch({
  executablePath: CHROMIUM,
  headless: true,
  args: process.getuid?.() === 0 ? ['--no-sandbox'] : [],
});
const pages = {};
try {
  for (const language of languages) {
    const context = await browser.newContext({ viewport: { width: 1280, height: 800 }, locale: language.replace('_', '-') });
    const page = await context.newPage();
    const problems = [];
    page.on('pageerror', (error) => problems.push(error.message));
    // The browser's language chooses the words: a link's would open a state of the program.
    await page.goto(`http://127.0.0.1:${server.address().port}/`);
    await page.waitForFunction(() => document.body.dataset.velmorat !== 'loading', null, { timeout: 60000 });
    if (await page.evaluate(() => document.body.dataset.velmorat) !== 'running' || problems.length > 0) {
      throw new Error(`the program did not start in ${language}: ${problems.join('; ')}`);
    }
    pages[language] = await page.evaluate(takeInfoPage, { element: pictureElement, name: pictureName });
    if (pages[language].language !== language || pages[language].hidden) {
      throw new Error(`the program showed its info page in ${pages[language].language}, not in ${language}`);
    }
    await context.close();
  }
} finally {
  await browser.close();
  server.close();
}
process.stdout.write(JSON.stringify(pages));

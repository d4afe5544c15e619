// The page around the program: start, fonts, scaling to the browser's window, the end of the
// program and its restart, and a canvas read back.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { describe, it } from 'node:test';

import { SITES } from './browsers/site.mjs';
import { decodePng } from './png.mjs';
import { firstDifference } from './program.mjs';
import {
  ENGINE, HOST_HEIGHT, HOST_WIDTH, canvasPixels, openPage, openProgram, pixelAt, useBrowser, waitForAnswers,
  waitForState,
} from './support.mjs';

// Where the host's box lies on the page, the scale the loader published, and which element lies
// under a host point mapped to the page with that scale (the centre of "Zum Programm").
function hostGeometry(page) {
  return page.evaluate(() => {
    const host = document.getElementById('velmorat-window');
    const rect = host.getBoundingClientRect();
    const scale = window.velmoratScale;
    const under = document.elementFromPoint(
      rect.left + (888 + 105 / 2) * scale, rect.top + (304 + 57 / 2) * scale);
    return {
      left: rect.left, top: rect.top, right: rect.right, bottom: rect.bottom,
      width: rect.width, height: rect.height, scale,
      viewportWidth: document.documentElement.clientWidth,
      viewportHeight: document.documentElement.clientHeight,
      underZumProgramm: under?.id,
    };
  });
}

function assertFitted(geometry, label) {
  const g = geometry;
  assert.ok(g.left >= 0 && g.top >= 0, `${label}: box starts inside the window: ${JSON.stringify(g)}`);
  assert.ok(g.right <= g.viewportWidth + 0.01 && g.bottom <= g.viewportHeight + 0.01,
    `${label}: box ends inside the window: ${JSON.stringify(g)}`);
  const fillsWidth = Math.abs(g.width - g.viewportWidth) < 1;
  const fillsHeight = Math.abs(g.height - g.viewportHeight) < 1;
  assert.ok(fillsWidth || fillsHeight, `${label}: box as large as fits: ${JSON.stringify(g)}`);
  // Layout rounds boxes to a 64th of a pixel.
  assert.ok(Math.abs(g.width - HOST_WIDTH * g.scale) < 0.1 &&
            Math.abs(g.height - HOST_HEIGHT * g.scale) < 0.1,
    `${label}: aspect kept and velmoratScale is the box's scale: ${JSON.stringify(g)}`);
  const leftOver = g.viewportWidth - g.width;
  const topOver = g.viewportHeight - g.height;
  assert.ok(Math.abs(g.left - leftOver / 2) <= 1 && Math.abs(g.top - topOver / 2) <= 1,
    `${label}: box centred: ${JSON.stringify(g)}`);
  assert.equal(g.underZumProgramm, 'Button7', `${label}: a host point maps to the page by the scale`);
}

describe('the page', () => {
  const browser = useBrowser();

  it('starts the program in German, with its fonts loaded and no error or failed request', async (t) => {
    const { page } = await openPage(t, browser);
    await openProgram(page);
    assert.equal(await page.title(), 'Velmorat');
    assert.equal(await page.getAttribute('html', 'lang'), 'de');
    assert.equal(await page.isVisible('#velmorat-status'), false, 'the loading notice is gone');
    assert.equal(await page.textContent('#Button7'), 'Zum Programm');
    const faces = await page.evaluate(() =>
      [...document.fonts].map((face) => `${face.family.replace(/^"|"$/g, '')} ${face.weight} ${face.status}`).sort());
    assert.deepEqual(faces, [
      'MS Sans Serif 400 loaded', 'MS Sans Serif 700 loaded', 'Script MT Bold 100 900 loaded',
      'Times New Roman 400 loaded', 'Times New Roman 700 loaded',
    ]);
    const host = await page.$eval('#velmorat-window', (element) => {
      const style = getComputedStyle(element);
      return { width: style.width, height: style.height, background: style.backgroundColor };
    });
    assert.deepEqual(host, { width: '1017px', height: '713px', background: 'rgb(100, 100, 100)' });
  });

  it('requests the module at once, beside the fonts and pictures, not after them', async (t) => {
    const { page } = await openPage(t, browser);
    await openProgram(page);
    const requests = await page.evaluate(() => performance.getEntriesByType('resource').map((entry) =>
      ({ path: new URL(entry.name).pathname, startTime: entry.startTime, responseEnd: entry.responseEnd })));
    const module = requests.find((request) => request.path === '/velmorat.wasm');
    const others = requests.filter((request) => /^\/data\/(fonts|pictures)\//.test(request.path));
    assert.ok(module, 'the module was requested');
    assert.equal(others.length, 5 + 9, 'five fonts and nine pictures');
    const lastDone = Math.max(...others.map((request) => request.responseEnd));
    assert.ok(module.startTime < lastDone,
      `the module's request began at ${module.startTime} ms, after the fonts and pictures had arrived (${lastDone} ms)`);
  });

  it('starts from a server that sends the module with another type than application/wasm', async (t) => {
    const { page, site } = await openPage(t, browser);
    site.answer(/\/velmorat\.wasm$/, {
      contentType: 'application/octet-stream', body: readFileSync(join(SITES.program, 'velmorat.wasm')),
    });
    await openProgram(page);
    assert.equal(await page.textContent('#Button7'), 'Zum Programm');
  });

  // The info page of index.html (web/prerender-info-page.mjs) while the module is held back: fitted
  // to the window, its picture painted and its fonts loaded.
  async function previewShown(page, site) {
    const release = site.hold(/\/velmorat\.wasm$/);
    await page.goto(site.url);
    await page.waitForFunction(() => {
      const preview = document.getElementById('velmorat-preview');
      const picture = preview?.querySelector('canvas[data-picture]');
      return preview && !preview.classList.contains('velmorat-unfitted') && document.fonts.status === 'loaded' &&
        document.fonts.check('bold 13px "MS Sans Serif"') && document.fonts.check('13px "MS Sans Serif"') &&
        picture.getContext('2d', { alpha: true, willReadFrequently: true }).getImageData(400, 400, 1, 1).data[3] === 255;
    }, null, { timeout: 30000 });
    assert.equal(await page.evaluate(() => document.body.dataset.velmorat), 'loading', 'the program is not running yet');
    return release;
  }

  // The screen once it has settled (two screenshots 200 ms apart equal), without the browser's
  // scroll bars (Firefox and WebKitGTK show a scroll box's overlay scroll bar for a second or two
  // when the box appears, the info page's and the program's alike, and fade it out).
  async function screen(page) {
    await page.evaluate(() => {
      const style = document.createElement('style');
      style.id = 'test-screen';
      style.textContent = '.vd-scroll-box { overflow: hidden !important; }';
      document.head.append(style);
    });
    try {
      let before = await page.screenshot();
      for (let attempt = 0; attempt < 25; ++attempt) {
        await page.waitForTimeout(200);
        const now = await page.screenshot();
        if (now.equals(before)) {
          const { width, height, rgba } = decodePng(now);
          return { width, height, data: rgba };
        }
        before = now;
      }
      throw new Error('the screen does not settle');
    } finally {
      await page.evaluate(() => document.getElementById('test-screen').remove());
    }
  }

  // The info page's elements (the preview's, or the program's Panel6) in their order, each with its
  // box and what decides its look, and its texts with their faces and boxes.
  function infoPageLayout(page, selector) {
    return page.evaluate((selector) => {
      const root = document.querySelector(selector);
      const look = ['background-color', 'color', 'font', 'border-top', 'border-right', 'border-bottom',
        'border-left', 'box-shadow', 'outline', 'background-image', 'visibility', 'opacity'];
      const elements = [root, ...root.querySelectorAll('*')].map((element) => {
        const box = element.getBoundingClientRect();
        const style = getComputedStyle(element);
        return [element.tagName, element.className, box.left, box.top, box.width, box.height,
          ...look.map((name) => style.getPropertyValue(name))];
      });
      const walker = document.createTreeWalker(root, NodeFilter.SHOW_TEXT);
      const texts = [];
      for (let node = walker.nextNode(); node; node = walker.nextNode()) {
        if (!node.data.trim()) continue;
        const range = document.createRange();
        range.selectNodeContents(node);
        const boxes = [...range.getClientRects()].map((box) => [box.left, box.top, box.width, box.height]);
        texts.push({ text: node.data, font: getComputedStyle(node.parentElement).font, boxes });
      }
      return { elements, texts };
    }, selector);
  }

  // WebKitGTK composites the program's window in layers and tiles of its own and now and then
  // rasterises an edge of a glyph or a box a fraction of a pixel otherwise than the info page's:
  // there the two are compared by what decides their look (every element's box, colours, frame
  // and face, every text's boxes, the picture's pixels). Chromium and Firefox show the two pixel
  // for pixel alike.
  const exactly = ENGINE !== 'webkit';
  for (const locale of ['de-DE', 'en-GB']) {
    it(`shows the info page before the program has started, and the program takes its place unseen (${locale})${exactly ? '' : ' (by boxes, colours, texts and pictures: WebKitGTK rasterises the window in tiles of its own)'}`, async (t) => {
      const { page, site } = await openPage(t, browser, { locale, viewport: { width: 1280, height: 800 } });
      const release = await previewShown(page, site);
      assert.equal(await page.isVisible('#velmorat-status'), false, 'the info page stands for the loading line');
      assert.equal(await page.textContent('#velmorat-preview [data-control="Button7"]'),
        locale === 'de-DE' ? 'Zum Programm' : 'To the program');
      const before = {
        screen: exactly && await screen(page), layout: await infoPageLayout(page, '#velmorat-preview > *'),
        picture: await canvasPixels(page, '#velmorat-preview canvas[data-picture]', { answered: false }),
      };
      release();
      await waitForState(page, 'running');
      assert.equal(await page.exists('#velmorat-preview'), false, 'the program\'s window took its place');
      const after = {
        screen: exactly && await screen(page), layout: await infoPageLayout(page, '#Panel6'),
        picture: await canvasPixels(page, '#Image3'),
      };
      assert.deepEqual(after.layout, before.layout, 'the same elements, boxes, colours and texts');
      assert.equal(firstDifference(after.picture, before.picture), null, 'the same picture');
      if (exactly) assert.equal(firstDifference(before.screen, after.screen), null, 'the screen did not change');
    });
  }

  it('answers a press of "Zum Programm" before the program has started once it has', async (t) => {
    const { page, site } = await openPage(t, browser);
    const release = await previewShown(page, site);
    await page.click('#velmorat-preview [data-control="Button7"]');
    release();
    await waitForState(page, 'running');
    await page.waitForFunction(() => document.getElementById('Panel6').hidden);
    assert.equal(await page.isVisible('#PaintBox2'), true, 'the energy setting shows');
    assert.match(await page.inputValue('#Edit1'), /^\s*-14,0000000 eV$/);
  });

  it('keeps the info page\'s scroll, focus and a language chosen on it before the program has started', async (t) => {
    const { page, site } = await openPage(t, browser);
    const release = await previewShown(page, site);
    const scrolled = await page.$eval('#velmorat-preview [data-control="ScrollBox1"]', (box) => {
      box.scrollTop = 120;
      return box.scrollTop;  // where the engine put it, to its fraction of a pixel at this scale
    });
    await page.click('#velmorat-preview [data-control="Language_en"]');
    release();
    await waitForState(page, 'running');
    await page.waitForFunction(() => document.documentElement.lang === 'en' && document.getElementById('Button7').textContent === 'To the program');
    await waitForAnswers(page);
    assert.equal(await page.isChecked('#Language_en'), true);
    assert.ok(Math.abs(await page.$eval('#ScrollBox1', (box) => box.scrollTop) - scrolled) < 0.5, 'the scroll');
    assert.equal(await page.evaluate(() => document.activeElement?.closest('[id]')?.id), 'Language_en', 'the focus');
  });

  it('shows the loading line, not the info page, while a link to another state opens', async (t) => {
    const { page, site } = await openPage(t, browser);
    const release = site.hold(/\/velmorat\.wasm$/);
    await page.goto(`${site.url}#e=141-0-0-0&l=2&einheit=nm&ansicht=energie&sprache=de`);
    await page.waitForSelector('#velmorat-status', { state: 'visible' });
    assert.equal(await page.textContent('#velmorat-status'), 'Velmorat wird geladen …');
    assert.equal(await page.exists('#velmorat-preview'), false);
    release();
    await waitForState(page, 'running');
    assert.equal(await page.isVisible('#velmorat-status'), false);
    await page.waitForSelector('#PaintBox2', { state: 'visible' });  // the link's state
  });

  const screens = [
    { name: 'a 1366×768 laptop', width: 1366, height: 768 },
    { name: 'a 1920×1080 projector', width: 1920, height: 1080 },
    { name: 'a 10-inch tablet in landscape, 1280×800', width: 1280, height: 800 },
    { name: 'the same tablet in portrait, 800×1280', width: 800, height: 1280 },
  ];
  for (const screen of screens) {
    it(`shows the whole window, scaled to fit, on ${screen.name}`, async (t) => {
      const { page } = await openPage(t, browser,
        { viewport: { width: screen.width, height: screen.height } });
      await openProgram(page);
      assertFitted(await hostGeometry(page), screen.name);
    });
  }

  it('fits the window again when the browser window changes size or orientation', async (t) => {
    const { page } = await openPage(t, browser, { viewport: { width: 1280, height: 800 } });
    await openProgram(page);
    const before = (await hostGeometry(page)).scale;
    await page.setViewportSize({ width: 800, height: 1280 });
    // A window may reach its new size in more than one step (WebKitGTK: width, then height), each
    // with a resize event of its own: wait for the fit to the size it ends with.
    await page.waitForFunction((old) => {
      const rect = document.getElementById('velmorat-window').getBoundingClientRect();
      const width = document.documentElement.clientWidth;
      const height = document.documentElement.clientHeight;
      return window.velmoratScale !== old && width === 800 && height === 1280 &&
        Math.abs(rect.top - (height - rect.height) / 2) <= 1;
    }, before);
    assertFitted(await hostGeometry(page), 'after turning to portrait');
  });

  it('draws nothing that a view in front hides whole, and draws it again once that view goes', async (t) => {
    const { page } = await openPage(t, browser);
    await openProgram(page);
    const drawn = () => page.evaluate(() => Object.fromEntries(['Panel10', 'Panel3', 'Panel2', 'Panel6', 'Panel1']
      .map((id) => {
        const element = document.getElementById(id);
        return [id, element.getClientRects().length > 0 && getComputedStyle(element).visibility === 'visible'];
      })));
    // The info page covers the whole window.
    assert.deepEqual(await drawn(), { Panel10: false, Panel3: false, Panel2: false, Panel6: true, Panel1: false });
    await page.click('#Button7');
    assert.deepEqual(await drawn(), { Panel10: true, Panel3: true, Panel2: true, Panel6: false, Panel1: false });
    // The orbitals' panel covers the wave, the sliders and the buttons below them.
    for (const id of ['RadioButton9', 'Button5', 'Button3']) await page.click(`#${id}`);
    await waitForAnswers(page);
    assert.deepEqual(await drawn(), { Panel10: false, Panel3: false, Panel2: false, Panel6: false, Panel1: true });
  });

  it('shows canvases and pictures with nearest-neighbour scaling', async (t) => {
    const { page } = await openPage(t, browser);
    await openProgram(page);
    const rendering = await page.$$eval('#velmorat-window canvas, #velmorat-window img',
      (elements) => elements.map((element) => getComputedStyle(element).imageRendering));
    assert.ok(rendering.length >= 2);
    assert.deepEqual(new Set(rendering), new Set(['pixelated']));
  });

  it('reads a canvas back pixel by pixel', async (t) => {
    const { page } = await openPage(t, browser);
    await openProgram(page);
    const pixels = await canvasPixels(page, '#PaintBox2');
    assert.equal(pixels.width, 840);
    assert.equal(pixels.height, 310);
    assert.equal(pixels.data.length, 840 * 310 * 4);
    // The plot's white background inside its 1-pixel black border.
    assert.deepEqual(pixelAt(pixels, 0, 0), [0, 0, 0, 255]);
    assert.deepEqual(pixelAt(pixels, 839, 309), [0, 0, 0, 255]);
    assert.deepEqual(pixelAt(pixels, 420, 300), [255, 255, 255, 255]);
    const opaque = pixels.data.filter((_, index) => index % 4 === 3).every((alpha) => alpha === 255);
    assert.ok(opaque, 'every pixel opaque');
  });

  // The indicators are the desktop's pictures (web/indicators/, tools/make-indicators), laid over
  // their panel's colour: at scale 1 each pixel on the screen is the picture's blended over it, to
  // within the rounding of the engine's blend.
  it('draws radio buttons and check boxes with the desktop\'s indicators', async (t) => {
    const { page } = await openPage(t, browser, { viewport: { width: HOST_WIDTH, height: HOST_HEIGHT } });
    await openProgram(page);
    for (const id of ['Button7', 'Button5', 'Button3']) await page.click(`#${id}`);
    // The orbitals' first rendering may pause for the page (a zoom not prepared yet); the screen
    // shows the view once it has answered.
    await waitForAnswers(page);
    await page.waitForTimeout(200);
    const shown = decodePng(await page.screenshot());
    const indicators = [
      ['RadioButton1', 'radio-checked.png'], ['RadioButton2', 'radio.png'],
      ['CheckBox1', 'check-checked.png'], ['CheckBox2', 'check.png'],
    ];
    for (const [id, file] of indicators) {
      const place = await page.$eval(`#${id} input`, (input) => {
        const rect = input.getBoundingClientRect();
        const background = getComputedStyle(input.closest('.vd-panel')).backgroundColor.match(/\d+/g).map(Number);
        return { left: rect.left, top: rect.top, width: rect.width, height: rect.height, background };
      });
      const picture = decodePng(readFileSync(new URL(`../../web/indicators/${file}`, import.meta.url)));
      assert.deepEqual([place.width, place.height], [picture.width, picture.height], `${id}: the picture's size`);
      for (let y = 0; y < picture.height; ++y) {
        for (let x = 0; x < picture.width; ++x) {
          const from = (y * picture.width + x) * 4;
          const alpha = picture.rgba[from + 3] / 255;
          const at = ((place.top + y) * shown.width + place.left + x) * 4;
          for (let channel = 0; channel < 3; ++channel) {
            const expected = picture.rgba[from + channel] * alpha + place.background[channel] * (1 - alpha);
            const difference = Math.abs(shown.rgba[at + channel] - expected);
            assert.ok(difference <= 2, `${id} (${x}, ${y}): ${shown.rgba[at + channel]} instead of ${expected.toFixed(1)}`);
          }
        }
      }
    }
  });

  it('"Ende" ends the program in the page, and "Velmorat neu starten" starts it again', async (t) => {
    const { page } = await openPage(t, browser);
    await openProgram(page);
    await page.click('#Button7');  // "Zum Programm": the info page covers "Ende" until then
    await page.click('#Button2');
    await waitForState(page, 'ended');
    assert.equal(await page.exists('#velmorat-window'), false, 'the program\'s window is gone');
    assert.match(await page.textContent('#velmorat-ended'), /Velmorat wurde beendet\./);
    const focused = await page.evaluate(() => document.activeElement?.textContent);
    assert.equal(focused, 'Velmorat neu starten', 'the restart button has the keyboard focus');

    await page.keyboard.press('Enter');
    await waitForState(page, 'running');
    assert.equal(await page.isVisible('#velmorat-ended'), false);
    assert.equal(await page.textContent('#Button7'), 'Zum Programm');
  });
});

// The DOM bridge (platform/ui/web/dom_bridge*.js) worked by its probe program
// (tests/web/bridge_probe.cpp) in the run's engine: the elements at their places, exact pixels, pointer,
// touch, wheel and keys handed to the program in its own pixels at any scale, the slider, the
// accessibility tree, the clipboard, the decimal separator and the pictures' fallback.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { describe, it } from 'node:test';
import { decodePng } from './png.mjs';
import { EVENT, openProbe } from './probe.mjs';
import { canvasPixels, pixelAt, pointOf, standIn, useBrowser } from './support.mjs';

const SCALE_1 = { width: 1017, height: 713 };
const SCREENS = [
  { name: '1366×768', viewport: { width: 1366, height: 768 } },
  { name: '1920×1080', viewport: { width: 1920, height: 1080 } },
];

// The probe's pattern in PaintBox2: every byte value in each channel.
function patternPixel(x, y) {
  return [x & 255, y & 255, (x * 3 + y * 5) & 255, 255];
}

function assertPattern(pixels, label) {
  assert.equal(pixels.width, 840, label);
  assert.equal(pixels.height, 310, label);
  for (let y = 0; y < pixels.height; y++) {
    for (let x = 0; x < pixels.width; x++) {
      const expected = patternPixel(x, y);
      const at = (y * pixels.width + x) * 4;
      for (let channel = 0; channel < 4; channel++) {
        if (pixels.data[at + channel] !== expected[channel]) {
          assert.fail(`${label}: pixel (${x}, ${y}) is ${pixelAt(pixels, x, y)}, not ${expected}`);
        }
      }
    }
  }
}

// FNV-1a over each pixel's R, G, B, as the probe computes it over vd_picture_pixels.
function checksum(rgba) {
  let hash = 2166136261;
  for (let i = 0; i < rgba.length; i += 4) {
    for (let channel = 0; channel < 3; channel++) {
      hash = Math.imul(hash ^ rgba[i + channel], 16777619) >>> 0;
    }
  }
  return hash.toString(16).padStart(8, '0');
}

function picture(name) {
  return decodePng(readFileSync(new URL(`../../app/pictures/${name}`, import.meta.url)));
}

// Records on the window, after the bridge's listeners, whether the page's default was prevented.
async function recordPrevented(page) {
  await page.evaluate(() => {
    window.prevented = [];
    for (const type of ['keydown', 'contextmenu', 'wheel']) {
      window.addEventListener(type, (event) => {
        window.prevented.push(`${type} ${event.target.id || event.target.closest('[id]')?.id} ${event.defaultPrevented}`);
      });
    }
  });
}

async function valueNow(page) {
  return Number(await page.getAttribute('#ScrollBar2', 'aria-valuenow'));
}

describe('the bridge\'s elements', () => {
  const browser = useBrowser();

  // Places relative to the host, at scale 1; Label9 lies in the scroll box's content.
  const ELEMENTS = [
    { id: 'Panel3', tag: 'DIV', parent: 'velmorat-window', box: [8, 8, 480, 200] },
    { id: 'Button7', tag: 'BUTTON', parent: 'Panel3', box: [24, 20, 105, 57] },
    { id: 'Label1', tag: 'DIV', parent: 'Panel3', box: [148, 24, 120, 16] },
    { id: 'Label2', tag: 'DIV', parent: 'Panel3', box: [148, 78, 120, 16] },
    { id: 'Edit1', tag: 'INPUT', parent: 'Panel3', box: [148, 48, 121, 21] },
    { id: 'Memo1', tag: 'TEXTAREA', parent: 'Panel3', box: [288, 20, 185, 80] },
    { id: 'ScrollBar2', tag: 'DIV', parent: 'Panel3', box: [24, 108, 249, 12] },
    { id: 'RadioButton1', tag: 'LABEL', parent: 'Panel3', box: [24, 138, 150, 17] },
    { id: 'CheckBox1', tag: 'LABEL', parent: 'Panel3', box: [188, 138, 150, 17] },
    { id: 'SpeedButton1', tag: 'BUTTON', parent: 'Panel3', box: [288, 118, 170, 40] },
    { id: 'Button9', tag: 'BUTTON', parent: 'Panel3', box: [348, 168, 130, 30] },
    { id: 'PaintBox2', tag: 'CANVAS', parent: 'velmorat-window', box: [8, 320, 840, 310] },
    { id: 'Image1', tag: 'CANVAS', parent: 'velmorat-window', box: [500, 8, 150, 30] },
    { id: 'Shape1', tag: 'DIV', parent: 'velmorat-window', box: [660, 8, 60, 40] },
    { id: 'ScrollBox1', tag: 'DIV', parent: 'velmorat-window', box: [730, 8, 270, 300] },
    { id: 'Label9', tag: 'DIV', parent: 'ScrollBox1', box: [738, 908, 200, 16] },
  ];

  it('creates every element with its id at its place and size, in its parent', async (t) => {
    const { page } = await openProbe(t, browser, { viewport: SCALE_1 });
    assert.equal(await page.evaluate(() => window.velmoratScale), 1);
    const found = await page.evaluate((ids) => {
      const host = document.getElementById('velmorat-window').getBoundingClientRect();
      return ids.map((id) => {
        const element = document.getElementById(id);
        const rect = element.getBoundingClientRect();
        return {
          id,
          tag: element.tagName,
          parent: element.parentElement.closest('[id]').id,
          box: [rect.left - host.left, rect.top - host.top, rect.width, rect.height],
          sizing: getComputedStyle(element).boxSizing,
        };
      });
    }, ELEMENTS.map((element) => element.id));
    assert.deepEqual(found, ELEMENTS.map((element) => ({ ...element, sizing: 'border-box' })));
  });

  it('sizes canvases\' backing stores as the elements and the scroll box\'s content as told', async (t) => {
    const { page } = await openProbe(t, browser, { viewport: SCALE_1 });
    const sizes = await page.evaluate(() => ['PaintBox2', 'Image1'].map((id) => {
      const canvas = document.getElementById(id);
      return [canvas.width, canvas.height, getComputedStyle(canvas).imageRendering];
    }));
    assert.deepEqual(sizes, [[840, 310, 'pixelated'], [150, 30, 'pixelated']]);
    assert.equal(await page.$eval('#ScrollBox1', (box) => box.scrollHeight), 956);
  });

  it('shows text as text, never as markup, and the fonts, colours and values the program set', async (t) => {
    const { page } = await openProbe(t, browser);
    assert.equal(await page.textContent('#Label2'), '<img src=x onerror=alert(1)> Ψ(r)');
    assert.equal(await page.exists('#Label2 *'), false, 'the label holds no element');
    assert.equal(await page.textContent('#Button7'), 'Zum Programm');
    assert.equal(await page.inputValue('#Edit1'), '-13,6');
    assert.equal(await page.inputValue('#Memo1'), 'Zeile 1\nZeile 2');
    assert.equal(await page.$eval('#Memo1', (memo) => memo.readOnly), true);
    const styles = await page.evaluate(() => {
      const style = (id) => getComputedStyle(document.getElementById(id));
      const label = style('Label1');
      const shape = style('Shape1');
      return {
        label: [label.fontFamily, label.fontSize, label.fontWeight, label.color],
        shape: [shape.backgroundColor, shape.borderTopColor, shape.borderTopWidth],
        paintBoxCursor: style('PaintBox2').cursor,
        buttonFace: style('Button7').backgroundColor,
      };
    });
    assert.deepEqual(styles, {
      label: ['"MS Sans Serif", sans-serif', '13px', '700', 'rgb(0, 0, 128)'],
      shape: ['rgb(255, 255, 0)', 'rgb(255, 0, 0)', '1px'],
      paintBoxCursor: 'crosshair',
      buttonFace: 'rgb(240, 240, 240)',
    });
  });

  it('gives a disabled button no input and shows no hidden element', async (t) => {
    const probe = await openProbe(t, browser);
    const { page } = probe;
    assert.equal(await page.isDisabled('#Button8'), true);
    assert.equal(await page.isVisible('#Label3'), false);
    const mark = await probe.mark();
    const at = await pointOf(page, 'Button8', 50, 20);
    await page.mouse.click(at.x, at.y);
    await page.click('#Button7');
    await probe.waitFor(/^event Button7 1 /, mark);
    assert.deepEqual(await probe.events('Button8', undefined, mark), []);
  });

  it('ignores calls with an unknown handle, with one console line for that handle', async (t) => {
    const probe = await openProbe(t, browser, { allowedProblems: [/handle 99/] });
    const { page } = probe;
    await page.click('#Button9');
    await page.click('#Button9');
    const mark = await probe.mark();
    await page.click('#Button7');
    await probe.waitFor(/^event Button7 1 /, mark);
    assert.deepEqual(await probe.consoleErrors(), ['Velmorat: vd_set_text: no element has the handle 99']);
  });
});

describe('the bridge\'s pixels', () => {
  const browser = useBrowser();

  it('puts the program\'s pixels into a canvas byte for byte', async (t) => {
    const { page } = await openProbe(t, browser);
    assertPattern(await canvasPixels(page, '#PaintBox2'), 'PaintBox2');
  });

  it('refuses a picture not handed over whole, with a console line, and keeps what the canvas shows', async (t) => {
    const probe = await openProbe(t, browser, { allowedProblems: [/no whole picture/] });
    const { page } = probe;
    await page.focus('#Button9');
    const mark = await probe.mark();
    await page.keyboard.press('p');
    await probe.waitFor(/^event Button9 2 112 /, mark);
    assert.deepEqual(await probe.consoleErrors(), [
      'Velmorat: vd_put_pixels: no whole picture was handed over',
      'Velmorat: vd_put_pixels: no whole picture was handed over',
    ]);
    assertPattern(await canvasPixels(page, '#PaintBox2'), 'PaintBox2');
  });

  it('hands the program a picture\'s exact pixels and shows it unscaled from its corner, clipped', async (t) => {
    const probe = await openProbe(t, browser);
    for (const name of ['image1.png', 'radial_glyph.png']) {
      const file = picture(name);
      assert.equal(await probe.waitFor(new RegExp(`^picture ${name.replace('.', '\\.')} `)),
        `picture ${name} ${file.width} ${file.height} ${checksum(file.rgba)}`);
    }
    const file = picture('image1.png');  // 191 × 23 in a 150 × 30 element
    const shown = await canvasPixels(probe.page, '#Image1');
    for (let y = 0; y < shown.height; y++) {
      for (let x = 0; x < shown.width; x++) {
        const expected = y < file.height
          ? Array.from(file.rgba.subarray((y * file.width + x) * 4, (y * file.width + x) * 4 + 4))
          : [0, 0, 0, 0];
        assert.deepEqual(pixelAt(shown, x, y), expected, `Image1 (${x}, ${y})`);
      }
    }
    const glyph = picture('radial_glyph.png');
    const shownGlyph = await canvasPixels(probe.page, '#SpeedButton1 canvas');
    assert.deepEqual([shownGlyph.width, shownGlyph.height], [glyph.width, glyph.height]);
    assert.ok(Buffer.from(shownGlyph.data).equals(Buffer.from(glyph.rgba)), 'the glyph is the file\'s');
  });

  const damages = [
    { name: 'missing', answer: { status: 404, body: '' }, browserLines: [/HTTP 404: .*image1\.png/] },
    { name: 'damaged', answer: { status: 200, contentType: 'image/png', body: 'kein Bild' },
      browserLines: [] },
  ];
  for (const { name, answer, browserLines } of damages) {
    it(`starts with a white stand-in and one console line for a picture that is ${name}`, async (t) => {
      const complaint = /Velmorat: Bild image1\.png fehlt oder ist beschädigt/;
      const probe = await openProbe(t, browser, { allowedProblems: [complaint, ...browserLines] });
      // The first page loaded the picture; this one gets it missing or damaged.
      probe.site.answer(/\/data\/pictures\/image1\.png$/, answer);
      const mark = await probe.mark();
      await probe.page.reload();
      await probe.waitFor(/^ready$/, mark);
      assert.ok((await probe.since(mark)).includes('picture image1.png missing'));
      const ours = await probe.consoleErrors();
      assert.equal(ours.length, 1, `one console line: ${JSON.stringify(ours)}`);
      assert.match(ours[0], complaint);
      const shown = await canvasPixels(probe.page, '#Image1');
      assert.ok(shown.data.every((byte) => byte === 255), 'Image1 is white');
    });
  }
});

describe('the bridge\'s pointer events', () => {
  const browser = useBrowser();

  for (const screen of SCREENS) {
    it(`gives clicks, drags, the context menu and the wheel in the element's pixels on ${screen.name}`, async (t) => {
      const probe = await openProbe(t, browser, { viewport: screen.viewport });
      const { page } = probe;
      await recordPrevented(page);
      assert.notEqual(await page.evaluate(() => window.velmoratScale), 1);

      let mark = await probe.mark();
      let at = await pointOf(page, 'PaintBox2', 100, 50);
      await page.mouse.click(at.x, at.y);
      await probe.waitFor(/^event PaintBox2 1 /, mark);
      assert.deepEqual((await probe.events('PaintBox2', undefined, mark)).filter((e) => e.type !== EVENT.MOUSE_MOVE),
        [
          { name: 'PaintBox2', type: EVENT.MOUSE_DOWN, a: 100, b: 50, c: 0 },
          { name: 'PaintBox2', type: EVENT.MOUSE_UP, a: 100, b: 50, c: 0 },
          { name: 'PaintBox2', type: EVENT.CLICK, a: 100, b: 50, c: 0 },
        ]);

      // A drag that leaves the canvas: it keeps the pointer, as the desktop's surfaces do, and
      // letting go outside is no click.
      mark = await probe.mark();
      at = await pointOf(page, 'PaintBox2', 10, 20);
      await page.mouse.move(at.x, at.y);
      await page.mouse.down();
      at = await pointOf(page, 'PaintBox2', 300, 200);
      await page.mouse.move(at.x, at.y);
      at = await pointOf(page, 'PaintBox2', 900, 200);
      await page.mouse.move(at.x, at.y);
      await page.mouse.up();
      await probe.waitFor(/^event PaintBox2 5 /, mark);
      const drag = await probe.events('PaintBox2', undefined, mark);
      assert.deepEqual(drag[0], { name: 'PaintBox2', type: EVENT.MOUSE_DOWN, a: 10, b: 20, c: 0 });
      assert.ok(drag.some((e) => e.type === EVENT.MOUSE_MOVE && e.a === 300 && e.b === 200 && e.c === 1),
        JSON.stringify(drag));
      assert.deepEqual(drag.at(-1), { name: 'PaintBox2', type: EVENT.MOUSE_UP, a: 900, b: 200, c: 0 });
      const marker = await probe.mark();
      await page.click('#Button7');
      await probe.waitFor(/^event Button7 1 /, marker);
      assert.deepEqual(await probe.events('PaintBox2', EVENT.CLICK, mark), []);

      mark = await probe.mark();
      at = await pointOf(page, 'PaintBox2', 400, 100);
      await page.mouse.click(at.x, at.y, { button: 'right' });
      await probe.waitFor(/^event PaintBox2 9 /, mark);
      assert.deepEqual(await probe.events('PaintBox2', EVENT.CONTEXT_MENU, mark),
        [{ name: 'PaintBox2', type: EVENT.CONTEXT_MENU, a: 400, b: 100, c: 0 }]);
      assert.deepEqual((await probe.events('PaintBox2', EVENT.MOUSE_DOWN, mark)).map((e) => e.c), [2]);

      // The wheel over the slider: one notch away from the user, then one towards.
      at = await pointOf(page, 'ScrollBar2', 60, 6);
      await page.mouse.move(at.x, at.y);
      for (const [deltaY, notches, position] of [[-100, 1, 9], [100, -1, 10]]) {
        mark = await probe.mark();
        await page.mouse.wheel(0, deltaY);
        await probe.waitFor(/^event ScrollBar2 6 /, mark);
        assert.deepEqual((await probe.events('ScrollBar2', EVENT.WHEEL, mark)).map((e) => e.a), [notches]);
        assert.equal(await valueNow(page), position);
      }
      assert.deepEqual(await page.evaluate(() => window.prevented),
        ['contextmenu PaintBox2 true', 'wheel ScrollBar2 true', 'wheel ScrollBar2 true']);
    });
  }

  it('takes a click on a radio button\'s or check box\'s caption or box once, and only the program sets the state', async (t) => {
    const probe = await openProbe(t, browser);
    const { page } = probe;
    const checked = (id) => page.$eval(`#${id} input`, (input) => input.checked);
    const clicks = [
      { target: '#CheckBox1 .vd-caption', id: 'CheckBox1', after: true },
      { target: '#CheckBox1 input', id: 'CheckBox1', after: false },
      { target: '#RadioButton1 .vd-caption', id: 'RadioButton1', after: true },
      { target: '#RadioButton1 input', id: 'RadioButton1', after: true },
    ];
    for (const { target, id, after } of clicks) {
      const mark = await probe.mark();
      await page.click(target);
      await probe.waitFor(new RegExp(`^event ${id} 1 `), mark);
      const marker = await probe.mark();
      await page.click('#Button7');
      await probe.waitFor(/^event Button7 1 /, marker);
      assert.equal((await probe.events(id, EVENT.CLICK, mark)).length, 1, `${target}: one click`);
      assert.equal(await checked(id), after, `${target}: the program's state`);
    }
  });
});

describe('the bridge\'s touch events', () => {
  const browser = useBrowser();

  it(`takes a tap as a click${standIn('touch')}`, async (t) => {
    const probe = await openProbe(t, browser, { touch: true });
    const { page } = probe;
    for (const [id, x, y] of [['Button7', 50, 28], ['CheckBox1', 60, 8]]) {
      const mark = await probe.mark();
      const at = await pointOf(page, id, x, y);
      await page.touch.tap(at.x, at.y);
      await probe.waitFor(new RegExp(`^event ${id} 1 `), mark);
      assert.deepEqual(await probe.events(id, EVENT.CLICK, mark), [{ name: id, type: EVENT.CLICK, a: x, b: y, c: 0 }]);
    }
    assert.equal(await page.$eval('#CheckBox1 input', (input) => input.checked), true);
  });
});

describe('the bridge\'s targets for a finger', () => {
  const browser = useBrowser();

  // Taps beside small controls, in pixels of the element named (outside it where negative or past
  // its size), and the control whose click the program gets, with the box of it (left, top, right,
  // bottom) where the click lands: the point nearest to the finger, or where the engine's own
  // adjustment of touches puts it (Chromium's). At a phone's scale (0.55) a grown target is 24 CSS
  // pixels, 44 of the window's; on an iPad (1.15) 21. The slider's left arrow and RadioButton1
  // lie 18 pixels apart, so their grown targets overlap: a tap there goes to the nearer one.
  const RADIO_ROW = [0, 0, 150, 17];
  const SCREENS_FOR_FINGERS = [
    {
      name: 'a phone in landscape, 844×390', viewport: { width: 844, height: 390 },
      taps: [
        { at: ['RadioButton1', 8, 29], clicks: ['RadioButton1', RADIO_ROW] },
        { at: ['CheckBox1', 40, -5], clicks: ['CheckBox1', RADIO_ROW] },
        { at: ['RadioButton1', 8, -8], clicks: ['RadioButton1', RADIO_ROW] },
        { at: ['ScrollBar2', 8, 19], clicks: ['ScrollBar2', [0, 0, 16, 12]] },  // the left arrow
        { at: ['ScrollBar2', 241, 18], clicks: ['ScrollBar2', [233, 0, 249, 12]] },  // the right arrow
        { at: ['ScrollBar2', 60, -8], clicks: ['ScrollBar2', [16, 0, 120, 12]] },  // the trough
      ],
    },
    {
      name: 'an iPad in landscape, 1180×820', viewport: { width: 1180, height: 820 },
      taps: [
        { at: ['RadioButton1', 8, 18], clicks: ['RadioButton1', RADIO_ROW] },
        { at: ['ScrollBar2', 8, -3], clicks: ['ScrollBar2', [0, 0, 16, 12]] },  // the left arrow
      ],
    },
  ];
  for (const { name, viewport, taps } of SCREENS_FOR_FINGERS) {
    it(`sends a tap beside a small control to the nearest one on ${name}, and a mouse click there nowhere${standIn('touch')}`, async (t) => {
      const probe = await openProbe(t, browser, { viewport, touch: true });
      const { page } = probe;
      for (const { at: [id, x, y], clicks: [target, [left, top, right, bottom]] } of taps) {
        const point = await pointOf(page, id, x, y);
        let mark = await probe.mark();
        await page.touch.tap(point.x, point.y);
        await probe.waitFor(/^event \S+ 1 /, mark);
        const clicks = await probe.events(undefined, EVENT.CLICK, mark);
        assert.deepEqual(clicks.map((e) => e.name), [target], `a tap at ${id} (${x}, ${y})`);
        const [{ a, b }] = clicks;
        assert.ok(a >= left && a < right && b >= top && b < bottom, `a tap at ${id} (${x}, ${y}) clicked at (${a}, ${b})`);
        mark = await probe.mark();
        await page.mouse.click(point.x, point.y);
        const marker = await probe.mark();
        await page.click('#Button7');
        await probe.waitFor(/^event Button7 1 /, marker);
        // The panel the controls lie in hears the mouse's click, as on the desktop.
        const reached = (await probe.events(undefined, EVENT.CLICK, mark)).map((e) => e.name);
        assert.deepEqual(reached.filter((name) => name !== 'Panel3'), ['Button7'],
          `a mouse click at ${id} (${x}, ${y}) reaches no control`);
      }
    });
  }

  it(`lets a finger drag the slider's thumb from beside it${standIn('touch')}`, async (t) => {
    const probe = await openProbe(t, browser, { viewport: { width: 844, height: 390 }, touch: true });
    const { page } = probe;
    // 8 pixels right of the thumb (120 … 129), in the trough; 52 pixels on, as the mouse's drag.
    const start = await pointOf(page, 'ScrollBar2', 138, 6);
    const end = await pointOf(page, 'ScrollBar2', 138 + 52, 6);
    const mark = await probe.mark();
    await page.touch.down(start.x, start.y);
    for (let step = 1; step <= 8; step++) await page.touch.move(start.x + (end.x - start.x) * step / 8, start.y);
    await page.touch.up();
    await page.waitForFunction(() => document.getElementById('ScrollBar2').getAttribute('aria-valuenow') === '15');
    assert.deepEqual(await probe.events('ScrollBar2', EVENT.CLICK, mark), [], 'no page step');
  });

  it(`opens a drawing surface's menu by a long press, and does nothing more on a button or the slider${standIn('touch')}`, async (t) => {
    const probe = await openProbe(t, browser, { touch: true });
    const { page } = probe;
    const longPress = async (id, x, y) => {
      const at = await pointOf(page, id, x, y);
      await page.touch.down(at.x, at.y);
      await page.waitForTimeout(800);
      await page.touch.up();
      await page.waitForTimeout(100);
    };
    let mark = await probe.mark();
    await longPress('PaintBox2', 200, 100);
    await probe.waitFor(/^event PaintBox2 9 /, mark);
    assert.deepEqual(await probe.events('PaintBox2', EVENT.CONTEXT_MENU, mark),
      [{ name: 'PaintBox2', type: EVENT.CONTEXT_MENU, a: 200, b: 100, c: 0 }], 'one context menu at the finger');
    assert.deepEqual(await probe.events('PaintBox2', EVENT.CLICK, mark), [], 'lifting the finger is no click');
    for (const [id, x, y] of [['Button7', 50, 28], ['ScrollBar2', 124, 6]]) {
      mark = await probe.mark();
      await longPress(id, x, y);
      assert.deepEqual(await probe.events(id, EVENT.CONTEXT_MENU, mark).then((events) => events.length), 0, id);
    }
    assert.equal(await valueNow(page), 10, 'the slider stayed');
  });
});

describe('the bridge\'s slider', () => {
  const browser = useBrowser();

  // 249 × 12, 0 … 20 at 10: arrows 16 wide, trough 217, thumb max(8, floor(217 / 21)) = 10,
  // at 16 + round(10 · 207 / 20) = 120.
  it('lays out arrows, trough and thumb by the desktop\'s geometry and follows the program\'s position', async (t) => {
    const probe = await openProbe(t, browser);
    const { page } = probe;
    const parts = () => page.$$eval('#ScrollBar2 > div', (divs) =>
      divs.map((div) => [div.className, div.offsetLeft, div.offsetWidth, div.offsetHeight]));
    assert.deepEqual(await parts(), [
      ['vd-arrow vd-arrow-left', 0, 16, 12], ['vd-trough', 16, 217, 12], ['vd-thumb', 120, 10, 12],
      ['vd-arrow vd-arrow-right', 233, 16, 12],
    ]);
    const aria = await page.$eval('#ScrollBar2', (bar) =>
      ['role', 'aria-valuemin', 'aria-valuemax', 'aria-valuenow'].map((name) => bar.getAttribute(name)));
    assert.deepEqual(aria, ['slider', '0', '20', '10']);

    // Arrow and trough clicks go to the program with their point; it moves by the arrows only.
    const clicks = [[8, 6, 9], [240, 6, 10], [60, 6, 10]];
    for (const [x, y, position] of clicks) {
      const mark = await probe.mark();
      const at = await pointOf(page, 'ScrollBar2', x, y);
      await page.mouse.click(at.x, at.y);
      await probe.waitFor(/^event ScrollBar2 1 /, mark);
      assert.deepEqual((await probe.events('ScrollBar2', EVENT.CLICK, mark)).map((e) => [e.a, e.b]), [[x, y]]);
      assert.equal(await valueNow(page), position);
    }
    // Position 9: 16 + round(9 · 207 / 20) = 109.
    const arrow = await pointOf(page, 'ScrollBar2', 8, 6);
    await page.mouse.click(arrow.x, arrow.y);
    await page.waitForFunction(() => document.getElementById('ScrollBar2').getAttribute('aria-valuenow') === '9');
    assert.equal(await page.$eval('#ScrollBar2 .vd-thumb', (thumb) => thumb.offsetLeft), 109);
  });

  // The thumb pressed 5 pixels into it (x 125) and moved 52 pixels: its left edge at 172,
  // 156 of the 207 pixels it can travel, position round(156 · 20 / 207) = 15.
  const drags = [
    ...SCREENS.map((screen) => ({ name: `the mouse on ${screen.name}`, viewport: screen.viewport, touch: false })),
    { name: `touch on 1366×768${standIn('touch')}`, viewport: SCREENS[0].viewport, touch: true },
  ];
  for (const { name, viewport, touch } of drags) {
    it(`sends the position under the dragged thumb, and no click, with ${name}`, async (t) => {
      const probe = await openProbe(t, browser, { viewport, touch });
      const { page } = probe;
      const start = await pointOf(page, 'ScrollBar2', 125, 6);
      const end = await pointOf(page, 'ScrollBar2', 125 + 52, 6);
      const steps = 8;
      const mark = await probe.mark();
      if (touch) {
        await page.touch.down(start.x, start.y);
        for (let step = 1; step <= steps; step++) {
          await page.touch.move(start.x + (end.x - start.x) * step / steps, start.y);
        }
        await page.touch.up();
      } else {
        await page.mouse.move(start.x, start.y);
        await page.mouse.down();
        await page.mouse.move(end.x, end.y, { steps });
        await page.mouse.up();
      }
      await page.waitForFunction(() => document.getElementById('ScrollBar2').getAttribute('aria-valuenow') === '15');
      const marker = await probe.mark();
      await page.click('#Button7');
      await probe.waitFor(/^event Button7 1 /, marker);
      const dragged = (await probe.events('ScrollBar2', EVENT.THUMB_DRAG, mark)).map((e) => e.a);
      assert.equal(dragged.at(-1), 15, JSON.stringify(dragged));
      assert.ok(dragged.every((position, i) => i === 0 || position > dragged[i - 1]), JSON.stringify(dragged));
      assert.deepEqual(await probe.events('ScrollBar2', EVENT.CLICK, mark), [], 'letting go of the thumb is no click');
      assert.equal(await page.$eval('#ScrollBar2 .vd-thumb', (thumb) => thumb.offsetLeft), 16 + 155);
    });
  }
});

describe('the bridge\'s keys', () => {
  const browser = useBrowser();

  it('lets the program keep or pass Tab, skips elements that are no tab stop, and reports the focus', async (t) => {
    const probe = await openProbe(t, browser);
    const { page } = probe;
    await recordPrevented(page);
    const focused = () => page.evaluate(() => document.activeElement.closest('[id]').id);

    await page.focus('#Button7');
    await page.keyboard.press('Tab');
    assert.equal(await focused(), 'Button7', 'the program kept Tab on Button7');

    const mark = await probe.mark();
    await page.focus('#Edit1');
    await page.keyboard.press('Tab');
    await probe.waitFor(/^focused ScrollBar2$/, mark);
    assert.equal(await focused(), 'ScrollBar2', 'Memo1 is no tab stop');
    assert.deepEqual((await probe.events(undefined, EVENT.KEY_DOWN)).map((e) => [e.name, e.a, e.b, e.c]),
      [['Button7', 9, 0, 0], ['Edit1', 9, 0, 0]]);
    assert.deepEqual(await page.evaluate(() => window.prevented),
      ['keydown Button7 true', 'keydown Edit1 false']);
  });

  it('moves the slider by the program\'s answer to arrows, Home and End', async (t) => {
    const probe = await openProbe(t, browser);
    const { page } = probe;
    await page.focus('#ScrollBar2');
    const keys = [['ArrowRight', 11], ['ArrowRight', 12], ['ArrowLeft', 11], ['Home', 0], ['End', 20], ['PageUp', 19]];
    for (const [key, position] of keys) {
      await page.keyboard.press(key);
      assert.equal(await valueNow(page), position, key);
    }
  });

  const KEYS = [
    { press: 'ArrowLeft', a: 37, b: 0, c: 0 },
    { press: '%', a: 37, b: 0, c: 1 },
    { press: 'Shift+Tab', a: 9, b: 1, c: 0 },
    { press: 'Control+a', a: 97, b: 2, c: 1 },
    { press: 'Alt+x', a: 120, b: 4, c: 1 },
    { press: 'Enter', a: 13, b: 0, c: 0 },
    { press: 'Escape', a: 27, b: 0, c: 0 },
    { press: 'F10', a: 121, b: 0, c: 0 },
    { press: 'Shift+KeyZ', a: 90, b: 1, c: 1 },
    { press: 'Space', a: 32, b: 0, c: 0 },
  ];
  it('names keys by the program\'s numbers or their character, with the modifiers', async (t) => {
    const probe = await openProbe(t, browser);
    const { page } = probe;
    for (const { press, a, b, c } of KEYS) {
      await page.focus('#Edit1');
      const mark = await probe.mark();
      await page.keyboard.press(press);
      await probe.waitFor(/^event Edit1 2 /, mark);
      assert.deepEqual((await probe.events('Edit1', EVENT.KEY_DOWN, mark))[0], { name: 'Edit1', type: EVENT.KEY_DOWN, a, b, c }, press);
    }
  });

  it('makes Space on a focused check box a key and a click, and the program checks it', async (t) => {
    const probe = await openProbe(t, browser);
    const { page } = probe;
    await page.focus('#CheckBox1 input');
    const mark = await probe.mark();
    await page.keyboard.press('Space');
    await probe.waitFor(/^event CheckBox1 1 /, mark);
    assert.deepEqual((await probe.events('CheckBox1', undefined, mark)).map((e) => e.type)
      .filter((type) => type === EVENT.KEY_DOWN || type === EVENT.CLICK), [EVENT.KEY_DOWN, EVENT.CLICK]);
    assert.deepEqual((await probe.events('CheckBox1', EVENT.KEY_DOWN, mark))[0], { name: 'CheckBox1', type: EVENT.KEY_DOWN, a: 32, b: 0, c: 0 });
    // The box shows the program's state once the browser's own toggle of the click is undone,
    // a moment after the click.
    await page.waitForFunction(() => document.querySelector('#CheckBox1 input').checked === true);
  });

  it('reports typing in an edit, whose text the program reads back', async (t) => {
    const probe = await openProbe(t, browser);
    const { page } = probe;
    await page.focus('#Edit1');
    await page.keyboard.press('Control+a');
    const mark = await probe.mark();
    await page.keyboard.type('-0,85 Ψ');
    await probe.waitFor(/^text Edit1 -0,85 Ψ$/, mark);
    assert.equal((await probe.events('Edit1', EVENT.TEXT_CHANGED, mark)).length, 7);
  });
});

describe('the bridge\'s accessibility', () => {
  const browser = useBrowser();

  it('gives roles, names and descriptions to the accessibility tree', async (t) => {
    const { page } = await openProbe(t, browser);
    const byRole = [
      ['button', 'Zum Programm', 'Button7'],
      ['slider', 'Energie', 'ScrollBar2'],
      ['img', 'Wellenfunktion', 'PaintBox2'],
      ['button', 'Bild kopieren', 'SpeedButton1'],
      ['radio', 'l = 0', 'RadioButton1'],
      ['checkbox', 'Gitter', 'CheckBox1'],
    ];
    for (const [role, name, id] of byRole) {
      assert.deepEqual(await page.idsByRole(role, name), [id], `${role} "${name}"`);
    }
    if (!page.can.cdp) {
      // Descriptions and values are read from Chromium's accessibility tree only: no driver of
      // the other engines hands them out.
      return;
    }
    const { nodes } = await page.cdp('Accessibility.getFullAXTree');
    const described = (name) => nodes.find((node) => node.name?.value === name && node.role?.value !== 'StaticText')
      ?.description?.value;
    assert.equal(described('Zum Programm'), 'Wechselt von der Einführung zum Programm');
    assert.equal(described('Energie'), 'Stellt die Energie in Schritten ein');
    assert.equal(described('Wellenfunktion'), 'Der Verlauf von Ψ(r) über dem Radius');
    const slider = nodes.find((node) => node.role?.value === 'slider');
    assert.equal(slider.properties.find((property) => property.name === 'valuemax').value.value, 20);
  });


  it('moves the focus where the program says and tells it which element has it', async (t) => {
    const probe = await openProbe(t, browser);
    const { page } = probe;
    for (const target of ['#RadioButton1 .vd-caption', '#Button7']) {
      const id = target.slice(1).split(' ')[0];
      const mark = await probe.mark();
      await page.click(target);
      assert.equal(await probe.waitFor(/^focused /, mark), `focused ${id}`);
    }
  });
});

describe('the bridge\'s clipboard and services', () => {
  const browser = useBrowser();

  it('writes a PNG of the exact pixels to the clipboard when the browser allows it', async (t) => {
    const probe = await openProbe(t, browser, { clipboard: 'allowed' });
    const { page } = probe;
    await page.clearClipboard();
    await page.click('#SpeedButton1');
    assert.equal(await probe.waitFor(/^clipboard /), 'clipboard 1');
    const png = decodePng(await page.clipboardPng());
    assertPattern({ width: png.width, height: png.height, data: png.rgba }, 'the clipboard\'s PNG');
    assert.equal(await page.exists('.velmorat-notice:not([hidden])'), false, 'no notice');
  });

  it(`tells the program when the clipboard is refused, which shows a German notice for a few seconds${standIn('clipboardRefused')}`, async (t) => {
    const probe = await openProbe(t, browser, { clipboard: 'refused' });
    const { page } = probe;
    await page.click('#SpeedButton1');
    assert.equal(await probe.waitFor(/^clipboard /), 'clipboard 0');
    await page.waitForSelector('.velmorat-notice[role="status"]');
    assert.equal(await page.textContent('.velmorat-notice'), 'Das Bild konnte nicht in die Zwischenablage kopiert werden.');
    await page.waitForSelector('.velmorat-notice', { state: 'hidden' });
  });

  for (const [locale, separator] of [['de-DE', ','], ['de-CH', '.'], ['en-US', '.'], ['fr-FR', ',']]) {
    it(`takes the decimal separator '${separator}' from the browser's language ${locale}`, async (t) => {
      const probe = await openProbe(t, browser, { locale });
      assert.equal(await probe.waitFor(/^decimal /), `decimal ${separator}`);
    });
  }
});

// The pictures' menus in the browser, with the real program: opened by a right click and by the
// menu keys, worked with mouse and keyboard, "Bild kopieren" as the "clipboard" button, "Bild
// speichern …" and "Werte speichern …" as downloads of exactly the picture shown and the bytes the
// desktop writes; failed downloads said in German. The probe (tests/web/bridge_probe.cpp) shows
// what the program never offers: disabled entries, and a menu pushed back from the window's edge.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { decodePng } from './png.mjs';
import { EVENT, openProbe } from './probe.mjs';
import { desktopFile, firstDifference, focusedControl } from './program.mjs';
import { canvasPixels, openPage, openProgram, pointOf, standIn, useBrowser } from './support.mjs';

// In the browser the site's address is known: every menu passes the state on as a link too.
const PLOT_ENTRIES = ['Bild kopieren', 'Bild speichern …', 'Werte speichern …', 'Link kopieren', 'QR-Code zeigen'];
const ORBITAL_ENTRIES = ['Bild kopieren', 'Bild speichern …', 'Link kopieren', 'QR-Code zeigen'];

// The views that show each picture, from the program's start, and the panel control that takes
// the keyboard focus without changing anything.
const PICTURES = [
  { surface: 'PaintBox2', show: ['Button7'], entries: PLOT_ENTRIES, focus: 'Button13', name: 'Wellenfunktion' },
  {
    surface: 'PaintBox3', show: ['Button7', 'Button5'], entries: PLOT_ENTRIES, focus: 'Button15',
    name: 'Aufenthaltswahrscheinlichkeit',
  },
  {
    surface: 'PaintBox3', show: ['Button7', 'Button12'], entries: PLOT_ENTRIES, focus: 'Button15',
    name: 'Wahrscheinlichkeitsdichte',
  },
  { surface: 'PaintBox1', show: ['Button7', 'Button5', 'Button3'], entries: ORBITAL_ENTRIES, focus: 'Button17', name: 'Orbital' },
];

// Presses the keys. WebDriver's key table has no menu key: where the driver cannot press it
// (Firefox, WebKitGTK) a script gives the focused control the key event a browser makes of it.
async function pressMenuKey(page, keys) {
  if (keys !== 'ContextMenu' || page.can.menuKey) {
    await page.keyboard.press(keys);
    return;
  }
  await page.evaluate(() => {
    const init = { key: 'ContextMenu', code: 'ContextMenu', keyCode: 93, bubbles: true, cancelable: true };
    document.activeElement.dispatchEvent(new KeyboardEvent('keydown', init));
    document.activeElement.dispatchEvent(new KeyboardEvent('keyup', init));
  });
}

async function showPicture(page, picture) {
  for (const id of picture.show) await page.click(`#${id}`);
}

// The menu showing: its entries ({ name, disabled }), the entry with the keyboard focus and its
// place on the page; null when none shows.
function shownMenu(page) {
  return page.evaluate(() => {
    const menus = document.querySelectorAll('[role="menu"]');
    if (menus.length === 0) return null;
    if (menus.length > 1) throw new Error(`${menus.length} menus show at once`);
    const rect = menus[0].getBoundingClientRect();
    return {
      entries: Array.from(menus[0].querySelectorAll('[role="menuitem"]'), (item) => ({
        name: item.textContent, disabled: item.getAttribute('aria-disabled') === 'true',
      })),
      focused: menus[0].contains(document.activeElement) ? document.activeElement.textContent : null,
      left: rect.left, top: rect.top, right: rect.right, bottom: rect.bottom,
    };
  });
}

// Opens the surface's menu with a right click at its pixel (x, y); the page point clicked.
async function rightClick(page, surface, x = 200, y = 100) {
  const at = await pointOf(page, surface, x, y);
  await page.mouse.click(at.x, at.y, { button: 'right' });
  return at;
}

function chooseEntry(page, caption) {
  return page.click('[role="menuitem"]', { hasText: caption });
}

describe('the pictures\' menus', () => {
  const browser = useBrowser();

  test('a right click opens the picture\'s menu at the pointer with the program\'s entries; Esc closes it', async (t) => {
    const { page } = await openPage(t, browser);
    for (const picture of PICTURES) {
      await openProgram(page);
      await showPicture(page, picture);
      const at = await rightClick(page, picture.surface);
      const menu = await shownMenu(page);
      assert.ok(menu, `${picture.name}: a menu shows`);
      // Every entry the program offers where the student can reach the picture is enabled: the
      // values exist once a plot is shown.
      assert.deepEqual(menu.entries, picture.entries.map((name) => ({ name, disabled: false })), picture.name);
      assert.equal(menu.focused, 'Bild kopieren', `${picture.name}: the first entry has the focus`);
      assert.ok(Math.abs(menu.left - (at.x - at.scale / 2)) < 1 && Math.abs(menu.top - (at.y - at.scale / 2)) < 1,
        `${picture.name}: the menu's corner ${menu.left}, ${menu.top} lies at the pointer ${at.x}, ${at.y}`);
      await page.keyboard.press('Escape');
      assert.equal(await shownMenu(page), null, `${picture.name}: Esc closes the menu`);
    }
  });

  test(`the menu key and Shift+F10 open the menu of the panel whose control has the focus, which it gets back${standIn('menuKey')}`, async (t) => {
    const { page } = await openPage(t, browser);
    for (const picture of PICTURES) {
      await openProgram(page);
      await showPicture(page, picture);
      const corner = await pointOf(page, picture.surface, 10, 10);
      for (const key of ['Shift+F10', 'ContextMenu']) {
        await page.focus(`#${picture.focus}`);
        await pressMenuKey(page, key);
        const menu = await shownMenu(page);
        assert.ok(menu, `${picture.name}, ${key}: a menu shows`);
        assert.deepEqual(menu.entries.map((entry) => entry.name), picture.entries);
        assert.equal(menu.focused, 'Bild kopieren');
        assert.ok(Math.abs(menu.left - (corner.x - corner.scale / 2)) < 1 &&
                  Math.abs(menu.top - (corner.y - corner.scale / 2)) < 1,
          `${picture.name}, ${key}: the menu lies at the picture's top-left, 10 pixels in`);
        await page.keyboard.press('Escape');
        assert.equal(await shownMenu(page), null);
        assert.equal(await focusedControl(page), picture.focus, `${picture.name}, ${key}: the focus is back`);
      }
    }
  });

  test('closes on a click elsewhere and stays inside the browser\'s window at its bottom edge', async (t) => {
    const { page } = await openPage(t, browser);
    await openProgram(page);
    await showPicture(page, PICTURES[3]);
    await rightClick(page, 'PaintBox1', 320, 320);
    assert.ok(await shownMenu(page));
    const elsewhere = await pointOf(page, 'PaintBox1', 100, 500);
    await page.mouse.click(elsewhere.x, elsewhere.y);
    assert.equal(await shownMenu(page), null, 'a click elsewhere closes the menu');

    // The window fills the browser's height at 1366×768: a menu opened near the picture's bottom
    // is moved up to end at the window's edge.
    const at = await rightClick(page, 'PaintBox1', 320, 638);
    const menu = await shownMenu(page);
    const viewport = page.viewportSize();
    assert.ok(Math.abs(menu.bottom - viewport.height) < 1, `the menu ends at ${menu.bottom}`);
    assert.ok(menu.top < at.y, 'the menu moved up');
    assert.ok(Math.abs(menu.left - (at.x - at.scale / 2)) < 1, 'and stays at the pointer across');
  });

  test('"Bild kopieren" puts the same PNG on the clipboard as the panel\'s "clipboard" button', async (t) => {
    const { page } = await openPage(t, browser);
    for (const picture of [PICTURES[0], PICTURES[1], PICTURES[3]]) {
      await openProgram(page);
      await showPicture(page, picture);
      const button = { PaintBox2: 'Button14', PaintBox3: 'Button16', PaintBox1: 'Button17' }[picture.surface];
      await page.clearClipboard();
      await page.click(`#${button}`);
      const fromButton = await page.clipboardPng();
      assert.notEqual(fromButton.length, 0, `${picture.name}: the button put a PNG on the clipboard`);
      await page.clearClipboard();
      await rightClick(page, picture.surface);
      await chooseEntry(page, 'Bild kopieren');
      assert.equal(await shownMenu(page), null, 'the menu closed');
      const fromMenu = await page.clipboardPng();
      assert.notEqual(fromMenu.length, 0, `${picture.name}: the menu put a PNG on the clipboard`);
      assert.deepEqual(fromMenu, fromButton, `${picture.name}: the same PNG`);
      decodePng(fromMenu);  // a PNG that reads
    }
  });

  test('"Bild speichern …" downloads the picture shown as a PNG under the program\'s name', async (t) => {
    const { page } = await openPage(t, browser);
    for (const picture of PICTURES) {
      await openProgram(page);
      await showPicture(page, picture);
      await rightClick(page, picture.surface);
      // By the keyboard: Down to the second entry, Enter.
      const file = await page.download(async () => {
        await page.keyboard.press('ArrowDown');
        await page.keyboard.press('Enter');
      });
      assert.equal(file.name, `${picture.name}.png`);
      const { width, height, rgba } = decodePng(file.bytes);
      const shown = await canvasPixels(page, `#${picture.surface}`);
      assert.equal(firstDifference({ width, height, data: rgba }, shown), null,
        `${picture.name}: the PNG differs from the canvas`);
    }
  });

  test('"Werte speichern …" downloads the bytes the desktop writes for the same state', async (t) => {
    const { page } = await openPage(t, browser);
    await openProgram(page);
    // The session of desktop_pictures: one step of the first slider, l = 2, the radial distribution.
    await page.click('#Button7');
    await page.focus('#ScrollBar2');
    await page.keyboard.press('ArrowRight');
    await page.click('#RadioButton9');
    const steps = [
      { surface: 'PaintBox2', name: 'Wellenfunktion.csv', desktop: 'wave-l2.csv' },
      { surface: 'PaintBox3', show: 'Button5', name: 'Aufenthaltswahrscheinlichkeit.csv', desktop: 'radial.csv' },
    ];
    for (const step of steps) {
      if (step.show) await page.click(`#${step.show}`);
      await rightClick(page, step.surface);
      const file = await page.download(() => chooseEntry(page, 'Werte speichern …'));
      assert.equal(file.name, step.name);
      const expected = await desktopFile(step.desktop);
      assert.ok(file.bytes.equals(expected),
        `${step.name} differs from the desktop's ${step.desktop}:\n${file.bytes.toString('utf8', 0, 300)}`);
    }
  });

  test('a download the browser does not take is reported in German, never as saved', async (t) => {
    const failures = [
      {
        name: 'no object URL', entry: 'Werte speichern …',
        breakBrowser: () => { URL.createObjectURL = () => { throw new Error('keine Downloads'); }; },
        message: 'Die Werte konnten nicht gespeichert werden: Wellenfunktion.csv\n' +
                 'Der Browser hat die Datei nicht zum Herunterladen angenommen.',
      },
      {
        name: 'no object URL for the picture', entry: 'Bild speichern …',
        breakBrowser: () => { URL.createObjectURL = () => { throw new Error('keine Downloads'); }; },
        message: 'Das Bild konnte nicht gespeichert werden: Wellenfunktion.png\n' +
                 'Der Browser hat die Datei nicht zum Herunterladen angenommen.',
      },
      {
        name: 'no PNG encoder', entry: 'Bild speichern …',
        breakBrowser: () => { HTMLCanvasElement.prototype.toDataURL = () => 'data:,'; },
        message: 'Das Bild konnte nicht gespeichert werden: Wellenfunktion.png\n' +
                 'Das Bild ließ sich nicht als PNG kodieren.',
      },
    ];
    for (const failure of failures) {
      await t.test(failure.name, async (t) => {
        const { page } = await openPage(t, browser, { scripts: [failure.breakBrowser] });
        await openProgram(page);
        await page.click('#Button7');
        await rightClick(page, 'PaintBox2');
        await chooseEntry(page, failure.entry);
        await page.waitForSelector('.velmorat-notice');
        assert.equal(await page.textContent('.velmorat-notice'), failure.message);
        assert.deepEqual(await page.downloadedNames(), []);
      });
    }
  });
});

describe('a menu of the DOM bridge', () => {
  const browser = useBrowser();

  test('greys its disabled entries, skips them with the keys, never chooses them and stays in the window', async (t) => {
    const probe = await openProbe(t, browser, { viewport: { width: 1017, height: 713 } });
    const { page } = probe;
    // Near the window's right edge, which is the browser's: the menu moves left to end there.
    const at = await rightClick(page, 'ScrollBox1', 240, 20);
    let menu = await shownMenu(page);
    assert.deepEqual(menu.entries, [
      { name: 'Bild kopieren', disabled: true }, { name: 'Bild speichern …', disabled: false },
      { name: 'Werte speichern …', disabled: true }, { name: 'Schließen', disabled: false },
    ]);
    assert.ok(Math.abs(menu.right - 1017) < 1, `the menu ends at ${menu.right}`);
    assert.ok(Math.abs(menu.top - (at.y - at.scale / 2)) < 1, 'at the pointer\'s height');
    const disabledColour = await page.$$eval('[role="menuitem"]', (items) =>
      getComputedStyle(items.find((item) => item.textContent === 'Bild kopieren')).color);
    assert.equal(disabledColour, 'rgb(160, 160, 160)', 'a disabled entry is grey');

    // The first enabled entry has the focus; the keys pass over the disabled ones, round the ends.
    const keys = [
      [null, 'Bild speichern …'], ['ArrowDown', 'Schließen'], ['ArrowDown', 'Bild speichern …'],
      ['ArrowUp', 'Schließen'], ['Home', 'Bild speichern …'], ['End', 'Schließen'],
    ];
    for (const [key, focused] of keys) {
      if (key) await page.keyboard.press(key);
      assert.equal((await shownMenu(page)).focused, focused, `after ${key}`);
    }

    const mark = await probe.mark();
    await page.click('[role="menuitem"]', { hasText: 'Werte speichern …', force: true });
    assert.ok(await shownMenu(page), 'a click on a disabled entry leaves the menu open');
    await page.keyboard.press('Space');
    assert.equal(await shownMenu(page), null, 'Space chose the entry with the focus');
    await probe.waitFor(/^event host 12 /, mark);
    assert.deepEqual(await probe.events('host', EVENT.MENU_CHOICE, mark),
      [{ name: 'host', type: EVENT.MENU_CHOICE, a: 1, b: 3, c: 0 }], 'only "Schließen" was chosen');

    // A click elsewhere closes it without a choice.
    await rightClick(page, 'ScrollBox1', 40, 40);
    menu = await shownMenu(page);
    assert.ok(menu);
    const outside = await pointOf(page, 'PaintBox2', 100, 100);
    const before = await probe.mark();
    await page.mouse.click(outside.x, outside.y);
    assert.equal(await shownMenu(page), null);
    assert.deepEqual(await probe.events('host', EVENT.MENU_CHOICE, before), []);
  });
});

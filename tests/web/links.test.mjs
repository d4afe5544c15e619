// The state as a link: the page's address follows what the student does, a link opens that state
// again (in the browser as on the desktop, whose window desktop_links opens with the same link),
// bad links are read as far as they can be and said in German, the pictures' menus copy the link
// and show it as a QR code that a reader decodes, and another link pasted into the tab opens.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { mkdtemp, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { promisify } from 'node:util';

import { DesktopLinks, SURFACES } from './desktop_links.mjs';
import { firstDifference, focusedControl } from './program.mjs';
import {
  canvasPixels, openPage, openProgram, pointOf, standIn, useBrowser, waitForAnswers, waitForState,
} from './support.mjs';

const run = promisify(execFile);

// The address of the page in front, once it has followed the last answer: the page writes it a
// tenth of a second after the answer and at most twice a second, and its host carries
// data-address-pending until then (dom_bridge_address.js).
async function addressWritten(page) {
  await waitForAnswers(page);
  try {
    await page.waitForFunction(() => document.querySelector('[data-address-pending]') === null, null, { timeout: 5000 });
  } catch (error) {
    throw new Error(`the page had not written its address 5 s after its last answer: ${error.message}`);
  }
}
async function address(page) {
  await addressWritten(page);
  return page.evaluate(() => location.href);
}
async function fragment(page) {
  await addressWritten(page);
  return page.evaluate(() => location.hash);
}

// Opens `link` as a page of its own (a fragment alone is a link on the page's site): from a blank
// page, so that a link that differs from the address before only in its fragment loads anew.
async function openLink(page, link) {
  await page.goto('about:blank');
  await openProgram(page, link);
  await waitForAnswers(page);
}

// The link as the browser writes it (its address's percent-encoding), which desktop_links is given.
function asBrowserWritesIt(page, link) {
  return page.evaluate((link) => new URL(link).href, link);
}

async function canvases(page) {
  const pictures = {};
  for (const surface of SURFACES) pictures[surface] = await canvasPixels(page, `#${surface}`);
  return pictures;
}

function assertSamePictures(actual, expected, what) {
  for (const surface of SURFACES) {
    assert.equal(firstDifference(actual[surface], expected[surface]), null, `${what}: ${surface}`);
  }
}

// The notice's text, '' when the page has shown none.
const notice = (page) => page.evaluate(() => document.querySelector('.velmorat-notice')?.textContent ?? '');

// Every element of the page but the notice, by tag and id, in order.
const elements = (page) => page.evaluate(() => Array.from(document.body.querySelectorAll('*'))
  .filter((element) => !element.closest('.velmorat-notice'))
  .map((element) => `${element.tagName.toLowerCase()}#${element.id}`));

// Steps of a student: a click on a control, or keys pressed on it.
const click = (id) => (page) => page.click(`#${id}`);
// A click on a control and, in the same task, the address changed by another script.
const clickThenChangeAddress = (id, fragment) => (page) => page.evaluate(({ id, fragment }) => {
  document.querySelector(`#${id} input`).click();
  history.replaceState(history.state, '', `${location.href.split('#')[0]}#${fragment}`);
}, { id, fragment });
const keys = (id, ...pressed) => async (page) => {
  await page.focus(`#${id}`);
  for (const key of pressed) await page.keyboard.press(key);
};

// Sessions from the program's start, each ending in another kind of state.
const SESSIONS = [
  {
    name: 'the energy setting with every slider moved and l = 2',
    steps: [click('Button7'), keys('ScrollBar2', 'ArrowLeft', 'ArrowLeft'), keys('ScrollBar3', 'ArrowRight', 'ArrowRight'),
      keys('ScrollBar4', 'PageUp'), keys('ScrollBar5', 'End'), click('RadioButton9')],
  },
  {
    name: 'the radial distribution in a0',
    steps: [click('Button7'), keys('ScrollBar3', 'ArrowRight'), click('RadioButton13'), click('Button5')],
  },
  { name: 'the density', steps: [click('Button7'), click('RadioButton8'), keys('ScrollBar2', 'PageDown'), click('Button12')] },
  {
    name: 'the orbitals: the density at zoom 2 with Achse 2',
    steps: [click('Button7'), click('RadioButton9'), click('Button12'), click('Button3'), click('SpeedButton1'),
      click('RadioButton5'), click('CheckBox2')],
  },
  {
    name: 'the orbitals: the radial probability without Infotext, the axes in a0',
    steps: [click('Button7'), click('Button5'), click('Button3'), click('RadioButton15'), click('CheckBox3'),
      click('SpeedButton2')],
  },
  { name: 'the orbitals with an empty surface', steps: [click('Button7'), click('RadioButton10'), click('Button5'), click('Button3')] },
];

// Links that cannot be read whole. Each is read as far as it can be, as the desktop reads it.
const BAD_LINKS = [
  { name: 'unknown keys', fragment: 'farbe=rot&l=3&x' },
  { name: 'numbers out of range', fragment: 'e=999-0-0-0&l=7&ansicht=radial' },
  { name: 'text for numbers and names', fragment: 'e=abc-1-zwei&l=eins&einheit=km&ansicht=dichte' },
  { name: 'empty parts', fragment: '&&e=&l=&=&ansicht=radial&&' },
  { name: 'orbital settings outside the orbital view', fragment: 'ansicht=dichte&zoom=2&achse2=ja' },
  { name: 'a very long link', fragment: `e=130-1-2-3&l=1&notiz=${'x'.repeat(20000)}` },
  { name: 'markup', fragment: '<img src=x onerror=alert(1)>' },
  { name: 'an encoded script', fragment: '%3Cscript%3Ealert(1)%3C/script%3E&ansicht=radial' },
];

// A page that would run markup from its address calls alert: a console error, which fails the test.
function trapAlert() {
  window.alert = () => console.error('Velmorat test: alert was called');
}

// No idle work: the zooms' tables are not prepared ahead, so a link to the orbital view renders
// them itself and pauses for the page meanwhile.
function holdIdleWork() {
  MessagePort.prototype.postMessage = function () {};
}

// Clicks "Infotext" in the first task after the page reports the program running, which comes
// after the task that opens the start link has begun; notes whether the host was busy then.
function clickInfotextOnceRunning() {
  new MutationObserver((records, observer) => {
    if (document.body?.dataset.velmorat !== 'running') return;
    observer.disconnect();
    setTimeout(() => {
      window.velmoratClickedWhileBusy = document.getElementById('velmorat-window').getAttribute('aria-busy') === 'true';
      document.querySelector('#CheckBox3 input').click();
    }, 0);
  }).observe(document.documentElement, { subtree: true, attributes: true, attributeFilter: ['data-velmorat'] });
}

const ORBITAL_LINK = '#e=136-10-98-41&l=2&einheit=nm&ansicht=orbitale&orbital=radial&zoom=4&achse1=ja&achse2=ja' +
  '&infotext=ja&achseneinheit=a0';

// The QR code's overlay: its box, name, text, and whether it holds the keyboard focus and lies over
// every corner and the middle of the window; null when none shows.
function shownCode(page) {
  return page.evaluate(() => {
    const dialogs = document.querySelectorAll('[role="dialog"]');
    if (dialogs.length === 0) return null;
    if (dialogs.length > 1) throw new Error(`${dialogs.length} dialogs show at once`);
    const dialog = dialogs[0];
    const rect = dialog.getBoundingClientRect();
    const width = document.documentElement.clientWidth;
    const height = document.documentElement.clientHeight;
    const points = [[1, 1], [width - 2, 1], [1, height - 2], [width - 2, height - 2], [width / 2, height / 2]];
    return {
      name: dialog.getAttribute('aria-label'),
      text: dialog.textContent,
      focused: dialog.contains(document.activeElement),
      covers: rect.left === 0 && rect.top === 0 && rect.width === width && rect.height === height &&
        points.every(([x, y]) => dialog.contains(document.elementFromPoint(x, y))),
    };
  });
}

// The text of the QR code in a screenshot of the page, by Debian's zbarimg.
async function decodeScreenshot(page, folder, name) {
  const file = join(folder, `${name}.png`);
  await writeFile(file, await page.screenshot());
  try {
    const { stdout } = await run('zbarimg', ['--raw', '-q', file]);
    return stdout.replace(/\n$/, '');
  } catch (error) {
    return `(zbarimg found no code: ${error.code})`;
  }
}

// Chooses the entry of a picture's menu, opened by a right click on it.
async function openMenuEntry(page, surface, entry) {
  const at = await pointOf(page, surface, 150, 150);
  await page.mouse.click(at.x, at.y, { button: 'right' });
  await page.click('[role="menuitem"]', { hasText: entry });
}

describe('the state as a link', () => {
  const browser = useBrowser();
  let desktop;
  let folder;
  before(async () => {
    desktop = new DesktopLinks();
    folder = await mkdtemp(join(tmpdir(), 'velmorat-links-'));
  });
  after(async () => {
    desktop.close();
    await rm(folder, { recursive: true, force: true });
  });

  test('a session\'s address opens its state again, in the browser as on the desktop', async (t) => {
    for (const session of SESSIONS) {
      await t.test(session.name, async (t) => {
        const { page } = await openPage(t, browser);
        await openProgram(page);
        for (const step of session.steps) await step(page);
        await waitForAnswers(page);
        const written = await fragment(page);
        const link = await address(page);
        const shown = await canvases(page);
        const onDesktop = await desktop.of(link);
        assert.equal(`#${onDesktop.fragment}`, written, 'the desktop reaches the state the address names');
        assert.equal(onDesktop.notice, '');
        assertSamePictures(shown, onDesktop.pictures, 'the session against the desktop');

        await openLink(page, link);
        assert.equal(await fragment(page), written, 'the link opened writes the same fragment');
        assert.equal(await notice(page), '', 'no notice');
        assertSamePictures(await canvases(page), shown, 'the link opened against the session');
      });
    }
  });

  test('a page without a fragment opens on the info page; leaving it writes the state, each action without a new history entry', async (t) => {
    const { page } = await openPage(t, browser);
    for (const link of [page.site.url, `${page.site.url}#`]) {
      await openLink(page, link);
      assert.ok(await page.isVisible('#Image3'), `${link}: the info page shows`);
      assert.equal(await address(page), page.site.url, `${link}: the address keeps no fragment`);
    }
    const entries = await page.evaluate(() => history.length);
    const steps = [
      [click('Button7'), 'e=140-0-0-0&l=0&einheit=nm&ansicht=energie&sprache=de'],
      [click('RadioButton9'), 'e=140-0-0-0&l=2&einheit=nm&ansicht=energie&sprache=de'],
      [keys('ScrollBar2', 'ArrowRight'), 'e=141-0-0-0&l=2&einheit=nm&ansicht=energie&sprache=de'],
      [click('Button5'), 'e=141-0-0-0&l=2&einheit=nm&ansicht=radial&sprache=de'],
      [click('Button6'), 'e=141-0-0-0&l=2&einheit=nm&ansicht=radial&sprache=de'],  // the info page over the state
      [click('Button7'), 'e=141-0-0-0&l=2&einheit=nm&ansicht=radial&sprache=de'],
      [click('Button3'), 'e=141-0-0-0&l=2&einheit=nm&ansicht=orbitale&zoom=10&achse1=ja&achse2=nein&infotext=ja&achseneinheit=nm&sprache=de'],
      [click('Button9'), 'e=141-0-0-0&l=2&einheit=nm&ansicht=radial&sprache=de'],
      // The address changed from outside while the answer's write waits: that write is dropped.
      [clickThenChangeAddress('RadioButton10', 'von-aussen'), 'von-aussen'],
      [click('Button1'), 'e=141-0-0-0&l=3&einheit=nm&ansicht=energie&sprache=de'],
      // A slider dragged: the address ends at the last state.
      [keys('ScrollBar3', ...Array(40).fill('ArrowRight')), 'e=141-40-0-0&l=3&einheit=nm&ansicht=energie&sprache=de'],
    ];
    for (const [step, written] of steps) {
      await step(page);
      await waitForAnswers(page);
      assert.equal(await address(page), `${page.site.url}#${written}`);
    }
    assert.equal(await page.evaluate(() => history.length), entries, 'no new entry in the history');
  });

  test('"Velmorat neu starten" after "Ende" starts on the info page, without the last state\'s fragment', async (t) => {
    const { page } = await openPage(t, browser);
    const link = `${page.site.url}#e=140-0-0-0&l=1&einheit=nm&ansicht=radial&sprache=de`;
    await openLink(page, link);
    await page.click('#Button2');  // "Ende"
    await waitForState(page, 'ended');
    assert.equal(await address(page), link, 'the ended page keeps the link');
    await page.click('#velmorat-restart');
    await waitForState(page, 'running');
    await waitForAnswers(page);
    assert.ok(await page.isVisible('#Image3'), 'the info page shows');
    assert.equal(await address(page), page.site.url);
  });

  test('a bad link is read as far as it can be, as on the desktop, and said in German; it is never markup', async (t) => {
    const { page } = await openPage(t, browser, { scripts: [trapAlert] });
    await openProgram(page);
    const fresh = await elements(page);
    for (const bad of BAD_LINKS) {
      const link = await asBrowserWritesIt(page, `${page.site.url}#${bad.fragment}`);
      const onDesktop = await desktop.of(link);
      await openLink(page, link);
      assert.notEqual(onDesktop.notice, '', `${bad.name}: the desktop gives a notice`);
      assert.equal(await notice(page), onDesktop.notice, `${bad.name}: the notice`);
      assert.equal(await page.getAttribute('.velmorat-notice', 'role'), 'status');
      assert.equal(await fragment(page), onDesktop.fragment ? `#${onDesktop.fragment}` : '', `${bad.name}: the fragment`);
      if (!onDesktop.fragment) assert.equal(await address(page), page.site.url, `${bad.name}: no '#' left`);
      assertSamePictures(await canvases(page), onDesktop.pictures, bad.name);
      assert.deepEqual(await elements(page), fresh, `${bad.name}: no element besides the notice`);
    }
  });

  test('"Link kopieren" puts the address of the state shown on the clipboard, from every picture', async (t) => {
    const { page } = await openPage(t, browser);
    await openLink(page, `${page.site.url}#e=132-4-0-7&l=1&einheit=a0&ansicht=energie`);
    for (const [surface, show] of [['PaintBox2', null], ['PaintBox3', 'Button12'], ['PaintBox1', 'Button3']]) {
      if (show) await page.click(`#${show}`);
      await waitForAnswers(page);
      await page.clearClipboard();
      await openMenuEntry(page, surface, 'Link kopieren');
      assert.equal(await page.clipboardText(), await address(page), surface);
    }
  });

  test(`says in German when the browser refuses the link on the clipboard${standIn('clipboardRefused')}`, async (t) => {
    const { page } = await openPage(t, browser, { clipboard: 'refused' });
    await openLink(page, `${page.site.url}#ansicht=radial`);
    await openMenuEntry(page, 'PaintBox3', 'Link kopieren');
    await page.waitForSelector('.velmorat-notice');
    assert.equal(await notice(page),
      'Der Link konnte nicht in die Zwischenablage kopiert werden: der Browser erlaubt es dieser Seite nicht.');
  });

  test(`"QR-Code zeigen" shows the link over the whole window, decoded at every size; Esc, a click and a tap close it${standIn('touch')}`, async (t) => {
    const { page } = await openPage(t, browser, { touch: true });
    await openLink(page, `${page.site.url}${ORBITAL_LINK}`);
    const encoderLoaded = () => page.evaluate(() =>
      performance.getEntriesByType('resource').some((entry) => new URL(entry.name).pathname === '/lib/qrcode.js'));
    assert.equal(await encoderLoaded(), false, 'the QR encoder is not loaded before it is needed');
    const link = await address(page);
    // Esc last: the window's sizes change while that code shows, and a popup menu closes when the
    // window's size changes, which WebKitGTK may report late.
    const closers = [
      ['a click', async () => {
        const at = await pointOf(page, 'PaintBox1', 20, 20);
        await page.mouse.click(at.x, at.y);
      }],
      ['a tap', () => page.touch.tap(40, 40)],
      ['Esc', () => page.keyboard.press('Escape')],
    ];
    for (const [closer, close] of closers) {
      // The menu of the orbital panel by Shift+F10 on its "clipboard" button, which keeps the focus.
      await page.focus('#Button17');
      await page.keyboard.press('Shift+F10');
      await page.click('[role="menuitem"]', { hasText: 'QR-Code zeigen' });
      await page.waitForSelector('[role="dialog"]');
      assert.deepEqual(await shownCode(page), { name: 'QR-Code des Links', text: link, focused: true, covers: true });
      assert.ok(await encoderLoaded(), 'the encoder was loaded for it');
      if (closer === 'Esc') {
        for (const viewport of [{ width: 1366, height: 768 }, { width: 1180, height: 820 }, { width: 844, height: 390 }]) {
          await page.setViewportSize(viewport);
          await page.waitForFunction((width) => document.documentElement.clientWidth === width, viewport.width);
          assert.equal(await decodeScreenshot(page, folder, `${viewport.width}x${viewport.height}`), link,
            `decoded at ${viewport.width}×${viewport.height}`);
        }
        await page.setViewportSize({ width: 1366, height: 768 });
      }
      await close();
      await page.waitForSelector('[role="dialog"]', { state: 'detached' });
      assert.equal(await focusedControl(page), 'Button17', `${closer}: the focus is back`);
    }
    assert.equal(await address(page), link, 'the state is unchanged');
  });

  test('says in German when the QR encoder cannot be loaded', async (t) => {
    const { page, site } = await openPage(t, browser, {
      serviceWorkers: 'block', allowedProblems: [/^HTTP 404: \/lib\/qrcode\.js$/],
    });
    site.answer(/^\/lib\/qrcode\.js$/, { status: 404 });
    await openLink(page, `${site.url}#ansicht=dichte`);
    await openMenuEntry(page, 'PaintBox3', 'QR-Code zeigen');
    await page.waitForSelector('.velmorat-notice');
    assert.equal(await notice(page),
      'Der QR-Code konnte nicht gezeigt werden: ein Teil der Seite ließ sich nicht laden.');
    assert.equal(await shownCode(page), null);
  });

  test('a click that comes while a link is opened is answered after it, as the desktop queues it (a click made by a script then)', async (t) => {
    const { page } = await openPage(t, browser, { scripts: [holdIdleWork, clickInfotextOnceRunning] });
    await openLink(page, `${page.site.url}#e=136-10-98-41&l=2&einheit=nm&ansicht=orbitale&orbital=dichte&zoom=8`);
    assert.equal(await page.evaluate(() => window.velmoratClickedWhileBusy), true, 'the click came while the link was opened');
    const onDesktop = await desktop.of(`${page.site.url}#e=136-10-98-41&l=2&ansicht=orbitale&orbital=dichte&zoom=8&infotext=nein`);
    assert.equal(await fragment(page), `#${onDesktop.fragment}`, 'the link, then the click');
    assertSamePictures(await canvases(page), onDesktop.pictures, 'the link, then the click');
  });

  test('another link pasted into the address loads the page anew, which opens that link from the start', async (t) => {
    const { page } = await openPage(t, browser);
    await openLink(page, `${page.site.url}#e=120-3-0-0&l=1&einheit=nm&ansicht=radial`);
    const loaded = await page.evaluate(() => window.velmoratTestDocument);
    const pasted = `${page.site.url}${ORBITAL_LINK}`;
    await page.evaluate((hash) => { setTimeout(() => { location.hash = hash; }, 0); }, ORBITAL_LINK);
    await page.waitForFunction((before) => window.velmoratTestDocument !== before &&
      document.body.dataset.velmorat === 'running', loaded);
    await waitForAnswers(page);
    const onDesktop = await desktop.of(pasted);
    assert.equal(await fragment(page), `#${onDesktop.fragment}`);
    assertSamePictures(await canvases(page), onDesktop.pictures, 'the link pasted');
  });
});

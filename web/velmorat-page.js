/*
 * Velmorat im Browser: the page's loader. It checks for WebAssembly, keeps the program's window
 * scaled to the browser's, loads the fonts, the pictures and the module, starts the program and
 * shows what happens when it ends. It also registers the service worker that keeps the site for
 * offline use.
 *
 * The module's contract
 * ---------------------
 * velmorat.js (Emscripten, -sMODULARIZE=1 -sEXPORT_ES6=1) and velmorat.wasm lie in the site's root
 * beside this file, which is an ES module too; neither defines a global. velmorat.js's default
 * export is the program's factory
 *
 *   createVelmorat(moduleArgs) -> Promise
 *
 * which starts the program and resolves once its window exists (its controls are in the host), or
 * rejects when it cannot start. moduleArgs holds:
 *
 *   instantiateWasm(imports, receiveInstance)
 *                      instantiates velmorat.wasm, which the page fetched and compiled from its
 *                      own start on, beside the fonts and pictures (nothing in the module waits
 *                      for them), and hands the instance to Emscripten's receiveInstance.
 *
 *   velmoratHost       the empty <div id="velmorat-window">: the window's client area, whose size,
 *                      colour and font the program sets (vd_set_host). The program creates its
 *                      controls in it as absolutely positioned elements, in the host's own
 *                      (unscaled) pixels.
 *   velmoratScale()    the factor the host is scaled by now (CSS pixels of the page per host pixel);
 *                      a pointer event maps to host pixels as ((clientX - hostRect.left) / scale,
 *                      (clientY - hostRect.top) / scale), hostRect = host.getBoundingClientRect().
 *   onProgramEnded()   to be called once when "Ende" closes the program; the page then removes the
 *                      host and offers a restart, which loads the page anew without the
 *                      state's fragment (the program starts on its info page, as it always does).
 *   velmoratLanguage   the language the page chose for the words ("de", "en", …; see
 *                      chooseLanguage), which the program's words and numbers follow.
 *   velmoratCatalogs   a Map of the catalogs of data/locale/ (every language but German): code →
 *                      the bytes of its velmorat.mo; a catalog that does not load is not in the Map.
 *   velmoratPrepareLanguage(code)
 *                      loads the pictures with words of another language into velmoratPictures
 *                      and says the page's own texts in it; answers a Promise (the program
 *                      switches its words once it is settled).
 *   velmoratPictures   a Map of every picture of data/pictures/ (listed in PICTURES below), in the
 *                      language of the words (data/pictures/<code>/ where the language has a
 *                      picture of its own, TRANSLATED_PICTURES),
 *                      decoded before createVelmorat is called: name → {width, height, pixels},
 *                      pixels a Uint8ClampedArray of width × height × 4 bytes R, G, B, A, row after
 *                      row, as a canvas holds them: the file's exact values (no colour management,
 *                      no premultiplied alpha). A picture that is missing or damaged is not in the
 *                      Map; the page says so in one console line.
 *   print(text), printErr(text)
 *                      the program's standard output and error (console.log and console.error).
 *
 * What the page guarantees the program, from the moment createVelmorat is called:
 *   - The fonts "MS Sans Serif" (Liberation Sans), "Times New Roman" (Liberation Serif), each regular
 *     and bold, and "Script MT Bold" (Dancing Script Bold) are loaded before createVelmorat is
 *     called, so text drawn on a canvas uses them at once.
 *   - Once the program has set the host's size, the host is scaled to fit the browser's window with
 *     a CSS transform (origin top left), and again whenever that window changes. The factor is
 *     also shown as window.velmoratScale, for the tests and for tools; the program does not read it.
 *   - Canvases and pictures in the host are shown with nearest-neighbour scaling.
 *   - The program's pictures are at data/pictures/<name> (image1.png … image7.png, image3.jpg, …),
 *     the fonts' files at data/fonts/.
 *   - The page's address is the program's: it reads it at its start (a fragment is a link to a
 *     state, which it opens) and keeps the fragment at its state with history.replaceState. When
 *     the fragment changes from outside (another link pasted into this tab: hashchange), the page
 *     loads anew, so that the program opens that link from its start.
 *
 * The page's state is in <body data-velmorat="…">: loading, running, ended, failed or
 * no-webassembly (for the browser tests and the styles).
 *
 * The info page before the program runs
 * -------------------------------------
 * index.html holds the program's info page as plain HTML (#velmorat-preview, made from the
 * program's own window by web/prerender-info-page.mjs when the site is built): in German, and in
 * every other language as a <template data-velmorat-language="…">. Where the address holds no link
 * to another state, the loader shows it in the language of the words, scaled as the program's
 * window will be and with the focus where the program puts it, as soon as it runs, and asks for the
 * module, the pictures and the other fonts once it has been painted; the program's host stays
 * invisible meanwhile. Once the program has made its window, the host takes the preview's place in
 * one step: it looks the same, the info page's scroll position and the focus carry over, and a press
 * of "Zum Programm" or a language chosen on the preview is then done on the program's own controls.
 */
// The files of data/pictures/, which web/build-site lists here: their requests start with the
// page's, not after a list of them has arrived.
const PICTURES = [];
// The languages of the words: German and each catalog of po/LINGUAS (data/locale/<code>/), the
// pictures with words each has of its own (data/pictures/<code>/), and the page's own texts in
// each (German → the language's), which web/build-site fills in from the catalogs.
const LANGUAGES = ['de'];
const TRANSLATED_PICTURES = {};
const PAGE_TEXTS = {};
// The smallest scale at which a finger's targets are 24 CSS pixels (the bridge's touch targets).
const TURN_BELOW = 0.45;
// The factor the host is scaled by now; 0 until the program has given the host its size.
let hostScale = 0;
// The info page of index.html while the program is not running yet, or null; and what the student
// did on it meanwhile.
let preview = null;
const previewWanted = { press: false, language: null };

// Marks a text of the page for the catalogs (scripts/translations); inLanguage looks it up.
function pageText(german) {
  return german;
}

// The page's own texts, in German as index.html and manifest.webmanifest hold them.
const TEXT_NO_WEBASSEMBLY = pageText('Dieser Browser kann kein WebAssembly ausführen. Velmorat braucht einen aktuellen Browser, zum Beispiel Firefox, Chromium, Chrome, Edge oder Safari.');
const TEXT_START_FAILED = pageText('Velmorat konnte nicht gestartet werden. Laden Sie die Seite neu; hilft das nicht, ist die Seite auf dem Server unvollständig.');
// index.html's texts, by the id of the element that holds each.
const ELEMENT_TEXTS = {
  'velmorat-status': pageText('Velmorat wird geladen …'),
  'velmorat-turn': pageText('Im Querformat wird Velmorat größer: Drehen Sie das Gerät.'),
  'velmorat-ended-text': pageText('Velmorat wurde beendet.'),
  'velmorat-restart': pageText('Velmorat neu starten'),
};
const TEXT_DESCRIPTION = pageText('Velmorat: das quantenmechanische Wasserstoffatom – Energie einstellen, Ψ(r) integrieren, Orbitale zeigen.');
// The manifest's name and description, which web/build-site writes into each language's manifest.
pageText('Velmorat – das Wasserstoffatom');
pageText('Das quantenmechanische Wasserstoffatom: Energie einstellen, die radiale Schrödingergleichung integrieren, Ψ(r) und die Orbitale zeigen.');

// The language of the words: the link's (its key "sprache"), else the first of the browser's
// languages that has a catalog, else German. A language of a country ("en-GB") takes its
// language's catalog ("en"); a link's language without a catalog is German.
function chooseLanguage() {
  const known = function (tag) {
    const code = String(tag).replace('-', '_');
    const base = code.split('_')[0];
    return LANGUAGES.includes(code) ? code : LANGUAGES.includes(base) ? base : null;
  };
  const linked = /(?:^#|&)sprache=([^&]*)/.exec(location.hash);
  if (linked) {
    let code = linked[1];
    try {
      code = decodeURIComponent(code);
    } catch (error) {
      // as it stands
    }
    return known(code) || 'de';
  }
  const asked = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language];
  for (const tag of asked) {
    // A browser's tag: "en-GB", "de", "pt-BR" (the case as the browser writes it).
    const [base, country] = String(tag).split('-');
    const code = known(base.toLowerCase() + (country ? '_' + country.toUpperCase() : ''));
    if (code) {
      return code;
    }
  }
  return 'de';
}

let language = chooseLanguage();

// A text of the page in the language of the words; German where the catalog lacks it.
function inLanguage(german) {
  const texts = PAGE_TEXTS[language];
  return (texts && texts[german]) || german;
}

// The page's own texts, its language and its manifest in the language of the words. German is
// what index.html holds already.
function showPageLanguage() {
  document.documentElement.lang = language.replace('_', '-');
  for (const [id, german] of Object.entries(ELEMENT_TEXTS)) {
    const element = document.getElementById(id);
    if (element) {
      element.textContent = inLanguage(german);
    }
  }
  const description = document.querySelector('meta[name="description"]');
  if (description) {
    description.content = inLanguage(TEXT_DESCRIPTION);
  }
  const manifest = document.querySelector('link[rel="manifest"]');
  if (manifest) {
    manifest.href = language === 'de' ? 'manifest.webmanifest' : 'manifest.' + language + '.webmanifest';
  }
}

function setState(state) {
  document.body.dataset.velmorat = state;
}

function showStatus(text) {
  const status = document.getElementById('velmorat-status');
  status.textContent = text;
  status.hidden = false;
}

function hideStatus() {
  document.getElementById('velmorat-status').hidden = true;
}

// The browser's zoom as far as the page can tell it. On a computer (its main pointer a mouse or a
// touchpad) zooming a page shrinks its viewport in CSS pixels. Chromium and WebKit keep the
// window's outer size in the screen's pixels, which the viewport then falls short of both ways;
// Firefox shrinks both and multiplies devicePixelRatio by the zoom, as Chromium does. A screen has
// a ratio of its own, though: Windows scales many laptops' by 1.25 to 1.75, which must not count
// as zoom, so a ratio counts from 2 on (Firefox's zoom from 200 %, which WCAG asks for). The window
// counts where it is at least 1.75 times the viewport both ways: a side bar widens it only, the
// toolbars only heighten it. A screen of high density (2 and more) is then taken for zoom too,
// which costs at most the window at its own size (see fitHost). Phones and tablets (a coarse main
// pointer) zoom with two fingers, which leaves ratio and viewport as they are: there the zoom is 1.
function browserZoom() {
  if (window.matchMedia && matchMedia('(pointer: coarse)').matches) {
    return 1;
  }
  const ratio = window.devicePixelRatio || 1;
  const outer = Math.min(window.outerWidth / window.innerWidth, window.outerHeight / window.innerHeight);
  return Math.max(1, ratio >= 2 ? ratio : 1, outer >= 1.75 ? outer : 1);
}

// Scales the host to the largest size that fits the browser's window, keeping its aspect, and
// centres it. Zoomed in (Ctrl and +), the window grows with the zoom instead of being fitted to the
// smaller viewport again: it keeps the scale it would have unzoomed, up to its own size (scale 1),
// and the page scrolls to every part of it (data-velmorat-scrolls on <html>). Below TURN_BELOW in
// portrait, where the window would be larger turned, a line suggests turning the device; the
// program works all the same. The host's own size is the program's (the bridge's vd_set_host):
// until the program has given it, there is nothing to fit.
function fitHost(host) {
  const hostWidth = host.offsetWidth;
  const hostHeight = host.offsetHeight;
  if (hostWidth <= 0 || hostHeight <= 0) {
    return;
  }
  const root = document.documentElement;
  // The viewport with no scroll bars, as it is when the window fits.
  const fit = Math.min(window.innerWidth / hostWidth, window.innerHeight / hostHeight);
  const unzoomed = Math.min(1, fit * browserZoom());
  const scrolls = unzoomed > fit;
  if (scrolls !== ('velmoratScrolls' in root.dataset)) {
    root.toggleAttribute('data-velmorat-scrolls', scrolls);
  }
  const width = root.clientWidth;
  const height = root.clientHeight;
  const scale = scrolls ? unzoomed : Math.min(width / hostWidth, height / hostHeight);
  const left = Math.max(0, Math.floor((width - hostWidth * scale) / 2));
  const top = Math.max(0, Math.floor((height - hostHeight * scale) / 2));
  host.style.transform = 'translate(' + left + 'px, ' + top + 'px) scale(' + scale + ')';
  // The page's body spans the scaled window and clips what reaches beyond it (velmorat.css), so
  // that the page scrolls exactly to its edges: WebKit keeps the extent of the transform before.
  document.body.style.minWidth = scrolls ? left + hostWidth * scale + 'px' : '';
  document.body.style.minHeight = scrolls ? top + hostHeight * scale + 'px' : '';
  hostScale = scale;
  window.velmoratScale = scale;
  document.getElementById('velmorat-turn').hidden = !(scale < TURN_BELOW && height > width);
}

function keepHostFitted(host) {
  const refit = function () { fitHost(preview || host); };
  host.addEventListener('velmorat-host-sized', refit);
  window.addEventListener('resize', refit);
  window.addEventListener('orientationchange', refit);
  if (window.screen && screen.orientation) {
    screen.orientation.addEventListener('change', refit);
  }
  refit();
}

// The info page of index.html in the language of the words, fitted to the browser's window and
// shown, or null where the page holds none in that language (the loading line shows instead). The
// program's host stays invisible until it takes the preview's place.
function showPreview(host) {
  const shown = document.getElementById('velmorat-preview');
  if (!shown) {
    return null;
  }
  // A link opens another state than the info page: the loading line shows until it is there.
  if (location.hash.length > 1) {
    shown.remove();
    return null;
  }
  if (language !== 'de') {
    const template = document.querySelector('template[data-velmorat-language="' + language + '"]');
    if (template) {
      shown.replaceChildren(template.content.cloneNode(true));
    } else {
      shown.replaceChildren();
    }
  }
  if (!shown.firstElementChild) {
    shown.remove();
    return null;
  }
  host.classList.add('velmorat-starting');
  fitHost(shown);
  shown.classList.remove('velmorat-unfitted');
  hideStatus();
  // The focus where the program puts it at its start.
  const focused = shown.querySelector('[data-focused]');
  if (focused && (document.activeElement === null || document.activeElement === document.body)) {
    (focused.matches('label') ? focused.querySelector('input') : focused).focus({ preventScroll: true });
  }
  // A press of "Zum Programm" and a language chosen are kept for the program.
  shown.addEventListener('click', function (event) {
    const control = event.target instanceof Element ? event.target.closest('[data-control]') : null;
    if (control && control.dataset.control === 'Button7') {
      previewWanted.press = true;
    }
  });
  shown.addEventListener('change', function (event) {
    const control = event.target instanceof Element ? event.target.closest('[data-control^="Language_"]') : null;
    if (control && event.target.checked) {
      previewWanted.language = control.dataset.control.slice('Language_'.length);
    }
  });
  return shown;
}

// Resolves once the preview has been painted with its texts: its faces loaded (index.html preloads
// them), then the next frame. The module, the pictures and the other faces are asked for only
// then, so that the info page's bytes come first on a slow connection. A page in the background,
// which paints no frames, waits at most a moment.
function previewPainted(shown) {
  const faces = new Set();
  for (const element of shown.querySelectorAll('*')) {
    if ([...element.childNodes].some(function (node) { return node.nodeType === Node.TEXT_NODE && node.data.trim(); })) {
      faces.add(getComputedStyle(element).font);
    }
  }
  const loaded = document.fonts ? Promise.all([...faces].map(function (face) {
    return document.fonts.load(face).catch(function () {});
  })) : Promise.resolve();
  const atMost = function (ms) {
    return new Promise(function (resolve) { setTimeout(resolve, ms); });
  };
  // The frame after the one that shows the texts begins once that one has been presented.
  return Promise.race([loaded, atMost(3000)]).then(function () {
    return Promise.race([new Promise(function (resolve) {
      requestAnimationFrame(function () { requestAnimationFrame(resolve); });
    }), atMost(150)]);
  });
}

// The program's element of the preview's element `element` (the same data-control id), or null.
function programControl(element) {
  const control = element instanceof Element ? element.closest('[data-control]') : null;
  return control ? document.getElementById(control.dataset.control) : null;
}

// The program's window in the preview's place, in one step: it looks the same. The scroll position
// and the focus carry over; a language chosen and a press of "Zum Programm" on the preview are done
// on the program's controls, in that order, as the student did them.
function takeOverPreview(host) {
  host.classList.remove('velmorat-starting');
  if (!preview) {
    return;
  }
  const shown = preview;
  preview = null;
  const scrolled = shown.querySelector('[data-control="ScrollBox1"]');
  const ownScroll = programControl(scrolled);
  const scrollTop = scrolled ? scrolled.scrollTop : 0;
  const focused = shown.contains(document.activeElement) ? programControl(document.activeElement) : null;
  fitHost(host);
  shown.remove();
  if (ownScroll) {
    ownScroll.scrollTop = scrollTop;
  }
  if (focused) {
    (focused.matches('label') ? focused.querySelector('input') : focused).focus();
  }
  if (previewWanted.language && previewWanted.language !== language) {
    const choice = document.getElementById('Language_' + previewWanted.language);
    const input = choice && choice.querySelector('input');
    if (input) {
      input.click();
    }
  }
  if (previewWanted.press) {
    const button = document.getElementById('Button7');
    if (button) {
      button.click();
    }
  }
}

// The preview gone, shown or not, for a start that failed: the message shows alone.
function dropPreview(host) {
  host.classList.remove('velmorat-starting');
  const shown = preview || document.getElementById('velmorat-preview');
  if (shown) {
    shown.remove();
  }
  preview = null;
}

// velmorat.wasm compiled while it downloads. A server that sends it with another type than
// application/wasm (which streaming compilation requires) gets it compiled from its bytes.
function compileModule() {
  return fetch('velmorat.wasm', { credentials: 'same-origin' }).then(function (response) {
    if (!response.ok) {
      throw new Error('velmorat.wasm could not be loaded (HTTP ' + response.status + ')');
    }
    const compileBytes = function (copy) {
      return copy.arrayBuffer().then(function (bytes) { return WebAssembly.compile(bytes); });
    };
    if (typeof WebAssembly.compileStreaming !== 'function') {
      return compileBytes(response);
    }
    const copy = response.clone();
    return WebAssembly.compileStreaming(response).catch(function () { return compileBytes(copy); });
  });
}

// The browser's number formats for its language, which the program asks for once at its start
// (its decimal separator): loaded while the files arrive, they cost the start nothing. The first
// use of a language's formats can take tens of milliseconds.
function prepareNumberFormats() {
  return new Promise(function (resolve) {
    setTimeout(function () {
      try {
        (1.5).toLocaleString(navigator.language);
      } catch (error) {
        // A language the browser does not know: the program takes the point.
      }
      resolve();
    }, 0);
  });
}

// The program's factory: velmorat.js's default export.
function loadProgram() {
  return import('./velmorat.js').then(function (module) {
    return module.default;
  }, function () {
    throw new Error('velmorat.js could not be loaded');
  });
}

// Every face the style sheet declares (velmorat.css's @font-face rules: the faces the program's
// texts use), loaded before the program draws its first text. A face that does not load leaves the
// browser's fallback in its place: the program still runs.
function loadFonts() {
  if (!document.fonts) {
    return Promise.resolve();
  }
  const loading = [];
  document.fonts.forEach(function (face) {
    loading.push(face.load().catch(function (error) {
      console.warn('Velmorat: font ' + face.family + ' (' + face.weight + ') not loaded:', error);
    }));
  });
  return Promise.all(loading);
}

// The exact pixels of one picture as a canvas's bytes: decoded without colour conversion and
// premultiplication, read back from a canvas of its size. The program converts them itself.
async function decodePicture(blob) {
  const bitmap = await createImageBitmap(blob,
    { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
  try {
    const canvas = document.createElement('canvas');
    canvas.width = bitmap.width;
    canvas.height = bitmap.height;
    const context = canvas.getContext('2d', { willReadFrequently: true });
    context.drawImage(bitmap, 0, 0);
    const pixels = context.getImageData(0, 0, bitmap.width, bitmap.height).data;
    return { width: bitmap.width, height: bitmap.height, pixels: pixels };
  } finally {
    bitmap.close();
  }
}

// The file of the picture `name` in `code`'s words: its own where it has one, else German's.
function pictureFile(code, name) {
  const own = TRANSLATED_PICTURES[code] || [];
  return 'data/pictures/' + (own.includes(name) ? code + '/' : '') + encodeURIComponent(name);
}

async function loadPicture(file) {
  const response = await fetch(file);
  if (!response.ok) {
    throw new Error('HTTP ' + response.status);
  }
  return decodePicture(await response.blob());
}

// A picture on the preview's canvas that shows it (data-picture), painted as the program paints
// its pictures (the DOM bridge's vd_put_pixels), so that the two look the same.
function showOnPreview(name, picture) {
  const canvas = preview && preview.querySelector('canvas[data-picture="' + name + '"]');
  if (canvas && canvas.width === picture.width && canvas.height === picture.height) {
    const context = canvas.getContext('2d', { alpha: true, willReadFrequently: true });
    context.putImageData(new ImageData(picture.pixels, picture.width, picture.height), 0, 0);
  }
}

// Every picture of PICTURES that loads and decodes; each one that does not is left out with one
// console line, and the program shows its white stand-in. The preview shows its picture as soon
// as it is there.
async function loadPictures() {
  const pictures = new Map();
  await Promise.all(PICTURES.map(async function (name) {
    const file = pictureFile(language, name);
    try {
      pictures.set(name, await loadPicture(file));
      showOnPreview(name, pictures.get(name));
    } catch (error) {
      console.error('Velmorat: Bild ' + name + ' fehlt oder ist beschädigt (' + file + ': ' + error.message + ')');
    }
  }));
  return pictures;
}

// Another language for the words: the pictures that differ between the two languages, loaded
// into `pictures`, and the page's own texts. A picture that does not load keeps the one before.
async function prepareLanguage(code, pictures) {
  const differing = new Set([...(TRANSLATED_PICTURES[language] || []), ...(TRANSLATED_PICTURES[code] || [])]);
  await Promise.all([...differing].map(async function (name) {
    const file = pictureFile(code, name);
    try {
      pictures.set(name, await loadPicture(file));
    } catch (error) {
      console.error('Velmorat: Bild ' + name + ' fehlt oder ist beschädigt (' + file + ': ' + error.message + ')');
    }
  }));
  language = code;
  showPageLanguage();
}

// The catalog of every language but German, fetched beside the module: code → its bytes. One that
// does not load leaves its language's words German, with one console line.
async function loadCatalogs() {
  const catalogs = new Map();
  await Promise.all(LANGUAGES.filter(function (code) { return code !== 'de'; }).map(async function (code) {
    const file = 'data/locale/' + code + '/velmorat.mo';
    try {
      const response = await fetch(file);
      if (!response.ok) {
        throw new Error('HTTP ' + response.status);
      }
      catalogs.set(code, new Uint8Array(await response.arrayBuffer()));
    } catch (error) {
      console.error('Velmorat: ' + file + ' was not loaded (' + error.message + ')');
    }
  }));
  return catalogs;
}

// Offline use: only where browsers allow service workers (http and https, a secure context).
function registerServiceWorker() {
  if (!('serviceWorker' in navigator) || !/^https?:$/.test(location.protocol)) {
    return;
  }
  navigator.serviceWorker.register('sw.js').catch(function (error) {
    console.warn('Velmorat: no offline use, the service worker was not registered:', error);
  });
}

// A link of another state pasted into this tab's address changes only the fragment, which the
// browser answers with hashchange and no load. The program's own changes of the fragment fire none.
function reloadOnNewLink() {
  window.addEventListener('hashchange', function () {
    location.reload();
  });
}

// "Velmorat neu starten": the program starts as it always does, on its info page. The address
// keeps the last state's fragment while the program has ended (a link to copy); the new start drops
// it, since the page would otherwise open that state again.
function restart() {
  const hash = location.href.indexOf('#');
  if (hash >= 0) {
    history.replaceState(history.state, '', location.href.slice(0, hash));
  }
  location.reload();
}

function showEnded(host) {
  host.remove();
  document.getElementById('velmorat-turn').hidden = true;
  hideStatus();
  const ended = document.getElementById('velmorat-ended');
  ended.hidden = false;
  ended.querySelector('button').focus();
  setState('ended');
}

async function start() {
  if (language !== 'de') {
    showPageLanguage();
  }
  const host = document.getElementById('velmorat-window');
  if (typeof WebAssembly !== 'object') {
    dropPreview(host);
    host.remove();
    showStatus(inLanguage(TEXT_NO_WEBASSEMBLY));
    setState('no-webassembly');
    return;
  }
  preview = showPreview(host);
  keepHostFitted(host);
  reloadOnNewLink();
  document.getElementById('velmorat-restart').addEventListener('click', restart);
  if (preview) {
    await previewPainted(preview);
  }

  let ended = false;
  try {
    // The module's request first: the largest file, compiled while it arrives.
    const loaded = await Promise.all([compileModule(), loadPictures(), loadFonts(), loadProgram(),
      prepareNumberFormats(), loadCatalogs()]);
    const createVelmorat = loaded[3];
    if (typeof createVelmorat !== 'function') {
      throw new Error('velmorat.js defines no createVelmorat');
    }
    const compiled = loaded[0];
    // A module that does not instantiate fails the start as one that does not load.
    let instantiationFailed;
    const failed = new Promise(function (resolve, reject) { instantiationFailed = reject; });
    const started = createVelmorat({
      instantiateWasm: function (imports, receiveInstance) {
        WebAssembly.instantiate(compiled, imports).then(function (instance) {
          receiveInstance(instance, compiled);
        }, instantiationFailed);
        return {};
      },
      velmoratHost: host,
      velmoratScale: function () { return hostScale; },
      velmoratPictures: loaded[1],
      velmoratLanguage: language,
      velmoratCatalogs: loaded[5],
      velmoratPrepareLanguage: function (code) { return prepareLanguage(code, loaded[1]); },
      onProgramEnded: function () {
        if (!ended) {
          ended = true;
          showEnded(host);
        }
      },
      print: function (text) { console.log(text); },
      printErr: function (text) { console.error(text); },
    });
    await Promise.race([started, failed]);
    if (!ended) {
      hideStatus();
      takeOverPreview(host);
      setState('running');
    }
  } catch (error) {
    console.error('Velmorat:', error);
    dropPreview(host);
    if (!ended) {
      showStatus(inLanguage(TEXT_START_FAILED));
      setState('failed');
    }
  }
  registerServiceWorker();
}

start();

// A QR code over the whole browser window (dom_bridge.h's vd_show_qr_code): white, above the
// program and its menus, the code as large as fits with the text written beneath it, so that a
// class can take a link from a projector. Esc, a click or a tap closes it; the keyboard focus goes
// back to where it was.
//
// The code is drawn on a canvas in whole device pixels per module (devicePixelRatio), with the
// quiet zone of 4 modules a reader needs, and drawn anew when the window changes: sharp at any
// size. It is encoded with error correction M by qrcode-generator (kazuhikoarase, MIT), which
// web/build-site copies into the site as lib/qrcode.js; the page loads it the first time a code is
// shown, so the program's start does not wait for it. The text is data: it goes into the page only
// as text nodes and the code's bytes.

mergeInto(LibraryManager.library, {
  $VdQrCode__deps: ['$VdBridge'],
  $VdQrCode: {
    LIBRARY: './lib/qrcode.js',  // beside velmorat.js, relative to which import() resolves
    QUIET_ZONE: 4,               // modules of white around the code
    MARGIN: 16,                  // CSS pixels between the window's edges, the code and the text

    encoder: null,  // a promise of the library's factory, once asked for
    shown: null,    // { element, canvas, text, modules, returnFocus, stopListening }, or null

    // The factory qrcode(typeNumber, errorCorrectionLevel), loaded once; a failed load is tried
    // again the next time.
    load: function () {
      const Q = VdQrCode;
      if (Q.encoder === null) {
        Q.encoder = import(Q.LIBRARY).then(function (library) {
          if (typeof library.default !== 'function') {
            throw new Error(Q.LIBRARY + ' has no QR encoder');
          }
          return library.default;
        });
        Q.encoder.catch(function () { Q.encoder = null; });
      }
      return Q.encoder;
    },

    // The modules of the text's code, dark or light: { count, dark(row, column) }; null when the
    // text is too long for any QR code.
    encode: function (factory, text) {
      // The library takes one byte per character: the text is handed over as its UTF-8 bytes.
      const bytes = new TextEncoder().encode(text);
      let binary = '';
      for (let i = 0; i < bytes.length; i++) {
        binary += String.fromCharCode(bytes[i]);
      }
      try {
        const code = factory(0, 'M');  // the smallest version that holds the text
        code.addData(binary, 'Byte');
        code.make();
        return { count: code.getModuleCount(), dark: function (row, column) { return code.isDark(row, column); } };
      } catch (error) {
        return null;  // longer than version 40 holds
      }
    },

    build: function (text, name) {
      const element = VdBridge.make('div', 'vd-qr-code');
      element.setAttribute('role', 'dialog');
      element.setAttribute('aria-modal', 'true');
      element.setAttribute('aria-label', name);
      element.tabIndex = -1;
      const canvas = VdBridge.make('canvas', 'vd-qr-code-picture');
      canvas.setAttribute('aria-hidden', 'true');  // the text beneath says what it holds
      const caption = VdBridge.make('p', 'vd-qr-code-text');
      // The link breaks after its parts where it can (as on the desktop), only elsewhere where a
      // part is wider than the window; the break opportunities are elements, the text stays text.
      text.split('&').forEach(function (part, index) {
        if (index > 0) {
          caption.append('&', document.createElement('wbr'));
        }
        caption.append(part);
      });
      element.append(canvas, caption);
      return { element: element, canvas: canvas, caption: caption };
    },

    // Lays the overlay out for the window as it is now: the text's size from the window's height,
    // the code as large as fits above it in whole device pixels per module, both centred, the
    // code's corner on a device pixel.
    layout: function (shown) {
      const Q = VdQrCode;
      const width = document.documentElement.clientWidth;
      const height = document.documentElement.clientHeight;
      const ratio = window.devicePixelRatio > 0 ? window.devicePixelRatio : 1;
      const caption = shown.caption;
      caption.style.fontSize = Math.min(32, Math.max(13, Math.floor(height / 40))) + 'px';
      caption.style.left = Q.MARGIN + 'px';
      caption.style.width = Math.max(0, width - 2 * Q.MARGIN) + 'px';
      caption.style.maxHeight = Math.floor(height / 4) + 'px';
      const textHeight = caption.offsetHeight;
      const canvas = shown.canvas;
      if (shown.modules === null) {
        canvas.hidden = true;
        caption.style.top = Math.max(Q.MARGIN, Math.floor((height - textHeight) / 2)) + 'px';
        return;
      }
      const modules = shown.modules.count + 2 * Q.QUIET_ZONE;
      const room = Math.min(width - 2 * Q.MARGIN, height - 3 * Q.MARGIN - textHeight);
      const module = Math.max(1, Math.floor(room * ratio / modules));
      const side = modules * module;  // device pixels
      if (canvas.width !== side) {
        canvas.width = side;
        canvas.height = side;
        Q.draw(canvas, shown.modules, module);
      }
      const sideCss = side / ratio;
      const left = Math.round((width - sideCss) / 2 * ratio) / ratio;
      const top = Math.max(Q.MARGIN, Math.round((height - sideCss - Q.MARGIN - textHeight) / 2 * ratio) / ratio);
      canvas.style.width = sideCss + 'px';
      canvas.style.height = sideCss + 'px';
      canvas.style.left = left + 'px';
      canvas.style.top = top + 'px';
      caption.style.top = (top + sideCss + Q.MARGIN) + 'px';
    },

    draw: function (canvas, modules, module) {
      const context = canvas.getContext('2d');
      context.fillStyle = '#fff';
      context.fillRect(0, 0, canvas.width, canvas.height);
      context.fillStyle = '#000';
      const offset = VdQrCode.QUIET_ZONE * module;
      for (let row = 0; row < modules.count; row++) {
        for (let column = 0; column < modules.count; column++) {
          if (modules.dark(row, column)) {
            context.fillRect(offset + column * module, offset + row * module, module, module);
          }
        }
      }
    },

    // The overlay's listeners; returns what removes them.
    listen: function (shown) {
      const Q = VdQrCode;
      const element = shown.element;
      const onKey = function (event) {
        if (event.key === 'Escape') {
          Q.close(true);
        } else if (event.key !== 'Tab') {
          return;
        }
        // Tab stays in the overlay: the program behind it takes no keys while it shows.
        event.preventDefault();
        event.stopPropagation();
      };
      const onClick = function (event) {
        event.preventDefault();
        Q.close(true);
      };
      const onResize = function () { Q.layout(shown); };
      element.addEventListener('keydown', onKey);
      element.addEventListener('click', onClick);
      element.addEventListener('contextmenu', onClick);
      window.addEventListener('resize', onResize);
      return function () {
        element.removeEventListener('keydown', onKey);
        element.removeEventListener('click', onClick);
        element.removeEventListener('contextmenu', onClick);
        window.removeEventListener('resize', onResize);
      };
    },

    open: function (text, name, factory) {
      const Q = VdQrCode;
      const before = Q.shown;
      Q.close(false);
      const built = Q.build(text, name);
      const shown = {
        element: built.element,
        canvas: built.canvas,
        caption: built.caption,
        modules: Q.encode(factory, text),
        returnFocus: before ? before.returnFocus : document.activeElement,
        stopListening: null,
      };
      document.body.append(shown.element);
      Q.layout(shown);
      shown.stopListening = Q.listen(shown);
      Q.shown = shown;
      shown.element.focus({ preventScroll: true });
    },

    // Closes the code showing; with `returnFocus` the keyboard focus goes back to where it was.
    close: function (returnFocus) {
      const shown = VdQrCode.shown;
      if (!shown) {
        return;
      }
      VdQrCode.shown = null;
      VdBridge.removeOverlay(shown, returnFocus);
    },

    // `name` names the overlay; `notLoaded` tells the user when the encoder does not load.
    show: function (text, name, notLoaded) {
      const Q = VdQrCode;
      Q.load().then(function (factory) {
        Q.open(text, name, factory);
      }, function (error) {
        console.warn('Velmorat: ' + Q.LIBRARY + ' was not loaded:', error);
        VdBridge.showNotice(notLoaded);
      });
    },
  },

  vd_show_qr_code__deps: ['$VdQrCode'],
  vd_show_qr_code: function (utf8, name, notLoaded) {
    VdQrCode.show(UTF8ToString(utf8), UTF8ToString(name), UTF8ToString(notLoaded));
  },
});

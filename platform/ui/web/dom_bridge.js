// The browser's side of the web backend (dom_bridge.h): the program's controls as elements of the
// page's host <div>. This file keeps the table of handles and implements the calls that create
// elements and change their properties, focus and accessibility, and the page's small services
// (notices, console, decimal separator, the end of the program). Its companions, each an
// Emscripten library of its own and linked with it:
//   dom_bridge_events.js      the page's events handed to the program
//   dom_bridge_touch.js       touches near small controls sent to them
//   dom_bridge_scroll_bar.js  the slider's parts, geometry and thumb dragging
//   dom_bridge_pixels.js      canvases, pictures and PNGs of them
//   dom_bridge_clipboard.js   the clipboard: its answers, and text
//   dom_bridge_menu.js        popup menus
//   dom_bridge_download.js    files saved as downloads
//   dom_bridge_address.js     the page's address and its fragment
//   dom_bridge_qr_code.js     a QR code over the whole window
//
// Library objects are written as `name: function (…) {…}` since Emscripten copies them by
// their source text; state that is no plain value is made in __postset.

mergeInto(LibraryManager.library, {
  $VdBridge__deps: ['$VdNumbers', '$VdEvents', '$VdScrollBar'],
  $VdBridge__postset: 'VdBridge.entries = new Map(); VdBridge.owners = new WeakMap(); ' +
                      'VdBridge.reported = new Set();',
  $VdBridge: {
    // The sizes of the desktop's indicators (velmorat.css, web/indicators/).
    RADIO_INDICATOR: 12, CHECK_INDICATOR: 13,

    entries: null,   // handle → entry (see create)
    owners: null,    // element → entry, for walking up from an event's target
    reported: null,  // handles already reported as unknown: one console line each
    notice: null,    // the element of vd_show_message, made on first use
    noticeTimer: 0,

    host: function () {
      return Module['velmoratHost'];
    },

    // An element's text: face (a C string), character height in pixels, bold, colour 0xRRGGBB.
    setFont: function (style, face, pixelHeight, bold, rgb) {
      style.fontFamily = VdBridge.fontFamily(UTF8ToString(face));
      style.fontSize = Math.max(1, pixelHeight) + 'px';
      style.fontWeight = bold ? '700' : '400';
      style.color = VdBridge.rgb(rgb);
    },

    // The page's scale of the host (CSS pixels of the page per host pixel), which the page gives
    // as moduleArgs.velmoratScale(); 1 where it gives none.
    scale: function () {
      const scale = typeof Module['velmoratScale'] === 'function' ? Module['velmoratScale']() : 1;
      return scale > 0 ? scale : 1;
    },

    // Whether `bytes` bytes at `address` lie in the module's memory, the address a multiple of
    // `alignment`: what the program hands over by address is checked before it is read.
    inMemory: function (address, bytes, alignment) {
      return bytes >= 0 && address > 0 && address % alignment === 0 && address + bytes <= HEAPU8.length;
    },

    // The entry of a handle, or null after one console line per unknown handle.
    entry: function (handle, call) {
      const entry = VdBridge.entries.get(handle);
      if (entry) {
        return entry;
      }
      if (!VdBridge.reported.has(handle)) {
        VdBridge.reported.add(handle);
        console.error('Velmorat: ' + call + ': no element has the handle ' + handle);
      }
      return null;
    },

    // The entry whose element holds `node`, the nearest one walking up, or null.
    ownerOf: function (node) {
      for (let at = node; at; at = at.parentElement) {
        const entry = VdBridge.owners.get(at);
        if (entry) {
          return entry;
        }
      }
      return null;
    },

    make: function (tag, className) {
      const element = document.createElement(tag);
      element.className = className;
      return element;
    },

    // An entry: the element placed in its parent, where children go (container), what takes the
    // keyboard focus and the ARIA attributes (focusTarget), and how text is set.
    build: function (kind) {
      const B = VdBridge;
      const entry = { kind: kind, enabled: true };
      let element;
      switch (kind) {
        case VdNumbers.PANEL: {
          element = B.make('div', 'vd vd-panel');
          const caption = B.make('span', 'vd-caption');
          element.append(caption);
          entry.setText = function (text) { caption.textContent = text; };
          break;
        }
        case VdNumbers.BUTTON:
          element = B.make('button', 'vd vd-button');
          element.type = 'button';
          entry.setText = function (text) { element.textContent = text; };
          break;
        case VdNumbers.LABEL:
          element = B.make('div', 'vd vd-label');
          entry.setText = function (text) { element.textContent = text; };
          break;
        case VdNumbers.EDIT:
          element = B.make('input', 'vd vd-edit');
          element.type = 'text';
          element.spellcheck = false;
          element.autocomplete = 'off';
          entry.setText = function (text) { element.value = text; };
          break;
        case VdNumbers.MEMO:
          element = B.make('textarea', 'vd vd-memo');
          element.readOnly = true;
          element.spellcheck = false;
          entry.setText = function (text) { element.value = text; };
          break;
        case VdNumbers.SCROLL_BAR:
          element = VdScrollBar.build(entry);
          break;
        case VdNumbers.RADIO:
        case VdNumbers.CHECK: {
          element = B.make('label', kind === VdNumbers.RADIO ? 'vd vd-radio' : 'vd vd-check');
          // No name: the browser groups no radio buttons, the program keeps the group.
          const input = B.make('input', 'vd-indicator');
          input.type = kind === VdNumbers.RADIO ? 'radio' : 'checkbox';
          const caption = B.make('span', 'vd-caption');
          element.append(input, caption);
          entry.input = input;
          entry.checked = false;
          entry.focusTarget = input;
          entry.setText = function (text) { caption.textContent = text; };
          break;
        }
        case VdNumbers.CANVAS:
          element = B.make('canvas', 'vd vd-canvas');
          break;
        case VdNumbers.IMAGE:
          element = B.make('canvas', 'vd vd-image');
          break;
        case VdNumbers.SHAPE:
          element = B.make('div', 'vd vd-shape');
          break;
        case VdNumbers.SCROLL_BOX:
          element = B.make('div', 'vd vd-scroll-box');
          // A tab stop, as the desktop's scroll box is; not every engine makes a scroller one.
          element.tabIndex = 0;
          entry.container = B.make('div', 'vd-scroll-content');
          element.append(entry.container);
          break;
        case VdNumbers.SPEED_BUTTON:
          element = B.make('button', 'vd vd-button vd-speed-button');
          element.type = 'button';
          entry.glyph = B.make('canvas', 'vd-glyph');
          entry.glyph.width = 0;
          entry.glyph.height = 0;
          element.append(entry.glyph);
          break;
        default:
          return null;
      }
      entry.element = element;
      entry.container = entry.container || element;
      entry.focusTarget = entry.focusTarget || element;
      entry.setText = entry.setText || function () {};
      return entry;
    },

    place: function (entry, left, top, width, height) {
      const style = entry.element.style;
      style.left = left + 'px';
      style.top = top + 'px';
      style.width = width + 'px';
      style.height = height + 'px';
      entry.width = width;
      entry.height = height;
      const kind = entry.kind;
      if (kind === VdNumbers.RADIO || kind === VdNumbers.CHECK) {
        // The indicator (12 or 13 pixels, velmorat.css) at whole pixels, as the desktop centres it.
        const indicator = kind === VdNumbers.RADIO ? VdBridge.RADIO_INDICATOR : VdBridge.CHECK_INDICATOR;
        entry.input.style.marginTop = Math.max(0, Math.floor((height - indicator) / 2)) + 'px';
      }
      if (kind === VdNumbers.CANVAS || kind === VdNumbers.IMAGE) {
        // The backing store is the element's size: one canvas pixel per host pixel.
        entry.element.width = width;
        entry.element.height = height;
      }
    },

    rgb: function (value) {
      return 'rgb(' + ((value >>> 16) & 255) + ', ' + ((value >>> 8) & 255) + ', ' + (value & 255) + ')';
    },

    // A font family name as a CSS string, with the page's sans-serif face behind it.
    fontFamily: function (face) {
      return '"' + face.replace(/["\\]/g, '\\$&').replace(/[\n\r\f]/g, ' ') + '", sans-serif';
    },

    // Zoomed in, the page scrolls to the program's window (velmorat-page.js, data-velmorat-scrolls
    // on <html>): the control the program gives the focus is scrolled into the browser's window, as
    // the browser does for a focus of its own. Only the page scrolls; focus() itself is told not
    // to, since it would also scroll the window's own boxes, which clip what they hold.
    reveal: function (element) {
      const root = document.documentElement;
      if (!root.hasAttribute('data-velmorat-scrolls')) {
        return;
      }
      const rect = element.getBoundingClientRect();
      // Whole pixels outward: a zoomed page's boxes lie between them.
      const by = function (start, end, size) {
        if (start < 0) return Math.floor(start);
        if (end > size) return Math.ceil(Math.min(start, end - size));
        return 0;
      };
      const dx = by(rect.left, rect.right, root.clientWidth);
      const dy = by(rect.top, rect.bottom, root.clientHeight);
      if (dx !== 0 || dy !== 0) {
        window.scrollBy(dx, dy);
      }
    },

    // Takes an overlay of the bridge (a menu, the QR code) off the page: its listeners and its
    // element; with `returnFocus` the keyboard focus goes back to where it was before it opened.
    removeOverlay: function (shown, returnFocus) {
      shown.stopListening();
      shown.element.remove();
      const back = shown.returnFocus;
      if (returnFocus && back instanceof HTMLElement && back !== document.body && back.isConnected) {
        back.focus({ preventScroll: true });
      }
    },

    showNotice: function (text) {
      let notice = VdBridge.notice;
      if (!notice || !notice.isConnected) {
        notice = VdBridge.make('p', 'velmorat-message velmorat-notice');
        notice.setAttribute('role', 'status');
        notice.hidden = true;
        document.body.append(notice);
        VdBridge.notice = notice;
      }
      notice.textContent = text;
      notice.hidden = false;
      clearTimeout(VdBridge.noticeTimer);
      VdBridge.noticeTimer = setTimeout(function () { notice.hidden = true; }, 4000);
    },
  },

  vd_create__deps: ['$VdBridge', '$VdEvents'],
  vd_create: function (handle, parent, kind, name, left, top, width, height) {
    const B = VdBridge;
    const host = B.host();
    if (!(host instanceof HTMLElement)) {
      console.error('Velmorat: vd_create: the page gave no host element (moduleArgs.velmoratHost)');
      return;
    }
    if (handle <= 0 || B.entries.has(handle)) {
      console.error('Velmorat: vd_create: the handle ' + handle + ' is ' +
                    (handle <= 0 ? 'not positive' : 'taken'));
      return;
    }
    let container = host;
    if (parent !== 0) {
      const parentEntry = B.entry(parent, 'vd_create');
      if (!parentEntry) {
        return;
      }
      container = parentEntry.container;
    }
    const entry = B.build(kind);
    if (!entry) {
      console.error('Velmorat: vd_create: ' + kind + ' is no kind of element');
      return;
    }
    entry.handle = handle;
    const id = UTF8ToString(name);
    if (id) {
      entry.element.id = id;
    }
    B.place(entry, left, top, width, height);
    B.entries.set(handle, entry);
    B.owners.set(entry.element, entry);
    if (kind === VdNumbers.SCROLL_BAR) {
      VdScrollBar.layout(entry);
    }
    VdEvents.listen(B.host());
    container.append(entry.element);
  },

  // The control's name, as the element's id, once the window has named it.
  vd_set_name__deps: ['$VdBridge'],
  vd_set_name: function (handle, name) {
    const entry = VdBridge.entry(handle, 'vd_set_name');
    if (entry) {
      entry.element.id = UTF8ToString(name);
    }
  },

  // The element goes, with everything in it.
  vd_destroy__deps: ['$VdBridge'],
  vd_destroy: function (handle) {
    const entry = VdBridge.entries.get(handle);
    if (!entry) {
      return;
    }
    Array.from(VdBridge.entries.keys()).forEach(function (other) {
      const otherEntry = VdBridge.entries.get(other);
      if (entry.element.contains(otherEntry.element)) {
        VdBridge.entries.delete(other);
        VdBridge.owners.delete(otherEntry.element);
      }
    });
    entry.element.remove();
  },

  vd_set_visible__deps: ['$VdBridge'],
  vd_set_visible: function (handle, visible) {
    const entry = VdBridge.entry(handle, 'vd_set_visible');
    if (entry) {
      entry.element.hidden = !visible;
    }
  },

  vd_set_covered__deps: ['$VdBridge'],
  vd_set_covered: function (handle, covered) {
    const entry = VdBridge.entry(handle, 'vd_set_covered');
    if (entry) {
      entry.element.classList.toggle('vd-covered', !!covered);
    }
  },

  vd_set_enabled__deps: ['$VdBridge'],
  vd_set_enabled: function (handle, enabled) {
    const entry = VdBridge.entry(handle, 'vd_set_enabled');
    if (!entry) {
      return;
    }
    entry.enabled = !!enabled;
    const target = entry.focusTarget;
    if ('disabled' in target) {
      target.disabled = !enabled;
    } else if (enabled) {
      target.removeAttribute('aria-disabled');
    } else {
      target.setAttribute('aria-disabled', 'true');
    }
    entry.element.classList.toggle('vd-disabled', !enabled);
  },

  vd_set_text__deps: ['$VdBridge'],
  vd_set_text: function (handle, utf8) {
    const entry = VdBridge.entry(handle, 'vd_set_text');
    if (entry) {
      entry.setText(UTF8ToString(utf8));
    }
  },

  // The window's client area: its size in unscaled pixels, its colour and the font its controls
  // take unless they have their own. The page fits the host to the browser's window once it knows
  // its size (the event velmorat-host-sized on the host).
  // The live region of announcements is made with it: screen readers hear a region's changes only
  // when it was there before them.
  vd_set_host__deps: ['$VdBridge', '$VdAnnouncement'],
  vd_set_host: function (width, height, backgroundRgb, face, pixelHeight, bold, rgb) {
    const host = VdBridge.host();
    if (!host) {
      console.error('Velmorat: vd_set_host: the page gave no host element (moduleArgs.velmoratHost)');
      return;
    }
    VdAnnouncement.liveRegion();
    host.style.width = Math.max(1, width) + 'px';
    host.style.height = Math.max(1, height) + 'px';
    host.style.backgroundColor = VdBridge.rgb(backgroundRgb);
    VdBridge.setFont(host.style, face, pixelHeight, bold, rgb);
    host.dispatchEvent(new Event('velmorat-host-sized'));
  },

  vd_set_font__deps: ['$VdBridge'],
  vd_set_font: function (handle, face, pixelHeight, bold, rgb) {
    const entry = VdBridge.entry(handle, 'vd_set_font');
    if (!entry) {
      return;
    }
    VdBridge.setFont(entry.element.style, face, pixelHeight, bold, rgb);
  },

  vd_set_color__deps: ['$VdBridge'],
  vd_set_color: function (handle, rgb) {
    const entry = VdBridge.entry(handle, 'vd_set_color');
    if (entry) {
      entry.element.style.backgroundColor = VdBridge.rgb(rgb);
    }
  },

  vd_set_border_color__deps: ['$VdBridge'],
  vd_set_border_color: function (handle, rgb) {
    const entry = VdBridge.entry(handle, 'vd_set_border_color');
    if (entry) {
      entry.element.style.borderColor = VdBridge.rgb(rgb);
    }
  },

  // An edit the user may read and select in but not change.
  vd_set_read_only__deps: ['$VdBridge'],
  vd_set_read_only: function (handle, readOnly) {
    const entry = VdBridge.entry(handle, 'vd_set_read_only');
    if (entry && entry.kind === VdNumbers.EDIT) {
      entry.element.readOnly = !!readOnly;
    }
  },

  // A memo whose lines scroll where they need more room than the box has.
  vd_set_scrolling__deps: ['$VdBridge'],
  vd_set_scrolling: function (handle, scrolling) {
    const entry = VdBridge.entry(handle, 'vd_set_scrolling');
    if (entry && entry.kind === VdNumbers.MEMO) {
      entry.element.classList.toggle('vd-scrolling', !!scrolling);
    }
  },

  // A label of a given size whose words wrap at its width, as well as at its line breaks.
  vd_set_word_wrap__deps: ['$VdBridge'],
  vd_set_word_wrap: function (handle, wrap) {
    const entry = VdBridge.entry(handle, 'vd_set_word_wrap');
    if (entry && entry.kind === VdNumbers.LABEL) {
      entry.element.classList.toggle('vd-wrapping', !!wrap);
    }
  },

  vd_set_checked__deps: ['$VdBridge'],
  vd_set_checked: function (handle, checked) {
    const entry = VdBridge.entry(handle, 'vd_set_checked');
    if (entry && entry.input) {
      entry.checked = !!checked;
      entry.input.checked = entry.checked;
    }
  },

  vd_set_range__deps: ['$VdBridge', '$VdScrollBar'],
  vd_set_range: function (handle, min, max, position) {
    const entry = VdBridge.entry(handle, 'vd_set_range');
    if (entry && entry.kind === VdNumbers.SCROLL_BAR) {
      VdScrollBar.setRange(entry, min, max, position);
    }
  },

  vd_set_cursor__deps: ['$VdBridge'],
  vd_set_cursor: function (handle, cross) {
    const entry = VdBridge.entry(handle, 'vd_set_cursor');
    if (entry) {
      entry.element.style.cursor = cross ? 'crosshair' : '';
    }
  },

  vd_set_tab_stop__deps: ['$VdBridge'],
  vd_set_tab_stop: function (handle, tabStop) {
    const entry = VdBridge.entry(handle, 'vd_set_tab_stop');
    if (entry) {
      entry.focusTarget.tabIndex = tabStop ? 0 : -1;
    }
  },

  vd_set_accessible__deps: ['$VdBridge'],
  vd_set_accessible: function (handle, role, name, description) {
    const entry = VdBridge.entry(handle, 'vd_set_accessible');
    if (!entry) {
      return;
    }
    const target = entry.focusTarget;
    const attributes = {
      'role': UTF8ToString(role),
      'aria-label': UTF8ToString(name),
      'aria-description': UTF8ToString(description),
    };
    // Emscripten's optimiser of this release mangles destructuring: plain loops only.
    Object.keys(attributes).forEach(function (attribute) {
      if (attributes[attribute]) {
        target.setAttribute(attribute, attributes[attribute]);
      } else {
        target.removeAttribute(attribute);
      }
    });
  },

  vd_set_content_height__deps: ['$VdBridge'],
  vd_set_content_height: function (handle, height) {
    const entry = VdBridge.entry(handle, 'vd_set_content_height');
    if (entry && entry.kind === VdNumbers.SCROLL_BOX) {
      entry.container.style.height = Math.max(0, height) + 'px';
    }
  },

  vd_focus__deps: ['$VdBridge'],
  vd_focus: function (handle) {
    const entry = VdBridge.entry(handle, 'vd_focus');
    if (entry) {
      entry.focusTarget.focus({ preventScroll: true });
      VdBridge.reveal(entry.element);
    }
  },

  vd_focused__deps: ['$VdBridge'],
  vd_focused: function () {
    const entry = VdBridge.ownerOf(document.activeElement);
    return entry ? entry.handle : 0;
  },

  vd_text__deps: ['$VdBridge', 'malloc'],
  vd_text: function (handle) {
    const entry = VdBridge.entry(handle, 'vd_text');
    const text = entry && 'value' in entry.focusTarget ? entry.focusTarget.value : '';
    const size = lengthBytesUTF8(text) + 1;
    const copy = _malloc(size);
    if (copy) {
      stringToUTF8(text, copy, size);
    }
    return copy;
  },

  vd_decimal_separator: function () {
    // The browser's own variant of the page's language ("de-CH" for "de"), else the language.
    const chosen = Module['velmoratLanguage'];
    let locale = navigator.language;
    if (typeof chosen === 'string') {
      const primary = function (tag) { return String(tag).toLowerCase().split(/[-_]/)[0]; };
      const asked = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language];
      locale = asked.find(function (tag) { return primary(tag) === primary(chosen); }) || chosen.replace('_', '-');
    }
    try {
      return (1.5).toLocaleString(locale).indexOf(',') >= 0 ? 44 : 46;
    } catch (error) {
      return 46;  // a language the browser does not know: the C locale's point
    }
  },

  vd_show_message__deps: ['$VdBridge'],
  vd_show_message: function (utf8) {
    VdBridge.showNotice(UTF8ToString(utf8));
  },

  vd_program_ended__deps: ['$VdEvents'],
  vd_program_ended: function () {
    VdEvents.stopIdle();
    if (typeof Module['onProgramEnded'] === 'function') {
      Module['onProgramEnded']();
    }
  },

  vd_console_error: function (utf8) {
    console.error(UTF8ToString(utf8));
  },
});

// Popup menus (dom_bridge.h's vd_menu_*): the entries the program gives, shown as a menu over the
// page, and the entry chosen handed back as VD_EV_MENU_CHOICE. The program decides which entries
// there are, which are enabled and what choosing one does; this file only shows them and listens.
//
// One menu shows at a time, in the page's <body> rather than the host, so that it may reach
// beyond the program's window up to the browser's edges; it is scaled as the host is. Keys: Up and
// Down move between the enabled entries (round the ends), Home and End to the first and last,
// Enter and Space choose, Esc and Tab close. A click or tap chooses; one elsewhere closes the menu.
// On closing, the keyboard focus returns to where it was before the menu opened.

mergeInto(LibraryManager.library, {
  $VdMenu__deps: ['$VdBridge', '$VdEvents'],
  $VdMenu: {
    // The menu showing: { menu, element, items, enabled, returnFocus, stopListening }, or null.
    shown: null,

    // The entries the program gave: [{ caption, enabled }], or null when they lie outside its memory.
    entriesOf: function (captions, enabled, count) {
      if (!(count > 0) || !VdBridge.inMemory(captions, count * 4, 4) ||
          !VdBridge.inMemory(enabled, count * 4, 4)) {
        return null;
      }
      const entries = [];
      for (let i = 0; i < count; i++) {
        const caption = HEAPU32[(captions >> 2) + i];
        if (caption === 0 || caption >= HEAPU8.length) {
          return null;
        }
        entries.push({ caption: UTF8ToString(caption), enabled: HEAP32[(enabled >> 2) + i] !== 0 });
      }
      return entries;
    },

    build: function (entries) {
      const element = VdBridge.make('div', 'vd-menu');
      element.setAttribute('role', 'menu');
      element.tabIndex = -1;
      const items = entries.map(function (entry) {
        const item = VdBridge.make('div', 'vd-menu-item');
        item.setAttribute('role', 'menuitem');
        item.tabIndex = -1;
        item.textContent = entry.caption;
        if (!entry.enabled) {
          item.setAttribute('aria-disabled', 'true');
        }
        element.append(item);
        return item;
      });
      return { element: element, items: items };
    },

    // Puts the menu's top-left corner at (x, y) of the host, scaled as the host, and moves it inside
    // the browser's window where it would reach over an edge.
    place: function (element, x, y) {
      const host = VdBridge.host();
      const origin = host instanceof HTMLElement ? host.getBoundingClientRect() : { left: 0, top: 0 };
      const scale = VdBridge.scale();
      element.style.transform = 'scale(' + scale + ')';
      const width = element.offsetWidth * scale;
      const height = element.offsetHeight * scale;
      const view = document.documentElement;
      const left = Math.max(0, Math.min(origin.left + x * scale, view.clientWidth - width));
      const top = Math.max(0, Math.min(origin.top + y * scale, view.clientHeight - height));
      element.style.left = left + 'px';
      element.style.top = top + 'px';
    },

    // The next enabled entry after `from` in `direction` (1 or -1), round the ends; -1 when none.
    next: function (shown, from, direction) {
      const count = shown.items.length;
      for (let step = 1; step <= count; step++) {
        const index = (((from + direction * step) % count) + count) % count;
        if (shown.enabled[index]) {
          return index;
        }
      }
      return -1;
    },

    focusEntry: function (shown, index) {
      if (index >= 0) {
        shown.items[index].focus({ preventScroll: true });
      }
    },

    // The index of the entry holding `node`, or -1.
    entryAt: function (shown, node) {
      const item = node instanceof Element ? node.closest('.vd-menu-item') : null;
      return item ? shown.items.indexOf(item) : -1;
    },

    // Closes the menu showing; with `returnFocus` the keyboard focus goes back to where it was.
    close: function (returnFocus) {
      const shown = VdMenu.shown;
      if (!shown) {
        return;
      }
      VdMenu.shown = null;
      VdBridge.removeOverlay(shown, returnFocus);
    },

    // Closes the menu and hands the program the entry chosen; a disabled entry is not chosen.
    choose: function (index) {
      const shown = VdMenu.shown;
      if (!shown || !shown.enabled[index]) {
        return;
      }
      VdMenu.close(true);
      VdEvents.send(0, VdNumbers.EV_MENU_CHOICE, shown.menu, index, 0);
    },

    onKeyDown: function (shown, event) {
      const M = VdMenu;
      const at = M.entryAt(shown, document.activeElement);
      switch (event.key) {
        case 'ArrowDown':
          M.focusEntry(shown, M.next(shown, at, 1));
          break;
        case 'ArrowUp':
          M.focusEntry(shown, M.next(shown, at < 0 ? shown.items.length : at, -1));
          break;
        case 'Home':
          M.focusEntry(shown, M.next(shown, -1, 1));
          break;
        case 'End':
          M.focusEntry(shown, M.next(shown, shown.items.length, -1));
          break;
        case 'Enter':
        case ' ':
          M.choose(at);
          break;
        case 'Escape':
        case 'Tab':
          M.close(true);
          break;
        default:
          return;
      }
      event.preventDefault();
      event.stopPropagation();
    },

    // The menu's own listeners and those that close it from outside; returns what removes them all.
    listen: function (shown) {
      const M = VdMenu;
      const element = shown.element;
      const added = [];
      const on = function (target, type, handler, options) {
        target.addEventListener(type, handler, options);
        added.push(function () { target.removeEventListener(type, handler, options); });
      };
      on(element, 'keydown', function (event) { M.onKeyDown(shown, event); });
      on(element, 'click', function (event) { M.choose(M.entryAt(shown, event.target)); });
      // The entry under the pointer is the one Enter chooses, as the keyboard's.
      on(element, 'pointermove', function (event) {
        const index = M.entryAt(shown, event.target);
        if (index >= 0 && shown.enabled[index] && document.activeElement !== shown.items[index]) {
          M.focusEntry(shown, index);
        }
      });
      // A press inside keeps the focus where it is (a disabled entry or the frame takes none).
      on(element, 'mousedown', function (event) { event.preventDefault(); });
      on(element, 'contextmenu', function (event) { event.preventDefault(); });
      on(element, 'focusout', function (event) {
        if (M.shown === shown && !element.contains(event.relatedTarget)) {
          M.close(!(event.relatedTarget instanceof HTMLElement));
        }
      });
      on(document, 'pointerdown', function (event) {
        if (!element.contains(event.target)) {
          M.close(true);
        }
      }, true);
      // A zoomed page that scrolls moves the window away from the menu, as a resize does.
      on(window, 'resize', function () { M.close(true); });
      on(window, 'scroll', function () { M.close(true); });
      return function () {
        added.forEach(function (remove) { remove(); });
      };
    },

    open: function (menu, x, y, entries) {
      const M = VdMenu;
      M.close(true);
      const built = M.build(entries);
      const shown = {
        menu: menu,
        element: built.element,
        items: built.items,
        enabled: entries.map(function (entry) { return entry.enabled; }),
        returnFocus: document.activeElement,
        stopListening: null,
      };
      document.body.append(shown.element);
      M.place(shown.element, x, y);
      shown.stopListening = M.listen(shown);
      M.shown = shown;
      const first = M.next(shown, -1, 1);
      if (first >= 0) {
        M.focusEntry(shown, first);
      } else {
        shown.element.focus({ preventScroll: true });  // Esc still closes a menu of disabled entries
      }
    },
  },

  vd_menu_popup__deps: ['$VdMenu'],
  vd_menu_popup: function (menu, x, y, captions, enabled, count) {
    const entries = VdMenu.entriesOf(captions, enabled, count);
    if (!entries) {
      console.error('Velmorat: vd_menu_popup: ' + count + ' entries at ' + captions + ' and ' + enabled +
                    ' are not in the module\'s memory');
      return;
    }
    VdMenu.open(menu, x, y, entries);
  },

  vd_menu_showing__deps: ['$VdMenu'],
  vd_menu_showing: function (menu) {
    return VdMenu.shown !== null && VdMenu.shown.menu === menu ? 1 : 0;
  },

  vd_menu_close__deps: ['$VdMenu'],
  vd_menu_close: function (menu) {
    if (VdMenu.shown !== null && VdMenu.shown.menu === menu) {
      VdMenu.close(true);
    }
  },
});

// The page's events of the program's elements, handed to the program through
// Module._velmorat_dom_event(handle, type, a, b, c) (dom_bridge.h's VdEvent). A result of 1 means
// the program handled the event, and the browser's own reaction is then prevented.
//
// Pointer events stand for mouse, pen and touch alike; a tap is a click, and a long press of a
// finger on a drawing surface is its context menu where the browser gives none (iPadOS). Touches
// near small controls reach them through dom_bridge_touch.js. Coordinates are in the element's
// own unscaled pixels: the page scales the host by moduleArgs.velmoratScale().

mergeInto(LibraryManager.library, {
  $VdEvents__deps: ['$VdBridge', '$VdScrollBar', '$VdTouch'],
  $VdEvents: {
    // event.key → VdKey for the keys the program knows by name.
    keyNumber: function (key) {
      switch (key) {
        case 'Tab': return VdNumbers.KEY_TAB;
        case 'Enter': return VdNumbers.KEY_ENTER;
        case 'Escape': return VdNumbers.KEY_ESCAPE;
        case ' ': return VdNumbers.KEY_SPACE;
        case 'PageUp': return VdNumbers.KEY_PAGE_UP;
        case 'PageDown': return VdNumbers.KEY_PAGE_DOWN;
        case 'End': return VdNumbers.KEY_END;
        case 'Home': return VdNumbers.KEY_HOME;
        case 'ArrowLeft': return VdNumbers.KEY_LEFT;
        case 'ArrowUp': return VdNumbers.KEY_UP;
        case 'ArrowRight': return VdNumbers.KEY_RIGHT;
        case 'ArrowDown': return VdNumbers.KEY_DOWN;
        case 'ContextMenu': return VdNumbers.KEY_MENU;
        case 'F10': return VdNumbers.KEY_F10;
        default: return 0;
      }
    },

    // A wheel notch in the browser's pixel deltas; smaller deltas (touchpads) add up to notches.
    WHEEL_NOTCH_PIXELS: 100,
    WHEEL_LINES_PER_NOTCH: 3,

    // Hands one event to the program; true when the program handled it. A disabled element, like
    // the desktop's, takes no input. An answer may pause to let the page paint (rtl::PauseIfDue):
    // events arriving meanwhile are taken (their browser reaction prevented) and handed over in
    // order once the answer is done, as a desktop's queue would.
    send: function (handle, type, a, b, c) {
      const E = VdEvents;
      if (typeof Module['_velmorat_dom_event'] !== 'function' || !E.reachesProgram(handle)) {
        return false;
      }
      const event = [handle, type, a | 0, b | 0, c | 0];
      if (E.answering) {
        E.waiting.push(event);
        return true;
      }
      return E.answer(event);
    },

    answering: false,
    waiting: [],  // events to hand over once the answer under way is done, and SOON

    // Events of our enabled elements reach the program, and the page's own (handle 0).
    reachesProgram: function (handle) {
      const entry = handle === 0 ? null : VdBridge.entries.get(handle);
      return handle === 0 || (entry !== undefined && entry.enabled);
    },

    // An event ([handle, type, a, b, c]) or SOON, the program's own answer (velmorat_soon).
    answer: function (event) {
      const E = VdEvents;
      E.answering = true;
      const result = event === E.SOON ? Module['_velmorat_soon']()
                                      : Module['_velmorat_dom_event'].apply(null, event);
      if (typeof Asyncify !== 'undefined' && Asyncify.currData) {
        E.showBusy();
        Asyncify.whenDone().then(E.answered, E.answered);
        return true;  // taken; the answer goes on after its pause
      }
      E.answering = false;
      return result === 1;
    },

    answered: function () {
      const E = VdEvents;
      E.answering = false;
      while (!E.answering && E.waiting.length > 0) {
        const event = E.waiting.shift();
        if (event === E.SOON || E.reachesProgram(event[0])) {
          E.answer(event);
        }
      }
      if (!E.answering) {
        E.showBusy();
        E.scheduleIdle();
      }
    },

    // The program's answers of its own (vd_request_soon): one per request, in a task of the page's
    // after the request, handed over as an event is. Until it is done the host is busy.
    SOON: 'soon',
    soonWanted: false,

    wantSoon: function () {
      const E = VdEvents;
      if (E.soonWanted) {
        return;
      }
      E.soonWanted = true;
      E.showBusy();
      setTimeout(function () {
        E.soonWanted = false;
        if (typeof Module['_velmorat_soon'] !== 'function') {
          E.showBusy();
          return;
        }
        if (E.answering) {
          E.waiting.push(E.SOON);
          return;
        }
        E.answer(E.SOON);
        if (!E.answering) {
          E.showBusy();
          E.scheduleIdle();
        }
      }, 0);
    },

    // A language the page prepares (vd_prepare_language) until its answer is handed over.
    languageWanted: false,

    // While an answer pauses, or one of the program's own is still to come, the host says so
    // (aria-busy), for screen readers and tests alike.
    showBusy: function () {
      const E = VdEvents;
      const host = VdBridge.host();
      if (!(host instanceof HTMLElement)) {
        return;
      }
      if (E.answering || E.soonWanted || E.languageWanted || E.waiting.indexOf(E.SOON) >= 0) {
        host.setAttribute('aria-busy', 'true');
      } else {
        host.removeAttribute('aria-busy');
      }
    },

    // The program's idle work (rtl::IdleTask): one slice per frame of the page, as a task posted
    // when the frame begins, so that it runs after that frame is painted, and only while the
    // program says that work remains and nothing is being answered. Slices on bare timers would
    // keep WebKit from painting at all until the work is done (a fifth of a second after the
    // start); a page in the background, which paints no frames, does no idle work.
    idleWanted: false,
    idleScheduled: false,
    idleChannel: null,

    wantIdle: function () {
      VdEvents.idleWanted = true;
      VdEvents.scheduleIdle();
    },

    stopIdle: function () {
      VdEvents.idleWanted = false;
    },

    scheduleIdle: function () {
      const E = VdEvents;
      if (E.idleScheduled || !E.idleWanted || E.answering) {
        return;
      }
      E.idleScheduled = true;
      if (E.idleChannel === null) {
        E.idleChannel = new MessageChannel();
        E.idleChannel.port1.onmessage = E.runIdle;
      }
      requestAnimationFrame(function () {
        E.idleChannel.port2.postMessage(null);
      });
    },

    runIdle: function () {
      const E = VdEvents;
      E.idleScheduled = false;
      const slice = Module['_velmorat_idle'];
      if (!E.idleWanted || E.answering || typeof slice !== 'function') {
        return;
      }
      E.idleWanted = slice() === 1;
      E.scheduleIdle();
    },

    // The point of a pointer event in the element's own unscaled pixels.
    point: function (entry, event) {
      const rect = entry.element.getBoundingClientRect();
      const scale = VdBridge.scale();
      return {
        x: Math.floor((event.clientX - rect.left) / scale),
        y: Math.floor((event.clientY - rect.top) / scale),
      };
    },

    modifiers: function (event) {
      return (event.shiftKey ? VdNumbers.MOD_SHIFT : 0) | (event.ctrlKey ? VdNumbers.MOD_CTRL : 0) |
             (event.altKey ? VdNumbers.MOD_ALT : 0);
    },

    // Whole notches of a wheel event, positive away from the user.
    notches: function (entry, event) {
      const E = VdEvents;
      let delta;
      if (event.deltaMode === 1) {
        delta = event.deltaY / E.WHEEL_LINES_PER_NOTCH * E.WHEEL_NOTCH_PIXELS;
      } else if (event.deltaMode === 2) {
        delta = event.deltaY * E.WHEEL_NOTCH_PIXELS;
      } else {
        delta = event.deltaY;
      }
      if (Math.abs(delta) >= E.WHEEL_NOTCH_PIXELS / 2) {
        // A wheel's notch (browsers give 53 to 120 pixels): at least one whole notch.
        entry.wheelRest = 0;
        return -Math.sign(delta) * Math.max(1, Math.round(Math.abs(delta) / E.WHEEL_NOTCH_PIXELS));
      }
      entry.wheelRest = (entry.wheelRest || 0) + delta;
      const whole = Math.trunc(entry.wheelRest / E.WHEEL_NOTCH_PIXELS);
      entry.wheelRest -= whole * E.WHEEL_NOTCH_PIXELS;
      return -whole;
    },

    // A finger held still this long on a drawing surface opens its context menu.
    LONG_PRESS_MS: 500,
    LONG_PRESS_SLOP: 10,  // CSS pixels the finger may move meanwhile

    // Starts waiting for a long press of a finger (or pen) on a drawing surface.
    startLongPress: function (entry, event, at) {
      const E = VdEvents;
      E.cancelLongPress(entry);
      entry.longPress = null;
      if (entry.kind !== VdNumbers.CANVAS || event.pointerType === 'mouse' || !event.isPrimary) {
        return;
      }
      const press = { pointerId: event.pointerId, clientX: event.clientX, clientY: event.clientY, fired: false };
      press.timer = setTimeout(function () {
        press.timer = 0;
        press.fired = true;
        E.send(entry.handle, VdNumbers.EV_CONTEXT_MENU, at.x, at.y, 0);
      }, E.LONG_PRESS_MS);
      entry.longPress = press;
    },

    cancelLongPress: function (entry) {
      const press = entry.longPress;
      if (press && press.timer) {
        clearTimeout(press.timer);
        press.timer = 0;
      }
      if (press && !press.fired) {
        entry.longPress = null;
      }
    },

    // Whether the event belongs to a long press that has opened the menu: the browser's reactions
    // to the finger lifting (its click, its own context menu) are dropped then.
    afterLongPress: function (entry, event) {
      const press = entry.longPress;
      if (!press || !press.fired) {
        return false;
      }
      event.preventDefault();
      if (event.type === 'click' || event.type === 'touchend') {
        entry.longPress = null;
      }
      return true;
    },

    onClick: function (entry, event) {
      const E = VdEvents;
      if (E.afterLongPress(entry, event)) {
        return;
      }
      const at = E.clickPoint(entry, event);
      if (at.x < 0 || at.y < 0 || at.x >= entry.width || at.y >= entry.height) {
        // Let go outside an element that kept the pointer (a canvas): no click, as on the desktop.
        return;
      }
      if (entry.input) {
        // Radio button and check box: the program sets the state itself. Preventing the click
        // keeps a click on the caption from reaching the input a second time (so the caption's
        // click focuses the input here), and undoes the browser's toggle once the click is over,
        // which would also undo the program's vd_set_checked: its state is put back then.
        event.preventDefault();
        if (event.target !== entry.input && entry.enabled) {
          entry.input.focus({ preventScroll: true });
        }
        E.send(entry.handle, VdNumbers.EV_CLICK, at.x, at.y, 0);
        setTimeout(function () { entry.input.checked = entry.checked; }, 0);
        return;
      }
      if (entry.kind === VdNumbers.SCROLL_BAR && !VdScrollBar.takesClick(entry)) {
        return;
      }
      if (E.send(entry.handle, VdNumbers.EV_CLICK, at.x, at.y, 0)) {
        event.preventDefault();
      }
    },

    // Where a click happened: where the pointer was let go, or the element's centre for a click
    // made by the keyboard (Enter, Space on a button).
    clickPoint: function (entry, event) {
      if (event.detail > 0) {
        return VdEvents.pointerPoint(entry, event);
      }
      return { x: Math.floor(entry.width / 2), y: Math.floor(entry.height / 2) };
    },

    // The point of a click or context menu event. Their coordinates are whole page pixels, which
    // lose the fraction a scaled host needs: the pointer event just before at the same place
    // gives the exact point.
    pointerPoint: function (entry, event) {
      const last = entry.lastPointer;
      if (last && Math.abs(event.clientX - last.clientX) < 1 && Math.abs(event.clientY - last.clientY) < 1) {
        return last.at;
      }
      return VdEvents.point(entry, event);
    },

    // The point of a pointer event, kept for the click or context menu that may follow it.
    notePointer: function (entry, event) {
      const at = VdEvents.point(entry, event);
      entry.lastPointer = { clientX: event.clientX, clientY: event.clientY, at: at };
      return at;
    },

    onPointerDown: function (entry, event) {
      const E = VdEvents;
      const kind = entry.kind;
      if (kind === VdNumbers.CANVAS || kind === VdNumbers.IMAGE) {
        // The desktop's drawing surfaces keep the mouse while a button is held.
        try {
          entry.element.setPointerCapture(event.pointerId);
        } catch (error) {
          // A pointer that is already gone: nothing to keep.
        }
      }
      if (kind === VdNumbers.SCROLL_BAR) {
        VdScrollBar.pointerDown(entry, event);
      }
      const at = E.notePointer(entry, event);
      entry.touchPressed = event.pointerType === 'touch';
      E.startLongPress(entry, event, at);
      if (E.send(entry.handle, VdNumbers.EV_MOUSE_DOWN, at.x, at.y, event.button)) {
        event.preventDefault();
      }
    },

    onPointerMove: function (entry, event) {
      const E = VdEvents;
      const press = entry.longPress;
      if (press && press.timer && press.pointerId === event.pointerId &&
          Math.hypot(event.clientX - press.clientX, event.clientY - press.clientY) > E.LONG_PRESS_SLOP) {
        E.cancelLongPress(entry);
      }
      if (entry.kind === VdNumbers.SCROLL_BAR) {
        VdScrollBar.pointerMove(entry, event);
      }
      const at = E.notePointer(entry, event);
      if (E.send(entry.handle, VdNumbers.EV_MOUSE_MOVE, at.x, at.y, event.buttons)) {
        event.preventDefault();
      }
    },

    onPointerUp: function (entry, event) {
      const E = VdEvents;
      E.cancelLongPress(entry);
      entry.touchPressed = false;
      if (entry.kind === VdNumbers.SCROLL_BAR) {
        VdScrollBar.pointerUp(entry, event);
      }
      const at = E.notePointer(entry, event);
      if (E.send(entry.handle, VdNumbers.EV_MOUSE_UP, at.x, at.y, event.button)) {
        event.preventDefault();
      }
    },

    onKeyDown: function (entry, event) {
      const E = VdEvents;
      if (event.isComposing) {
        return;  // an input method composing a character owns its keys
      }
      let key = E.keyNumber(event.key);
      if (key === 0 && event.key === 'Unidentified') {
        // WebKitGTK names Shift+Tab's key so (X's ISO_Left_Tab): the key's place tells it.
        key = E.keyNumber(event.code === 'Space' ? ' ' : event.code);
      }
      let character = 0;
      if (key === 0) {
        const characters = Array.from(event.key);
        if (characters.length !== 1) {
          return;  // keys the program has no name for (F1, Shift, …) keep the browser's way
        }
        key = characters[0].codePointAt(0);
        character = 1;
      }
      if (E.send(entry.handle, VdNumbers.EV_KEY_DOWN, key, E.modifiers(event), character)) {
        event.preventDefault();
      }
    },

    onWheel: function (entry, event) {
      const E = VdEvents;
      const notches = E.notches(entry, event);
      if (notches !== 0 && E.send(entry.handle, VdNumbers.EV_WHEEL, notches, 0, 0)) {
        event.preventDefault();
      }
    },

    onContextMenu: function (entry, event) {
      const E = VdEvents;
      if (E.afterLongPress(entry, event)) {
        return;  // the long press opened the menu already
      }
      E.cancelLongPress(entry);  // the browser's own long press came first
      const at = E.pointerPoint(entry, event);
      // A finger's long press where the program has no menu does nothing, not the browser's menu.
      if (E.send(entry.handle, VdNumbers.EV_CONTEXT_MENU, at.x, at.y, 0) || entry.touchPressed) {
        event.preventDefault();
      }
    },

    // One listener per event type, on the host: an event belongs to the innermost element of ours
    // around its target (the children of a panel or a scroll box are elements of their own).
    listeningTo: null,  // the host the listeners are on
    listen: function (host) {
      const E = VdEvents;
      if (!host || E.listeningTo === host) {
        return;
      }
      E.listeningTo = host;
      const on = function (type, handler, options) {
        host.addEventListener(type, function (event) {
          const entry = VdBridge.ownerOf(event.target);
          if (entry) {
            handler(entry, event);
          }
        }, options);
      };
      on('click', E.onClick);
      on('pointerdown', E.onPointerDown);
      on('pointermove', E.onPointerMove);
      on('pointerup', E.onPointerUp);
      on('pointercancel', function (entry) {
        E.cancelLongPress(entry);
        entry.touchPressed = false;
        VdScrollBar.pointerUp(entry, null);
      });
      // Lifting the finger after a long press on a canvas: no click and no mouse events, which
      // would take the keyboard focus from the menu.
      on('touchend', function (entry, event) {
        if (entry.kind === VdNumbers.CANVAS) {
          E.afterLongPress(entry, event);
        }
      }, { passive: false });
      on('keydown', E.onKeyDown);
      on('wheel', E.onWheel, { passive: false });
      on('contextmenu', E.onContextMenu);
      on('focusin', function (entry) { E.send(entry.handle, VdNumbers.EV_FOCUS_IN, 0, 0, 0); });
      on('input', function (entry) {
        if (entry.kind === VdNumbers.EDIT) {
          E.send(entry.handle, VdNumbers.EV_TEXT_CHANGED, 0, 0, 0);
        }
      });
    },
  },

  vd_request_idle__deps: ['$VdEvents'],
  vd_request_idle: function () {
    VdEvents.wantIdle();
  },

  vd_request_soon__deps: ['$VdEvents'],
  vd_request_soon: function () {
    VdEvents.wantSoon();
  },
});

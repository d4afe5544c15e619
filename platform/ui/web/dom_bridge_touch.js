// Targets for a finger: a touch that lands near a small control and on no control of its own goes
// to that control, so that each control a finger uses takes touches from at least 24 × 24 CSS
// pixels of the page (WCAG 2.2, 2.5.8) although the window is scaled down. Mouse and pen keep
// their exact targets.
//
// The controls a finger uses and the part of each that grows: buttons and speed buttons, radio
// buttons and check boxes with their label row, and of each slider its thumb and its two arrows.
// Each grows about its middle to 24 × 24 CSS pixels where it is smaller (below a scale of 0.45 no
// further than at 0.45). A slider's trough grows across only, and takes a touch only where no
// thumb or arrow does, so that a tap in it still steps by a page. Where grown areas overlap, the
// touch goes to the control nearest to it. A touch on a control itself, on a drawing surface, an
// edit or the memo stays where it is.
//
// A touch that goes to a control is handed to it as pointer events at the nearest point of the
// control, moved as the finger moves, and a short tap as a click there; the browser's own click
// of that tap is dropped. Browser gestures (a pinch, the info page's scrolling) cancel it as usual.

mergeInto(LibraryManager.library, {
  $VdTouch__deps: ['$VdBridge'],
  $VdTouch__postset: 'VdTouch.install();',
  $VdTouch: {
    MIN_TARGET: 24,       // CSS pixels
    MIN_SCALE: 0.45,      // the growth stops at the host pixels it has at this scale
    TAP_SLOP: 10,         // CSS pixels a tap may move and still be a tap

    redirect: null,       // the touch handed to a control: { pointerId, target, dx, dy, moved }
    dropNextClick: false, // the browser's click of a redirected tap
    dispatching: false,   // our own events pass our listeners

    install: function () {
      const T = VdTouch;
      document.addEventListener('pointerdown', T.onPointerDown, true);
      document.addEventListener('pointermove', T.onPointerMove, true);
      document.addEventListener('pointerup', T.onPointerUp, true);
      document.addEventListener('pointercancel', T.onPointerCancel, true);
      document.addEventListener('click', T.onClick, true);
    },

    // The smallest side of a grown target in CSS pixels at the page's scale.
    minimum: function () {
      const scale = VdBridge.scale();
      return VdTouch.MIN_TARGET * Math.min(1, scale / VdTouch.MIN_SCALE);
    },

    // The rectangle grown about its middle to at least `across` × `down`.
    grown: function (rect, across, down) {
      const width = Math.max(rect.width, across);
      const height = Math.max(rect.height, down);
      const x = rect.left + rect.width / 2;
      const y = rect.top + rect.height / 2;
      return { left: x - width / 2, right: x + width / 2, top: y - height / 2, bottom: y + height / 2 };
    },

    contains: function (rect, x, y) {
      return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
    },

    // The point of `rect` nearest to (x, y) on whole CSS pixels inside it: some engines (WebKit)
    // keep only whole pixels of an event's point.
    nearestPoint: function (rect, x, y) {
      const inside = function (value, low, high) {
        const first = Math.ceil(low);
        const last = Math.ceil(high) - 1;
        if (last < first) {
          return (low + high) / 2;
        }
        return Math.min(Math.max(Math.round(value), first), last);
      };
      return { x: inside(x, rect.left, rect.right), y: inside(y, rect.top, rect.bottom) };
    },

    // The parts a finger may be sent to, each { element, rect, background } with rect its box on
    // the page; background for the troughs. Hidden parts have no box and are left out.
    parts: function () {
      const B = VdBridge;
      const parts = [];
      const add = function (element, background) {
        const rect = element.getBoundingClientRect();
        if (rect.width > 0 && rect.height > 0) {
          parts.push({ element: element, rect: rect, background: background });
        }
      };
      B.entries.forEach(function (entry) {
        switch (entry.kind) {
          case VdNumbers.BUTTON:
          case VdNumbers.SPEED_BUTTON:
          case VdNumbers.RADIO:
          case VdNumbers.CHECK:
            add(entry.element, false);
            break;
          case VdNumbers.SCROLL_BAR:
            if (!entry.thumb.hidden) add(entry.thumb, false);
            add(entry.arrowLeft, false);
            add(entry.arrowRight, false);
            add(entry.trough, true);
            break;
          default:
            break;
        }
      });
      return parts;
    },

    // Whether a touch on `node` stays there: on a control a finger uses, a drawing surface, an
    // edit or the memo. A slider's trough is decided with its thumb and arrows.
    staysOn: function (node) {
      const B = VdBridge;
      const entry = B.ownerOf(node);
      if (!entry) {
        return false;
      }
      switch (entry.kind) {
        case VdNumbers.SCROLL_BAR:
          return node !== entry.trough;
        case VdNumbers.BUTTON:
        case VdNumbers.SPEED_BUTTON:
        case VdNumbers.RADIO:
        case VdNumbers.CHECK:
        case VdNumbers.CANVAS:
        case VdNumbers.EDIT:
        case VdNumbers.MEMO:
          return true;
        default:
          return false;
      }
    },

    // Where a touch at (x, y) on `node` goes: { element, x, y } of the nearest part whose grown
    // area holds the point and which shows there, or null when it stays where it is. On a slider's
    // trough only that slider's parts count.
    targetOf: function (node, x, y) {
      const T = VdTouch;
      if (T.staysOn(node)) {
        return null;
      }
      const side = T.minimum();
      let parts = T.parts();
      const owner = VdBridge.ownerOf(node);
      if (owner && owner.kind === VdNumbers.SCROLL_BAR) {
        parts = parts.filter(function (part) { return owner.element.contains(part.element); });
      }
      const reach = function (part) {
        return part.background ? T.grown(part.rect, 0, side) : T.grown(part.rect, side, side);
      };
      const distance = function (part) {
        const near = T.nearestPoint(part.rect, x, y);
        return Math.hypot(near.x - x, near.y - y);
      };
      for (const background of [false, true]) {
        const candidates = parts.filter(function (part) {
          return part.background === background && T.contains(reach(part), x, y);
        }).sort(function (a, b) { return distance(a) - distance(b); });
        for (let i = 0; i < candidates.length; i++) {
          const near = T.nearestPoint(candidates[i].rect, x, y);
          // The part must be what shows there: not covered by a panel in front of it.
          if (candidates[i].element.contains(document.elementFromPoint(near.x, near.y))) {
            return { element: candidates[i].element, x: near.x, y: near.y };
          }
        }
      }
      return null;
    },

    // The event `type` of the redirected touch at the finger's point `event`, for its target.
    send: function (type, event, extra) {
      const T = VdTouch;
      const redirect = T.redirect;
      const init = {
        bubbles: true, cancelable: true, composed: true, view: window,
        clientX: event.clientX + redirect.dx, clientY: event.clientY + redirect.dy,
        screenX: event.screenX + redirect.dx, screenY: event.screenY + redirect.dy,
        pointerId: event.pointerId, pointerType: 'touch', isPrimary: true,
        width: event.width, height: event.height, pressure: event.pressure,
        button: event.button, buttons: event.buttons, detail: 0,
      };
      Object.keys(extra || {}).forEach(function (key) { init[key] = extra[key]; });
      T.dispatching = true;
      try {
        redirect.target.dispatchEvent(new PointerEvent(type, init));
      } finally {
        T.dispatching = false;
      }
    },

    ours: function (event) {
      const redirect = VdTouch.redirect;
      return !VdTouch.dispatching && redirect !== null && event.pointerId === redirect.pointerId;
    },

    onPointerDown: function (event) {
      const T = VdTouch;
      if (T.dispatching || event.pointerType !== 'touch') {
        return;
      }
      T.dropNextClick = false;
      if (!event.isPrimary || T.redirect !== null) {
        return;
      }
      // What lies under the finger's point decides, not the target an engine's own adjustment of
      // touches may have chosen (Chromium's): the same control in every engine.
      const under = document.elementFromPoint(event.clientX, event.clientY) || event.target;
      let target = T.targetOf(under, event.clientX, event.clientY);
      if (!target) {
        const B = VdBridge;
        if (!T.staysOn(under) || B.ownerOf(under) === B.ownerOf(event.target)) {
          return;
        }
        target = { element: under, x: event.clientX, y: event.clientY };
      }
      event.stopImmediatePropagation();
      T.redirect = {
        pointerId: event.pointerId, target: target.element,
        dx: target.x - event.clientX, dy: target.y - event.clientY,
        startX: event.clientX, startY: event.clientY, moved: false,
      };
      T.send('pointerdown', event);
    },

    onPointerMove: function (event) {
      const T = VdTouch;
      if (!T.ours(event)) {
        return;
      }
      event.stopImmediatePropagation();
      const redirect = T.redirect;
      if (Math.hypot(event.clientX - redirect.startX, event.clientY - redirect.startY) > T.TAP_SLOP) {
        redirect.moved = true;
      }
      T.send('pointermove', event);
    },

    onPointerUp: function (event) {
      const T = VdTouch;
      if (!T.ours(event)) {
        return;
      }
      event.stopImmediatePropagation();
      T.send('pointerup', event);
      const tap = !T.redirect.moved;
      if (tap) {
        T.send('click', event, { detail: 1, button: 0, buttons: 0 });
      }
      T.redirect = null;
      T.dropNextClick = tap;
    },

    onPointerCancel: function (event) {
      const T = VdTouch;
      if (!T.ours(event)) {
        return;
      }
      event.stopImmediatePropagation();
      T.send('pointercancel', event);
      T.redirect = null;
    },

    // The browser's own click of a redirected tap, which went to where the finger was.
    onClick: function (event) {
      const T = VdTouch;
      if (T.dispatching || !T.dropNextClick) {
        return;
      }
      T.dropNextClick = false;
      event.stopImmediatePropagation();
      event.preventDefault();
    },
  },
});

// The horizontal slider (VD_SCROLL_BAR): a <div role="slider"> holding two arrow buttons, the
// trough and the thumb, laid out by the geometry of the desktop's Qt "Windows" style:
//
//   arrows   each min(16, width / 2) pixels wide, the bar's full height (Qt's scroll-bar extent)
//   trough   the length L between them, L = width − 2 · arrow
//   thumb    T = max(8, floor(L / (range + 1))) pixels long, at most L, with range = max − min
//            (a page step of 1, as the desktop's bars have); the whole trough when range is 0
//   thumb at arrow + round((position − min) · (L − T) / range)
//
// The bridge never moves the thumb by itself: clicks on the arrows and the trough go to the
// program as VD_EV_CLICK with the point, and dragging the thumb (mouse or touch) as
// VD_EV_THUMB_DRAG with the position under the thumb,
//   min + round((thumbLeft − arrow) · range / (L − T)), limited to min … max,
// where thumbLeft is the pointer's x less where on the thumb it was pressed. The program answers
// with vd_set_range.

mergeInto(LibraryManager.library, {
  $VdScrollBar__deps: ['$VdBridge', '$VdEvents'],
  $VdScrollBar: {
    build: function (entry) {
      const make = VdBridge.make;
      const element = make('div', 'vd vd-scroll-bar');
      element.tabIndex = 0;
      element.setAttribute('role', 'slider');
      entry.arrowLeft = make('div', 'vd-arrow vd-arrow-left');
      entry.trough = make('div', 'vd-trough');
      entry.thumb = make('div', 'vd-thumb');
      entry.arrowRight = make('div', 'vd-arrow vd-arrow-right');
      element.append(entry.arrowLeft, entry.trough, entry.thumb, entry.arrowRight);
      entry.min = 0;
      entry.max = 0;
      entry.position = 0;
      entry.drag = null;
      entry.pressedThumb = false;
      return element;
    },

    geometry: function (entry) {
      const arrow = Math.max(0, Math.min(VdNumbers.SCROLL_ARROW, Math.floor(entry.width / 2)));
      const trough = Math.max(0, entry.width - 2 * arrow);
      const range = entry.max - entry.min;
      let thumb = range > 0 ? Math.max(VdNumbers.SCROLL_THUMB_MIN, Math.floor(trough / (range + 1))) : trough;
      thumb = Math.min(thumb, trough);
      const span = trough - thumb;
      const thumbLeft = arrow + (range > 0 ? Math.round((entry.position - entry.min) * span / range) : 0);
      return { arrow: arrow, trough: trough, thumb: thumb, span: span, range: range, thumbLeft: thumbLeft };
    },

    layout: function (entry) {
      const g = VdScrollBar.geometry(entry);
      const put = function (part, left, width) {
        part.style.left = left + 'px';
        part.style.width = width + 'px';
      };
      put(entry.arrowLeft, 0, g.arrow);
      put(entry.trough, g.arrow, g.trough);
      put(entry.thumb, g.thumbLeft, g.thumb);
      put(entry.arrowRight, g.arrow + g.trough, g.arrow);
      entry.thumb.hidden = g.range <= 0;
    },

    setRange: function (entry, min, max, position) {
      entry.min = min;
      entry.max = Math.max(min, max);
      entry.position = Math.min(Math.max(position, entry.min), entry.max);
      const element = entry.element;
      element.setAttribute('aria-valuemin', String(entry.min));
      element.setAttribute('aria-valuemax', String(entry.max));
      element.setAttribute('aria-valuenow', String(entry.position));
      VdScrollBar.layout(entry);
    },

    // The position whose thumb starts at thumbLeft.
    positionAt: function (entry, thumbLeft) {
      const g = VdScrollBar.geometry(entry);
      if (g.span <= 0) {
        return entry.position;
      }
      const offset = Math.min(Math.max(thumbLeft - g.arrow, 0), g.span);
      return entry.min + Math.round(offset * g.range / g.span);
    },

    pointerDown: function (entry, event) {
      entry.pressedThumb = event.target === entry.thumb && event.button === 0;
      if (!entry.pressedThumb) {
        return;
      }
      const at = VdEvents.point(entry, event);
      entry.drag = {
        pointerId: event.pointerId,
        grab: at.x - VdScrollBar.geometry(entry).thumbLeft,
        sent: entry.position,
      };
      try {
        entry.element.setPointerCapture(event.pointerId);
      } catch (error) {
        // A pointer that is already gone: the drag ends with its pointerup.
      }
    },

    pointerMove: function (entry, event) {
      const drag = entry.drag;
      if (!drag || event.pointerId !== drag.pointerId) {
        return;
      }
      const at = VdEvents.point(entry, event);
      const position = VdScrollBar.positionAt(entry, at.x - drag.grab);
      if (position !== drag.sent) {
        drag.sent = position;
        VdEvents.send(entry.handle, VdNumbers.EV_THUMB_DRAG, position, 0, 0);
      }
    },

    pointerUp: function (entry, event) {
      if (entry.drag && (!event || event.pointerId === entry.drag.pointerId)) {
        entry.drag = null;
      }
    },

    // A press on the thumb is a drag, never a click on the trough where it is let go.
    takesClick: function (entry) {
      return !entry.pressedThumb;
    },
  },
});

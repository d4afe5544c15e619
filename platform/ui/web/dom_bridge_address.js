// The page's address (dom_bridge.h's vd_page_address, vd_show_fragment): the program reads it once
// at its start and keeps its fragment at the program's state, so that the address is always a
// link to what the student sees. The fragment is data: it goes into the address through
// history.replaceState and nowhere else.
//
// Browsers allow a page only so many changes of its address in a while (Safari 100 in 30 s,
// Firefox and Chromium 200 in 10 s; beyond that they refuse them, or throw). A burst of BURST
// changes is written at once; after that one change per REFILL_MS, the last fragment given always
// written in the end. A page that clicks now and then never waits.

mergeInto(LibraryManager.library, {
  $VdAddress: {
    BURST: 30,
    REFILL_MS: 500,

    allowance: 30,      // changes that may be written at once now
    refillTimer: 0,     // gives one change back every REFILL_MS while fewer than BURST are left
    pending: null,      // the address still to be written, or null
    refusals: 0,        // writes the browser refused in a row

    // The address with `fragment` in place of its own; without '#' for an empty one.
    addressWith: function (fragment) {
      const href = location.href;
      const hash = href.indexOf('#');
      const base = hash < 0 ? href : href.slice(0, hash);
      return fragment ? base + '#' + fragment : base;
    },

    show: function (fragment) {
      const A = VdAddress;
      const wanted = A.addressWith(fragment);
      if (wanted === location.href) {
        A.pending = null;
        return;
      }
      A.pending = wanted;
      A.writePending();
    },

    writePending: function () {
      const A = VdAddress;
      if (A.pending === null || A.allowance <= 0) {
        return;
      }
      const wanted = A.pending;
      A.pending = null;
      if (wanted === location.href) {
        return;
      }
      try {
        history.replaceState(history.state, '', wanted);
        A.allowance--;
        A.refusals = 0;
      } catch (error) {
        // Refused all the same: a browser with a stricter limit is tried again with the next change
        // given back; one that refuses every change (a sandboxed frame) is left alone until the
        // program's next state.
        A.refusals++;
        A.pending = A.refusals < 3 ? wanted : null;
        A.allowance = 0;
      }
      A.keepRefilling();
    },

    keepRefilling: function () {
      const A = VdAddress;
      if (A.refillTimer !== 0 || A.allowance >= A.BURST) {
        return;
      }
      A.refillTimer = setTimeout(function () {
        A.refillTimer = 0;
        A.allowance = Math.min(A.BURST, A.allowance + 1);
        A.writePending();
        A.keepRefilling();
      }, A.REFILL_MS);
    },
  },

  vd_page_address__deps: ['malloc'],
  vd_page_address: function () {
    const address = location.href;
    const size = lengthBytesUTF8(address) + 1;
    const copy = _malloc(size);
    if (copy) {
      stringToUTF8(address, copy, size);
    }
    return copy;
  },

  vd_show_fragment__deps: ['$VdAddress'],
  vd_show_fragment: function (utf8) {
    VdAddress.show(UTF8ToString(utf8));
  },
});

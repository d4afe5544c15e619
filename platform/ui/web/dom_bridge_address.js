// The page's address (dom_bridge.h's vd_page_address, vd_show_fragment): the program reads it once
// at its start and keeps its fragment at the program's state, so that the address is always a
// link to what the student sees. The fragment is data: it goes into the address through
// history.replaceState and nowhere else.
//
// Writing the address costs the page up to a few milliseconds (with it, a slider step took half as
// long again in Chromium), so it is never part of an answer: a fragment given is written DELAY_MS
// later, after the answer has been painted, and at most once per INTERVAL_MS, always ending at the
// last fragment given. That also keeps within the changes a browser allows a page in a while
// (Safari 100 in 30 s, Firefox and Chromium 200 in 10 s; beyond that they refuse them, or throw).
// A write is dropped when the address was changed from outside while it waited (another link
// pasted into the tab, which the page is about to load anew). While a write is planned the host
// carries the attribute data-address-pending, for tests and tools, as aria-busy tells of answers.

mergeInto(LibraryManager.library, {
  $VdAddress: {
    DELAY_MS: 100,
    INTERVAL_MS: 500,

    pending: null,      // the address still to be written, or null
    timer: 0,           // the write to come
    from: '',           // the address when it was planned
    lastWrite: -Infinity, // performance.now() of the last write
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
      A.pending = A.addressWith(fragment);
      A.refusals = 0;
      A.schedule();
    },

    schedule: function () {
      const A = VdAddress;
      if (A.timer !== 0 || A.pending === null) {
        return;
      }
      A.from = location.href;
      const wait = Math.max(A.DELAY_MS, A.lastWrite + A.INTERVAL_MS - performance.now());
      A.timer = setTimeout(A.write, wait);
      A.showPending();
    },

    showPending: function () {
      const host = VdBridge.host();
      if (host instanceof HTMLElement) {
        host.toggleAttribute('data-address-pending', VdAddress.timer !== 0);
      }
    },

    write: function () {
      const A = VdAddress;
      A.timer = 0;
      const wanted = A.pending;
      A.pending = null;
      if (wanted === null || wanted === location.href || location.href !== A.from) {
        A.showPending();
        return;
      }
      A.lastWrite = performance.now();
      try {
        history.replaceState(history.state, '', wanted);
        A.refusals = 0;
      } catch (error) {
        // Refused all the same: tried again after the interval; a browser that refuses every
        // change (a sandboxed frame) is left alone until the program's next state.
        A.refusals++;
        if (A.refusals < 3) {
          A.pending = wanted;
        }
      }
      A.schedule();
      A.showPending();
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

  $VdAddress__deps: ['$VdBridge'],
  vd_show_fragment__deps: ['$VdAddress'],
  vd_show_fragment: function (utf8) {
    VdAddress.show(UTF8ToString(utf8));
  },
});

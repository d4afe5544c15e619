// Announcements for screen readers (dom_bridge.h's vd_announce): a polite live region of the
// page, out of sight, tells the newest text once the program has been quiet for the pause; a
// text replaced before then is never told.

mergeInto(LibraryManager.library, {
  $VdAnnouncement: {
    PAUSE_MS: 500,
    region: null,
    timer: 0,

    // The live region, made with the window's host (vd_set_host) or when it is first needed.
    liveRegion: function () {
      const A = VdAnnouncement;
      if (!A.region) {
        A.region = document.createElement('div');
        A.region.id = 'velmorat-announcement';
        A.region.className = 'vd-announcement';
        A.region.setAttribute('role', 'status');
        A.region.setAttribute('aria-live', 'polite');
        A.region.setAttribute('aria-atomic', 'true');
        document.body.appendChild(A.region);
      }
      return A.region;
    },

    tell: function (text) {
      const region = VdAnnouncement.liveRegion();
      // The same text again is news too: the region empties first, and takes the text a moment
      // later, which screen readers hear as a change.
      if (region.textContent === text) {
        region.textContent = '';
        setTimeout(function () {
          region.textContent = text;
        }, 50);
        return;
      }
      region.textContent = text;
    },
  },

  vd_announce__deps: ['$VdAnnouncement'],
  vd_announce: function (utf8) {
    const A = VdAnnouncement;
    const text = UTF8ToString(utf8);
    A.liveRegion();
    clearTimeout(A.timer);
    A.timer = setTimeout(function () {
      A.tell(text);
    }, A.PAUSE_MS);
  },
});

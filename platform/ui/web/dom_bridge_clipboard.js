// The clipboard (dom_bridge.h's vd_copy_text; vd_copy_png, which makes a PNG first, is in
// dom_bridge_pixels.js): what is written and whether the browser took it, handed back to the
// program as the event VD_EV_CLIPBOARD, later and never inside the call that asked.

mergeInto(LibraryManager.library, {
  $VdClipboard__deps: ['$VdEvents'],
  $VdClipboard: {
    // Hands the answer to the program: `content` a VdClipboardContent, `written` true or false.
    answer: function (content, written) {
      setTimeout(function () {
        VdEvents.send(0, VdNumbers.EV_CLIPBOARD, written ? 1 : 0, content, 0);
      }, 0);
    },

    // Writes `text`; the browser refuses without a secure context or its user's permission.
    writeText: function (text) {
      const C = VdClipboard;
      const content = VdNumbers.CLIPBOARD_TEXT;
      if (!window.isSecureContext || !navigator.clipboard || typeof navigator.clipboard.writeText !== 'function') {
        C.answer(content, false);
        return;
      }
      try {
        navigator.clipboard.writeText(text).then(
          function () { C.answer(content, true); },
          function () { C.answer(content, false); });
      } catch (error) {
        C.answer(content, false);
      }
    },
  },

  vd_copy_text__deps: ['$VdClipboard'],
  vd_copy_text: function (utf8) {
    VdClipboard.writeText(UTF8ToString(utf8));
  },
});

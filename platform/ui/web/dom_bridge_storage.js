// The student's work kept in the site's storage (dom_bridge.h's vd_saved_work_*): one entry of
// localStorage per name, under "velmorat:". A storage the browser refuses (blocked, full, private
// windows of some engines) reads as empty and fails a write, and the program says so once.

mergeInto(LibraryManager.library, {
  $VdStorage: {
    PREFIX: 'velmorat:',

    // window.localStorage, or null where the browser refuses it.
    storage: function () {
      try {
        return window.localStorage;
      } catch (e) {
        return null;
      }
    },

    // A copy of `text` in the module's memory for the program, which frees it; 0 for null.
    copy: function (text) {
      if (text === null) {
        return 0;
      }
      const size = lengthBytesUTF8(text) + 1;
      const copy = _malloc(size);
      if (copy) {
        stringToUTF8(text, copy, size);
      }
      return copy;
    },
  },

  vd_saved_work_read__deps: ['$VdStorage', 'malloc'],
  vd_saved_work_read: function (name) {
    const storage = VdStorage.storage();
    try {
      return VdStorage.copy(storage ? storage.getItem(VdStorage.PREFIX + UTF8ToString(name)) : null);
    } catch (e) {
      return 0;
    }
  },

  vd_saved_work_write__deps: ['$VdStorage'],
  vd_saved_work_write: function (name, text) {
    const storage = VdStorage.storage();
    try {
      storage.setItem(VdStorage.PREFIX + UTF8ToString(name), UTF8ToString(text));
      return 1;
    } catch (e) {
      return 0;  // no storage, or it is full (QuotaExceededError): the entry before stays
    }
  },

  vd_saved_work_set_aside__deps: ['$VdStorage', 'malloc'],
  vd_saved_work_set_aside: function (name) {
    const storage = VdStorage.storage();
    const key = VdStorage.PREFIX + UTF8ToString(name);
    try {
      const text = storage.getItem(key);
      if (text === null) {
        return 0;
      }
      let aside = '';
      for (let number = 1; number < 1000 && !aside; ++number) {
        if (storage.getItem(key + '.beiseite-' + number) === null) {
          aside = key + '.beiseite-' + number;
        }
      }
      if (!aside) {
        return 0;
      }
      storage.setItem(aside, text);
      storage.removeItem(key);
      return VdStorage.copy(aside);
    } catch (e) {
      return 0;
    }
  },

  vd_ask_question: function (utf8) {
    return window.confirm(UTF8ToString(utf8)) ? 1 : 0;
  },
});

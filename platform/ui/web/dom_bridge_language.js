// The languages (dom_bridge.h's vd_page_language, vd_install_catalogs, vd_prepare_language): the
// page chooses the language and fetches the catalogs before the program starts (the module's
// arguments velmoratLanguage and velmoratCatalogs, a Map of code → the .mo file's bytes), and loads
// a language's pictures with words when the student switches to it (velmoratPrepareLanguage(code),
// a function answering a Promise).

mergeInto(LibraryManager.library, {
  vd_page_language__deps: ['malloc'],
  vd_page_language: function () {
    const code = typeof Module['velmoratLanguage'] === 'string' ? Module['velmoratLanguage'] : 'de';
    const size = lengthBytesUTF8(code) + 1;
    const copy = _malloc(size);
    if (copy) {
      stringToUTF8(code, copy, size);
    }
    return copy;
  },

  vd_install_catalogs__deps: ['$FS'],
  vd_install_catalogs: function (folder) {
    const catalogs = Module['velmoratCatalogs'];
    if (!(catalogs instanceof Map)) {
      return;
    }
    const root = UTF8ToString(folder);
    catalogs.forEach(function (bytes, code) {
      try {
        const messages = root + '/' + code + '/LC_MESSAGES';
        FS.mkdirTree(messages);
        FS.writeFile(messages + '/velmorat.mo', bytes);
      } catch (error) {
        console.error('Velmorat: the catalog of ' + code + ' could not be kept:', error);
      }
    });
  },

  vd_prepare_language__deps: ['$VdEvents'],
  vd_prepare_language: function (code) {
    const language = UTF8ToString(code);
    const prepare = Module['velmoratPrepareLanguage'];
    // Busy until the program has the language: its words change once the pictures are there.
    VdEvents.languageWanted = true;
    VdEvents.showBusy();
    const ready = function () {
      VdEvents.languageWanted = false;
      VdEvents.send(0, VdNumbers.EV_LANGUAGE_READY, 0, 0, 0);
      VdEvents.showBusy();
    };
    const preparing = typeof prepare === 'function' ? Promise.resolve().then(function () {
      return prepare(language);
    }) : Promise.resolve();
    preparing.catch(function (error) {
      console.error('Velmorat: the pictures of ' + language + ' could not be loaded:', error);
    }).then(function () {
      setTimeout(ready, 0);
    });
  },
});

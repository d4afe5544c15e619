// Files the program saves, as downloads (dom_bridge.h's vd_download_*): a Blob of the file's bytes
// behind a link with the download attribute, clicked at once. The browser saves the file under
// the name given, where its user keeps downloads. Each call answers at once with the numbers of
// VdDownload: started, or why not.

mergeInto(LibraryManager.library, {
  $VdDownload: {
    // The object URL stays valid this long after the click, for browsers that read it later.
    KEEP_URL_MS: 60000,

    // Starts the download of `blob` as `name`; false when the browser offers none.
    start: function (blob, name) {
      if (!('download' in HTMLAnchorElement.prototype)) {
        return false;  // the browser would show the file instead of saving it
      }
      try {
        const url = URL.createObjectURL(blob);
        const link = document.createElement('a');
        link.href = url;
        link.download = name;
        link.hidden = true;
        document.body.append(link);
        link.click();
        link.remove();
        setTimeout(function () { URL.revokeObjectURL(url); }, VdDownload.KEEP_URL_MS);
        return true;
      } catch (error) {
        return false;
      }
    },
  },

  vd_download_png__deps: ['$VdDownload', '$VdPixels'],
  vd_download_png: function (name) {
    const D = VdDownload;
    const image = VdPixels.take('vd_download_png');
    if (!image) {
      return VdNumbers.DOWNLOAD_REFUSED;
    }
    let png;
    try {
      png = VdPixels.pngNow(image);
    } catch (error) {
      png = null;
    }
    if (!png) {
      return VdNumbers.DOWNLOAD_NOT_ENCODED;
    }
    return D.start(png, UTF8ToString(name)) ? VdNumbers.DOWNLOAD_STARTED : VdNumbers.DOWNLOAD_REFUSED;
  },

  vd_download_bytes__deps: ['$VdBridge', '$VdDownload'],
  vd_download_bytes: function (bytes, size, name) {
    const D = VdDownload;
    if (!VdBridge.inMemory(bytes, size, 1)) {
      console.error('Velmorat: vd_download_bytes: ' + size + ' bytes at ' + bytes +
                    ' are not in the module\'s memory');
      return VdNumbers.DOWNLOAD_REFUSED;
    }
    let file;
    try {
      // Copied out of the module's memory: the file holds exactly these bytes.
      file = new Blob([HEAPU8.slice(bytes, bytes + size)], { type: 'application/octet-stream' });
    } catch (error) {
      return VdNumbers.DOWNLOAD_REFUSED;
    }
    return D.start(file, UTF8ToString(name)) ? VdNumbers.DOWNLOAD_STARTED : VdNumbers.DOWNLOAD_REFUSED;
  },
});

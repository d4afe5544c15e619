// Pixels between the program and the page: the program's pictures put into canvases exactly as
// given (no colour management), the pictures the page decoded before the program started
// (moduleArgs.velmoratPictures), and PNG pictures written to the clipboard (answered through
// dom_bridge_clipboard.js) and made for downloads (dom_bridge_download.js). Pixels pass as a canvas holds them, the bytes R, G, B, A of
// each; the program converts its own pictures (canvas_pixels.h), so no pixel loop runs here.

mergeInto(LibraryManager.library, {
  $VdPixels__deps: ['$VdBridge', '$VdClipboard'],
  $VdPixels: {
    // True when width × height pixels from `address` lie in the module's memory.
    inMemory: function (address, width, height) {
      return width > 0 && height > 0 && VdBridge.inMemory(address, width * height * 4, 1);
    },

    // The picture the program is handing over (vd_pixels_begin): its ImageData and how many of
    // its pixels have arrived.
    pending: null,

    // The picture handed over whole, for the call `call` that takes it, or null after a console
    // line when there is none or it is incomplete.
    take: function (call) {
      const pending = VdPixels.pending;
      VdPixels.pending = null;
      if (!pending || pending.filled !== pending.image.width * pending.image.height) {
        console.error('Velmorat: ' + call + ': no whole picture was handed over');
        return null;
      }
      return pending.image;
    },

    // The canvas that shows an entry's pixels, or null for kinds without one.
    canvasOf: function (entry, width, height) {
      if (entry.kind === VdNumbers.CANVAS || entry.kind === VdNumbers.IMAGE) {
        return entry.element;
      }
      if (entry.kind === VdNumbers.SPEED_BUTTON) {
        if (entry.glyph.width !== width || entry.glyph.height !== height) {
          entry.glyph.width = width;
          entry.glyph.height = height;
        }
        return entry.glyph;
      }
      return null;
    },

    picture: function (name) {
      const pictures = Module['velmoratPictures'];
      const picture = pictures instanceof Map ? pictures.get(name) : undefined;
      return picture && picture.pixels instanceof Uint8ClampedArray &&
        picture.pixels.length === picture.width * picture.height * 4 ? picture : null;
    },

    // Hands the clipboard's answer about a picture to the program.
    answerClipboard: function (written) {
      VdClipboard.answer(VdNumbers.CLIPBOARD_PICTURE, written);
    },

    // A canvas of the image's size showing it, from which the browser's PNG encoder takes it.
    canvasWith: function (image) {
      const canvas = document.createElement('canvas');
      canvas.width = image.width;
      canvas.height = image.height;
      canvas.getContext('2d').putImageData(image, 0, 0);
      return canvas;
    },

    // A promise of the image as a PNG Blob (the clipboard's).
    pngOf: function (image) {
      const canvas = VdPixels.canvasWith(image);
      return new Promise(function (resolve, reject) {
        canvas.toBlob(function (blob) {
          if (blob) {
            resolve(blob);
          } else {
            reject(new Error('the browser made no PNG'));
          }
        }, 'image/png');
      });
    },

    // The image as a PNG Blob at once, by the same encoder; null when the browser made none.
    pngNow: function (image) {
      const prefix = 'data:image/png;base64,';
      const url = VdPixels.canvasWith(image).toDataURL('image/png');
      if (!url.startsWith(prefix)) {
        return null;  // "data:," for a canvas the browser cannot encode
      }
      const text = atob(url.slice(prefix.length));
      const bytes = new Uint8Array(text.length);
      for (let i = 0; i < text.length; i++) {
        bytes[i] = text.charCodeAt(i);
      }
      return new Blob([bytes], { type: 'image/png' });
    },
  },

  vd_pixels_begin__deps: ['$VdPixels'],
  vd_pixels_begin: function (width, height) {
    VdPixels.pending = null;
    if (!(width > 0 && height > 0 && width * height <= 0x4000000)) {
      console.error('Velmorat: vd_pixels_begin: no picture of ' + width + ' × ' + height + ' pixels');
      return;
    }
    VdPixels.pending = { image: new ImageData(width, height), filled: 0 };
  },

  vd_pixels_add__deps: ['$VdPixels'],
  vd_pixels_add: function (rgba, count) {
    const pending = VdPixels.pending;
    if (!pending) {
      return;  // vd_pixels_begin said why
    }
    const total = pending.image.width * pending.image.height;
    if (!(count > 0 && pending.filled + count <= total && VdPixels.inMemory(rgba, count, 1))) {
      console.error('Velmorat: vd_pixels_add: ' + count + ' pixels at ' + rgba + ' do not fit the picture');
      VdPixels.pending = null;
      return;
    }
    // Copied now: the program reuses the piece's memory for the next one.
    pending.image.data.set(new Uint8ClampedArray(HEAPU8.buffer, rgba, count * 4), pending.filled * 4);
    pending.filled += count;
  },

  vd_put_pixels__deps: ['$VdBridge', '$VdPixels'],
  vd_put_pixels: function (handle) {
    const image = VdPixels.take('vd_put_pixels');
    const entry = VdBridge.entry(handle, 'vd_put_pixels');
    if (!image || !entry) {
      return;
    }
    const width = image.width;
    const height = image.height;
    const canvas = VdPixels.canvasOf(entry, width, height);
    if (!canvas) {
      console.error('Velmorat: vd_put_pixels: the element ' + handle + ' shows no pixels');
      return;
    }
    // An opaque paint box needs no alpha; a picture smaller than its element leaves the rest clear.
    // The canvas is kept in the page's memory (willReadFrequently): the program hands over whole
    // pictures at every answer, which a canvas on the graphics card takes slowly (in WebKitGTK
    // up to 20 ms each).
    const context = canvas.getContext('2d', { alpha: entry.kind !== VdNumbers.CANVAS, willReadFrequently: true });
    if (entry.kind === VdNumbers.IMAGE) {
      context.clearRect(0, 0, canvas.width, canvas.height);
    }
    context.putImageData(image, 0, 0);
  },

  vd_picture_size__deps: ['$VdPixels'],
  vd_picture_size: function (name, width, height) {
    const picture = VdPixels.picture(UTF8ToString(name));
    if (width) {
      HEAP32[width >> 2] = picture ? picture.width : 0;
    }
    if (height) {
      HEAP32[height >> 2] = picture ? picture.height : 0;
    }
    return picture ? 1 : 0;
  },

  vd_picture_pixels__deps: ['$VdPixels'],
  vd_picture_pixels: function (name, rgba) {
    const picture = VdPixels.picture(UTF8ToString(name));
    if (!picture) {
      return;  // the page reported the missing picture when it loaded the pictures
    }
    if (!VdPixels.inMemory(rgba, picture.width, picture.height)) {
      console.error('Velmorat: vd_picture_pixels: no room for ' + picture.width + ' × ' +
                    picture.height + ' pixels at ' + rgba);
      return;
    }
    HEAPU8.set(picture.pixels, rgba);
  },

  vd_copy_png__deps: ['$VdPixels'],
  vd_copy_png: function () {
    const image = VdPixels.take('vd_copy_png');
    if (!image) {
      VdPixels.answerClipboard(false);
      return;
    }
    if (!window.isSecureContext || !navigator.clipboard || typeof ClipboardItem !== 'function') {
      VdPixels.answerClipboard(false);
      return;
    }
    try {
      // Written at once with the PNG still to come, so the user's click still counts as the
      // permission where a browser asks for one (Safari).
      const item = new ClipboardItem({ 'image/png': VdPixels.pngOf(image) });
      navigator.clipboard.write([item]).then(
        function () { VdPixels.answerClipboard(true); },
        function () { VdPixels.answerClipboard(false); });
    } catch (error) {
      VdPixels.answerClipboard(false);
    }
  },
});

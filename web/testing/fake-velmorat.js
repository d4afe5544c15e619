/*
 * A stand-in for the Emscripten module velmorat.js (an ES module whose default export is the
 * factory), for testing the page while the program is not
 * built for the browser. `web/build-site --fake` puts it into the site as velmorat.js. It keeps the
 * contract described at the top of velmorat-page.js and nothing more: it creates a few controls
 * with the real program's names and places in the host and calls onProgramEnded on "Ende".
 *
 *   Button7   "Zum Programm" (does nothing here)
 *   PaintBox2 an 840×310 canvas, filled opaque white with a black axis across its middle row
 *   Image3    the info page picture, data/pictures/image3.jpg, shown small
 *   Button2   "Ende": empties the host and calls onProgramEnded
 */
const createVelmorat = (function () {
  'use strict';

  function place(element, left, top, width, height) {
    element.style.position = 'absolute';
    element.style.left = left + 'px';
    element.style.top = top + 'px';
    element.style.width = width + 'px';
    element.style.height = height + 'px';
    return element;
  }

  function button(id, caption, left, top, width, height) {
    const element = document.createElement('button');
    element.type = 'button';
    element.id = id;
    element.textContent = caption;
    return place(element, left, top, width, height);
  }

  function paintBox() {
    const canvas = document.createElement('canvas');
    canvas.id = 'PaintBox2';
    canvas.width = 840;
    canvas.height = 310;
    const context = canvas.getContext('2d');
    context.fillStyle = 'rgb(255, 255, 255)';
    context.fillRect(0, 0, 840, 310);
    context.fillStyle = 'rgb(0, 0, 0)';
    context.fillRect(0, 155, 840, 1);
    return place(canvas, 8, 8, 840, 310);
  }

  function infoPicture() {
    const image = document.createElement('img');
    image.id = 'Image3';
    image.src = 'data/pictures/image3.jpg';
    image.alt = 'Die Schrödingergleichung des Wasserstoffatoms';
    return place(image, 860, 8, 150, 180);
  }

  return function createVelmorat(moduleArgs) {
    return new Promise(function (resolve, reject) {
      const args = moduleArgs || {};
      const host = args.velmoratHost;
      if (!(host instanceof HTMLElement)) {
        reject(new Error('createVelmorat: velmoratHost is not an element'));
        return;
      }
      const end = button('Button2', 'Ende', 928, 656, 65, 41);
      end.addEventListener('click', function () {
        host.replaceChildren();
        if (typeof args.onProgramEnded === 'function') {
          args.onProgramEnded();
        }
      });
      // The host's size, colour and font are the program's, as the real one sets them.
      Object.assign(host.style, {
        width: '1017px', height: '713px', backgroundColor: 'rgb(100, 100, 100)',
        font: 'bold 13px "MS Sans Serif"', color: 'black',
      });
      host.dispatchEvent(new Event('velmorat-host-sized'));
      host.append(paintBox(), infoPicture(), button('Button7', 'Zum Programm', 888, 304, 105, 57), end);
      resolve({});
    });
  };
})();

export default createVelmorat;

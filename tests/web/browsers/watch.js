// Put before every other script of the pages the browser tests open (tests/web/browsers/site.mjs):
// records the console's lines, and as problems every console error, uncaught exception and
// unhandled rejection, in the same way in every browser engine. The lines of the page in front
// are in window.velmoratTestConsole (window.velmoratTestDocument names that page); the problems are kept in sessionStorage, so that a reload or
// the page's own restart loses none of them.
(function () {
  'use strict';
  // Named by the site's server for this test alone: another test's page may have had this address.
  var PROBLEMS = window.velmoratTestProblems || 'velmorat-test-problems';
  var lines = [];
  window.velmoratTestConsole = lines;
  window.velmoratTestDocument = String(Date.now()) + String(Math.random()).slice(2);

  function text(value) {
    if (value instanceof Error) {
      return value.message;
    }
    if (typeof value === 'object' && value !== null) {
      try {
        return JSON.stringify(value);
      } catch (error) {
        return String(value);
      }
    }
    return String(value);
  }

  function problem(line) {
    try {
      var list = JSON.parse(sessionStorage.getItem(PROBLEMS) || '[]');
      list.push(line);
      sessionStorage.setItem(PROBLEMS, JSON.stringify(list));
    } catch (error) {
      lines.push({ type: 'lost', text: line });
    }
  }

  ['log', 'info', 'warn', 'error'].forEach(function (type) {
    var original = console[type];
    console[type] = function () {
      var line = Array.prototype.map.call(arguments, text).join(' ');
      lines.push({ type: type, text: line });
      if (type === 'error') {
        problem('console error: ' + line);
      }
      return original.apply(this, arguments);
    };
  });
  window.addEventListener('error', function (event) {
    var stack = event.error && event.error.stack ? ' (stack: ' + String(event.error.stack).slice(0, 600) + ')' : '';
    problem('uncaught: ' + (event.error ? text(event.error) : event.message) + stack);
  });
  window.addEventListener('unhandledrejection', function (event) {
    problem('uncaught: ' + text(event.reason));
  });
})();

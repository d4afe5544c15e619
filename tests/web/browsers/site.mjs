// A built site served to one test on a free port of this machine, the same way for every browser
// engine: the page watcher (watch.js) and the test's own scripts go before everything else in
// index.html, the test may hold a request back or answer it itself, every answer with an HTTP
// error is noted as a problem, and the site can go offline (the server stops listening) and come
// back on the same address. Each test has an origin of its own, so no service worker, cache or
// storage passes from one test to the next.
import { randomBytes } from 'node:crypto';
import { createReadStream, readFileSync } from 'node:fs';
import { stat } from 'node:fs/promises';
import { createServer } from 'node:http';
import { extname, join, normalize, resolve, sep } from 'node:path';

import { SharedLink } from './link.mjs';

const WATCHER = readFileSync(new URL('./watch.js', import.meta.url), 'utf8');

// The content types of the site's files, as web/serve sends them.
const TYPES = JSON.parse(readFileSync(new URL('../../../web/mime-types.json', import.meta.url), 'utf8'));

// A function's text as a script that runs it at once.
function scriptOf(code) {
  return typeof code === 'function' ? `(${code})();` : String(code);
}

// `scripts` (functions or source texts) run in every page of the site, after the watcher and
// before the page's own scripts. `link` ({ megabitsPerSecond, latencyMs }) sends every answer over
// one shared, slower connection, compressed as a web server would (link.mjs).
export async function serveSite(folder, { scripts = [], link = null } = {}) {
  const shared = link ? new SharedLink(link) : null;
  const root = normalize(folder + sep);
  // Where the page watcher keeps this site's problems in sessionStorage: a port of this machine
  // may serve another test's site later, in the same tab.
  const problemsKey = `velmorat-test-problems-${randomBytes(8).toString('hex')}`;
  const injected = [`window.velmoratTestProblems = ${JSON.stringify(problemsKey)};`, WATCHER, ...scripts.map(scriptOf)]
    .map((code) => `<script>${code.replace(/<\/script/gi, '<\\/script')}</script>`).join('');
  const answers = [];   // { pattern, answer(request, response) }
  const requests = [];  // paths asked for, in order
  const problems = [];  // answers with an HTTP error status
  const sockets = new Set();

  async function sendFile(request, response) {
    let file;
    try {
      const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
      file = normalize(join(root, path.endsWith('/') ? path + 'index.html' : path));
      if (!file.startsWith(root) || !(await stat(file)).isFile()) {
        throw new Error('not a file of the site');
      }
    } catch {
      problems.push(`HTTP 404: ${request.url}`);
      response.writeHead(404).end();
      return;
    }
    const headers = { 'Content-Type': TYPES[extname(file)] ?? 'application/octet-stream', 'Cache-Control': 'no-cache' };
    const page = extname(file) === '.html'
      ? readFileSync(file, 'utf8').replace(/<head>/i, (head) => head + injected) : null;
    if (shared) {
      await shared.send(request, response, headers, page !== null ? Buffer.from(page) : readFileSync(file),
        page !== null ? null : file);
      return;
    }
    if (page !== null) {
      response.writeHead(200, headers).end(page);
      return;
    }
    response.writeHead(200, headers);
    createReadStream(file).pipe(response);
  }

  const server = createServer((request, response) => {
    const path = new URL(request.url, 'http://localhost').pathname;
    requests.push(path);
    const own = answers.find(({ pattern }) => pattern.test(path));
    if (own) {
      Promise.resolve(own.answer(request, response)).catch(() => response.destroy());
      return;
    }
    sendFile(request, response).catch(() => response.destroy());
  });
  server.on('connection', (socket) => {
    sockets.add(socket);
    socket.on('close', () => sockets.delete(socket));
  });

  const listen = (port) => new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => {
      server.off('error', reject);
      resolve(server.address().port);
    });
  });
  const stop = () => new Promise((resolve) => {
    for (const socket of sockets) socket.destroy();
    server.close(() => resolve());
  });

  const port = await listen(0);
  let online = true;
  return {
    url: `http://127.0.0.1:${port}/`,
    problemsKey,
    requests,
    problems,
    // Requests whose path matches `pattern` get `{ status, contentType, body }` instead of the file.
    answer(pattern, { status = 200, contentType = 'text/plain', body = '' }) {
      answers.unshift({
        pattern,
        answer: (request, response) => {
          if (status >= 400) problems.push(`HTTP ${status}: ${request.url}`);
          response.writeHead(status, { 'Content-Type': contentType, 'Cache-Control': 'no-cache' }).end(body);
        },
      });
    },
    // Requests whose path matches `pattern` wait until the function returned is called.
    hold(pattern) {
      let release;
      const released = new Promise((resolve) => { release = resolve; });
      answers.unshift({
        pattern,
        answer: async (request, response) => {
          await released;
          await sendFile(request, response);
        },
      });
      return release;
    },
    // No network: the address refuses every connection until the site is online again.
    async goOffline() {
      if (online) {
        online = false;
        await stop();
      }
    },
    async goOnline() {
      if (!online) {
        await listen(port);
        online = true;
      }
    },
    async close() {
      if (online) {
        online = false;
        await stop();
      }
    },
  };
}

// The folders scripts/test-web builds: the program's site and the DOM bridge's probe in its own.
// VELMORAT_SITE names another folder for the program's site (a site to compare with, say).
const SITE = process.env.VELMORAT_SITE
  ? resolve(process.env.VELMORAT_SITE) + '/'
  : new URL('../../../build-web/site/', import.meta.url).pathname;
const PROBE_SITE = new URL('../../../build-web/probe-site/', import.meta.url).pathname;
export const SITES = { program: SITE, probe: PROBE_SITE };

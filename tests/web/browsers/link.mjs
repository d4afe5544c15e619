// A connection that every answer of a site shares, as at a school: each answer waits one round
// trip, then all answers share the bandwidth, piece by piece in the order they are sent. Answers
// go gzip-compressed, as a web server sends them: the site's .gz copy beside a file, or the file
// compressed on the fly where there is none (a site built before the copies existed).
import { existsSync, readFileSync } from 'node:fs';
import { gzipSync } from 'node:zlib';

const COMPRESSIBLE = /^(text\/|application\/(json|manifest\+json|wasm)|image\/vnd|font\/(ttf|otf))/;
const PIECE = 16384;

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, Math.max(0, ms)));

export class SharedLink {
  constructor({ megabitsPerSecond, latencyMs }) {
    this.bytesPerMs = (megabitsPerSecond * 1e6) / 8 / 1000;
    this.latencyMs = latencyMs;
    this.freeAt = 0;  // when the link has sent everything handed to it so far
  }

  // Sends `body` (the file's bytes, or the page made from it) with `headers`; `file` is the file's
  // path, where its .gz copy may lie.
  async send(request, response, headers, body, file) {
    let bytes = body;
    const compress = /\bgzip\b/.test(request.headers['accept-encoding'] ?? '') &&
      COMPRESSIBLE.test(headers['Content-Type'] ?? '');
    if (compress) {
      bytes = file && existsSync(`${file}.gz`) ? readFileSync(`${file}.gz`) : gzipSync(body);
      headers = { ...headers, 'Content-Encoding': 'gzip', Vary: 'Accept-Encoding' };
    }
    await sleep(this.latencyMs);
    response.writeHead(200, { ...headers, 'Content-Length': bytes.length });
    for (let at = 0; at < bytes.length; at += PIECE) {
      const piece = bytes.subarray(at, at + PIECE);
      const now = performance.now();
      this.freeAt = Math.max(now, this.freeAt) + piece.length / this.bytesPerMs;
      await sleep(this.freeAt - now);
      if (response.destroyed) return;
      response.write(piece);
    }
    response.end();
  }
}

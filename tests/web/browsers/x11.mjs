// What Firefox and WebKitGTK share on the X display the browser tests run them on: the system
// clipboard, read with xclip, and downloads that land in a folder of the test run's.
import { execFile } from 'node:child_process';
import { mkdtempSync } from 'node:fs';
import { readdir, readFile, rm, stat } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { promisify } from 'node:util';

const run = promisify(execFile);

export function requireDisplay(engine) {
  if (!process.env.DISPLAY) {
    throw new Error(`${engine} needs an X display: run the browser tests with scripts/test-web`);
  }
}

// The PNG on the X clipboard, waiting up to 15 s for one; empty when none came.
export async function clipboardPng() {
  for (let attempt = 0; attempt < 150; ++attempt) {
    try {
      const { stdout: targets } = await run('xclip', ['-selection', 'clipboard', '-t', 'TARGETS', '-o']);
      if (targets.split('\n').includes('image/png')) {
        const { stdout } = await run('xclip', ['-selection', 'clipboard', '-t', 'image/png', '-o'],
          { encoding: 'buffer', maxBuffer: 64 << 20 });
        return stdout;
      }
    } catch {
      // No owner of the clipboard yet.
    }
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  return Buffer.alloc(0);
}

// The text on the X clipboard, waiting up to 15 s for some; empty when none came.
export async function clipboardText() {
  for (let attempt = 0; attempt < 150; ++attempt) {
    try {
      const { stdout } = await run('xclip', ['-selection', 'clipboard', '-t', 'UTF8_STRING', '-o']);
      if (stdout !== '') return stdout;
    } catch {
      // No owner of the clipboard yet, or no text on it.
    }
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  return '';
}

// Takes the X clipboard with empty text, so that what is read next was put there after.
export async function clearClipboard() {
  const child = execFile('xclip', ['-selection', 'clipboard', '-i', '-loops', '1']);
  child.stdin.end('');
  child.unref();
  await new Promise((resolve) => setTimeout(resolve, 50));
}

// The names of the browsers' partial downloads (Firefox's, WebKitGTK's).
const PARTIAL = /\.part$|\.download$|\.wkdownload$/;
const isFinished = (name) => !PARTIAL.test(name) && !name.startsWith('.');

// A folder the browser saves its downloads into, and the files it finished there.
export class DownloadFolder {
  constructor() {
    this.path = mkdtempSync(join(tmpdir(), 'velmorat-downloads-'));
    this.taken = [];  // { name, at }: files download() read and removed
  }

  // Every name in the folder, the browser's partial files among them.
  async all() {
    return readdir(this.path).catch(() => []);
  }

  // Names of finished files (not the browser's partial ones).
  async finished() {
    return (await this.all()).filter(isFinished);
  }

  // The file that `step` makes the browser download: { name, bytes }, once it is not empty, no
  // partial file lies beside it and its size has stopped growing. Firefox creates the file empty at
  // once, writes into a `.part` of another name and renames that onto it at the end.
  async download(step) {
    const before = new Set(await this.finished());
    await step();
    const deadline = Date.now() + 15000;
    let size = -1;
    for (;;) {
      const names = await this.all();
      const name = names.find((candidate) => isFinished(candidate) && !before.has(candidate));
      const writing = names.some((candidate) => PARTIAL.test(candidate));
      if (name && !writing) {
        const now = (await stat(join(this.path, name))).size;
        if (now === size && now > 0) {
          const file = join(this.path, name);
          const bytes = await readFile(file);
          await rm(file, { force: true });
          this.taken.push({ name, at: Date.now() });
          return { name, bytes };
        }
        size = now;
      }
      if (Date.now() > deadline) throw new Error(name ? `the download of ${name} did not finish` : 'the browser downloaded no file');
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
  }

  // Names of the files downloaded since the time `since` (Date.now()), and of every file lying there.
  async names(since) {
    return [...this.taken.filter(({ at }) => at >= since).map(({ name }) => name), ...(await this.finished())];
  }

  async remove() {
    await rm(this.path, { recursive: true, force: true });
  }
}

// Keys pressed on the X display over the page's window (it takes the keyboard from the pointer):
// the browser's own shortcuts, such as its zoom's Ctrl and +, which WebDriver's keys reach not.
export async function pressOnWindow(page, keys) {
  const middle = await page.evaluate(() =>
    ({ x: Math.round(screenX + outerWidth / 2), y: Math.round(screenY + outerHeight / 2) }));
  await run('xdotool', ['mousemove', String(Math.max(0, middle.x)), String(Math.max(0, middle.y)), 'key', keys]);
}

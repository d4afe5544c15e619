// The desktop's energy text and wave plot for any state of the energy setting, from the desktop
// build's desktop_states (tests/web/desktop_states.cpp), which scripts/test-web builds: one process
// for the whole test file, asked one state at a time.
import { spawn } from 'node:child_process';
import { createInterface } from 'node:readline';

import { decodePng } from './png.mjs';

const PROGRAM = process.env.VELMORAT_DESKTOP_STATES ||
  new URL('../../build/tests/desktop_states', import.meta.url).pathname;

export class DesktopStates {
  constructor() {
    this.process = spawn(PROGRAM, [','], { stdio: ['pipe', 'pipe', 'inherit'] });
    this.waiting = [];
    createInterface({ input: this.process.stdout }).on('line', (line) => {
      const waiter = this.waiting.shift();
      if (waiter) waiter.resolve(line);
    });
    this.process.on('exit', (code) => {
      for (const waiter of this.waiting.splice(0)) waiter.reject(new Error(`desktop_states ended (${code})`));
    });
    this.process.on('error', (error) => {
      for (const waiter of this.waiting.splice(0)) waiter.reject(error);
    });
  }

  // { energy, wave } of the state { positions: [p2, p3, p4, p5], l, unit: 'nm' or 'a0' }: Edit1's
  // text and PaintBox2's picture ({ width, height, data } as canvasPixels gives).
  async of({ positions, l, unit }) {
    const line = await new Promise((resolve, reject) => {
      this.waiting.push({ resolve, reject });
      this.process.stdin.write(`${positions.join(' ')} ${l} ${unit === 'nm' ? 0 : 1}\n`);
    });
    const [energy, png] = line.split('\t');
    if (png === undefined) throw new Error(`desktop_states did not take the state: ${line}`);
    const { width, height, rgba } = decodePng(Buffer.from(png, 'base64'));
    return { energy, wave: { width, height, data: rgba } };
  }

  close() {
    this.process.stdin.end();
  }
}

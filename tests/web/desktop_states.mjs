// The desktop's energy text and wave plot for any state of the energy setting, from the desktop
// build's desktop_states (tests/web/desktop_states.cpp), which scripts/test-web builds: one process
// for the whole test file, asked one state at a time.
import { DesktopProgram } from './desktop_program.mjs';
import { decodePng } from './png.mjs';

const PROGRAM = process.env.VELMORAT_DESKTOP_STATES ||
  new URL('../../build/tests/desktop_states', import.meta.url).pathname;

export class DesktopStates {
  constructor() {
    this.program = new DesktopProgram(PROGRAM);
  }

  // { energy, wave } of the state { positions: [p2, p3, p4, p5], l, unit: 'nm' or 'a0', language }:
  // Edit1's text and PaintBox2's picture ({ width, height, data } as canvasPixels gives).
  async of({ positions, l, unit, language = 'de' }) {
    const line = await this.program.ask(`${positions.join(' ')} ${l} ${unit === 'nm' ? 0 : 1} ${language}`);
    const [energy, png] = line.split('\t');
    if (png === undefined) throw new Error(`desktop_states did not take the state: ${line}`);
    const { width, height, rgba } = decodePng(Buffer.from(png, 'base64'));
    return { energy, wave: { width, height, data: rgba } };
  }

  close() {
    this.program.close();
  }
}

// The desktop's window opened with a link, from the desktop build's desktop_links
// (tests/web/desktop_links.cpp), which scripts/test-web builds: one process for the whole test
// file, asked one link at a time.
import { DesktopProgram } from './desktop_program.mjs';
import { decodePng } from './png.mjs';

const PROGRAM = process.env.VELMORAT_DESKTOP_LINKS ||
  new URL('../../build/tests/desktop_links', import.meta.url).pathname;

// The canvases of the three pictures, in the order desktop_links gives them.
export const SURFACES = ['PaintBox2', 'PaintBox3', 'PaintBox1'];

export class DesktopLinks {
  constructor() {
    this.program = new DesktopProgram(PROGRAM);
  }

  // What the desktop's window shows when opened with `link` (one line: a whole link or a
  // fragment): { fragment, notice, pictures }, the fragment it then shows (empty on the info
  // page), its notice (empty when none) and pictures[surface] as canvasPixels gives them.
  async of(link) {
    if (/[\r\n]/.test(link)) throw new Error('desktop_links takes a link of one line');
    const line = await this.program.ask(link);
    const fields = line.split('\t');
    if (fields.length !== 2 + SURFACES.length) throw new Error(`desktop_links did not take the link: ${line.slice(0, 200)}`);
    const pictures = {};
    SURFACES.forEach((surface, i) => {
      const { width, height, rgba } = decodePng(Buffer.from(fields[2 + i], 'base64'));
      pictures[surface] = { width, height, data: rgba };
    });
    return { fragment: fields[0], notice: fields[1], pictures };
  }

  close() {
    this.program.close();
  }
}

// A small PNG decoder for the browser tests: the pictures' files and the clipboard's PNG decoded
// here in Node, apart from the browser, so the page's pixels are compared with the files' own.
// Reads 8-bit greyscale, RGB, palette and RGBA pictures without interlacing: what the program's
// pictures and Chromium's PNG encoder use.
import { inflateSync } from 'node:zlib';

const SIGNATURE = Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]);
const CHANNELS = { 0: 1, 2: 3, 3: 1, 6: 4 };

function chunks(bytes) {
  const found = [];
  for (let at = 8; at + 8 <= bytes.length;) {
    const length = bytes.readUInt32BE(at);
    found.push({ type: bytes.toString('latin1', at + 4, at + 8), data: bytes.subarray(at + 8, at + 8 + length) });
    at += 12 + length;
  }
  return found;
}

function paeth(left, up, upLeft) {
  const p = left + up - upLeft;
  const pa = Math.abs(p - left), pb = Math.abs(p - up), pc = Math.abs(p - upLeft);
  return pa <= pb && pa <= pc ? left : pb <= pc ? up : upLeft;
}

// The rows' bytes with each row's filter undone.
function unfilter(data, width, height, channels) {
  const stride = width * channels;
  const rows = new Uint8Array(stride * height);
  for (let y = 0; y < height; y++) {
    const filter = data[y * (stride + 1)];
    const source = y * (stride + 1) + 1;
    for (let x = 0; x < stride; x++) {
      const left = x >= channels ? rows[y * stride + x - channels] : 0;
      const up = y > 0 ? rows[(y - 1) * stride + x] : 0;
      const upLeft = x >= channels && y > 0 ? rows[(y - 1) * stride + x - channels] : 0;
      const predictor = [0, left, up, (left + up) >> 1, paeth(left, up, upLeft)][filter];
      if (predictor === undefined) {
        throw new Error(`PNG row ${y} has the unknown filter ${filter}`);
      }
      rows[y * stride + x] = (data[source + x] + predictor) & 255;
    }
  }
  return rows;
}

// { width, height, rgba } of a PNG file's bytes.
export function decodePng(input) {
  const bytes = Buffer.from(input);
  if (!bytes.subarray(0, 8).equals(SIGNATURE)) {
    throw new Error('not a PNG file');
  }
  const all = chunks(bytes);
  const header = all.find((chunk) => chunk.type === 'IHDR').data;
  const width = header.readUInt32BE(0), height = header.readUInt32BE(4);
  const depth = header[8], colourType = header[9], interlace = header[12];
  const channels = CHANNELS[colourType];
  if (depth !== 8 || channels === undefined || interlace !== 0) {
    throw new Error(`PNG of depth ${depth}, colour type ${colourType}, interlace ${interlace}: not read here`);
  }
  const data = inflateSync(Buffer.concat(all.filter((chunk) => chunk.type === 'IDAT').map((chunk) => chunk.data)));
  const rows = unfilter(data, width, height, channels);
  const palette = all.find((chunk) => chunk.type === 'PLTE')?.data;
  const alphas = all.find((chunk) => chunk.type === 'tRNS')?.data;
  const rgba = new Uint8Array(width * height * 4);
  for (let i = 0; i < width * height; i++) {
    let pixel;
    if (colourType === 0) pixel = [rows[i], rows[i], rows[i], 255];
    else if (colourType === 2) pixel = [rows[3 * i], rows[3 * i + 1], rows[3 * i + 2], 255];
    else if (colourType === 6) pixel = Array.from(rows.subarray(4 * i, 4 * i + 4));
    else {
      const index = rows[i];
      pixel = [palette[3 * index], palette[3 * index + 1], palette[3 * index + 2], alphas?.[index] ?? 255];
    }
    rgba.set(pixel, 4 * i);
  }
  return { width, height, rgba };
}

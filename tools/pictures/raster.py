"""Small pictures in memory: grey coverage from the renderer, RGB canvases, PNG output.

Coverage is ink per pixel, 0 (none) to 255 (full), as the typesetter's anti-aliased rendering
gives it. A canvas is filled with exact colours and takes coverage in one ink colour, blended
over what lies below, so backgrounds and ink colours stay exact.
"""

import struct
import zlib


class Coverage:
    def __init__(self, width, height, values):
        self.width = width
        self.height = height
        self.values = values  # bytearray, row by row

    def at(self, x, y):
        return self.values[y * self.width + x]

    def ink_box(self):
        """(left, top, right, bottom) of the pixels with ink, inclusive; None when empty."""
        left, top, right, bottom = self.width, self.height, -1, -1
        for y in range(self.height):
            row = self.values[y * self.width:(y + 1) * self.width]
            if not any(row):
                continue
            xs = [x for x, v in enumerate(row) if v]
            left, right = min(left, xs[0]), max(right, xs[-1])
            top, bottom = min(top, y), y
        return None if right < 0 else (left, top, right, bottom)

    def crop(self, box):
        left, top, right, bottom = box
        width = right - left + 1
        values = bytearray()
        for y in range(top, bottom + 1):
            start = y * self.width + left
            values += self.values[start:start + width]
        return Coverage(width, bottom - top + 1, values)

    def hard(self, threshold):
        """Full ink where the coverage reaches `threshold`, none elsewhere: crisp strokes."""
        return Coverage(self.width, self.height, bytearray(255 if v >= threshold else 0 for v in self.values))

    def minus(self, other):
        """Ink that this coverage has and `other` (of the same size) lacks."""
        return Coverage(self.width, self.height,
                        bytearray(max(0, a - b) for a, b in zip(self.values, other.values)))


def read_pgm(path, faint=6):
    """Coverage from a binary PGM of black ink on white; values up to `faint` count as paper."""
    with open(path, "rb") as f:
        data = f.read()
    fields = data.split(maxsplit=4)
    if fields[0] != b"P5" or int(fields[3]) != 255:
        raise ValueError(f"{path}: not an 8-bit binary PGM")
    width, height = int(fields[1]), int(fields[2])
    pixels = fields[4][:width * height]
    values = bytearray(255 - p for p in pixels)
    for i, v in enumerate(values):
        if v <= faint:
            values[i] = 0
    return Coverage(width, height, values)


class Canvas:
    def __init__(self, width, height, color):
        self.width = width
        self.height = height
        self.pixels = [list(color) for _ in range(width * height)]

    def at(self, x, y):
        return tuple(self.pixels[y * self.width + x])

    def fill(self, left, top, right, bottom, color):
        """Fills the rectangle with corners (left, top) and (right, bottom), both inclusive."""
        for y in range(top, bottom + 1):
            for x in range(left, right + 1):
                self.pixels[y * self.width + x] = list(color)

    def frame_top_left(self, color):
        """A 1-pixel line along the top row and the left column."""
        self.fill(0, 0, self.width - 1, 0, color)
        self.fill(0, 0, 0, self.height - 1, color)

    def border(self, thickness, color):
        w, h, t = self.width - 1, self.height - 1, thickness - 1
        self.fill(0, 0, w, t, color)
        self.fill(0, h - t, w, h, color)
        self.fill(0, 0, t, h, color)
        self.fill(w - t, 0, w, h, color)

    def blend(self, x, y, color, amount):
        """Lays `color` over the pixel with `amount` from 0 to 255."""
        if amount <= 0 or not (0 <= x < self.width and 0 <= y < self.height):
            return
        pixel = self.pixels[y * self.width + x]
        for c in range(3):
            pixel[c] = round(pixel[c] + (color[c] - pixel[c]) * amount / 255)

    def draw(self, coverage, left, top, color):
        for y in range(coverage.height):
            for x in range(coverage.width):
                self.blend(left + x, top + y, color, coverage.at(x, y))

    def ink_box(self, background):
        """(left, top, right, bottom) of the pixels that differ from `background`, inclusive."""
        xs, ys = [], []
        for y in range(self.height):
            for x in range(self.width):
                if self.at(x, y) != tuple(background):
                    xs.append(x)
                    ys.append(y)
        return (min(xs), min(ys), max(xs), max(ys)) if xs else None

    def colors(self):
        return sorted({tuple(p) for p in self.pixels})


def _png(path, width, height, color_type, rows, palette=None):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, color_type, 0, 0, 0))
    if palette is not None:
        data += chunk(b"PLTE", b"".join(bytes(c) for c in palette))
    data += chunk(b"IDAT", zlib.compress(b"".join(b"\x00" + row for row in rows), 9))
    data += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(data)


def write_png_rgb(path, canvas):
    """A 24-bit RGB PNG."""
    rows = []
    for y in range(canvas.height):
        row = canvas.pixels[y * canvas.width:(y + 1) * canvas.width]
        rows.append(bytes(c for pixel in row for c in pixel))
    _png(path, canvas.width, canvas.height, 2, rows)


def write_png_palette(path, canvas):
    """An 8-bit palette PNG without transparency; fails when the canvas has more than 256 colours."""
    palette = canvas.colors()
    if len(palette) > 256:
        raise ValueError(f"{path}: {len(palette)} colours do not fit a 256-colour palette")
    index = {color: i for i, color in enumerate(palette)}
    rows = []
    for y in range(canvas.height):
        row = canvas.pixels[y * canvas.width:(y + 1) * canvas.width]
        rows.append(bytes(index[tuple(pixel)] for pixel in row))
    _png(path, canvas.width, canvas.height, 3, rows, palette)


def write_ppm(path, canvas):
    with open(path, "wb") as f:
        f.write(b"P6\n%d %d\n255\n" % (canvas.width, canvas.height))
        f.write(bytes(c for pixel in canvas.pixels for c in pixel))

"""Makes the window's pictures from the LaTeX sources of this folder into app/pictures/, and the
program's icon into a hicolor icon theme folder (data/icons/hicolor/).

Each picture has its exact size, background and ink colour; where the window needs the ink at a
given place (the headings, the equation's arrows) the typesetting is scaled to put it there.
The pictures that carry words are made again for each language with a folder of translated
sources here (en/: English), into a subfolder of the pictures' folder of that name.

Usage: make_pictures.py PICTURES_FOLDER ICON_THEME_FOLDER WORK_FOLDER [LANGUAGE …]
(with languages named, only their pictures)
"""

import math
import os
import subprocess
import sys

from raster import Canvas, write_png_palette, write_png_rgb
from typeset import Snippet, fit_box, fit_width, latex, render_pdf

WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
BLUE = (0, 0, 255)
GREEN = (0, 130, 59)
RED = (255, 0, 0)
PANEL = (64, 64, 64)
BOX_GREY = (210, 210, 210)
ARROW_GREY = (144, 144, 144)
ICON_FIELD = (207, 208, 218)
ICON_NAME = "org.velmorat.Velmorat"


def expect(condition, message):
    if not condition:
        raise RuntimeError(message)


def place_centred(canvas, ink, left, top, bottom, color):
    """Draws the ink from column `left`, centred between rows `top` and `bottom` (inclusive)."""
    expect(ink.height <= bottom - top + 1, "ink taller than its room")
    canvas.draw(ink, left, top + (bottom - top + 1 - ink.height) // 2, color)


def heading(ink, width, height, left, background, color):
    expect(left + ink.width <= width, "heading wider than its picture")
    canvas = Canvas(width, height, background)
    place_centred(canvas, ink, left, 0, height - 1, color)
    return canvas


def plot_headings(work, language=None):
    """Image1, Image2, Image4: one type size, the size that puts the German Image1's ink from x 10
    to 181; a translation keeps that size."""
    resolution = fit_width(Snippet("wave_heading", work), 181 - 10 + 1)
    wave = Snippet("wave_heading", work, language=language)
    pictures = {"image1.png": heading(wave.ink(resolution), 191, 23, 10, WHITE, BLUE)}
    for name, source, size, color in (("image2.png", "density_heading", (302, 31), GREEN),
                                      ("image4.png", "radial_heading", (454, 32), RED)):
        snippet = Snippet(source, work, language=language)
        fitting = min(resolution, fit_box(snippet, size[0] - 20, size[1] - 4))
        pictures[name] = heading(snippet.ink(fitting), size[0], size[1], 10, WHITE, color)
    return pictures


def orbital_heading(work, source, right, language=None):
    """A heading of the orbital view: text from x 5 to `right` (in German; a translation keeps the
    German type size and may end earlier), a line along the top and left."""
    resolution = fit_width(Snippet(source, work), right - 5 + 1)
    ink = Snippet(source, work, language=language).ink(resolution)
    expect(5 + ink.width <= right + 1, "orbital heading wider than its room")
    canvas = Canvas(436, 31, WHITE)
    place_centred(canvas, ink, 5, 1, 30, BLACK)
    canvas.frame_top_left(BLACK)
    return canvas


def glyph(work, source, width, height):
    """A formula in black on white, as large as fits with a 3-pixel margin, centred."""
    snippet = Snippet(source, work)
    ink = snippet.ink(fit_box(snippet, width - 6, height - 6))
    canvas = Canvas(width, height, WHITE)
    place_centred(canvas, ink, (width - ink.width) // 2, 0, height - 1, BLACK)
    return canvas


def arrow(canvas, start, tip, color, shaft=2.6, head_width=10.0, head_length=10.0):
    """An anti-aliased arrow from `start` to its point at `tip` (coordinates in pixels, not pixel
    indices: pixel (x, y) covers x to x + 1)."""
    (x0, y0), (x1, y1) = start, tip
    length = math.hypot(x1 - x0, y1 - y0)
    ux, uy = (x1 - x0) / length, (y1 - y0) / length

    def inside(px, py):
        along = (px - x0) * ux + (py - y0) * uy
        across = abs((py - y0) * ux - (px - x0) * uy)
        if along < 0 or along > length:
            return False
        if along >= length - head_length:
            return across <= (length - along) * head_width / 2 / head_length
        return across <= shaft / 2

    samples = 4
    reach = int(head_width) + 1
    for y in range(int(min(y0, y1)) - reach, int(max(y0, y1)) + reach):
        for x in range(int(min(x0, x1)) - reach, int(max(x0, x1)) + reach):
            hits = sum(inside(x + (sx + 0.5) / samples, y + (sy + 0.5) / samples)
                       for sy in range(samples) for sx in range(samples))
            canvas.blend(x, y, color, round(255 * hits / samples ** 2))


def centre_x(coverage):
    left, _, right, _ = coverage.ink_box()
    return (left + right + 1) / 2


def radial_equation(work):
    """Image5: the radial equation centred in its white box, the two grey fields below it and an
    arrow rising from each field to the E and to the first l."""
    box = (4, 5, 566, 79)
    fields = ((227, 95, 316, 120), (397, 95, 425, 120))
    mark = {"": (r"#1", r"#1"), "noE": (r"\phantom{#1}", r"#1"), "noL": (r"#1", r"\phantom{#1}")}
    variants = {variant: Snippet("radial_equation", work, variant,
                                 r"\renewcommand{\MarkE}[1]{%s}\renewcommand{\MarkL}[1]{%s}" % marks)
                for variant, marks in mark.items()}
    equation = variants[""]
    resolution = fit_box(equation, box[2] - box[0] + 1 - 16, box[3] - box[1] + 1 - 12)
    page = equation.render(resolution)
    ink_box = page.ink_box()
    ink = page.crop(ink_box)
    left = box[0] + (box[2] - box[0] + 1 - ink.width) // 2
    top = box[1] + (box[3] - box[1] + 1 - ink.height) // 2

    canvas = Canvas(572, 121, PANEL)
    canvas.fill(*box, WHITE)
    canvas.draw(ink, left, top, BLACK)
    for field in fields:
        canvas.fill(*field, BOX_GREY)
    for variant, field in (("noE", fields[0]), ("noL", fields[1])):
        target = page.minus(variants[variant].render(resolution))
        x = centre_x(target) - ink_box[0] + left
        below = target.ink_box()[3] - ink_box[1] + top + 1
        start = (min(max(x, field[0] + 6), field[2] + 1 - 6), field[1] + 0.5)
        arrow(canvas, start, (x, below + 3), ARROW_GREY)
    return canvas


def icon(work, size):
    """The program's icon: Ψ(r) in black across a light blue-grey field with a black border. At
    32 × 32 the strokes are crisp black pixels; larger renderings are anti-aliased."""
    scale = size // 32
    snippet = Snippet("icon", work)
    ink = snippet.ink(fit_width(snippet, 26 * scale))
    if scale == 1:
        ink = ink.hard(64)
    canvas = Canvas(size, size, ICON_FIELD)
    canvas.border(scale, BLACK)
    place_centred(canvas, ink, (size - ink.width) // 2, 0, size - 1, BLACK)
    return canvas


def info_page(work, output, language=None):
    """Image3: the explanatory page, 800×961, as a baseline colour JPEG."""
    folder = os.path.dirname(os.path.abspath(__file__))
    source = os.path.join(folder, language, "info_page.tex") if language else os.path.join(folder, "info_page.tex")
    pdf = latex(source, work, language)
    with open(pdf.replace(".pdf", ".log"), encoding="latin-1") as log:
        expect("(1 page," in log.read(), "the info page runs over one page")
    ppm = render_pdf(pdf, 96, os.path.join(work, "info_page"), gray=False, size=(800, 961))
    subprocess.run(["convert", ppm, "-type", "TrueColor", "-colorspace", "sRGB", "-interlace", "none",
                    "-sampling-factor", "1x1", "-quality", "92", "-strip", output], check=True)


def translated_pictures(output, work, language):
    """The pictures that carry words, from the translations in the folder of `language`, into the
    subfolder of that name; the formulas and the icon are the same in every language."""
    folder = os.path.join(output, language)
    os.makedirs(folder, exist_ok=True)
    for name, canvas in plot_headings(work, language).items():
        write_png_rgb(os.path.join(folder, name), canvas)
    write_png_palette(os.path.join(folder, "image6.png"), orbital_heading(work, "density_heading", 248, language))
    write_png_palette(os.path.join(folder, "image7.png"),
                      orbital_heading(work, "orbital_radial_heading", 430, language))
    info_page(work, os.path.join(folder, "image3.jpg"), language)


def main():
    output, icons, work = sys.argv[1], sys.argv[2], sys.argv[3]
    languages = sys.argv[4:]
    if languages:
        for language in languages:
            translated_pictures(output, work, language)
        return
    os.makedirs(output, exist_ok=True)
    for name, canvas in plot_headings(work).items():
        write_png_rgb(os.path.join(output, name), canvas)
    write_png_rgb(os.path.join(output, "image5.png"), radial_equation(work))
    write_png_palette(os.path.join(output, "image6.png"), orbital_heading(work, "density_heading", 248))
    write_png_palette(os.path.join(output, "image7.png"), orbital_heading(work, "orbital_radial_heading", 430))
    write_png_palette(os.path.join(output, "density_glyph.png"), glyph(work, "density_formula", 66, 28))
    write_png_palette(os.path.join(output, "radial_glyph.png"), glyph(work, "radial_formula", 159, 30))
    for size, write in ((32, write_png_palette), (256, write_png_rgb)):
        folder = os.path.join(icons, f"{size}x{size}", "apps")
        os.makedirs(folder, exist_ok=True)
        write(os.path.join(folder, ICON_NAME + ".png"), icon(work, size))
    info_page(work, os.path.join(output, "image3.jpg"))
    sources = os.path.dirname(os.path.abspath(__file__))
    for language in sorted(os.listdir(sources)):
        if os.path.isfile(os.path.join(sources, language, "info_page.tex")):
            translated_pictures(output, work, language)


if __name__ == "__main__":
    main()

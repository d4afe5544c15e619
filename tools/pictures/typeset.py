"""Typesetting with LaTeX (pdflatex) and anti-aliased rendering with pdftoppm.

A snippet is a .tex file of this folder holding one line of text or formula. It is set on a page
of its own size, rendered at a chosen resolution to grey coverage and cut to its ink. The
resolution plays the part of the font size: the fitting functions look for the one that gives
the ink the wanted width or the largest that fits a box.
"""

import os
import subprocess

from raster import read_pgm

SOURCES = os.path.dirname(os.path.abspath(__file__))

WRAPPER = r"""\input{preamble}
%(definitions)s
\begin{document}
\setbox0=\hbox{\input{%(name)s}\unskip}
\hoffset=0pt \voffset=0pt \pdfhorigin=10bp \pdfvorigin=10bp
\pdfpagewidth=\dimexpr\wd0+20bp\relax
\pdfpageheight=\dimexpr\ht0+\dp0+20bp\relax
\shipout\hbox{\box0}
\end{document}
"""


def run(command, cwd):
    result = subprocess.run(command, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    if result.returncode != 0:
        raise RuntimeError(f"{' '.join(command)} failed:\n{result.stdout[-3000:]}")


def latex(tex_path, workdir, language=None):
    """Runs pdflatex on a document; the sources folder is on TeX's search path, after the folder
    of `language`'s translations where one is given."""
    folders = ([os.path.join(SOURCES, language)] if language else []) + [SOURCES]
    env_inputs = os.pathsep.join(folders) + os.pathsep + os.environ.get("TEXINPUTS", "")
    name = os.path.splitext(os.path.basename(tex_path))[0]
    result = subprocess.run(["pdflatex", "-interaction=nonstopmode", "-halt-on-error", "-no-shell-escape",
                             os.path.basename(tex_path)],
                            cwd=workdir, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                            env={**os.environ, "TEXINPUTS": env_inputs})
    if result.returncode != 0:
        raise RuntimeError(f"pdflatex {tex_path} failed:\n{result.stdout[-3000:]}")
    return os.path.join(workdir, name + ".pdf")


def render_pdf(pdf, resolution, out_prefix, gray=True, size=None):
    """Renders the first page of `pdf` anti-aliased; returns the PGM (or PPM) path."""
    command = ["pdftoppm", "-singlefile", "-aa", "yes", "-aaVector", "yes", "-r", f"{resolution:.4f}"]
    if size is not None:
        command += ["-scale-to-x", str(size[0]), "-scale-to-y", str(size[1])]
    command += ["-gray"] if gray else []
    run(command + [pdf, out_prefix], os.path.dirname(pdf))
    return out_prefix + (".pgm" if gray else ".ppm")


class Snippet:
    """One snippet of this folder, set once; `definitions` are extra TeX lines before the document.
    With a `language`, the snippet of that language's folder where it has one."""

    def __init__(self, name, workdir, variant="", definitions="", language=None):
        self.workdir = workdir
        stem = "set-" + name + (("-" + variant) if variant else "") + (("-" + language) if language else "")
        tex = os.path.join(workdir, stem + ".tex")
        with open(tex, "w", encoding="utf-8") as f:
            f.write(WRAPPER % {"name": name, "definitions": definitions})
        self.pdf = latex(tex, workdir, language)
        self.stem = stem

    def render(self, resolution):
        """The whole page's coverage at `resolution` (pixels per inch)."""
        return read_pgm(render_pdf(self.pdf, resolution, os.path.join(self.workdir, self.stem)))

    def ink(self, resolution):
        """The coverage cut to its ink."""
        page = self.render(resolution)
        return page.crop(page.ink_box())


def fit_width(snippet, width, low=10.0, high=2400.0):
    """The resolution at which the snippet's ink is exactly `width` pixels wide."""
    for _ in range(40):
        middle = (low + high) / 2
        ink = snippet.ink(middle)
        if ink.width == width:
            return middle
        if ink.width < width:
            low = middle
        else:
            high = middle
    raise RuntimeError(f"{snippet.stem}: no resolution gives an ink width of {width} pixels")


def fit_box(snippet, width, height, low=10.0, high=1200.0):
    """The largest resolution (to a hundredth) at which the snippet's ink fits width × height."""
    while high - low > 0.01:
        middle = (low + high) / 2
        ink = snippet.ink(middle)
        if ink.width <= width and ink.height <= height:
            low = middle
        else:
            high = middle
    return low

"""Cuts the pictures that each pictures.tsv lists out of the drawings. See docs/assets.md."""

import shlex
import struct
import zlib

import drawings
from jobs import BakeError, Job, digest, read_table

SOURCES = ("*.svg", "*.css", "pictures.tsv")

# The default window is 1.25 times wider than the design space.
NARROW = 0.8
OPTIONS = {
    "narrow", "stretch", "flip", "bottom", "pad", "box", "class", "color", "opacity", "silhouette", "plain", "pixels"
}
_HEADER_END = 33
_LARGEST = 4096  # the game refuses a picture wider or taller than this, in pixels or in design units


def _size(text, what):
    """Width and height from "WxH", each above 0 and at most _LARGEST."""
    width, height = (int(number) for number in text.split("x"))
    if not (0 < width <= _LARGEST and 0 < height <= _LARGEST):
        raise BakeError(f"{what} {text} is not from 1x1 to {_LARGEST}x{_LARGEST}")
    return width, height


def _density(width, height):
    """Pixels to a design unit, across and down. Small pictures are often enlarged; large ones must load quickly."""
    side = (width * height) ** 0.5
    return (1.875, 1.625) if side <= 220 else (1.5, 1.25) if side <= 480 else (1 / NARROW, 1)


def _with_design_size(png, width, height):
    """Notes the size in design units in a text chunk straight after the header, where the game reads it."""
    chunk = b"tEXt" + f"DesignSize\0{width} {height}".encode()
    framed = struct.pack(">I", len(chunk) - 4) + chunk + struct.pack(">I", zlib.crc32(chunk))
    return png[:_HEADER_END] + framed + png[_HEADER_END:]


def _placement(box, width, height, options):
    """The transform that fits the drawing's box into the picture."""
    left, top, box_width, box_height = box
    pad = float(options.get("pad", 0))
    scale_x, scale_y = (width - 2 * pad) / box_width, (height - 2 * pad) / box_height
    if "stretch" not in options:
        squeeze = NARROW if "narrow" in options else 1
        scale_y = min(scale_x / squeeze, scale_y)
        scale_x = scale_y * squeeze
    middle = height - pad - box_height * scale_y / 2 if "bottom" in options else height / 2
    return (
        f"translate({width / 2} {middle}) scale({-scale_x if 'flip' in options else scale_x} {scale_y}) "
        f"translate({-left - box_width / 2} {-top - box_height / 2})"
    )


def _svg(assets, sheet, name, width, height, options):
    definitions, target = drawings.lift(sheet, name)
    box = [float(n) for n in options["box"].split()] if "box" in options else drawings.box_of(sheet, name)
    paint = "".join(f' {key}="{options[key]}"' for key in ("class", "color", "opacity") if key in options)
    body = f'<use href="#{target}" transform="{_placement(box, width, height, options)}"{paint}/>'
    if "silhouette" in options:
        definitions += (
            f'<filter id="silhouette" color-interpolation-filters="sRGB"><feFlood flood-color="{options["silhouette"]}"/>'
            '<feComposite operator="in" in2="SourceAlpha"/></filter>'
        )
        body = f'<g filter="url(#silhouette)">{body}</g>'
    across, down = _density(width, height)
    usual = "8x8" if "plain" in options else f"{round(width * across)}x{round(height * down)}"
    pixels = _size(options.get("pixels", usual), "pixels")
    return drawings.document(assets, pixels, (0, 0, width, height), definitions, body)


def _job(assets, folder, file, size, drawing, words=""):
    width, height = _size(size, "size")
    sheet, name = drawing.split("#")
    options = dict(word.partition("=")[::2] for word in shlex.split(words))
    if unknown := options.keys() - OPTIONS:
        raise BakeError(f"unknown option {unknown.pop()}")
    svg = _svg(assets, folder / f"{sheet}.svg", name, width, height, options)

    def make(out):
        (out / file).write_bytes(_with_design_size(drawings.render(svg), width, height))

    return Job([file], digest(svg), make)


def jobs(assets):
    for table in sorted(assets.rglob("pictures.tsv")):
        for where, cells in read_table(table):
            try:
                yield _job(assets, table.parent, *cells)
            except (BakeError, TypeError, ValueError) as error:
                raise BakeError(f"{where}: {error}") from error

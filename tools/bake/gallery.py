#!/usr/bin/env python3
"""Lays every drawing of the given sheets out in a grid, so that a sheet shows them all when it is opened.

usage: gallery.py SHEET.svg...
"""

import os
import re
import sys
from pathlib import Path

import drawings

PALETTE = Path(__file__).resolve().parents[2] / "assets" / "palette.css"
CELL, MARGIN, COLUMNS = 240, 10, 6


def _cell(path, name, index):
    left, top, width, height = drawings.box_of(path, name)
    x, y, side = index % COLUMNS * CELL + MARGIN, index // COLUMNS * CELL + MARGIN, CELL - 2 * MARGIN
    view = f"{left:g} {top:g} {width:g} {height:g}"
    return f'<svg x="{x}" y="{y}" width="{side}" height="{side}" viewBox="{view}"><use href="#{name}"/></svg>\n'


def arrange(path):
    names = [name for name, element in drawings.read_sheet(path).items() if "data-box" in element.attrib]
    text = path.read_text()
    definitions = text[text.index("<defs>") : text.rindex("</defs>")]
    title = re.search(r"<title>.*?</title>\n?", text, re.S)
    rows = -(-len(names) // COLUMNS)
    path.write_text(
        f'<?xml-stylesheet type="text/css" href="{os.path.relpath(PALETTE, path.parent)}"?>\n'
        f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {min(len(names), COLUMNS) * CELL} {rows * CELL}">\n'
        f"{title[0] if title else ''}{definitions}</defs>\n"
        f"{''.join(_cell(path, name, index) for index, name in enumerate(names))}</svg>\n"
    )


if __name__ == "__main__":
    for argument in sys.argv[1:]:
        arrange(Path(argument).resolve())

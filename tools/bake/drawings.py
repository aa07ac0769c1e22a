"""Reads the SVG sheets and lifts one drawing out of them, with everything that it uses."""

import functools
import re
import xml.etree.ElementTree as ET
from pathlib import Path

from jobs import BakeError, run

_REFERENCE = re.compile(r'(?:(?<=href=")([^"#]*)|(?<=url\())#([\w.-]+)')
_ID = re.compile(r'(?<=\sid=")[^"]+')


@functools.cache
def read_sheet(path):
    """The elements of a sheet by id, with the namespaces dropped."""
    try:
        root = ET.parse(path).getroot()
    except (OSError, ET.ParseError) as error:
        raise BakeError(f"{path}: {error}") from error
    elements = {}
    for element in root.iter():
        element.tag = element.tag.rpartition("}")[2]
        element.attrib = {key.rpartition("}")[2]: value for key, value in element.attrib.items()}
        name = element.get("id")
        if name in elements:
            raise BakeError(f"{path}: the id '{name}' is used twice")
        if name:
            elements[name] = element
    return elements


def _element(path, name):
    if name not in read_sheet(path):
        raise BakeError(f"{path}: no drawing '{name}'")
    return read_sheet(path)[name]


def _unique(path, name):
    return f"{path.parent.name}-{path.stem}-{name}"


@functools.cache
def _markup(path, name):
    """An element's text with its ids made unique across sheets, the ids it holds, and what it refers to."""
    needs = []

    def relink(match):
        sheet = (path.parent / match[1]).resolve() if match[1] else path
        needs.append((sheet, match[2]))
        return "#" + _unique(sheet, match[2])

    text = ET.tostring(_element(path, name), encoding="unicode").strip()
    held = {(path, inner) for inner in _ID.findall(text)}
    text = _REFERENCE.sub(relink, _ID.sub(lambda match: _unique(path, match[0]), text))
    return text, held, needs


def lift(path, name):
    """Returns (definitions, id): all the markup that the drawing needs, and the id to <use> it by."""
    path = Path(path).resolve()
    parts, seen, wanted = [], set(), [(path, name)]
    while wanted:
        key = wanted.pop()
        if key not in seen:
            text, held, needs = _markup(*key)
            parts.append(text)
            seen |= held
            wanted += needs
    return "".join(parts), _unique(path, name)


def box_of(path, name):
    """A drawing's own canvas, from its data-box attribute: left, top, width, height."""
    box = _element(Path(path).resolve(), name).get("data-box")
    if not box:
        raise BakeError(f"{path}: '{name}' has no data-box")
    return [float(number) for number in box.split()]


def document(assets, pixels, view_box, definitions, body):
    """A whole SVG file in the game's palette, with `view_box` stretched over `pixels`."""
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{pixels[0]}" height="{pixels[1]}" '
        f'viewBox="{" ".join(map(str, view_box))}" preserveAspectRatio="none">'
        f"<style>{_palette(assets)}</style><defs>{definitions}</defs>{body}</svg>"
    )


@functools.cache
def _palette(assets):
    return re.sub(r"/\*.*?\*/", "", (assets / "palette.css").read_text(), flags=re.S)


def render(svg):
    return run("rsvg-convert", feed=svg.encode())

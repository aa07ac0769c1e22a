"""Bakes each table in cast/figures/ into a skeleton: a .json, an .atlas and its picture. See docs/assets.md."""

import json
import math
import re
from dataclasses import dataclass, field

import drawings
from jobs import BakeError, Job, digest, read_table

SOURCES = ("*.svg", "*.css", "cast/**/*.tsv")

DENSITIES = (1.25, 1, 0.8)  # Pixels to a design unit: the first at which the parts fit the page.
PAGE, GAP = 1024, 8
STEADY_KEYS = 30  # Keys a second: so close together that the easing between them cannot be seen.
AT_REST = {"rotate": (0,), "translate": (0, 0), "scale": (1, 1)}
_CHANNELS = {"@": "rotate", "+": "translate", "*": "scale"}
_SETTING = re.compile(r"([\w-]+)([@+*=])(\S+)")


@dataclass
class Bone:
    parent: str
    x: float
    y: float
    turn: float = 0
    scale: float = 1
    lag: float = 0
    flip: bool = False
    hangs: bool = False
    spins: bool = False


@dataclass
class Figure:
    """What a figure's table says. A later row replaces an earlier one of the same name, and keeps its place."""

    size: float = 1
    width: float = 1
    sheets: list = field(default_factory=list)
    paints: dict = field(default_factory=dict)
    bones: dict = field(default_factory=dict)
    slots: dict = field(default_factory=dict)
    poses: dict = field(default_factory=dict)
    motions: dict = field(default_factory=dict)
    clips: dict = field(default_factory=dict)

    def read(self, path):
        for where, (kind, *cells) in read_table(path):
            try:
                self._take(path.parent, kind, cells)
            except (OSError, TypeError, ValueError) as error:
                raise BakeError(f"{where}: {error}") from error
        return self

    def _take(self, folder, kind, cells):
        name, *rest = cells
        if kind == "include":
            self.read(folder / name)
        elif kind == "size":
            self.size, self.width = map(float, cells)
        elif kind == "sheet":
            self.sheets.insert(0, (folder / name).resolve())
        elif kind == "paint":
            self.paints.update(word.split("=") for word in name.split())
        elif kind == "bone":
            parent, x, y, *words = " ".join(rest).split()
            options = {key: float(value or 1) for key, _, value in (word.partition("=") for word in words)}
            self.bones[name] = Bone(parent, float(x), float(y), **options)
        elif kind == "slot":
            bone, part = rest
            self.slots[name] = bone, _part(part)
        elif kind == "pose":
            self.poses[name] = self._settings(*rest)
        elif kind == "motion":
            self.motions[name] = self._keys = []
        elif kind == "":
            self._keys += [(float(percent) / 100, self._settings(*rest)) for percent in name.split()]
        elif kind == "clip":
            motion, seconds = rest
            if motion not in self.motions:
                raise ValueError(f"no motion '{motion}'")
            self.clips[name] = self.motions[motion], float(seconds)
        else:
            raise ValueError(f"unknown row '{kind}'")

    def _settings(self, words):
        """{(bone or slot, channel): value} for a list of poses and single settings."""
        settings = {}
        for word in words.split():
            name, sign, value = match.groups() if (match := _SETTING.fullmatch(word)) else (word, None, None)
            if name not in {None: self.poses, "=": self.slots}.get(sign, self.bones):
                raise ValueError(f"'{word}' names no pose, bone or slot")
            if not sign:
                settings.update(self.poses[name])
            elif sign == "=":
                settings[name, "part"] = _part(value)
            else:
                settings[name, _CHANNELS[sign]] = tuple(map(float, value.split(",")))
        return settings

    def ancestors(self, name):
        parent = self.bones[name].parent
        if parent != "root" and parent not in self.bones:
            raise BakeError(f"no bone '{parent}'")
        return [] if parent == "root" else [parent, *self.ancestors(parent)]

    def carriers(self, name):
        """The bones whose turns a hanging bone must undo, each with -1 if a flip lies between the two."""
        sign = 1
        for ancestor in self.ancestors(name):
            sign *= -1 if self.bones[ancestor].flip else 1
            yield ancestor, sign

    def sheet_of(self, part):
        for sheet in self.sheets:
            if part in drawings.read_sheet(sheet):
                return sheet
        raise BakeError(f"no sheet has the part '{part}'")


def _part(word):
    return None if word == "-" else word


def _tidy(number):
    number = round(number, 4)
    return int(number) if number == int(number) else number


def _bones(figure):
    yield {"name": "root", "scaleX": _tidy(figure.size * figure.width), "scaleY": figure.size}
    for name in sorted(figure.bones, key=lambda name: len(figure.ancestors(name))):
        bone = figure.bones[name]
        undone = sum(sign * figure.bones[other].turn for other, sign in figure.carriers(name)) if bone.hangs else 0
        place = {"x": bone.x, "y": bone.y, "rotation": bone.turn - undone}
        scale = {"scaleX": -bone.scale if bone.flip else bone.scale, "scaleY": bone.scale}
        yield {
            "name": name,
            "parent": bone.parent,
            **{key: _tidy(value) for key, value in place.items() if value != 0},
            **{key: _tidy(value) for key, value in scale.items() if value != 1},
        }


def _angle_at(track, time):
    """What the game makes of a rotation track at that time."""
    start, end = max(t for t in track if t <= time), min(t for t in track if t >= time)
    share = (time - start) / (end - start) if end > start else 0
    return track[start][0] + (track[end][0] - track[start][0]) * share * share * (3 - 2 * share)


def _tracks(figure, keys, seconds):
    """{(bone or slot, channel): {time: value}}. A track starts and ends at rest unless it is keyed there."""
    tracks = {}
    for share, settings in keys:
        for (name, channel), value in settings.items():
            is_part = channel == "part"
            rest = figure.slots[name][1] if is_part else AT_REST[channel]
            lag = 0 if is_part or share == 0 else min(figure.bones[name].lag, (1 - share) * seconds / 3)
            tracks.setdefault((name, channel), {0: rest, seconds: rest})[share * seconds + lag] = value
    for name, bone in figure.bones.items():
        if bone.spins and (name, "rotate") in tracks:
            count, (angle,) = round(seconds * STEADY_KEYS), tracks[name, "rotate"][seconds]
            tracks[name, "rotate"] = {i / count * seconds: (i / count * angle,) for i in range(count + 1)}
        if bone.hangs:
            turns = [(tracks[b, "rotate"], sign) for b, sign in figure.carriers(name) if (b, "rotate") in tracks]
            for time in {time for track, _ in turns for time in track}:
                angle = -sum(sign * _angle_at(track, time) for track, sign in turns)
                tracks.setdefault((name, "rotate"), {})[time] = (round(angle),)
    return tracks


def _clip(figure, keys, seconds):
    clip = {"duration": seconds, "bones": {}, "slots": {}}
    for (name, channel), track in _tracks(figure, keys, seconds).items():
        timed = sorted(track.items())
        if channel == "part":
            changes = [key for i, key in enumerate(timed) if key[1] != (timed[i - 1] if i else figure.slots[name])[1]]
            if changes:
                clip["slots"][name] = [[_tidy(time), part] for time, part in changes]
        else:
            clip["bones"].setdefault(name, {})[channel] = [[_tidy(time), *map(_tidy, value)] for time, value in timed]
    return clip


def _skeleton(figure):
    clips = {name: _clip(figure, *clip) for name, clip in figure.clips.items()}
    shown = {name: {part} - {None} for name, (_, part) in figure.slots.items()}
    for clip in clips.values():
        for name, keys in clip["slots"].items():
            shown[name] |= {part for _, part in keys if part}
    attachments = {}
    for part in sorted(set().union(*shown.values())):
        left, top, width, height = drawings.box_of(figure.sheet_of(part), part)
        place = {"x": left + width / 2, "y": -top - height / 2, "width": width, "height": height}
        attachments[part] = {key: _tidy(value) for key, value in place.items()}
    slots = [
        {"name": name, "bone": bone, "attachment": part} for name, (bone, part) in figure.slots.items() if shown[name]
    ]
    return {"bones": list(_bones(figure)), "slots": slots, "attachments": attachments, "clips": clips}


def _pack(attachments, density):
    """Shelves the parts, tallest first. Returns {part: (left, top, width, height)} and the page's height, in pixels."""
    regions, left, top, bottom = {}, GAP, GAP, 0
    for part in sorted(attachments, key=lambda part: -attachments[part]["height"]):
        width, height = (math.ceil(attachments[part][side] * density) for side in ("width", "height"))
        if left + width + GAP > PAGE:
            left, top = GAP, bottom
        regions[part] = left, top, width, height
        left, bottom = left + width + GAP, max(bottom, top + height + GAP)
    return regions, bottom


def _page(assets, figure, regions, height):
    def repaint(match):
        return " ".join(figure.paints.get(word, word) for word in match[0].split())

    definitions = body = ""
    for part, region in regions.items():
        sheet = figure.sheet_of(part)
        markup, target = drawings.lift(sheet, part)
        # Parts may use the same drawing, and an id may stand only once in the page.
        definitions += re.sub(r'(\sid="|href="#|url\(#)', rf"\g<1>{part}.", markup)
        place = 'x="{}" y="{}" width="{}" height="{}"'.format(*region)
        view = " ".join(map(str, drawings.box_of(sheet, part)))
        body += f'<svg {place} viewBox="{view}" preserveAspectRatio="none"><use href="#{part}.{target}"/></svg>'
    definitions = re.sub(r'(?<=class=")[^"]*', repaint, definitions)
    return drawings.document(assets, (PAGE, height), (0, 0, PAGE, height), definitions, body)


def _job(assets, name, figure):
    skeleton = _skeleton(figure)
    for density in DENSITIES:
        regions, height = _pack(skeleton["attachments"], density * figure.size)
        if height <= PAGE:
            break
    picture, svg = f"{name}.atlas.png", _page(assets, figure, regions, height)
    texts = {
        f"{name}.json": json.dumps(skeleton, separators=(",", ":")),
        f"{name}.atlas": f"{picture}\n" + "".join("{} {} {} {} {}\n".format(*at, part) for part, at in regions.items()),
    }

    def make(out):
        (out / picture).write_bytes(drawings.render(svg))
        for file, text in texts.items():
            (out / file).write_text(text)

    return Job([*texts, picture], digest(svg, texts), make)


def jobs(assets):
    for table in sorted(assets.glob("cast/figures/*.tsv")):
        figure = Figure().read(table)
        try:
            yield _job(assets, table.stem, figure)
        except BakeError as error:
            raise BakeError(f"{table}: {error}") from error

"""Sound effects, mixed from the layers that effects.tsv lists."""

from array import array
from functools import partial

import audio
from jobs import BakeError, Job, digest, read_table

SOURCES = ("effects.tsv",)

_SCORE = "X:1\nM:none\nL:1/16\nQ:1/4=240\nK:C\n%%MIDI program {}\n{} z16|\n"


def _struck(clip):
    """Starts at once and dies away, like anything that is hit."""
    attack = audio.RATE / 1000
    return [sample * min(1, at / attack) * (1 - at / len(clip)) ** 4 for at, sample in enumerate(clip)]


def _layer(source, work):
    kind, *words = source.split()
    if kind == "play":
        return audio.perform(_SCORE.format(words[0], " ".join(words[1:])), work)
    tone, _, shaping = " ".join(words).partition("|")
    clip = audio.sox(None, "synth", *tone.split(), "gain", -18, *shaping.split())  # quietly, so that no filter clips
    return _struck(clip) if kind == "strike" else clip


def _mix(layers, work):
    mix = array("f")
    for starts, decibels, source in layers:
        clip = _layer(source, work)
        clip = audio.scaled(clip, audio.gain(float(decibels)) / audio.peak(clip))
        for start in starts.split():
            first = round(float(start) * audio.RATE)
            mix.extend([0] * (first + len(clip) - len(mix)))
            for at, sample in enumerate(clip, first):
                mix[at] += sample
    return mix


def _ended(clip, length):
    """Cuts or pads the clip to `length` samples, fading out over the last eighth."""
    clip = audio.wrapped(clip[:length], length)
    fade = length // 8
    for left in range(fade):
        clip[-1 - left] *= left / fade
    return clip


def _make(head, layers, out):
    file, seconds, level, kind = head
    fit = audio.wrapped if kind == "loop" else _ended
    audio.save(fit(_mix(layers, out), round(float(seconds) * audio.RATE)), float(level), out / file)


def read_effects(table):
    """Returns (head, layers) for each effect: a row that starts with a tab is a layer of the effect above it."""
    effects = []
    for where, cells in read_table(table):
        if len(cells) == 4 and cells[0] and cells[3] in ("once", "loop"):
            effects.append((cells, []))
        elif len(cells) == 4 and not cells[0] and effects:
            effects[-1][1].append(cells[1:])
        else:
            raise BakeError(f"{where}: neither an effect nor a layer")
    return effects


def jobs(assets):
    for table in sorted(assets.rglob("effects.tsv")):
        for head, layers in read_effects(table):
            yield Job([head[0]], digest(audio.CODE, head, layers), partial(_make, head, layers))

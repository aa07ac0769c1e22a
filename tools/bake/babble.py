"""Giggles, hums and cheers, which festival would only spell out: a buzz and a breath through a model mouth."""

import math
import random
import re

from audio import RATE, peak, scaled
from jobs import BakeError

PITCH = 185  # Hz at note 0, before the speaker's own pitch is applied

# The first four resonances of the mouth, in Hz.
_MOUTHS = {
    "a": (880, 1400, 2850, 4000),
    "e": (600, 2150, 2900, 4100),
    "i": (370, 2650, 3200, 4200),
    "o": (540, 950, 2800, 3900),
    "u": (390, 900, 2700, 3900),
    "l": (380, 1400, 3000, 4000),
    "m": (270, 1150, 2500, 3700),
}
_WIDTHS = (110, 140, 220, 300)
_SYLLABLE = re.compile(r"(h?)([aeioulm]+):(\d+):(-?\d+(?:>-?\d+)*)")
_BREATH = 0.045  # seconds that an h lasts
_BLOCK = 32  # samples between two movements of the mouth


def _glide(points, share):
    place = share * (len(points) - 1)
    index = min(int(place), len(points) - 1)
    start, end = points[index], points[min(index + 1, len(points) - 1)]
    return start + (end - start) * (1 - math.cos(math.pi * (place - index))) / 2


def _throat(breathy, seconds, notes, noise):
    onset = _BREATH if breathy else 0
    phase = drift = 0
    for at in range(round(seconds * RATE)):
        time = at / RATE
        drift += noise.uniform(-0.012, 0.012) - drift / 400
        note = _glide(notes, time / seconds) + drift + 0.2 * math.sin(38 * time)
        phase = (phase + PITCH * 2 ** (note / 12) / RATE) % 1
        opening = phase / 0.7
        pulse = opening * (2 - 3 * opening) if opening < 1 else -math.exp((0.7 - phase) * 45)
        voiced = min(1, max(0, time - onset) / 0.02)
        yield pulse * voiced + noise.uniform(-1, 1) * (0.3 - 0.22 * voiced)


def _resonate(clip, centres, width):
    radius = math.exp(-math.pi * width / RATE)
    last = before = 0
    for start in range(0, len(clip), _BLOCK):
        pull = 2 * radius * math.cos(2 * math.pi * _glide(centres, start / len(clip)) / RATE)
        for sample in clip[start : start + _BLOCK]:
            last, before = (1 - pull + radius**2) * sample + pull * last - radius**2 * before, last
            yield last


def _syllable(word, semitones, youth, noise):
    if word.isdigit():
        return [0] * (int(word) * RATE // 1000)
    parts = _SYLLABLE.fullmatch(word)
    if not parts:
        raise BakeError(f"{word} is not a syllable")
    notes = [int(note) + semitones for note in parts[4].split(">")]
    clip = list(_throat(parts[1], int(parts[3]) / 1000, notes, noise))
    for index, width in enumerate(_WIDTHS):
        clip = list(_resonate(clip, [_MOUTHS[sound][index] * (1 + youth / 100) for sound in parts[2]], width))
    rise, fall = 0.015 * RATE, 0.4 * len(clip)
    clip = [sample * min(1, at / rise, (len(clip) - at) / fall) for at, sample in enumerate(clip)]
    return scaled(clip, noise.uniform(0.38, 0.5) / peak(clip))


def utter(syllables, semitones, youth):
    """`hi:120:7>5` is "hee" for 120 ms, gliding from 7 semitones up to 5; a bare number is a pause."""
    noise = random.Random(syllables)
    return [sample for word in syllables.split() for sample in _syllable(word, semitones, youth, noise)]

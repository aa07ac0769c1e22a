"""The lines of voices.tsv, spoken by festival or babbled, and pitched for their speaker."""

from functools import partial
from pathlib import Path

import audio
import babble
import speech
from jobs import BakeError, Job, digest, read_table

SOURCES = ("voices.tsv",)

LEVEL = -18  # dB

# For each speaker: the pitch in semitones above a woman's, and about how many percent smaller the mouth is.
SPEAKERS = {"shopgirl": (4, 0), "boy1": (5, 6), "boy2": (2, 4), "girl1": (7, 2), "girl3": (9, 8)}

_CODE = digest(audio.CODE, *(Path(module.__file__).read_bytes() for module in (babble, speech)))
_EXCITEMENT = 1.5  # semitones
_PACES = (0.9, 1, 1.1, 1.2, 1.3)
_TRIM = ("silence", 1, 0.005, "0.2%", "fade", 0.004, "reverse") * 2


def _takes(words, semitones, youth, work):
    """Yields the line, unhurried at first and then ever faster."""
    if words.startswith("~"):
        yield babble.utter(words[1:], semitones, youth)
    else:
        semitones += _EXCITEMENT if words.endswith("!") else 0
        yield from (speech.say(words, semitones, youth, pace, work) for pace in _PACES)


def _make(file, speaker, limit, words, out):
    for take in _takes(words, *SPEAKERS[speaker], out):
        clip = audio.sox(take, "highpass", 90, "norm", -6, *_TRIM, "pad", 0.01, 0.02)
        if len(clip) <= float(limit) * audio.RATE:
            return audio.save(clip, LEVEL, out / file)
    raise BakeError(f"takes {len(clip) / audio.RATE:.2f} s at the least, too long for {limit} s")


def jobs(assets):
    for table in sorted(assets.rglob("voices.tsv")):
        for where, cells in read_table(table):
            if len(cells) != 4 or cells[1] not in SPEAKERS:
                raise BakeError(f"{where}: expected a file, one of {', '.join(SPEAKERS)}, a limit and the words")
            yield Job([cells[0]], digest(_CODE, cells), partial(_make, *cells))

"""The lines of voices.tsv, spoken by festival or babbled, and pitched for their speaker."""

import re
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
_MANNER = {"pitch": 0, "pace": _PACES[0]}  # what a line's own fifth cell may change, and how it is otherwise said
_TRIM = ("silence", 1, 0.005, "0.2%", "fade", 0.004, "reverse") * 2


def _takes(words, semitones, youth, pitch, pace, work):
    """Yields the line, unhurried at first and then ever faster."""
    semitones += pitch
    if words.startswith("~"):
        yield babble.utter(words[1:], semitones, youth)
    else:
        semitones += _EXCITEMENT if words.endswith("!") else 0
        paces = (pace, *(faster for faster in _PACES if faster > pace))
        yield from (speech.say(words, semitones, youth, pace, work) for pace in paces)


def _manner(words, cells, where):
    """`pitch=SEMITONES pace=SPEED`: a line said higher or lower than its speaker's others, or at another speed."""
    manner = dict(_MANNER)
    for setting in " ".join(cells).split():
        name, _, value = setting.partition("=")
        if name not in manner or not re.fullmatch(r"-?\d+(\.\d+)?", value):
            raise BakeError(f"{where}: {setting!r} is not one of {', '.join(f'{key}=N' for key in manner)}")
        manner[name] = float(value)
        if name == "pace" and words.startswith("~"):
            raise BakeError(f"{where}: a babbled line keeps the pace of its syllables, so {setting!r} would do nothing")
        if name == "pace" and manner[name] <= 0:
            raise BakeError(f"{where}: {setting!r} is not above 0")
    return manner


def _make(file, speaker, limit, words, manner, out):
    for take in _takes(words, *SPEAKERS[speaker], manner["pitch"], manner["pace"], out):
        clip = audio.sox(take, "highpass", 90, "norm", -6, *_TRIM, "pad", 0.01, 0.02)
        if len(clip) <= float(limit) * audio.RATE:
            return audio.save(clip, LEVEL, out / file)
    raise BakeError(f"takes {len(clip) / audio.RATE:.2f} s at the least, too long for {limit} s")


def jobs(assets):
    for table in sorted(assets.rglob("voices.tsv")):
        for where, cells in read_table(table):
            if len(cells) not in (4, 5) or cells[1] not in SPEAKERS:
                raise BakeError(
                    f"{where}: expected a file, one of {', '.join(SPEAKERS)}, a limit, the words and maybe a manner"
                )
            yield Job([cells[0]], digest(_CODE, cells), partial(_make, *cells[:4], _manner(cells[3], cells[4:], where)))

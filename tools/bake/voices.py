"""The lines of voices.tsv, spoken by festival or babbled, and pitched for their speaker."""

from functools import partial
from pathlib import Path

import audio
import babble
from jobs import BakeError, Job, digest, read_table, run

SOURCES = ("voices.tsv",)

LEVEL = -17  # dB

# How many semitones each speaker is above the synthesiser's voice.
SPEAKERS = {"shopgirl": 2, "boy1": 3, "boy2": 1, "girl1": 4, "girl3": 5}

_CODE = digest(audio.CODE, Path(babble.__file__).read_bytes())
_MOST_HURRY = 1.3
_TRIM = ("silence", 1, 0.005, "0.3%", "fade", 0.004, "reverse") * 2


def _speak(words, work):
    wave = work / "speech.wav"
    run("text2wave", "-eval", "(voice_cmu_us_slt_arctic_hts)", "-o", wave, feed=words.encode())
    return audio.sox(wave, "gain", -6)


def _make(file, speaker, limit, words, out):
    clip = babble.utter(words[1:]) if words.startswith("~") else _speak(words, out)
    clip = audio.sox(clip, "highpass", 110, "norm", -6, *_TRIM)
    # Playing faster raises the resonances with the pitch, as a smaller throat does; the pace is then put back.
    speed = 2 ** (SPEAKERS[speaker] / 12)
    hurry = max(1, len(clip) / audio.RATE / (float(limit) - 0.05))
    if hurry > _MOST_HURRY:
        raise BakeError(f"takes {len(clip) / audio.RATE:.2f} s, too long to fit into {limit} s")
    clip = audio.sox(clip, "speed", speed, "rate", audio.RATE, "tempo", "-s", hurry / speed, "pad", 0.01, 0.02)
    audio.save(clip, LEVEL, out / file)


def jobs(assets):
    for table in sorted(assets.rglob("voices.tsv")):
        for where, cells in read_table(table):
            if len(cells) != 4 or cells[1] not in SPEAKERS:
                raise BakeError(f"{where}: expected a file, one of {', '.join(SPEAKERS)}, a limit and the words")
            yield Job([cells[0]], digest(_CODE, cells), partial(_make, *cells))

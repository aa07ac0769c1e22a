"""Festival's grown-up voice, retuned into a child's. Shifting the finished speech instead would blur the words."""

import math
import re
import struct
from array import array
from pathlib import Path

import audio
from jobs import run

_VOICE = "cmu_us_slt_arctic_hts"
_MODEL = Path(f"/usr/share/festival/voices/us/{_VOICE}/hts/{_VOICE}.htsvoice")
_MIDDLE = math.log(175)  # of the voice's own pitch
_LILT = 1.7  # how much further the melody of a sentence rises; its dips stay, or they would sound glum
_WARP = 0.45  # the model's frequency warping: less of it sounds like a smaller throat


def _rewrite(model, section, counts, change):
    """Passes the floats of a section of the model, which follow `counts` integers, to `change`."""
    first, last = map(int, re.search(re.escape(section) + rb":(\d+)-(\d+)", model).groups())
    data = model.index(b"[DATA]\n") + len(b"[DATA]\n")
    span = slice(data + first + counts * struct.calcsize("I"), data + last + 1)
    floats = array("f", bytes(model[span]))
    change(floats)
    model[span] = floats.tobytes()


def _retuned(semitones, youth):
    def raise_pitch(states):  # each: the means of log pitch, its slope and its curve; three variances; a weight
        for at in range(0, len(states), 7):
            lilt = _LILT if states[at] > _MIDDLE else 1
            states[at] = _MIDDLE + (states[at] - _MIDDLE) * lilt + semitones * math.log(2) / 12
            states[at + 1] *= lilt
            states[at + 2] *= lilt

    def widen_range(ranges):  # each: the mean and the variance of a sentence's spread of pitch
        for at in range(0, len(ranges), 2):
            ranges[at] *= ((1 + _LILT) / 2) ** 2

    model = bytearray(_MODEL.read_bytes())
    _rewrite(model, b"STREAM_PDF[LF0]", 5, raise_pitch)
    _rewrite(model, b"GV_PDF[LF0]", 1, widen_range)
    return model.replace(b"ALPHA=%.2f" % _WARP, b"ALPHA=%.2f" % (_WARP - youth / 200), 1)


def say(words, semitones, youth, pace, work):
    model, wave = work / "child.htsvoice", work / "speech.wav"
    model.write_bytes(_retuned(semitones, youth))
    setup = f"""(begin (voice_{_VOICE}) (set! hts_engine_params '(("-m" "{model}") ("-r" {pace}))))"""
    run("text2wave", "-eval", setup, "-o", wave, feed=words.encode())
    return audio.sox(wave, "gain", -6)

"""Each ABC score becomes the looping MP3 of the same name."""

import re
from functools import partial

import audio
from jobs import BakeError, Job, digest

SOURCES = ("*.abc",)

LEVEL = -30  # dB: well under speech


def _seconds(score):
    """The length of one time round, from the tempo and the `% beats: N` line."""
    text = score.read_text()
    tempo, beats = re.search(r"^Q:1/4=(\d+)", text, re.M), re.search(r"^% beats: (\d+)", text, re.M)
    if not (tempo and beats):
        raise BakeError(f"{score}: needs the lines 'Q:1/4=N' and '% beats: N'")
    return int(beats[1]) * 60 / int(tempo[1])


def _make(score, file, out):
    clip = audio.perform(score.read_text(), out)
    audio.save(audio.wrapped(clip, round(_seconds(score) * audio.RATE)), LEVEL, out / file)


def jobs(assets):
    for score in sorted(assets.rglob("*.abc")):
        file = f"{score.stem}.mp3"
        yield Job([file], digest(audio.CODE, score.read_bytes()), partial(_make, score, file))

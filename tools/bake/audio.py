"""What the sound stages share. A clip is a sequence of mono samples between -1 and 1."""

import math
from array import array
from pathlib import Path

from jobs import digest, run

RATE = 44100
CEILING = -2  # dB: leaves room for the overshoot of MP3
CODE = digest(Path(__file__).read_bytes())

_RAW = ("-t", "f32", "-r", RATE, "-c", 1)
_INSTRUMENTS = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3"


def gain(decibels):
    return 10 ** (decibels / 20)


def peak(clip):
    return max(map(abs, clip))


def loudness(clip):
    """The RMS of the clip's louder stretches, so that pauses and tails do not count."""
    size = RATE // 20
    powers = [math.hypot(*clip[at : at + size]) ** 2 / size for at in range(0, len(clip), size)]
    floor = max(powers) / 30
    loud = [power for power in powers if power >= floor]
    return math.sqrt(sum(loud) / len(loud))


def scaled(clip, factor):
    return array("f", (sample * factor for sample in clip))


def sox(source, *effects):
    """Passes a clip, a sound file or (given None) nothing through sox, whose noise is the same every time."""
    feed = None
    if source is None:
        given = ("-r", RATE, "-n")
    elif isinstance(source, Path):
        given = (source,)
    else:
        given, feed = (*_RAW, "-"), array("f", source).tobytes()
    return array("f", run("sox", "-R", "-V1", *given, *_RAW, "-", *effects, feed=feed))


def perform(abc, work):
    """Plays a score, and returns the clip with the ring of its last notes."""
    score, midi, wave = (work / f"score.{kind}" for kind in ("abc", "mid", "wav"))
    score.write_text(abc)
    run("abc2midi", score, "-o", midi)
    settings = ("-o", "synth.dynamic-sample-loading=1", "-C", 0, "-g", 0.4, "-r", RATE, "-O", "float")
    run("fluidsynth", "-niq", *settings, "-F", wave, _INSTRUMENTS, midi)
    return sox(wave)


def wrapped(clip, length):
    """Lays whatever rings past `length` samples over the start, so that the end runs into the beginning."""
    loop = array("f", clip[:length]) + array("f", [0]) * (length - len(clip))
    for at in range(length, len(clip)):
        loop[at % length] += clip[at]
    return loop


def save(clip, level, file):
    """Writes an MP3 as loud as `level` dB, or as near as its peaks allow. Its header gives the exact length."""
    factor = min(gain(level) / loudness(clip), gain(CEILING) / peak(clip))
    samples = array("h", (round(sample * factor * 32767) for sample in clip))
    raw = ("-r", "-s", RATE / 1000, "-m", "m", "--little-endian")
    run("lame", "--quiet", *raw, "-V", 3, "--resample", RATE / 1000, "-", file, feed=samples.tobytes())

"""Measures the baked sounds, as the player's decoder gives them."""

import math
import os
import sys
import unittest
from array import array
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "bake"))

from audio import RATE, loudness, peak
from effects import read_effects
from jobs import read_table, run

SOURCES = ROOT / "assets" / "sound"
BAKED = Path(os.environ["PELMORA_ASSETS"])


def decode(file):
    pcm = array("h", run("lame", "--quiet", "--decode", "-t", BAKED / file, "-"))
    return array("f", (sample / 32768 for sample in pcm))


def level(clip):
    return 20 * math.log10(loudness(clip))


class SoundTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.limits = {row[0]: float(row[2]) for _, row in read_table(SOURCES / "voices.tsv")}
        cls.effects = [head for head, _ in read_effects(SOURCES / "effects.tsv")]
        cls.tunes = [f"{score.stem}.mp3" for score in SOURCES.glob("*.abc")]
        files = [*cls.limits, *cls.tunes, *(head[0] for head in cls.effects)]
        with ThreadPoolExecutor() as pool:
            cls.clips = dict(zip(files, pool.map(decode, files)))

    def test_nothing_is_silent_or_clipped(self):
        for file, clip in self.clips.items():
            with self.subTest(file):
                self.assertGreater(level(clip), -35)
                self.assertLess(peak(clip), 0.95)

    def test_speech_is_level_and_well_above_the_music(self):
        speech = sorted((level(self.clips[file]), file) for file in self.limits)
        self.assertLess(speech[-1][0] - speech[0][0], 2, (speech[0], speech[-1]))
        for file in self.tunes:
            self.assertLess(level(self.clips[file]), speech[0][0] - 9, file)

    def test_lines_fit_their_limits(self):
        for file, limit in self.limits.items():
            with self.subTest(file):
                self.assertLessEqual(len(self.clips[file]) / RATE, limit)

    def test_effects_decode_to_their_exact_length(self):
        for file, seconds, _, _ in self.effects:
            with self.subTest(file):
                self.assertEqual(len(self.clips[file]), round(float(seconds) * RATE))

    def test_loops_join_without_a_click(self):
        for file in [*self.tunes, *(head[0] for head in self.effects if head[3] == "loop")]:
            with self.subTest(file):
                start, end = self.clips[file][:500], self.clips[file][-500:]
                usual = max(abs(b - a) for part in (start, end) for a, b in zip(part, part[1:]))
                self.assertLessEqual(abs(start[0] - end[-1]), usual + 0.002)

    def test_tunes_are_long_and_never_fall_silent(self):
        for file in self.tunes:
            with self.subTest(file):
                clip = self.clips[file]
                self.assertGreaterEqual(len(clip), 30 * RATE)
                self.assertGreater(min(peak(clip[at : at + RATE // 2]) for at in range(0, len(clip), RATE // 2)), 0.01)

"""Measures the baked sounds, as the player's decoder gives them."""

import math
import os
import statistics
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


def pitch(clip, rate=RATE // 2, window=512, lowest=120, highest=700):
    """The median pitch in Hz of the clip's louder stretches, by YIN on a copy at half the rate."""
    half = [a + b for a, b in zip(clip[::2], clip[1::2])]
    floor = 0.3 * loudness(half)
    shortest, longest = rate // highest, rate // lowest
    found = []
    for start in range(0, len(half) - window - longest, window // 2):
        frame = half[start : start + window]
        if math.dist(frame, [0] * window) / math.sqrt(window) < floor:
            continue
        change = [math.dist(frame, half[start + lag : start + lag + window]) ** 2 for lag in range(longest + 2)]
        total, norm = 0, [1]
        for lag in range(1, longest + 2):
            total += change[lag]
            norm.append(change[lag] * lag / total if total else 1)
        lag = next((lag for lag in range(shortest, longest) if norm[lag] < 0.15), None)
        if lag is None:
            continue
        while lag < longest and norm[lag + 1] < norm[lag]:
            lag += 1
        before, at, after = norm[lag - 1 : lag + 2]
        bend = before - 2 * at + after
        found.append(rate / (lag + ((before - after) / (2 * bend) if bend else 0)))
    return statistics.median(found)


class SoundTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.lines = [row for _, row in read_table(SOURCES / "voices.tsv")]
        cls.limits = {row[0]: float(row[2]) for row in cls.lines}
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

    def test_a_line_said_in_a_manner_keeps_to_its_speakers_own_range(self):
        """Within half a semitone of the pitches of the speaker's short exclamations that are said plainly."""
        spoken = [(file, speaker, words, manner) for file, speaker, _, words, *manner in self.lines if words[0] != "~"]
        plain = {}
        for file, speaker, words, manner in spoken:
            if not manner and words.endswith("!") and len(words.split()) <= 3:
                plain.setdefault(speaker, []).append(pitch(self.clips[file]))
        for file, speaker, _, manner in spoken:
            if manner:
                with self.subTest(file, range=(min(plain[speaker]), max(plain[speaker]))):
                    self.assertGreater(pitch(self.clips[file]), min(plain[speaker]) * 2 ** (-0.5 / 12))
                    self.assertLess(pitch(self.clips[file]), max(plain[speaker]) * 2 ** (0.5 / 12))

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

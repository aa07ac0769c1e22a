"""The bake remakes only what changed, keeps awkward names, and says where a fault lies."""

import math
import struct
import sys
import tempfile
import unittest
from array import array
from pathlib import Path
from unittest import mock

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "bake"))

import babble
import bake
import drawings
import pictures
import speech
import voices
from audio import RATE
from jobs import BakeError

SHEET = """<svg xmlns="http://www.w3.org/2000/svg"><defs><circle id="spot" r="{}"/>
<g id="ball" data-box="-5 -5 10 10"><use href="#spot"/></g><g id="bar" data-box="0 0 4 2"/></defs></svg>"""


class Bake(unittest.TestCase):
    def bake(self, radius, table):
        (self.assets / "sheet.svg").write_text(SHEET.format(radius))
        (self.assets / "pictures.tsv").write_text(table)
        drawings.read_sheet.cache_clear()
        drawings._markup.cache_clear()
        return bake.bake(self.assets, self.out)

    def setUp(self):
        self.assets = Path(self.enterContext(tempfile.TemporaryDirectory())).resolve()
        self.out = self.assets / "out"
        (self.assets / "palette.css").write_text("")
        self.enterContext(mock.patch.object(bake, "STAGES", (pictures,)))

    def test_only_what_changed_is_remade_and_what_is_no_longer_listed_goes(self):
        balls, bar = "it's (a), b..{1,2}.png\t8x8\tsheet#ball\n", "bar.png\t8x4\tsheet#bar\n"
        self.assertEqual([self.bake(4, balls + bar), self.bake(4, balls + bar), self.bake(3, balls + bar)], [3, 0, 2])
        self.bake(3, balls)
        self.assertEqual(sorted(file.name for file in self.out.glob("*.png")), ["it's (a), b..1.png", "it's (a), b..2.png"])

    def test_a_fault_names_its_row(self):
        ball = "a.png\t8x8\tsheet#ball"
        for row in (
            "a.png\t8x8\tsheet#nothing",
            "a.png\t8\tsheet#ball",
            "a.png\t0x8\tsheet#ball",
            f"{ball}\twobbly",
            f"{ball}\tpixels=8",
            f"{ball}\tpixels=0x0",
            f"{ball}\tpixels=-8x8",
            f"{ball}\tpixels=4097x8",
        ):
            with self.subTest(row), self.assertRaisesRegex(BakeError, "pictures.tsv:2"):
                self.bake(4, f"# heading\n{row}")

    def test_a_picture_keeps_its_design_size_at_the_pixels_that_it_is_baked_at(self):
        rows = {"large.png\t600x400\tsheet#bar": (750, 400), "plain.png\t600x400\tsheet#bar\tplain": (8, 8)}
        rows["soft.png\t600x400\tsheet#bar\tpixels=30x20"] = (30, 20)
        rows["edge.png\t600x400\tsheet#bar\tpixels=4096x1"] = (4096, 1)
        self.bake(4, "\n".join(rows))
        for row, pixels in rows.items():
            png = (self.out / row.partition("\t")[0]).read_bytes()
            with self.subTest(row):
                self.assertEqual(struct.unpack(">II", png[16:24]), pixels)
                self.assertIn(b"DesignSize\0" + b"600 400", png)

    def test_no_two_sources_differ_only_in_case(self):
        names = [str(file).lower() for file in (ROOT / "assets").rglob("*")]
        self.assertEqual(len(names), len(set(names)))


class Voices(unittest.TestCase):
    def takes(self, row):
        """The pitch and pace of each take that the bake asks festival or the babbler for, all too long to keep."""
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        (folder / "voices.tsv").write_text(f"# heading\n{row}\n")
        droning = array("f", (math.sin(at / 20) for at in range(3 * RATE)))
        with (
            mock.patch.object(speech, "say", return_value=droning) as say,
            mock.patch.object(babble, "utter", return_value=droning) as utter,
        ):
            [job] = voices.jobs(folder)
            with self.assertRaisesRegex(BakeError, "too long"):
                job.make(folder)
        spoken = [(semitones, pace) for _, semitones, _, pace, _ in (call.args for call in say.call_args_list)]
        return spoken + [(semitones, None) for _, semitones, _ in (call.args for call in utter.call_args_list)]

    def test_a_manner_moves_the_pitch_and_the_first_pace_and_the_line_is_still_hurried(self):
        usual = (0.9, 1, 1.1, 1.2, 1.3)
        for row, semitones, paces in (
            ("a.mp3\tshopgirl\t1\tGood.", 4, usual),
            ("a.mp3\tshopgirl\t1\tGood!", 5.5, usual),
            ("a.mp3\tshopgirl\t1\tGood!\tpitch=3 pace=1.1", 8.5, (1.1, 1.2, 1.3)),
            ("a.mp3\tgirl1\t1\tGood.\tpitch=-1", 6, usual),
            ("a.mp3\tgirl1\t1\tGood.\tpace=1", 7, usual[1:]),
            ("a.mp3\tgirl1\t1\t~la:100:0\tpitch=2", 9, (None,)),
        ):
            with self.subTest(row):
                self.assertEqual(self.takes(row), [(semitones, pace) for pace in paces])

    def test_a_fault_names_its_row(self):
        for line in (
            "Good.\tpitch=high",
            "Good.\tloud=2",
            "Good.\tpitch",
            "Good.\tpace=1\textra",
            "Good.\tpace=0",
            "Good.\tpitch=1 pace=-1",
            "~la:100:0\tpace=1.1",
        ):
            with self.subTest(line), self.assertRaisesRegex(BakeError, "voices.tsv:2"):
                self.takes(f"a.mp3\tshopgirl\t1\t{line}")

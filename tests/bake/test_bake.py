"""The bake remakes only what changed, keeps awkward names, and says where a fault lies."""

import struct
import sys
import tempfile
import unittest
from pathlib import Path
from unittest import mock

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "bake"))

import bake
import drawings
import pictures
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
        for row in ("a.png\t8x8\tsheet#nothing", "a.png\t8\tsheet#ball", f"{ball}\twobbly", f"{ball}\tpixels=8"):
            with self.subTest(row), self.assertRaisesRegex(BakeError, "pictures.tsv:2"):
                self.bake(4, f"# heading\n{row}")

    def test_a_picture_keeps_its_design_size_at_the_pixels_that_it_is_baked_at(self):
        rows = {"large.png\t600x400\tsheet#bar": (750, 400), "plain.png\t600x400\tsheet#bar\tplain": (8, 8)}
        rows["soft.png\t600x400\tsheet#bar\tpixels=30x20"] = (30, 20)
        self.bake(4, "\n".join(rows))
        for row, pixels in rows.items():
            png = (self.out / row.partition("\t")[0]).read_bytes()
            with self.subTest(row):
                self.assertEqual(struct.unpack(">II", png[16:24]), pixels)
                self.assertIn(b"DesignSize\0" + b"600 400", png)

    def test_no_two_sources_differ_only_in_case(self):
        names = [str(file).lower() for file in (ROOT / "assets").rglob("*")]
        self.assertEqual(len(names), len(set(names)))

"""The bake remakes only what changed, keeps awkward names, and says where a fault lies."""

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
        for row in ("a.png\t8x8\tsheet#nothing", "a.png\t8\tsheet#ball", "a.png\t8x8\tsheet#ball\twobbly"):
            with self.subTest(row), self.assertRaisesRegex(BakeError, "pictures.tsv:2"):
                self.bake(4, f"# heading\n{row}")

    def test_no_two_sources_differ_only_in_case(self):
        names = [str(file).lower() for file in (ROOT / "assets").rglob("*")]
        self.assertEqual(len(names), len(set(names)))

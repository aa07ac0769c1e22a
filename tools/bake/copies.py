"""What goes into the pack as it is: property lists, and installed fonts under the names that the game uses."""

import shutil
from pathlib import Path

from jobs import BakeError, Job, digest, read_table

SOURCES = ("*.plist", "fonts.tsv")

FONT_FOLDER = Path("/usr/share/fonts")


def _copy(source, file):
    return Job([file], digest(source.read_bytes()), lambda out: shutil.copyfile(source, out / file))


def jobs(assets):
    for plist in sorted(assets.rglob("*.plist")):
        yield _copy(plist, plist.name)
    for where, (name, face) in read_table(assets / "fonts.tsv"):
        source = next(FONT_FOLDER.rglob(face), None)
        if source is None:
            raise BakeError(f"{where}: the font {face} is not installed")
        yield _copy(source, name if name.endswith(".ttf") else f"{name}.ttf")

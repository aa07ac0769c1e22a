"""What every stage of the bake shares: jobs, tables and outside commands."""

import hashlib
import re
import subprocess
from dataclasses import dataclass
from pathlib import Path
from typing import Callable


class BakeError(Exception):
    """A fault in the sources, worded for whoever edits them."""


@dataclass
class Job:
    """Makes `outputs` (file names) in the folder given to `make`. It runs again when `recipe` changes."""

    outputs: list[str]
    recipe: str
    make: Callable[[Path], None]


def digest(*parts):
    hasher = hashlib.sha1()
    for part in parts:
        hasher.update(part if isinstance(part, bytes) else str(part).encode())
        hasher.update(b"\0")
    return hasher.hexdigest()


def run(*command, feed=None):
    """Runs a program without a shell, so that no file name needs quoting, and returns its output."""
    done = subprocess.run([str(word) for word in command], input=feed, capture_output=True)
    if done.returncode != 0:
        raise BakeError(f"{command[0]}: {done.stderr.decode(errors='replace').strip()}")
    return done.stdout


_BRACES = re.compile(r"\{([^{}]*)\}")


def _choices(group):
    span = re.fullmatch(r"(\d+)\.\.(\d+)", group)
    return [str(n) for n in range(int(span[1]), int(span[2]) + 1)] if span else group.split(",")


def _expand(line, where):
    """`a{1..2}  {x,y}` stands for the rows `a1  x` and `a2  y`: the groups of a row advance together."""
    counts = {len(_choices(group)) for group in _BRACES.findall(line)}
    if len(counts) > 1:
        raise BakeError(f"{where}: the groups in braces differ in length")
    return [_BRACES.sub(lambda m: _choices(m[1])[i], line) for i in range(counts.pop() if counts else 1)]


def read_table(path):
    """Yields (where, cells) for each row of a tab-separated table; a line starting with # is a comment."""
    for number, line in enumerate(path.read_text().splitlines(), 1):
        if line.strip() and not line.startswith("#"):
            where = f"{path}:{number}"
            for row in _expand(line, where):
                yield where, re.split(r"\t+", row)

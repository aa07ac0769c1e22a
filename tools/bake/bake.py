#!/usr/bin/env python3
"""Bakes the sources in assets/ into the flat folder that the game loads, remaking only what changed.

A stage is a module with SOURCES (the patterns of the files that it reads) and jobs(assets).
"""

import argparse
import json
import os
import shutil
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import copies
import effects
import pictures
import rigs
import tunes
import voices
from jobs import BakeError, digest

STAGES = (
    pictures,
    rigs,
    copies,
    tunes,
    voices,
    effects,
)

HERE = Path(__file__).resolve().parent
RECORD = ".baked.json"


def _stamp(stage, assets):
    """Changes whenever a file that the stage could read does."""
    files = [*HERE.glob("*.py"), *(file for pattern in stage.SOURCES for file in assets.rglob(pattern))]
    return digest(*((file, file.stat().st_mtime_ns, file.stat().st_size) for file in sorted(files)))


def _make(job, recipe, out, cache):
    """Runs a job aside and then moves its files in, so that an interrupted bake leaves no half file."""
    with tempfile.TemporaryDirectory(dir=out.parent) as folder:
        work = Path(folder)
        kept = {file: cache / digest(recipe, file) for file in job.outputs} if cache else {}
        if kept and all(path.exists() for path in kept.values()):
            for file, path in kept.items():
                shutil.copyfile(path, work / file)
        else:
            try:
                job.make(work)
            except BakeError as error:
                raise BakeError(f"{job.outputs[0]}: {error}") from error
            for file, path in kept.items():
                os.replace(shutil.copyfile(work / file, cache / work.name), path)
        for file in job.outputs:
            os.replace(work / file, out / file)


def _plan(stage, assets, out, before):
    """Returns the stage's new record, and the jobs that must run to make it true."""
    stamp, made = _stamp(stage, assets), before.get("files", {})
    if before.get("stamp") == stamp and all((out / file).exists() for file in made):
        return before, []
    code = Path(stage.__file__).read_bytes()
    files, due = {}, []
    for job in stage.jobs(assets):
        recipe = digest(code, job.recipe)
        if twice := files.keys() & job.outputs:
            raise BakeError(f"{twice.pop()} is listed twice")
        files.update(dict.fromkeys(job.outputs, recipe))
        if any(made.get(file) != recipe or not (out / file).exists() for file in job.outputs):
            due.append((job, recipe))
    return {"stamp": stamp, "files": files}, due


def _read_record(out):
    try:
        return json.loads((out / RECORD).read_text())
    except (OSError, ValueError):
        return {}


def _files(record):
    return {file for stage in record.values() for file in stage["files"]}


def bake(assets, out, cache=None):
    """Returns the number of jobs that ran."""
    for folder in filter(None, (out, cache)):
        folder.mkdir(parents=True, exist_ok=True)
    before, record, due = _read_record(out), {}, []
    for stage in STAGES:
        record[stage.__name__], jobs = _plan(stage, assets, out, before.get(stage.__name__, {}))
        due += jobs
    # Files about to be remade leave the record first: should the bake fail, they count as unmade.
    unsure = {file for job, _ in due for file in job.outputs}
    sure = {name: {"files": {f: r for f, r in s["files"].items() if f not in unsure}} for name, s in before.items()}
    (out / RECORD).write_text(json.dumps(sure))
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        list(pool.map(lambda entry: _make(*entry, out, cache), due))
    for file in _files(before) - _files(record):
        (out / file).unlink(missing_ok=True)
    (out / RECORD).write_text(json.dumps(record))
    return len(due)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--assets", type=Path, default=HERE.parents[1] / "assets")
    parser.add_argument("--out", type=Path, default=HERE.parents[1] / "build" / "assets")
    parser.add_argument(
        "--cache", type=Path, default=os.environ.get("PELMORA_BAKE_CACHE"), help="a folder that checkouts share"
    )
    options = parser.parse_args()
    try:
        count = bake(options.assets.resolve(), options.out.resolve(), options.cache)
    except BakeError as error:
        sys.exit(f"bake: {error}")
    if count:
        print(f"bake: {count} made")


if __name__ == "__main__":
    main()

"""What the scenes rely on in the baked skeletons."""

import cmath
import json
import math
import os
import unittest
from pathlib import Path

ASSETS = Path(os.environ["PELMORA_ASSETS"])
COMMON = "Idle Idle_EB Down Right Left Think1 Think2 Think3 "
PLAYED = {
    "Boy_1": COMMON + "Tap Idle_Happy Leg_Movement Random1 Random2 Random3 Happy Happy_Jump",
    "fat_boy": COMMON + "Tap Idle_Happy Idle_Happy_EB Up Right_Down Lipsing Lookaround Laugh",
    "Girl_1": COMMON + "Tap Random Random1 Random2 Random3 Right_Down Lipsing Happy_EB Happy Laugh",
    "Girl_3": COMMON + "Tap Idle_Hand_Move_Behind Random1 Random2 Lipsing Laugh Happy",
    "Girl_2": COMMON + "Hi Random Right_Down Happy Laugh Clap1 Clap2 Clap3",
    "boy": "Tap Idle Idle_EB",
    "girl": "Tap Idle Idle_EB",
    "DressUp_Baby": "Soap Idle",
    "ON CAR": "start start2 Back Back_down Idle Idle_EB Happy Stand_up Stand_down_idle",
}
WALKS = {"Boy_1": ("Step", 1.53), "fat_boy": ("step", 1.49), "Girl_1": ("Step", 1.56), "Girl_3": ("Step", 1.73)}
FIGURES = {name: json.loads((ASSETS / f"{name}.json").read_text()) for name in PLAYED}
START, END = 0, -1


def three(stem):
    return [f"{stem}{n}" for n in (1, 2, 3)]


def length(figure, *clips):
    return sum(FIGURES[figure]["clips"][clip]["duration"] for clip in clips)


def pose(figure, clip=None, key=START):
    """How a clip's first or last keys differ from the set-up pose."""
    bones = FIGURES[figure]["clips"][clip]["bones"] if clip else {}
    values = {(bone, kind): keys[key][1:] for bone, tracks in bones.items() for kind, keys in tracks.items()}
    return {at: value for at, value in values.items() if set(value) != {1 if at[1] == "scale" else 0}}


def place(figure, name, point=0j, moved=None):
    """A point of a bone, as x + yj, in the skeleton's space. `moved` shifts bones as a pose does."""
    bones = {bone["name"]: bone for bone in FIGURES[figure]["bones"]}
    while bone := bones.get(name):
        point = complex(point.real * bone.get("scaleX", 1), point.imag * bone.get("scaleY", 1))
        point *= cmath.rect(1, math.radians(bone.get("rotation", 0)))
        point += complex(bone.get("x", 0), bone.get("y", 0)) + complex(*(moved or {}).get((name, "translate"), ()))
        name = bone.get("parent")
    return point


class Rigs(unittest.TestCase):
    def test_every_clip_that_is_played_exists_and_moves(self):
        for figure, clips in PLAYED.items():
            for clip in clips.split():
                self.assertTrue(FIGURES[figure]["clips"].get(clip, {}).get("bones"), (figure, clip))

    def test_walks_and_claps_keep_time_with_their_timers(self):
        for figure, (step, period) in WALKS.items():
            self.assertAlmostEqual(length(figure, *three(f"Walk_{step}_")), period, msg=figure)
        self.assertAlmostEqual(length("Girl_2", *three("Clap")), 1.41)

    def test_idling_does_not_outlast_the_tick_that_queues_it(self):
        turns = [("Girl_2", 1.5, three("Think"))]
        for rest in ("Idle", "Idle_EB"):
            turns += [("Girl_2", 1.5, [gesture, rest]) for gesture in ("Down", "Left", "Right", "Random", "Hi")]
            turns += [("boy", 1, [rest]), ("girl", 1, [rest]), ("ON CAR", 1.5, [rest, "Idle"])]
        for figure, tick, clips in turns:
            self.assertLessEqual(length(figure, *clips), tick + 1e-6, (figure, clips))

    def test_queued_clips_join_without_a_jump(self):
        """Each run of clips leads from rest (None) to rest, or round to its own beginning."""
        runs = [("Girl_2", [None, *three("Clap"), None]), ("DressUp_Baby", ["Soap", "Soap"])]
        runs += [("ON CAR", [None, clip, None]) for clip in ("Idle", "Idle_EB", "Happy")]
        runs += [("ON CAR", ["Stand_down_idle", "Stand_down_idle", "Stand_up", None])]
        for figure, (step, _) in WALKS.items():
            runs += [(figure, [None, *three(f"Walk_{step}_"), None]), (figure, 2 * three(f"Sad_Walk_{step}_"))]
        for figure in (*WALKS, "Girl_2"):
            runs.append((figure, [None, *three("Think"), None]))
        for figure in (*WALKS, "Girl_2", "boy", "girl"):
            singles = [clip for clip in PLAYED[figure].split() if not clip.startswith(("Think", "Clap"))]
            runs += [(figure, [None, clip, None]) for clip in singles]
        for figure, clips in runs:
            for before, after in zip(clips, clips[1:]):
                self.assertEqual(pose(figure, before, END), pose(figure, after, START), (figure, before, after))

    def test_the_slots_that_scenes_hide_show_something(self):
        for figure, names in {**dict.fromkeys(WALKS, ["B"]), "ON CAR": three("box")}.items():
            self.assertLessEqual(set(names), {slot["name"] for slot in FIGURES[figure]["slots"] if slot["attachment"]})

    def test_the_forks_reach_the_waiting_box_from_the_end_of_the_drive(self):
        car = FIGURES["ON CAR"]
        forks = car["attachments"]["forks"]
        corner = complex(forks["x"] - forks["width"] / 2, forks["y"] - forks["height"] / 2)
        for name, clip in car["clips"].items():
            keys = [(bone, key) for bone, tracks in clip["bones"].items() for key in tracks.get("translate", [])]
            shifts = [{(bone, "translate"): key[1:]} for bone, key in keys]
            for moved in [{}, *shifts]:
                tip = place("ON CAR", "forks", corner, moved)
                self.assertTrue(tip.real < -540 and tip.imag < 83, (name, tip))

    def test_the_babys_foam_lands_on_its_head_and_chest(self):
        for bone, wanted in (("Hair", 560j), ("Soap_Bubbles", 300j), ("face", 440j)):
            self.assertLess(abs(place("DressUp_Baby", bone) - wanted), 25, bone)

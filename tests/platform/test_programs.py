"""The two programs from outside: their command lines, the driver's protocol, and the real window."""

import array
import json
import os
import pwd
import re
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

BUILD = Path(os.environ["PELMORA_BUILD"])
ASSETS = os.environ["PELMORA_ASSETS"]
SOURCES = Path(__file__).resolve().parents[2] / "assets"
SCREEN_WIDTH = 1400
DISPLAY_VARIABLES = ("DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER")
NO_DISPLAY = {name: value for name, value in os.environ.items() if name not in DISPLAY_VARIABLES}


def start(test, command, **options):
    """A process that ends with the test."""
    process = test.enterContext(subprocess.Popen(command, **options))
    test.addCleanup(process.terminate)
    return process


def start_xvfb(test, *options):
    """The display of an X server that runs for the test."""
    screen = ["-screen", "0", f"{SCREEN_WIDTH}x900x24", *options]
    server = start(test, ["Xvfb", "-displayfd", "1", *screen], stdout=subprocess.PIPE)
    return f":{int(server.stdout.readline())}"


def until(condition, attempt=lambda: None, said=lambda: "waited two minutes"):
    deadline = time.monotonic() + 120
    while not condition():
        assert time.monotonic() < deadline, said()
        attempt()
        time.sleep(0.2)


def peak(sound):
    """The peak of the last second of sound that SDL's disk driver wrote."""
    samples = array.array("h", sound.read_bytes()[-44100 * 4 :] if sound.exists() else b"")
    return max(map(abs, samples), default=0)


def contents(folder):
    return {path.name: path.read_bytes() for path in Path(folder).iterdir()}


def play_to_the_first_frame(command, env, cwd="/", seconds_after=0, **options):
    """Starts the game, lets it play a while after its first frame and ends it: its status and what it logged."""
    with subprocess.Popen(command, env=env, stderr=subprocess.PIPE, text=True, cwd=cwd, **options) as game:
        log = ""
        while "the first frame is up" not in log and game.poll() is None:
            log += game.stderr.readline()
        time.sleep(seconds_after)
        game.terminate()
        log += game.communicate(timeout=120)[1]
    return game.returncode, log


def drive(lines, *options):
    done = subprocess.run(
        [BUILD / "pelmora-drive", *options], input="\n".join(lines), capture_output=True, text=True, check=True, cwd="/"
    )
    return [json.loads(line) for line in done.stdout.splitlines()]


class CommandLine(unittest.TestCase):
    def test_a_fault_gives_one_clear_line_and_a_failure(self):
        empty = self.enterContext(tempfile.TemporaryDirectory())
        cases = [
            (["--colour"], {}, "unknown option"),
            (["--window", "12x"], {}, "--window takes"),
            (["--data"], {}, "needs a value"),
            (["--assets", "/nowhere"], {}, "no asset folder at /nowhere"),
            (["--assets", empty], {}, f"no baked assets in {re.escape(empty)}:"),
            (["--assets", SOURCES], {}, f"no baked assets in {re.escape(str(SOURCES))}:"),
            ([], {}, "no display"),
            ([], {"XDG_RUNTIME_DIR": "/nowhere"}, "no display"),
            ([], {"SDL_VIDEODRIVER": "offscreen", "SDL_RENDER_DRIVER": "software"}, "no usable renderer"),
        ]
        for words, extra, message in cases:
            with self.subTest(message), tempfile.TemporaryDirectory() as home:
                env = {**NO_DISPLAY, "XDG_DATA_HOME": home, **extra}
                done = subprocess.run([BUILD / "pelmora", *words], env=env, capture_output=True, text=True, timeout=60)
                self.assertEqual(done.returncode, 1)
                self.assertRegex(done.stderr, rf"\Apelmora: .*{message}.*\n\Z")

    def test_help_is_given_whatever_the_asset_folder(self):
        empty = self.enterContext(tempfile.TemporaryDirectory())
        for program in ("pelmora", "pelmora-drive"):
            for words in (["--help"], ["--assets", "/nowhere", "--help"], ["--help", "--assets", empty]):
                with self.subTest(program=program, words=words):
                    done = subprocess.run([BUILD / program, *words], env=NO_DISPLAY, capture_output=True, text=True, timeout=60)
                    self.assertEqual((done.returncode, done.stderr), (0, ""))
                    self.assertTrue(done.stdout.startswith(f"usage: {program} ["), done.stdout)

    def test_progress_is_kept_in_the_home_folder_when_xdg_data_home_is_empty_or_relative(self):
        for data_home in ("", "relative"):
            with self.subTest(XDG_DATA_HOME=data_home), tempfile.TemporaryDirectory() as home:
                start = Path(home, "started here")
                start.mkdir()
                env = {**NO_DISPLAY, "SDL_VIDEODRIVER": "offscreen", "SDL_AUDIODRIVER": "dummy"}
                env.update(HOME=home, XDG_DATA_HOME=data_home)
                status, log = play_to_the_first_frame([BUILD / "pelmora", "--assets", ASSETS], env, start)
                self.assertEqual(status, 0, log)
                self.assertIn("Day_Count", Path(home, ".local/share/pelmora/settings.json").read_text())
                self.assertEqual(list(start.iterdir()), [])

    @unittest.skipUnless(os.geteuid() == 0, "only root can run the game as a user whom the system does not know")
    def test_with_no_home_folder_known_progress_is_kept_where_the_game_was_started_and_it_says_so(self):
        known = {user.pw_uid for user in pwd.getpwall()}
        stranger = next(uid for uid in range(54321, 65534) if uid not in known)
        with tempfile.TemporaryDirectory() as start:
            os.chmod(start, 0o777)
            env = {name: value for name, value in NO_DISPLAY.items() if name not in ("HOME", "XDG_DATA_HOME")}
            env.update(SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
            command = [BUILD / "pelmora", "--assets", ASSETS]
            status, log = play_to_the_first_frame(command, env, start, user=stranger, group=stranger, extra_groups=[])
            self.assertEqual(status, 0, log)
            self.assertIn(f"main: no home folder is known, so progress is kept in {start}/pelmora-data\n", log)
            self.assertIn("Day_Count", Path(start, "pelmora-data/settings.json").read_text())

    def test_neither_program_stands_in_for_a_function_of_the_system(self):
        for program in ("pelmora", "pelmora-drive"):
            with self.subTest(program):
                symbols = subprocess.check_output(["nm", "-D", "--defined-only", BUILD / program], text=True)
                functions = [line.split()[2] for line in symbols.splitlines() if line.split()[1] == "T"]
                self.assertEqual(functions, ["main"])

    def test_a_second_copy_on_a_data_folder_says_so_and_writes_nothing(self):
        """Each copy would write its own settings over the other's, and so undo a day."""
        with tempfile.TemporaryDirectory() as folder:
            command = [BUILD / "pelmora-drive", "--data", folder]
            pipes = {"stdin": subprocess.PIPE, "stdout": subprocess.PIPE, "stderr": subprocess.DEVNULL}
            with subprocess.Popen(command, **pipes, text=True, cwd="/") as first:
                first.stdin.write("state\n")
                first.stdin.flush()
                day = json.loads(first.stdout.readline())["settings"]["Day_Count"]
                Path(folder, "settings.json").write_text("damaged, as the second copy would not leave it")
                before = contents(folder)
                for program in ("pelmora-drive", "pelmora"):
                    with self.subTest(program):
                        env = {**NO_DISPLAY, "SDL_VIDEODRIVER": "offscreen", "SDL_AUDIODRIVER": "dummy"}
                        second = [BUILD / program, "--data", folder, "--assets", ASSETS]
                        done = subprocess.run(
                            second, input="open SunMoonView\nwait 6\n", env=env, capture_output=True, text=True, timeout=60, cwd="/"
                        )
                        self.assertEqual(done.returncode, 1)
                        refusal = rf"\A{program}: {re.escape(folder)} is in use by another copy.*\n\Z"
                        self.assertRegex(done.stderr, refusal)
                        self.assertEqual(contents(folder), before)
                first.stdin.write("open SunMoonView\nwait 6\n")
                first.stdin.flush()
                first.stdout.readline()
                first.stdout.readline()
                first.kill()
            after = drive(["state"], "--data", folder)[0]["settings"]["Day_Count"]
            self.assertEqual(after, day + 1, "a killed copy leaves the folder free, its day kept")


def synchsafe(number):
    return bytes((number >> shift) & 0x7F for shift in (21, 14, 7, 0))


def title_tag(version, length):
    """An ID3 tag whose one frame, a title of `length` letters, lies inside it."""
    size = (1 + length).to_bytes(4, "big") if version == 3 else synchsafe(1 + length)
    frame = b"TIT2" + size + b"\0\0\0" + b"a" * length
    return b"ID3" + bytes([version, 0, 0]) + synchsafe(len(frame)) + frame


CRAFTED_SOUNDS = {
    "a title of 8 KB in version 3": lambda sound: title_tag(3, 8 << 10) + sound,
    "a title of 70 KB in version 3": lambda sound: title_tag(3, 70000) + sound,
    "a title of 8 KB in version 4": lambda sound: title_tag(4, 8 << 10) + sound,
    "a title of 70 KB in version 4": lambda sound: title_tag(4, 70000) + sound,
    "an ending tag of no length": lambda sound: sound + b"APETAGEX" + (2000).to_bytes(4, "little") + bytes(20),
    "lyrics begun twice": lambda sound: sound + b"LYRICSBEGINla la" + b"LYRICSBEGINla" + b"LYRICSEND",
    "no sound": lambda sound: b"ID3" + bytes(range(256)) * 20,
}
# The music of the home screen and the effects that it plays as it opens.
OPENING_SOUNDS = ("main screen.mp3", "pelmora.mp3", "girl_tap.mp3", "boy_tap.mp3")


class DamagedSounds(unittest.TestCase):
    def pack_with(self, craft):
        pack = Path(self.enterContext(tempfile.TemporaryDirectory()))
        for file in Path(ASSETS).iterdir():
            if file.name in OPENING_SOUNDS:
                (pack / file.name).write_bytes(craft(file.read_bytes()))
            else:
                (pack / file.name).symlink_to(file)
        return pack

    def test_a_crafted_sound_leaves_the_game_running_and_both_programs_miss_the_same_files(self):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        games = {}
        for what, craft in CRAFTED_SOUNDS.items():
            pack, run = self.pack_with(craft), folder / what
            run.mkdir()
            env = {**NO_DISPLAY, "SDL_VIDEODRIVER": "offscreen", "SDL_AUDIODRIVER": "disk", "SDL_DISKAUDIOFILE": run / "sound"}
            log = self.enterContext(open(run / "log", "w"))
            command = [BUILD / "pelmora", "--assets", pack, "--data", run / "data"]
            games[what] = pack, run, start(self, command, env=env, stderr=log, cwd="/")
        for what, (pack, run, game) in games.items():
            with self.subTest(what):
                missing = drive(["wait 3", "state"], "--assets", pack)[-1]["missing"]
                lines = [f"assets: {name}: not a playable MP3 file" for name in missing]
                # Each is played as the home screen opens, the music first.
                if missing:
                    until(lambda: all(line in (run / "log").read_text() for line in lines))
                else:
                    until(lambda: peak(run / "sound") > 0)
                time.sleep(3)
                game.terminate()
                self.assertEqual(game.wait(timeout=120), 0, (run / "log").read_text())
                logged = re.findall(r"^assets: .*: not a playable MP3 file$", (run / "log").read_text(), re.MULTILINE)
                self.assertEqual(sorted(logged), sorted(lines))
                self.assertEqual(bool(missing), what == "no sound")


class Driver(unittest.TestCase):
    def test_a_bad_command_is_answered_and_changes_nothing(self):
        bad = ["jump", "", "wait", "wait -1", "wait nan", "tap 1", "tap 1 2 3", "down a b", "open Nowhere", "shot /no/x"]
        first, *answers, last = drive(["state", *bad, "state"])
        self.assertEqual([answer["ok"] for answer in answers], [False] * len(bad))
        self.assertEqual(first, last)

    def test_what_was_played_replays_to_the_same_state(self):
        opening = ["wait 3", "open Reception_View"]
        *_, mashed, solved, state = drive([*opening, "mash 20", "solve", "state"], "--seed", "5")
        replay = [*opening, *mashed["played"], *solved["played"], "state"]
        self.assertTrue(solved["ok"])
        self.assertEqual(drive(replay, "--seed", "5")[-1], state)
        self.assertNotEqual(drive(replay, "--seed", "6")[-1], state)


class CleanExit(unittest.TestCase):
    """Built with the sanitizers, a program that leaks ends with status 1: drawing must leave nothing behind."""

    def test_the_driver_ends_cleanly_after_drawing(self):
        with tempfile.TemporaryDirectory() as folder:
            answers = drive(["open Reception_View", "solve", f"shot {folder}/shot.png"], "--assets", ASSETS)
        self.assertEqual([answer.get("error") for answer in answers], [None] * 3)

    def test_the_game_ends_cleanly_when_asked_to_quit(self):
        displays = {
            "offscreen": {"SDL_VIDEODRIVER": "offscreen"},
            "in a window, with no session bus to speak to": {"DISPLAY": start_xvfb(self)},
        }
        for display, variables in displays.items():
            env = {**NO_DISPLAY, **variables, "SDL_AUDIODRIVER": "dummy"}
            env.pop("DBUS_SESSION_BUS_ADDRESS", None)
            with self.subTest(display), tempfile.TemporaryDirectory() as folder:
                command = [BUILD / "pelmora", "--data", folder, "--assets", ASSETS]
                status, log = play_to_the_first_frame(command, env, seconds_after=1)
                self.assertEqual(status, 0, log)


class RealWindow(unittest.TestCase):
    """Under Xvfb. The game logs each touch that it hears as "Vec2"."""

    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.env = {**NO_DISPLAY, "DISPLAY": start_xvfb(self, "-fbdir", self.folder)}
        self.sound, self.size = self.folder / "sound.raw", (1280, 768)

    def launch(self, audio_driver):
        env = {**self.env, "SDL_AUDIODRIVER": audio_driver, "SDL_DISKAUDIOFILE": str(self.sound)}
        log = self.enterContext(open(self.folder / "log", "w"))
        self.game = start(self, [BUILD / "pelmora", "--data", self.folder], env=env, stderr=log, cwd="/")
        self.window = self.xdotool("search", "--sync", "--name", "Pelmora").split()[0]

    def xdotool(self, *words):
        return subprocess.check_output(["xdotool", *map(str, words)], env=self.env, text=True, timeout=60)

    def point_at(self, x, y):
        width, height = self.size
        self.xdotool("mousemove", "--window", self.window, round(x * width / 1024), round((768 - y) * height / 768))

    def click(self, x, y):
        self.point_at(x, y)
        self.xdotool("click", 1)

    def until(self, condition, attempt=lambda: None):
        until(condition, attempt, self.log)

    def log(self):
        return (self.folder / "log").read_text()

    def settings(self):
        file = self.folder / "settings.json"
        return file.read_text() if file.exists() else ""

    def touch(self, x, y):
        heard = self.log().count("Vec2")
        self.click(x, y)
        self.until(lambda: self.log().count("Vec2") > heard)

    def colour_at(self, x, y):
        """Red, green and blue at a point of the design space, from the server's own copy of the screen."""
        self.point_at(x, y)
        left, top = (int(word.split(":")[1]) for word in self.xdotool("getmouselocation").split()[:2])
        screen = (self.folder / "Xvfb_screen0").read_bytes()[-SCREEN_WIDTH * 900 * 4 :]
        return tuple(screen[(top * SCREEN_WIDTH + left) * 4 :][2::-1])

    def punch_the_card(self):
        self.point_at(512, 680)
        self.xdotool("mousedown", 1, "sleep", 0.1)
        self.point_at(512, 480)
        self.xdotool("sleep", 0.1, "mouseup", 1)

    def loudness(self):
        return peak(self.sound)

    def test_the_music_plays_and_the_switches_silence_the_game(self):
        self.launch("disk")
        self.until(lambda: "Vec2" in self.log(), lambda: self.click(512, 20))
        time.sleep(2)
        self.touch(52, 716)
        time.sleep(2)
        self.assertGreater(self.loudness(), 200, "with the effects off, what is left is the music")
        self.touch(866, 716)
        self.until(lambda: self.loudness() == 0)

    def test_without_a_sound_device_it_goes_from_launch_through_the_time_card_also_after_a_resize(self):
        self.launch("none")
        self.until(lambda: "Girl_2" in self.settings(), lambda: self.click(651, 144))
        self.assertIn("no sound device", self.log())
        self.size = (800, 600)
        self.xdotool("windowsize", "--sync", self.window, *self.size)
        # The floor is dimmed for as long as the card waits.
        self.until(lambda: 0 < self.colour_at(380, 10)[0] < 160)
        self.until(lambda: self.colour_at(380, 10)[0] > 220, self.punch_the_card)

    def test_escape_leaves_the_floor_for_the_home_screen_and_there_closes_the_game_with_its_day_kept(self):
        self.launch("dummy")
        self.until(lambda: "Girl_2" in self.settings(), lambda: self.click(651, 144))
        self.point_at(512, 384)
        self.xdotool("sleep", 2, "key", "Escape", "sleep", 5)
        self.assertIsNone(self.game.poll(), "on the floor, Escape leads to the home screen")
        self.until(lambda: self.game.poll() is not None, lambda: self.xdotool("key", "Escape"))
        self.assertEqual(self.game.returncode, 0, self.log())
        self.assertEqual(json.loads(self.settings())["Day_Count"], 1)

"""Films a layout: its timeline, skeletons and particles, frame by frame, into an MP4 file."""

import plistlib
import subprocess
import tempfile
from pathlib import Path

from ..descriptions import choose
from ..jobs import Context, Folders, SourceError
from ..layouts import FRAME_RATE, PAGE
from .layout import LayoutView
from .particles import draw_effect
from .skeleton import Skeleton
from .stage import Stage, load, place

TIMELINE = "movie"
PICTURES_PER_SECOND = 30
SIZE = tuple(side + side % 2 for side in PAGE)  # The encoder needs even sides.

# One thread and no version stamps make the same file every time.
ENCODING = """
    -vf scale=out_color_matrix=bt709 -pix_fmt yuv420p -colorspace bt709 -color_primaries bt709 -color_trc iec61966-2-1
    -c:v libx264 -preset faster -tune animation -crf 25 -threads 1 -c:a aac -b:a 96k
    -fflags +bitexact -flags +bitexact -movflags +faststart
""".split()


class MovieView(LayoutView):
    """A layout whose skeletons and particles move too. All that they need is read when the view is made."""

    def __init__(self, context, layout, swaps):
        super().__init__(context, layout)
        self.seconds = self._content["Animation"]["Duration"] / FRAME_RATE
        self._now = 0
        plays = {
            timeline["ActionTag"]: [
                (key["FrameIndex"] / FRAME_RATE, key["CurrentAniamtionName"], key["InnerActionType"] == "LoopAction")
                for key in timeline["Frames"]
            ]
            for timeline in self._content["Animation"]["Timelines"]
            if timeline["Property"] == "ActionValue"
        }
        self._performers = {}
        for node in _descendants(self._content["ObjectData"]):
            own_plays = plays.get(node["ActionTag"], [])
            if node["ctype"] == "SkeletonObjectData":
                self._performers[node["ActionTag"]] = _Actor(context, node, own_plays, swaps.get(node["Name"], {}))
            elif node["ctype"] == "ParticleObjectData":
                self._performers[node["ActionTag"]] = _Effect(context, node, own_plays)

    def frame(self, seconds):
        self._now = seconds
        self.seek(TIMELINE, seconds)
        stage = Stage((0, 0, *SIZE), 1, "white")
        self.draw(stage, place(), 1.0)
        return stage

    def _draw_content(self, stage, node, matrix, size, opacity):
        if node["ActionTag"] in self._performers:
            self._performers[node["ActionTag"]].draw(stage, matrix, self._now, opacity)
        else:
            super()._draw_content(stage, node, matrix, size, opacity)


class _Actor:
    """A skeleton node. `plays` are (start, animation, loops); `swaps` is {event and its text: {slot: picture}}."""

    def __init__(self, context, node, plays, swaps):
        self._skeleton = Skeleton(context, node["JsonFile"]["Path"], node["Skin"])
        self._plays = [(0, node["Animation"], node["Loop"]), *plays]
        for _, name, _ in plays:
            choose(self._skeleton.data["animations"], name, "animation")
        self._swaps = {
            event: {slot: load(context.picture(picture).path) for slot, picture in pictures.items()}
            for event, pictures in swaps.items()
        }

    def draw(self, stage, matrix, now, opacity):
        start, name, loops = [play for play in self._plays if play[0] <= now][-1]
        animation = self._skeleton.data["animations"].get(name, {})
        time = now - start
        if loops and animation.get("duration"):
            time %= animation["duration"]
        for moment, *event in animation.get("events", []):
            if moment <= time:
                for slot, image in self._swaps.get(" ".join(map(str, event)), {}).items():
                    self._skeleton.replace(slot, image)
        self._skeleton.draw(stage, matrix, name, time, opacity=opacity)


class _Effect:
    """A particle node. It starts at each of its plays, or with the movie when it has none."""

    def __init__(self, context, node, plays):
        self._effect = plistlib.loads(context.built(node["FileData"]["Path"], "particle").read_bytes())
        self._image = load(context.picture(self._effect["texture"]).path)
        self._starts = [play[0] for play in plays] or [0]

    def draw(self, stage, matrix, now, _opacity):
        for start in self._starts:
            if start <= now:
                draw_effect(stage, matrix, self._image, self._effect, now - start)


def _descendants(node):
    for child in node["Children"]:
        yield child
        yield from _descendants(child)


def film(name, layout, swaps, files, sound, sample_rate):
    """`files` are the built files that the layout uses, and `sound` is stereo, in 32-bit floats."""
    with tempfile.TemporaryDirectory() as folder:
        folders = Folders(folder, Path(folder) / "assets")
        for file, data in {**files, "sound.raw": sound}.items():
            folders.locate(file).parent.mkdir(parents=True, exist_ok=True)
            folders.locate(file).write_bytes(data)
        view = MovieView(Context(folders), layout, swaps)

        target = Path(folder) / "movie.mp4"
        command = ["ffmpeg", "-v", "error", "-f", "rawvideo", "-pix_fmt", "bgr0", "-s", "{}x{}".format(*SIZE)]
        command += ["-r", str(PICTURES_PER_SECOND), "-i", "-"]
        command += ["-f", "f32le", "-ar", str(sample_rate), "-ac", "2", "-i", str(folders.locate("sound.raw"))]
        with subprocess.Popen([*command, *ENCODING, str(target)], stdin=subprocess.PIPE) as encoder:
            for number in range(round(view.seconds * PICTURES_PER_SECOND)):
                stage = view.frame(number / PICTURES_PER_SECOND)
                encoder.stdin.write(stage.pixels())
        if encoder.returncode:
            raise SourceError(f"{name}: ffmpeg could not encode it")
        return {name: target.read_bytes()}

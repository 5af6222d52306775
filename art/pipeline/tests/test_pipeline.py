"""Builds tiny sources in a temporary folder and looks at the results."""

import json
import os
import plistlib
import subprocess
import tempfile
import unittest
from pathlib import Path
from unittest import mock

import numpy as np
from PIL import Image

from ..atlas import halved
from ..builders import BUILDERS
from ..jobs import Context, Folders
from ..palette import rgb
from ..preview.layout import LayoutView
from ..preview.skeleton import Skeleton
from ..raster import _undo_specks
from ..runner import Build

SQUARE = '<rect a:out="{}" x="100" y="200" width="40" height="20" fill="pink" a:box="100 200 40 20" a:scale="2"/>'
RIG = "out: rig\nbones: {arm: [100, 200]}\n"


def svg(body):
    return f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:a="urn:ravok:art">{body}</svg>'


class PipelineTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.enterContext(mock.patch.dict(os.environ, RAVOK_ART_CACHE=str(self.root / "cache")))
        self.folders = Folders(self.root / "art", self.root / "assets")
        self.folders.art.mkdir()

    def build(self, sources=None, succeeds=True):
        for name, text in (sources or {}).items():
            (self.folders.art / name).write_text(text)
        build = Build(self.folders, BUILDERS)
        self.assertEqual(build.run(), succeeds, build.errors)
        return build

    def assets(self):
        return sorted(path.name for path in self.folders.out.iterdir())

    def image(self, name):
        with Image.open(self.folders.locate(name)) as image:
            return image.convert("RGBA")

    def json(self, name):
        return json.loads(self.folders.locate(name).read_text())

    def test_only_changes_are_rebuilt_and_stale_outputs_go(self):
        family = '<circle a:for="c in {}" a:out="{{c}}.png" r="20" a:paint="c"/>'
        self.assertEqual(self.build({"a.svg": svg(family.format("pink sky"))}).jobs_run, 2)
        self.assertEqual(self.build().jobs_run, 0)
        self.assertEqual(self.build({"a.svg": svg(family.format("pink leaf"))}).jobs_run, 1)
        self.assertEqual(self.assets(), ["leaf.png", "pink.png"])

        (self.folders.out / "pink.png").unlink()
        self.assertEqual(self.build().jobs_run, 1)
        (self.folders.art / "a.svg").rename(self.folders.art / "b.svg")
        self.build()
        self.assertEqual(self.assets(), ["leaf.png", "pink.png"])
        (self.folders.art / "b.svg").unlink()
        self.build()
        self.assertEqual(self.assets(), [])

    def test_a_changed_picture_rebuilds_what_uses_it(self):
        self.build({"a.svg": svg(SQUARE.format("a.png")), "a.layout.yaml": "out: a.json\nnodes: {a: a.png}"})
        self.assertIn('unknown picture "a.png"', self.build({"a.svg": svg(SQUARE.format("b.png"))}, False).errors[0])

    def test_the_shadow_stays_at_the_bottom_right_of_a_turned_shape(self):
        disc = '<circle a:out="{}.png" a:box="100 100" r="45" a:paint="sky" fill="white" a:at="0 0 {}"/>'
        self.build({"a.svg": svg(disc.format("plain", "1") + disc.format("turned", "-1,1 70"))})
        for name in ("plain.png", "turned.png"):
            self.assertEqual(self.image(name).getpixel((24, 22)), (255, 255, 255, 255))
            self.assertLess(self.image(name).getpixel((74, 80))[0], 200)

    def test_merged_shapes_have_no_line_between_them(self):
        pair = '<g a:out="a.png" a:box="120 80" a:paint="sky" a:finish="flat"><circle cx="20" r="30" a:mirror="0"/></g>'
        self.build({"a.svg": svg(pair)})
        self.assertEqual({self.image("a.png").getpixel((x, 40))[:3] for x in range(14, 106)}, {rgb("sky")})

    def test_a_hard_picture_is_exactly_clear_outside_and_solid_inside(self):
        disc = '<circle a:out="a.png" a:box="100 100" a:hard="" r="40" a:paint="sky" a:glow="4 pink 0.2"/>'
        self.build({"a.svg": svg(disc)})
        alpha = self.image("a.png").getchannel("A")
        self.assertEqual(alpha.getbbox(), (8, 8, 92, 92))
        self.assertEqual(alpha.crop((25, 25, 75, 75)).getextrema(), (255, 255))

    def test_a_part_lands_where_it_was_drawn_and_other_animations_reset_it(self):
        rig = RIG + "scale: 2\nslots: {part: arm}\nanimations: {lift: {arm.move: {1: 0 -10 bounce}}, rest: {time: 1}}"
        self.build({"a.svg": svg(SQUARE.format("part")), "a.skeleton.yaml": rig})
        self.assertEqual(self.assets(), ["rig.atlas", "rig.json", "rig.png"])
        extent = Skeleton(Context(self.folders), "rig").extent("lift", 1)[1:]
        self.assertEqual((extent[0], extent[-1]), (200 - 420j, 280 - 380j))
        self.assertEqual(self.json("rig.json")["animations"]["rest"]["bones"], {"arm": {"move": [[0, 0, 0]]}})

    def test_a_skeleton_at_half_resolution_draws_the_same_picture_in_the_same_place(self):
        def region(name):
            lines = self.folders.locate(f"{name}.atlas").read_text().splitlines()
            pairs = (line.strip().split(": ") for line in lines[lines.index("part") + 1 :])
            return {key: [float(number) for number in value.split(", ")] for key, value in pairs if "," in value}

        self.build({"a.svg": svg(SQUARE.format("part")), "a.skeleton.yaml": RIG + "half: rig_half\nslots: {part: arm}"})
        self.assertEqual(self.json("rig_half.json"), self.json("rig.json"))
        full, half = region("rig"), region("rig_half")
        self.assertEqual({key: [2 * number for number in numbers] for key, numbers in half.items()}, full)
        big, small = self.image("rig.png"), self.image("rig_half.png")
        self.assertEqual(small.size, ((big.width + 1) // 2, (big.height + 1) // 2))
        edge = Image.new("RGBA", (3, 1))
        edge.putpixel((0, 0), (*rgb("pink"), 255))
        self.assertEqual(halved(edge).getpixel((0, 0)), (*rgb("pink"), 64), "the clear pixels lend it no colour")

    def test_a_sprite_flies_in_to_where_it_was_drawn(self):
        layout = """
            out: a.json
            nodes: {tool: {rect: [80, 150, 100, 100], anchor: 0.5, nodes: {a: a.png}}}
            animations:
              enter: {tool.move: {0: 2000 0, 0.5: 0 0 back}, time: 1}
              leave: {tool.move: {0.5: 2000 0}}"""
        self.build({"a.svg": svg(SQUARE.format("a.png")), "a.layout.yaml": layout})
        content = self.json("a.json")["Content"]["Content"]
        self.assertEqual(content["ObjectData"]["Children"][0]["Position"], {"X": 2130, "Y": 568})
        self.assertEqual(
            [key["FrameIndex"] for key in content["Animation"]["Timelines"][0]["Frames"]], [0, 30, 60, 65, 95]
        )
        shown = LayoutView(Context(self.folders), "a.json", ["enter"]).picture((1363, 768), (0, 0, 0, 0))
        self.assertEqual(shown.getbbox(), (100, 200, 140, 220))

    def test_particles_and_paths(self):
        effects = "effects: {a.plist: {texture: a.png, life: 1~0.5, emissionRate: 10, position: 0 0~4 2}}"
        paths = "origin: [0, 100]\npaths: {b.plist: 'M0,100C1,90 2,80 3,70'}"
        self.build({"a.svg": svg(SQUARE.format("a.png")), "a.particles.yaml": effects, "b.paths.yaml": paths})
        effect, path = (plistlib.loads(self.folders.locate(name).read_bytes()) for name in ("a.plist", "b.plist"))
        self.assertEqual((effect["lifeVariance"], effect["positionVariance"]), (0.5, [4, 2]))
        self.assertGreaterEqual(effect["maxParticles"], 15)
        self.assertEqual(path["curves"], ["0,1"])
        self.assertEqual(path["points"][1], "{3.00,30.00}|{2.00,20.00}|{3.00,30.00}")

    def test_a_movie_follows_its_timeline_and_its_pictures_and_is_repeatable(self):
        def colour_at(seconds, x):
            command = ["ffmpeg", "-v", "error", "-ss", str(seconds), "-i", str(self.folders.locate("a.mp4"))]
            command += ["-frames:v", "1", "-f", "rawvideo", "-pix_fmt", "rgb24", "-"]
            frame = subprocess.run(command, check=True, capture_output=True).stdout
            return Image.frombytes("RGB", (1364, 768), frame).getpixel((x, 210))

        def assert_near(colour, name):
            self.assertLess(max(abs(a - b) for a, b in zip(colour, rgb(name))), 12, (colour, name))

        timeline = "timeline: {time: 0.4, a.play: {0.2: jump}}\neffects: [{tone: A4, length: 0.1}]"
        self.build(
            {
                "a.svg": svg(SQUARE.format("a")),
                "a.skeleton.yaml": RIG + "slots: {a: arm}\nanimations: {jump: {time: 1, arm.move: 300 0}}",
                "a.movie.yaml": "out: a.mp4\nnodes: {a: {skeleton: rig, at: [0, 768]}}\n" + timeline,
            }
        )
        for seconds, x, name in [(0.1, 120, "pink"), (0.1, 420, "white"), (0.3, 120, "white"), (0.3, 420, "pink")]:
            assert_near(colour_at(seconds, x), name)

        first = self.folders.locate("a.mp4").read_bytes()
        self.build({"a.svg": svg(SQUARE.format("a").replace("pink", "sky"))})
        assert_near(colour_at(0.1, 120), "sky")
        with mock.patch.dict(os.environ, RAVOK_ART_CACHE=""):
            self.build({"a.svg": svg(SQUARE.format("a"))})
        self.assertEqual(self.folders.locate("a.mp4").read_bytes(), first)

    def test_mistakes_name_their_file_and_cause(self):
        self.build({"a.svg": svg(SQUARE.format("a.png"))})
        swappable = RIG + "slots: {hat: {picture: a.png, swappable: true%s}}\n"
        cases = [
            ("b.svg", svg('<circle a:out="b.png" r="9" a:paint="pnik"/>'), 'unknown colour "pnik"'),
            ("b.svg", svg('<use a:out="b.png" href="#nothing"/>'), 'nothing has the id "nothing"'),
            ("b.svg", svg('<path a:out="b.png" d="M0,0C1,2 3,4"/>'), "groups of 6"),
            ("b.svg", svg(SQUARE.format("a.png")), "also made by a.svg"),
            ("b.skeleton.yaml", swappable % ", show: none", "no setup picture"),
            ("b.skeleton.yaml", swappable % "" + "animations: {a: {hat.opacity: 0}}", "keys the swappable slot"),
            ("b.layout.yaml", "out: b.json\nnodes: {a: c.png}", 'unknown picture "c.png"'),
            ("b.layout.yaml", "out: b.json\nnodes: {a: {sprite: a.png, raw: {ActionTag: 2}}, b: a.png}", "used twice"),
            ("b.layout.yaml", "out: b.json\nnodes:\n  a: a.png\n  a: a.png", '"a" is given twice'),
            ("b.layout.yaml", "out: b.json\nanimations: {a: {b.scale: 1}}", 'no node is called "b"'),
            ("b.layout.yaml", "out: b.json\nanimations: {a: {time: 1, b.scale: {2: 1}}}", "outside the animation"),
        ]
        for name, text, message in cases:
            with self.subTest(message):
                (error,) = self.build({name: text}, succeeds=False).errors
                (self.folders.art / name).unlink()
                self.assertIn(name, error)
                self.assertIn(message, error)
                self.build()
                self.assertEqual(self.assets(), ["a.png"])


class IndexedColoursTest(unittest.TestCase):
    def test_a_pixel_dithered_far_from_its_colour_takes_the_nearest_instead(self):
        cream, green, clear = (250, 235, 210, 255), (150, 230, 160, 255), (0, 0, 0, 0)
        palette = np.array([cream, green], dtype=np.uint8)
        pixels = np.array([[cream, cream, green, clear]], dtype=np.uint8)
        indices = np.array([[0, 1, 1, 255]], dtype=np.uint8)
        _undo_specks(pixels, indices, pixels[..., 3] > 0, palette)
        self.assertEqual(indices.tolist(), [[0, 0, 1, 255]])

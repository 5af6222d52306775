"""Poses a built skeleton."""

import functools
import json
import re
from pathlib import Path

import numpy as np
from PIL import Image

from ..descriptions import choose
from ..drawing import geometry
from . import sheet
from .stage import WHITE, Stage, load, place


class Skeleton:
    def __init__(self, context, name, skin=None, slot_pictures=None):
        name = name.removesuffix(".json")
        self.data = json.loads(context.built(name + ".json", "skeleton").read_text())
        self._regions = _read_atlas(context, name + ".atlas")
        skins = self.data["skins"]
        self._skins = [choose(skins, skin, "skin") if skin else list(skins.values())[:2][-1], skins["default"]]
        self._replaced = {}
        for slot, picture in (slot_pictures or {}).items():
            self.replace(slot, load(context.picture(picture).path))

    def replace(self, slot, image):
        choose({entry["name"]: entry for entry in self.data["slots"]}, slot, "slot")
        self._replaced[slot] = image

    def pose(self, animation_name, time):
        """({bone: matrix}, [(slot's name, attachment, its bone's matrix, opacity, colour)] from back to front)."""
        animation = choose(self.data["animations"], animation_name, "animation") if animation_name else {}
        bones = {None: geometry.IDENTITY}
        for bone in self.data["bones"]:
            channels = animation.get("bones", {}).get(bone["name"], {})
            x, y = _value(channels.get("move"), time, (0, 0))
            (degrees,) = _value(channels.get("rotate"), time, (0,))
            across, down = _value(channels.get("scale"), time, (1, 1))
            own = _matrix(bone, x, y, degrees, across, down)
            bones[bone["name"]] = bones[bone.get("parent")] @ own

        order = _latest(animation.get("order"), time, None)
        shown = []
        for slot in sorted(self.data["slots"], key=lambda slot: order.index(slot["name"]) if order else 0):
            channels = animation.get("slots", {}).get(slot["name"], {})
            name = _latest(channels.get("attachment"), time, slot.get("attachment"))
            attachment = next(filter(None, (skin.get(slot["name"], {}).get(name) for skin in self._skins)), None)
            (opacity,) = _value(channels.get("opacity"), time, (slot["opacity"],))
            colour = _value(channels.get("color"), time, slot["color"])
            if attachment:
                shown.append((slot["name"], attachment, bones[slot["bone"]], opacity / 255, colour))
        return bones, shown

    def draw(self, stage, matrix, animation, time, marks=False, opacity=1.0):
        bones, shown = self.pose(animation, time)
        for slot, attachment, bone, own_opacity, colour in shown:
            if "region" in attachment:
                size = (attachment["width"], attachment["height"])
                image = self._replaced.get(slot) or self._regions[attachment["region"]]
                corner = matrix @ bone @ _matrix(attachment) @ place(-size[0] / 2, -size[1] / 2)
                stage.draw(image, corner, size, opacity * own_opacity, colour or WHITE)
            elif marks:
                points = attachment["points"]
                stage.mark(matrix @ bone, [complex(x, y) for x, y in zip(points[::2], points[1::2])], slot)
        for name, bone in bones.items():
            if marks and name:
                stage.mark(matrix @ bone, [0j], name)

    def extent(self, animation, time):
        points = [np.zeros(1)]
        for slot, attachment, bone, _, _ in self.pose(animation, time)[1]:
            image = "region" in attachment and (self._replaced.get(slot) or self._regions[attachment["region"]])
            if image and (ink := image.getchannel("A").getbbox()):
                across = (np.array(ink[0::2]) / image.width - 0.5) * attachment["width"]
                up = (0.5 - np.array(ink[1::2]) / image.height) * attachment["height"]
                points.append(geometry.apply(bone @ _matrix(attachment), geometry.corners(across + 1j * up)))
        return np.concatenate(points)


def animation_sheet(skeleton, names, frames, background, marks):
    """A row of poses for each animation; the setup pose, large, for "setup" or when there are none."""
    animations = skeleton.data["animations"]
    if names == ["setup"] or not animations:
        moments, frames = [(None, 0)], 2
    else:
        durations = {name: choose(animations, name, "animation")["duration"] for name in names or animations}
        moments = [(name, length * i / frames) for name, length in durations.items() for i in range(frames)]
    first, _, _, last = geometry.corners(np.concatenate([skeleton.extent(*moment) for moment in moments]), 8)
    view = (first.real, first.imag, (last - first).real, (last - first).imag)
    columns = frames if frames > 1 else min(len(moments), 5)
    zoom = min(2, (sheet.SHEET_WIDTH // max(columns, 2) - 2 * sheet.GAP) / max(view[2:]))

    cells = []
    for name, time in moments:
        stage = Stage(view, zoom, background)
        skeleton.draw(stage, geometry.IDENTITY, name, time, marks)
        cells.append((f"{name or 'setup'} {time:.2f}", stage.finish()))
    return sheet.grid(cells, "white", columns=columns)


def _matrix(item, x=0, y=0, degrees=0, across=1, down=1):
    scale = (item.get("scaleX", 1) * across, item.get("scaleY", 1) * down)
    return place(item.get("x", 0) + x, item.get("y", 0) + y, item.get("rotation", 0) + degrees, *scale)


def _latest(keys, time, default):
    return ([default] + [key[1] for key in keys or [] if key[0] <= time])[-1]


def _value(keys, time, default):
    passed = [key for key in keys or [] if key[0] <= time]
    if not passed:
        return default
    key, count = passed[-1], len(default)
    ease = key[-1] if len(key) > count + 1 else None
    if len(passed) == len(keys) or ease == "step":
        return key[1 : count + 1]
    following = keys[len(passed)]
    progress = (time - key[0]) / (following[0] - key[0])
    if ease:
        curve = _ease_curve(*ease)
        progress = np.interp(progress, curve.real, curve.imag)
    return [a + (b - a) * progress for a, b in zip(key[1 : count + 1], following[1:])]


@functools.cache
def _ease_curve(*handles):
    return geometry.flatten("M0,0C{},{} {},{} 1,1".format(*handles))[0]


def _read_atlas(context, atlas):
    regions = {}
    for text in context.built(atlas, "atlas").read_text().strip().split("\n\n"):
        page = load(context.built(str(Path(atlas).with_name(text.partition("\n")[0])), "picture"))
        pattern = r"(.+)\n  rotate.*" + "".join(rf"\n  {key}: (\d+), (\d+)" for key in ("xy", "size", "orig", "offset"))
        for name, *numbers in re.findall(pattern, text):
            x, y, width, height, full_width, full_height, left, bottom = map(int, numbers)
            regions[name] = Image.new(page.mode, (full_width, full_height))
            regions[name].paste(page.crop((x, y, x + width, y + height)), (left, full_height - bottom - height))
    return regions

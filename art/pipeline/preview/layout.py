"""Shows a built layout at one frame of its animations. Particles and texts appear only as marks."""

import json

from PIL import Image

from ..descriptions import choose
from ..keys import EASES
from ..layouts import EASING_TYPES, FRAME_RATE, PAGE
from .skeleton import Skeleton
from .stage import Stage, load, place

_EASE_OF_TYPE = {number: EASES[name] for name, number in EASING_TYPES.items()}


class LayoutView:
    """`layout` is a built layout's name, or its data.

    `plays` are animations played one after another, each "NAME" (to its end) or "NAME:SECONDS".
    """

    def __init__(self, context, layout, plays=(), shown=(), hidden=(), marks=False):
        self._context = context
        data = json.loads(context.built(layout, "layout").read_text()) if isinstance(layout, str) else layout
        self._content = data["Content"]["Content"]
        self._visible = {**dict.fromkeys(shown, True), **dict.fromkeys(hidden, False)}
        self._marks = marks
        self._keyed = {}
        for play in plays:
            animation, _, seconds = play.partition(":")
            self.seek(animation, float(seconds or "inf"))

    def seek(self, animation, seconds):
        entry = choose({entry["Name"]: entry for entry in self._content["AnimationList"]}, animation, "animation")
        frame = min(entry["StartIndex"] + seconds * FRAME_RATE, entry["EndIndex"])
        for timeline in self._content["Animation"]["Timelines"]:
            keys = [key for key in timeline["Frames"] if entry["StartIndex"] <= key["FrameIndex"] <= entry["EndIndex"]]
            if keys:
                self._keyed.setdefault(timeline["ActionTag"], {}).update(_members(timeline["Property"], keys, frame))

    def picture(self, screen, background):
        """The layout as a screen of that size crops it."""
        zoom = max(screen[0] / PAGE[0], screen[1] / PAGE[1])
        width, height = screen[0] / zoom, screen[1] / zoom
        stage = Stage(((PAGE[0] - width) / 2, (PAGE[1] - height) / 2, width, height), zoom, background)
        size = self._content["ObjectData"]["Size"]
        self.draw(stage, place((PAGE[0] - size["X"]) / 2, (PAGE[1] - size["Y"]) / 2), 1.0)
        return stage.finish()

    def draw(self, stage, matrix, opacity):
        for child in self._content["ObjectData"]["Children"]:
            self._draw_node(stage, child, matrix, opacity)

    def _draw_node(self, stage, node, parent, opacity):
        node = {**node, **self._keyed.get(node["ActionTag"], {})}
        if not self._visible.get(node["Name"], node["VisibleForFrame"]):
            return
        size, anchor = (node["Size"]["X"], node["Size"]["Y"]), node["AnchorPoint"]
        matrix = parent @ place(*node["Position"].values(), -node["RotationSkewX"], *node["Scale"].values())
        matrix = matrix @ place(-anchor["ScaleX"] * size[0], -anchor["ScaleY"] * size[1])
        opacity *= node["Alpha"] / 255
        self._draw_content(stage, node, matrix, size, opacity)
        if self._marks and node["ctype"] != "SpriteObjectData":
            stage.mark_box(matrix, size, node["Name"])
        for child in node["Children"]:
            self._draw_node(stage, child, matrix, opacity)

    def _draw_content(self, stage, node, matrix, size, opacity):
        file = (node.get("FileData") or node.get("NormalFileData") or {}).get("Path", "")
        if "SingleColor" in node:
            sheet = Image.new("RGBA", (4, 4), (*node["SingleColor"].values(), node["BackColorAlpha"]))
            stage.draw(sheet, matrix, size, opacity)
        if "JsonFile" in node:
            skeleton = Skeleton(self._context, node["JsonFile"]["Path"], node["Skin"])
            skeleton.draw(stage, matrix, node["Animation"], 0, opacity=opacity)
        elif file.endswith(".json"):
            LayoutView(self._context, file, marks=self._marks).draw(stage, matrix, opacity)
        elif file and not file.endswith(".plist"):
            image = load(self._context.picture(file).path)
            for key, flip in (("FlipX", Image.FLIP_LEFT_RIGHT), ("FlipY", Image.FLIP_TOP_BOTTOM)):
                image = image.transpose(flip) if node.get(key) else image
            stage.draw(image, matrix, size, opacity, tuple(node["CColor"].values()))


def _members(prop, keys, frame):
    """The members of a node that a timeline gives it at a frame."""
    passed = [key for key in keys if key["FrameIndex"] <= frame] or keys[:1]
    key = dict(passed[-1])
    if "EasingData" in key:
        following = keys[len(passed)]
        share = (frame - key["FrameIndex"]) / (following["FrameIndex"] - key["FrameIndex"])
        progress = _EASE_OF_TYPE[key["EasingData"]["Type"]](share)
        key.update(
            {name: key[name] + (following[name] - key[name]) * progress for name in key.keys() & {"X", "Y", "Value"}}
        )
    if prop == "Position":
        return {prop: {"X": key["X"], "Y": key["Y"]}}
    if prop in ("Scale", "AnchorPoint"):
        return {prop: {"ScaleX": key["X"], "ScaleY": key["Y"]}}
    if prop == "RotationSkew":
        return {"RotationSkewX": key["X"]}
    return {prop: key.get("Color") or key.get("TextureFile") or key.get("Value")}

"""Layouts: a tree of named nodes and its animations, written as the editor JSON that the game reads."""

import json
import math
from dataclasses import dataclass

import numpy as np

from . import descriptions, keys, palette
from .descriptions import allow_only, asset_name, choose, point, vector, within
from .drawing import geometry
from .jobs import SourceError, ready

PAGE = (1363, 768)
FRAME_RATE = 60
RANGE_GAP = 5  # Frames between animations, so that no key belongs to two of them.
EASING_TYPES = {"linear": 0, "in": 1, "out": 2, "smooth": 3, "elastic": 23, "windup": 25, "back": 26, "bounce": 29}

_TYPES = {
    "sprite": "SpriteObjectData",
    "image": "ImageViewObjectData",
    "button": "ButtonObjectData",
    "skeleton": "SkeletonObjectData",
    "particle": "ParticleObjectData",
    "layout": "ProjectNodeObjectData",
    "text": "TextObjectData",
    "digits": "TextBMFontObjectData",
    "list": "ListViewObjectData",
    "scroll": "ScrollViewObjectData",
    "pages": "PageViewObjectData",
}
_PICTURED = ("sprite", "image", "button")
_PLACING = ("at", "drawn", "rect", "shift", "size", "anchor", "pivot", "scale", "rotation")
_LOOK = (
    "visible",
    "opacity",
    "color",
    "flip",
    "additive",
    "fill",
    "background",
    "slice",
    "clip",
    "pressed",
    "disabled",
)
_OPTIONS = ("skin", "animation", "loop", "font", "font-size", "align", "tag", "data", "clickable", "raw", "nodes")

# What can be animated: how its values are written, and the editor's name for it.
_PROPERTIES = {
    "move": (2, "Position"),
    "position": (2, "Position"),
    "scale": (2, "Scale"),
    "rotate": (1, "RotationSkew"),
    "opacity": (1, "Alpha"),
    "color": ("colour", "CColor"),
    "anchor": (2, "AnchorPoint"),
    "visible": ("text", "VisibleForFrame"),
    "picture": ("text", "FileData"),
    "z": ("text", "ZOrder"),
    "event": ("text", "FrameEvent"),
    "play": ("text", "ActionValue"),
}
_MOMENTARY = ("event", "play")


def plan(source, context):
    files = {}
    for description in descriptions.load(source, context):
        with within(description.get("out", "layout")):
            files[description["out"]] = json.dumps(Layout(description, context).data(), separators=(",", ":")).encode()
    return [ready({name: data}) for name, data in files.items()]


@dataclass
class _Node:
    path: str
    data: dict
    rest: dict  # The value of each animated property that the description gives the node.


class Layout:
    """Converts one description. A "frame" here is the matrix from drawing coordinates to a node's own space."""

    def __init__(self, description, context, shipped=True):
        allow_only(description, ("out", "dir", "size", "nodes", "animations"))
        self._shipped = shipped
        self._description = description
        self._context = context
        self._nodes = []

    def data(self):
        size = vector(self._description.get("size", PAGE))
        children = self._children(self._description, "", _box_frame((0, 0, *size), size))
        root = {"ctype": "LayerObjectData", "Name": "Layer", "Size": _xy(size), "Children": children}
        timelines, ranges = self._animations()
        duration = max((entry["EndIndex"] for entry in ranges), default=0)
        animation = {"Duration": duration, "Speed": 1, "Timelines": timelines}
        return {"Content": {"Content": {"ObjectData": root, "Animation": animation, "AnimationList": ranges}}}

    def _children(self, entry, path, frame):
        children = []
        for name, child in (entry.get("nodes") or {}).items():
            with within(f'node "{name}"'):
                child = {"sprite": child} if isinstance(child, str) else child or {}
                children.append(self._node(f"{path}/{name}", child, frame))
        return children

    def _picture(self, name):
        picture = self._context.picture(asset_name(self._description.get("dir", ""), name))
        if self._shipped and "." not in picture.name:
            raise SourceError(f'"{picture.name}" is a part, which is not shipped: give its a:out an extension')
        return picture

    def _node(self, path, entry, parent_frame):
        allow_only(entry, (*_TYPES, *_PLACING, *_LOOK, *_OPTIONS))
        kind = next((kind for kind in _TYPES if kind in entry), "layer")
        picture = self._picture(entry[kind]) if kind in _PICTURED else None
        place = _Placement(entry, picture, parent_frame, kind in ("text", "digits"))
        data = {
            "ctype": _TYPES.get(kind, "PanelObjectData"),
            "Name": path.rpartition("/")[2].partition("#")[0],
            "ActionTag": len(self._nodes) + 1,
            "Size": _xy(place.size),
            **self._content(kind, entry, picture),
            **self._look(entry),
        }
        rest = {
            "position": place.position,
            "scale": place.scale,
            "rotate": [entry.get("rotation", 0)],
            "anchor": place.anchor,
            "opacity": [entry.get("opacity", 1)],
            "color": palette.rgb(entry.get("color", "white")),
            "visible": entry.get("visible", True),
        }
        for prop, value in rest.items():
            data.update(_setup(prop, value))
        data.update(entry.get("raw", {}))
        if any(node.data["ActionTag"] == data["ActionTag"] for node in self._nodes):
            raise SourceError(f'the action tag {data["ActionTag"]} is used twice')
        if picture:
            rest["picture"] = "/" + picture.name
        self._nodes.append(_Node(path, data, rest))
        data["Children"] = self._children(entry, path, place.frame)
        return data

    def _content(self, kind, entry, picture):
        if kind == "button":
            states = {"PressedFileData": "pressed", "DisabledFileData": "disabled"}
            others = {key: _file(self._picture(entry[state]).name) for key, state in states.items() if state in entry}
            return {"NormalFileData": _file(picture.name), **others}
        if picture:
            return {"FileData": _file(picture.name)}
        if kind == "skeleton":
            return self._skeleton(entry)
        if kind == "particle":
            self._context.built(entry[kind], "particle")
        if kind in ("particle", "layout"):
            return {"FileData": _file(entry[kind])}
        if kind == "digits":
            self._context.built(entry["font"], "font")
            return {"LabelText": str(entry[kind]), "LabelBMFontFile_CNB": _file(entry["font"])}
        if kind == "text":
            align = {"centre": "HT_Center", "right": "HT_Right"}.get(entry.get("align", "centre"))
            text = {"LabelText": entry[kind], "FontSize": entry.get("font-size", 32), "IsCustomSize": "size" in entry}
            return {
                **text,
                "VerticalAlignmentType": "VT_Center",
                **({"HorizontalAlignmentType": align} if align else {}),
            }
        if kind != "layer":
            direction = choose({"vertical": "Vertical", "horizontal": "Horizontal"}, entry[kind], "direction")
            return {"ScrollDirectionType" if kind == "scroll" else "DirectionType": direction, "ClipAble": True}
        return {}

    def _skeleton(self, entry):
        name = entry["skeleton"] + ".json"
        skeleton = json.loads(self._context.built(name, "skeleton").read_text())
        for key in ("skin", "animation"):
            if key in entry:
                choose(skeleton[key + "s"], entry[key], key)
        play = {
            "Animation": entry.get("animation", ""),
            "AutoPlay": "animation" in entry,
            "Loop": entry.get("loop", True),
        }
        return {"JsonFile": _file(name), "Skin": entry.get("skin", ""), **play}

    def _look(self, entry):
        simple = {"tag": "Tag", "data": "UserData", "clip": "ClipAble"}
        data = {key: entry[option] for option, key in simple.items() if option in entry}
        if entry.get("clickable"):
            data["CallBackName"] = ""
        if entry.get("additive"):
            data["BlendFunc"] = {"Src": 1, "Dst": 1}
        if "flip" in entry:
            data.update(FlipX="x" in entry["flip"], FlipY="y" in entry["flip"])
        if "fill" in entry:
            colour, _, opacity = entry["fill"].partition("/")
            alpha = round(255 * float(opacity or 1))
            data.update(ComboBoxIndex=1, SingleColor=_colour(palette.rgb(colour)), BackColorAlpha=alpha)
        if "background" in entry:
            data["FileData"] = _file(self._picture(entry["background"]).name)
        if "slice" in entry:
            width, height = self._picture(entry.get("background") or entry.get("image") or entry["button"]).size
            x, y = vector(entry["slice"])
            data.update(Scale9Enable=True, Scale9OriginX=x, Scale9OriginY=y)
            data.update(Scale9Width=width - 2 * x, Scale9Height=height - 2 * y)
        return data

    def _find(self, name):
        found = [node for node in self._nodes if node.path == name or node.path.endswith("/" + name)]
        if len(found) != 1:
            raise SourceError(f'{"several nodes are" if found else "no node is"} called "{name}"')
        return found[0]

    def _animations(self):
        animations = self._description.get("animations") or {}
        kinds = {prop: kind for prop, (kind, _) in _PROPERTIES.items()}
        timelines, ranges, start = {}, [], 0
        for name in animations:
            with within(f'animation "{name}"'):
                animation = keys.read_animation(name, animations, kinds, ())
                end = start + max(round(animation.duration * FRAME_RATE), 1)
                for channel in animation.channels:
                    self._add_channel(timelines, channel, start, end)
            ranges.append({"Name": name, "StartIndex": start, "EndIndex": end})
            start = end + RANGE_GAP
        return [{"ActionTag": tag, "Property": p, "Frames": frames} for (tag, p), frames in timelines.items()], ranges

    def _add_channel(self, timelines, channel, start, end):
        node, prop, own = self._find(channel.target), channel.property, channel.keys
        if prop == "move":
            prop, home = "position", node.rest["position"]
            own = [key._replace(value=[home[0] + key.value[0], home[1] + key.value[1]]) for key in own]
        by_frame = {start + round(key.time * FRAME_RATE): key for key in own}
        if prop not in _MOMENTARY:
            # With keys on its first and last frame, an animation looks the same whatever played before it.
            by_frame.setdefault(start, keys.Key(0, node.rest.get(prop, own[0].value), "step"))
            by_frame.setdefault(end, own[-1]._replace(ease="step"))

        frames = timelines.setdefault((node.data["ActionTag"], _PROPERTIES[prop][1]), [])
        if frames and frames[-1]["FrameIndex"] >= start:
            raise SourceError(f'"{channel.target}" has both a move and a position')
        if not frames and prop not in (*_MOMENTARY, "picture", "z"):
            node.data.update(_setup(prop, by_frame[start].value))  # As it will be once frame 0 has been applied.
        indices = sorted(by_frame)
        for index, following in zip(indices, indices[1:] + [None]):
            ease = by_frame[following].ease if following else "step"
            easing = {"Tween": False} if ease == "step" else {"EasingData": {"Type": EASING_TYPES[ease]}}
            frames.append({"FrameIndex": index, **easing, **self._frame_value(prop, by_frame[index].value)})

    def _frame_value(self, prop, value):
        if prop in ("position", "scale", "anchor", "rotate"):
            return _xy(vector(value))
        if prop == "color":
            return {"Color": _colour(value)}
        if prop == "picture":
            return {"TextureFile": _file(self._picture(value).name)}
        if prop == "play":
            name, _, loop = value.partition(" ")
            return {"InnerActionType": "LoopAction" if loop else "NoLoopAction", "CurrentAniamtionName": name}
        return {"Value": round(255 * value[0]) if prop == "opacity" else value}


class _Placement:
    """Where a node lies in its parent, and the frame in which its children's drawn places are read."""

    def __init__(self, entry, picture, parent_frame, centred):
        box = vector(entry["rect"], 4) if "rect" in entry else picture and picture.box
        if "size" in entry and "sprite" in entry:
            raise SourceError("a sprite's size is its picture's: scale it, or use an image")
        natural = picture.size if picture else (0, 0)
        if "rect" in entry and (not picture or "slice" in entry):
            natural = box[2:]
        self.size = vector(entry.get("size", natural))
        own_frame = _box_frame(box, self.size) if box else None

        self.anchor = vector(entry.get("anchor", 0.5 if picture or centred else 0))
        if "pivot" in entry:
            pivot = geometry.apply(own_frame, point(entry["pivot"]))
            self.anchor = [round(pivot.real / self.size[0], 2), round(pivot.imag / self.size[1], 2)]
        pin = complex(self.anchor[0] * self.size[0], self.anchor[1] * self.size[1])

        as_drawn = box and not ("at" in entry or "drawn" in entry)
        drawn_scale = geometry.magnification(parent_frame) / geometry.magnification(own_frame) if as_drawn else 1
        self.scale = vector(entry.get("scale", round(drawn_scale, 2)))

        if as_drawn:
            position = geometry.apply(parent_frame @ np.linalg.inv(own_frame), pin)
        elif "drawn" in entry:
            position = geometry.apply(parent_frame, point(entry["drawn"]))
        else:
            position = point(entry.get("at", 0))
        if own_frame is None:
            placed = f"translate({position.real} {position.imag}) rotate({-entry.get('rotation', 0)})"
            placed += f" scale({self.scale[0] or 1} {self.scale[1] or 1}) translate({-pin.real} {-pin.imag})"
            own_frame = np.linalg.inv(geometry.matrix(placed)) @ parent_frame
        position += point(entry.get("shift", 0))
        self.position = [float(position.real), float(position.imag)]
        self.frame = own_frame


def _box_frame(box, size):
    """From a drawing, y down, to a space of the given size that covers the box, y up."""
    across, down = size[0] / box[2], size[1] / box[3]
    return np.array([[across, 0, -box[0] * across], [0, -down, (box[1] + box[3]) * down], [0, 0, 1]])


def _setup(prop, value):
    """The members of a node that give it a property's value."""
    if prop == "position":
        return {"Position": _xy(value)}
    if prop in ("scale", "anchor"):
        return {_PROPERTIES[prop][1]: {"ScaleX": _decimal(value[0]), "ScaleY": _decimal(value[1])}}
    if prop == "rotate":
        return {"RotationSkewX": _decimal(value[0]), "RotationSkewY": _decimal(value[0])}
    if prop == "opacity":
        return {"Alpha": round(255 * value[0])}
    return {"CColor": _colour(value)} if prop == "color" else {"VisibleForFrame": bool(value)}


def _decimal(value):
    """The game cuts off all after two decimals, so 0.29, which a float holds as 0.28999, is written a little larger."""
    value = round(float(value), 2)
    return value if (value * 4).is_integer() else round(value + math.copysign(0.002, value), 3)


def _xy(values):
    return {"X": _decimal(values[0]), "Y": _decimal(values[1])}


def _colour(channels):
    return dict(zip("RGB", (round(channel) for channel in channels)))


def _file(name):
    return {"Type": "Normal", "Path": name}

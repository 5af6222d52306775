"""Skeletons: a description in the coordinates of its drawing becomes NAME.json, NAME.atlas and the atlas's pages."""

import cmath
import functools
import json
import math

from PIL import Image

from . import atlas, descriptions, keys, palette
from .descriptions import allow_only, asset_name, choose, point, vector, within
from .drawing import geometry
from .jobs import Job, SourceError, ready

_KINDS = {"move": 2, "rotate": 1, "scale": 2, "opacity": 1, "color": "colour", "show": "text"}
_BONE_REST = {"move": [0, 0], "rotate": [0], "scale": [1, 1]}
_PLACING = ("at", "size", "scale", "rotation")
_ATTACHMENT = ("picture", "empty", "polygon", *_PLACING)
_SLOT = ("bone", "pictures", "show", "swappable", "opacity", "color", "additive", *_ATTACHMENT)
_CURVES = {
    "step": "step",
    "in": [0.36, 0, 0.64, 0.48],
    "out": [0.36, 0.52, 0.64, 1],
    "smooth": [0.37, 0, 0.63, 1],
    "back": [0.33, 1.57, 0.67, 1],
    "windup": [0.33, 0, 0.67, -0.57],
}
_SAMPLES = 24  # Straight steps that stand in for an ease which no single curve can follow.
_POLYGON_CORNERS = 24
_BLANK = "blank"


def plan(source, context):
    jobs = []
    for description in descriptions.load(source, context):
        with within(description.get("out", "skeleton")):
            rig = Rig(description, context)
            text = json.dumps(_rounded(rig.data()), separators=(",", ":")).encode()
            half = description.get("half")
            jobs.append(ready({f"{name}.json": text for name in (description["out"], half) if name}))
            jobs.append(Job(atlas.build_atlas, (description["out"], rig.regions or {_BLANK: _blank()}, half)))
    return jobs


class Rig:
    """Converts one description. Points are complex numbers; a bone's frame is (origin, turn and scale), y up."""

    def __init__(self, description, context):
        allow_only(
            description, ("out", "half", "dir", "origin", "scale", "bones", "slots", "skins", "events", "animations")
        )
        self._description = description
        self._context = context
        self._origin = point(description.get("origin", 0))
        self._scale = description.get("scale", 1)
        self._frames = {"root": (0j, 1 + 0j)}
        self._parents = {}
        self._slots = {}
        self._skins = {"default": {}}
        self._swappable = set()
        self.regions = {}

    def data(self):
        bones = [{"name": "root"}, *self._each("bones", self._bone).values()]
        self._each("slots", self._slot)
        self._each("skins", self._skin)
        for name, slot in self._slots.items():
            self._check_setup(name, slot.get("attachment"))
        animations = self._each("animations", self._read_animation)
        return {
            "bones": bones,
            "slots": list(self._slots.values()),
            "skins": self._skins,
            "events": self._description.get("events", []),
            "animations": self._each("animations", lambda name, _: self._animation(animations[name], animations)),
        }

    def _each(self, section, convert):
        results = {}
        for name, entry in (self._description.get(section) or {}).items():
            with within(f'{section[:-1]} "{name}"'):
                if not isinstance(name, str):
                    raise SourceError("a name that looks like a number needs quotes")
                results[name] = convert(name, entry)
        return results

    def _in_bone(self, bone, drawn):
        origin, turn = choose(self._frames, bone, "bone")
        return (((drawn - self._origin) * self._scale).conjugate() - origin) / turn

    def _bone(self, name, entry):
        if isinstance(entry, list):
            entry = {"parent": entry[0], "at": entry[1:]} if isinstance(entry[0], str) else {"at": entry}
        allow_only(entry, ("parent", "at", "rotation", "scale"))
        if name in self._frames:
            raise SourceError("exists already")
        parent = self._parents[name] = entry.get("parent", "root")
        origin, turn = choose(self._frames, parent, "parent")
        place = self._in_bone(parent, point(entry["at"])) if entry.get("at") else 0j
        degrees, scale = -entry.get("rotation", 0), entry.get("scale", 1)
        self._frames[name] = (origin + place * turn, turn * cmath.rect(scale, math.radians(degrees)))
        pose = {"x": place.real, "y": place.imag, "rotation": degrees, "scaleX": scale, "scaleY": scale}
        return {"name": name, "parent": parent, **pose}

    def _slot(self, name, entry):
        if not isinstance(entry, dict):
            entry = {"bone": entry[0], "picture": entry[1]} if isinstance(entry, list) else {"bone": entry}
        allow_only(entry, _SLOT)
        choose(self._frames, entry.setdefault("bone", "root"), "bone")
        slot = self._slots[name] = {"name": name, "bone": entry["bone"]}
        own = {key: entry[key] for key in _ATTACHMENT if key in entry}
        if "pictures" in entry:
            shown = self._attach("default", name, entry["pictures"], own)
        else:
            shown = self._attach("default", name, {name: {"picture": name, **own}}, {})
        shown = entry.get("show", shown or name)
        if shown not in (None, "none"):
            slot["attachment"] = shown
        if entry.get("swappable"):
            self._swappable.add(name)
        slot["opacity"] = round(255 * entry.get("opacity", 1))
        slot["color"] = palette.rgb(entry.get("color", "white"))
        slot["additive"] = entry.get("additive", False)

    def _skin(self, skin, entry):
        self._skins.setdefault(skin, {})
        for name, pictures in (entry or {}).items():
            setup = choose(self._slots, name, "slot").get("attachment", name)
            single = isinstance(pictures, str) or isinstance(pictures, dict) and pictures.keys() & set(_ATTACHMENT)
            self._attach(skin, name, {setup: pictures} if single else pictures, {})

    def _attach(self, skin, slot, pictures, shared):
        """Adds a list of pictures or a mapping of named ones to a slot, and answers with the first one's name."""
        named = pictures if isinstance(pictures, dict) else {picture: picture for picture in pictures}
        for name, entry in named.items():
            entry = {**shared, **(entry if isinstance(entry, dict) else {"picture": entry})}
            allow_only(entry, _ATTACHMENT)
            convert = self._polygon if "polygon" in entry else self._region
            self._skins[skin].setdefault(slot, {})[name] = convert(self._slots[slot]["bone"], entry)
        return next(iter(named), None)

    def _polygon(self, bone, entry):
        text = entry["polygon"]
        if isinstance(text, list):
            x, y, width, height = vector(text, 4)
            text = f"M{x},{y}h{width}v{height}h{-width}"
        corners = geometry.flatten(text if text.startswith("M") else f"M{text}")[0]
        if len(corners) > _POLYGON_CORNERS:
            corners = geometry.resample(corners, _POLYGON_CORNERS + 1)
        corners = [self._in_bone(bone, complex(c)) for c in (corners[:-1] if corners[0] == corners[-1] else corners)]
        return {"type": "polygon", "points": [value for corner in corners for value in (corner.real, corner.imag)]}

    def _region(self, bone, entry):
        if "empty" in entry:
            region, box = _BLANK, entry["empty"]
            box = self._picture(box).box if isinstance(box, str) else vector(box, 4)
            self.regions[region] = _blank()
        else:
            picture = self._picture(entry["picture"])
            region, box = picture.name, picture.box
            self.regions[region] = picture.path.read_bytes()
        centre = point(entry["at"]) if "at" in entry else complex(box[0] + box[2] / 2, box[1] + box[3] / 2)
        centre, turn = self._in_bone(bone, centre), self._frames[bone][1]
        size = point(entry.get("size", box[2:])) * self._scale / abs(turn)
        across, down = vector(entry.get("scale", 1))
        return {
            "region": region,
            "x": centre.real,
            "y": centre.imag,
            "width": size.real * abs(across),
            "height": size.imag * abs(down),
            "scaleX": math.copysign(1, across),
            "scaleY": math.copysign(1, down),
            "rotation": -entry.get("rotation", 0) - math.degrees(cmath.phase(turn)),
        }

    def _picture(self, name):
        return self._context.picture(asset_name(self._description.get("dir", ""), name))

    def _attachments(self, slot):
        return {name: entry for skin in self._skins.values() for name, entry in skin.get(slot, {}).items()}

    def _check_setup(self, slot, setup):
        if slot in self._swappable and "region" not in self._attachments(slot).get(setup, {}):
            raise SourceError(f'the swappable slot "{slot}" has no setup picture to take its place and size from')
        if setup and setup not in self._attachments(slot):
            raise SourceError(f'the slot "{slot}" has no picture "{setup}"')

    def _read_animation(self, name, _):
        animation = keys.read_animation(name, self._description["animations"], _KINDS, ("events", "order", "overlay"))
        for target, prop, channel_keys in animation.channels:
            if prop in _BONE_REST:
                choose(self._frames, target, "bone")
                continue
            choose(self._slots, target, "slot")
            if target in self._swappable:
                raise SourceError(f'keys the swappable slot "{target}", which would undo what the game puts there')
            for key in channel_keys if prop == "show" else []:
                choose({**self._attachments(target), "none": None, None: None}, key.value, f"picture of {target}")
        return animation

    def _rest(self, target, prop):
        if prop in _BONE_REST:
            return _BONE_REST[prop]
        slot = self._slots[target]
        return {"opacity": [slot["opacity"] / 255], "color": slot["color"], "show": slot.get("attachment")}[prop]

    def _animation(self, animation, animations):
        # The runtime resets nothing, so each animation puts back whatever another may have left changed.
        channels = {}
        if not animation.options.get("overlay"):
            others = [other for other in animations.values() if not other.options.get("overlay")]
            channels = {channel[:2]: [] for other in others for channel in other.channels}
        channels.update({channel[:2]: channel.keys for channel in animation.channels})

        events = [(time, text) for time, texts in animation.options.get("events", {}).items() for text in _list(texts)]
        result = {"bones": {}, "slots": {}, "events": sorted([time, *text.split(" ", 1)] for time, text in events)}
        result["duration"] = max([animation.duration] + [time for time, _ in events])
        for (target, prop), own in channels.items():
            if not own or own[0].time > 0:
                own = [keys.Key(0, self._rest(target, prop), "linear"), *own]
            section = result["bones" if prop in _BONE_REST else "slots"].setdefault(target, {})
            section["attachment" if prop == "show" else prop] = self._keys(target, prop, own)
        if any("order" in other.options for other in animations.values()) and not animation.options.get("overlay"):
            orders = {0: None, **animation.options.get("order", {})}
            result["order"] = [[time, self._order(orders[time])] for time in sorted(orders)]
        return result

    def _order(self, moves):
        """{slot: the slot that it goes in front of} as a whole drawing order."""
        if moves in (None, "none"):
            return None
        order = [name for name in self._slots if name not in moves]
        for name, behind in moves.items():
            order.insert(order.index(behind) + 1, choose(self._slots, name, "slot")["name"])
        return order

    def _keys(self, target, prop, own):
        if prop == "show":
            return [[key.time, None if key.value == "none" else key.value] for key in own]
        own = [key._replace(value=self._value(target, prop, key.value)) for key in own]
        result = [[own[0].time, *own[0].value]]
        for before, key in zip(own, own[1:]):
            if key.ease in _CURVES:
                result[-1].append(_CURVES[key.ease])
            elif key.ease != "linear":
                for step in range(1, _SAMPLES):
                    progress = keys.EASES[key.ease](step / _SAMPLES)
                    values = [a + (b - a) * progress for a, b in zip(before.value, key.value)]
                    result.append([before.time + (key.time - before.time) * step / _SAMPLES, *values])
            result.append([key.time, *key.value])
        return result

    def _value(self, target, prop, value):
        if prop == "move":
            shift = complex(*value).conjugate() * self._scale / self._frames[self._parents.get(target, "root")][1]
            return [shift.real, shift.imag]
        return {"rotate": [-value[0]], "opacity": [255 * value[0]]}.get(prop, value)


def _list(value):
    return value if isinstance(value, list) else [value]


@functools.cache
def _blank():
    """The atlas keeps one pixel of it, so an empty slot draws only a speck, however large it is."""
    return atlas.png(Image.new("RGBA", (256, 256)))


def _rounded(data):
    if isinstance(data, dict):
        return {key: _rounded(value) for key, value in data.items()}
    if isinstance(data, (list, tuple)):
        return [_rounded(value) for value in data]
    if isinstance(data, float):
        return int(data) if data.is_integer() else round(data, 3)
    return data

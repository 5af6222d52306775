"""The way animations are written, shared by skeletons and layouts."""

import math
from typing import NamedTuple

from . import palette
from .descriptions import allow_only, choose, vector
from .jobs import SourceError

WAVE_KEYS_PER_CYCLE = 16


def _bounce(t):
    for end, middle, height in ((1, 0, 0), (2, 1.5, 0.75), (2.5, 2.25, 0.9375), (3, 2.625, 0.984375)):
        if t * 2.75 < end:
            return (t * 2.75 - middle) ** 2 + height


# Progress for a time from 0 to 1.
EASES = {
    "linear": lambda t: t,
    "step": lambda t: 0,
    "in": lambda t: 1 - math.cos(t * math.pi / 2),
    "out": lambda t: math.sin(t * math.pi / 2),
    "smooth": lambda t: (1 - math.cos(t * math.pi)) / 2,
    "back": lambda t: 1 + (t - 1) ** 2 * (2.70158 * (t - 1) + 1.70158),
    "windup": lambda t: t * t * (2.70158 * t - 1.70158),
    "elastic": lambda t: 1 + 2 ** (-10 * t) * math.sin((t - 0.075) * math.tau / 0.3),
    "bounce": _bounce,
}


class Key(NamedTuple):
    time: float
    value: object  # A list of numbers, or a text for what cannot glide.
    ease: str  # The way from the key before to this one.


class Channel(NamedTuple):
    target: str
    property: str
    keys: list


class Animation(NamedTuple):
    duration: float
    channels: list
    options: dict


def read_animation(name, animations, kinds, option_names):
    """`kinds` gives, for each property, how many numbers it takes, or "colour" or "text"."""
    entries = _inherited(name, animations)
    options = {key: entries.pop(key) for key in list(entries) if "." not in key}
    allow_only(options, ("time", "like", "ease", *option_names))
    timed = [time for keys in entries.values() if isinstance(keys, dict) and "wave" not in keys for time in keys]
    duration = float(options.get("time", max(timed, default=0)))

    channels = {}
    for title, keys in entries.items():
        targets, _, prop = title.rpartition(".")
        keys = _read_keys(keys, choose(kinds, prop, "property"), duration, options.get("ease", "smooth"), prop)
        if keys[-1].time > duration + 1e-6 or keys[0].time < 0:
            raise SourceError(f"{title} has a key outside the animation's {duration:g} s")
        for target in targets.replace(",", " ").split():
            own = [_mirrored(key, prop) for key in keys] if target.startswith("-") else keys
            channels[target.lstrip("-"), prop] = Channel(target.lstrip("-"), prop, own)
    return Animation(duration, list(channels.values()), options)


def _inherited(name, animations):
    own = dict(choose(animations, name, "animation") or {})
    return {**_inherited(own["like"], animations), **own} if "like" in own else own


def _mirrored(key, prop):
    return key._replace(value=[-key.value[0], *key.value[1:]]) if prop in ("move", "rotate") else key


def _read_keys(keys, kind, duration, ease, prop):
    if isinstance(keys, dict) and "wave" in keys:
        return _wave(keys, kind, duration, 1 if prop == "scale" else 0)
    if isinstance(keys, list):
        keys = {duration * index / max(len(keys) - 1, 1): value for index, value in enumerate(keys)}
    elif not isinstance(keys, dict):
        keys = {0: keys}
    return sorted((_read_key(float(time), value, kind, ease) for time, value in keys.items()), key=lambda key: key.time)


def _read_key(time, value, kind, ease):
    if kind == "text":
        return Key(time, value, "step")
    words = [str(word) for word in value] if isinstance(value, list) else str(value).split()
    if words[-1] in EASES:
        ease = words.pop()
    if kind == "colour":
        return Key(time, list(palette.rgb(" ".join(words))), ease)
    return Key(time, vector([float(word) for word in words], kind), ease)


def _wave(wave, count, duration, rest):
    allow_only(wave, ("wave", "cycles", "lag", "about"))
    if not duration:
        raise SourceError("an animation with a wave needs a time")
    cycles, lag = wave.get("cycles", 1), wave.get("lag", 0)
    swings = list(zip(vector(wave.get("about", rest), count), vector(wave["wave"], count)))
    steps = max(round(cycles * WAVE_KEYS_PER_CYCLE), 1)
    phases = [math.sin(math.tau * (cycles * step / steps - lag)) for step in range(steps + 1)]
    return [
        Key(duration * step / steps, [middle + swing * phase for middle, swing in swings], "linear")
        for step, phase in enumerate(phases)
    ]

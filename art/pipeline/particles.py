"""Particle effects, written as the property lists of docs/particle-format.md."""

import plistlib

from . import descriptions, palette
from .descriptions import allow_only, asset_name, choose, vector, within
from .jobs import SourceError, ready

_VARYING = "life radius angle speed radialAcceleration tangentialAcceleration startSize endSize startRotation spin"
_PLAIN = "additive maxParticles duration emissionRate burst drag alignToMotion fadeIn fadeOut"
_CONVERTERS = {
    **{key: float for key in _VARYING.split()},
    **{key: lambda value: value for key in _PLAIN.split()},
    "position": vector,
    "gravity": vector,
    "startColor": lambda text: _colour(text),
    "endColor": lambda text: _colour(text),
    "colors": lambda text: [_colour(word) for word in text.split()],
}


def plan(source, context):
    jobs = []
    for description in descriptions.load(source, context):
        allow_only(description, ("dir", "effects"))
        for name in description["effects"]:
            # An effect without an extension is only there for others to be like.
            if name.endswith(".plist"):
                with within(name):
                    effect = _effect(_inherited(name, description["effects"]), description.get("dir", ""), context)
                jobs.append(ready({asset_name(description.get("dir", ""), name): plistlib.dumps(effect)}))
    return jobs


def _inherited(name, effects):
    own = dict(choose(effects, name, "effect"))
    return {**_inherited(own.pop("like"), effects), **own} if "like" in own else own


def _effect(entry, folder, context):
    allow_only(entry, ("texture", *_CONVERTERS))
    effect = {"texture": context.picture(asset_name(folder, entry.pop("texture"))).name}
    for key, value in entry.items():
        if isinstance(value, str) and "~" in value:
            if key not in _VARYING.split() + ["position"]:
                raise SourceError(f"{key} cannot vary")
            value, variance = value.split("~")
            effect[key + "Variance"] = _CONVERTERS[key](variance)
        effect[key] = _CONVERTERS[key](value)

    longest = effect["life"] + effect.get("lifeVariance", 0)
    if "maxParticles" not in effect:
        emitting = longest if effect.get("duration", -1) < 0 else min(longest, effect["duration"])
        effect["maxParticles"] = effect.get("burst", 0) + round(effect.setdefault("emissionRate", 0) * emitting + 0.5)
    if effect["maxParticles"] < 1:
        raise SourceError("emits nothing: give it a burst or an emissionRate")
    return effect


def _colour(text):
    name, _, opacity = text.partition("/")
    return [round(channel / 255, 3) for channel in palette.rgb(name)] + [float(opacity or 1)]

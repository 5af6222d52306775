"""Shows particle effects at a few moments of their lives."""

import cmath
import math
import plistlib
import random

from . import sheet
from .stage import Stage, load, place

MOMENTS = (0.12, 0.3, 0.55, 0.9)
VIEW = (-300, -300, 600, 600)
COLUMNS = 8
STEP = 1 / 60


def effect_sheet(context, names, background):
    cells = []
    for name in names:
        effect = plistlib.loads(context.built(name, "particle").read_bytes())
        if "texture" not in effect:
            continue
        image = load(context.picture(effect["texture"]).path)
        for time in MOMENTS:
            stage = Stage(VIEW, 0.5, background)
            draw_effect(stage, place(), image, effect, time)
            cells.append((f"{name.split('/')[-1]} {time}", stage.finish()))
    return sheet.grid(cells, "white", columns=COLUMNS)


def draw_effect(stage, matrix, image, effect, time):
    for number, birth in enumerate(_births(effect, time)):
        _draw(stage, matrix, image, effect, random.Random(number), time - birth)


def _births(effect, time):
    rate, duration = effect.get("emissionRate", effect["maxParticles"] / effect["life"]), effect.get("duration", -1)
    count = int(rate * (time if duration < 0 else min(time, duration)))
    return [0] * effect.get("burst", 0) + [(number + 1) / rate for number in range(count)]


def _draw(stage, matrix, image, effect, dice, age):
    def varied(key, default=0):
        return effect.get(key, default) + effect.get(key + "Variance", 0) * dice.uniform(-1, 1)

    share = age / varied("life")
    if share >= 1:
        return
    heading = cmath.rect(1, math.radians(varied("angle", 90)))
    spread = [side * dice.uniform(-1, 1) for side in effect.get("positionVariance", (0, 0))]
    here = complex(*effect.get("position", ())) + complex(*spread) + heading * varied("radius")
    velocity = heading * varied("speed")
    swirl = complex(varied("radialAcceleration"), varied("tangentialAcceleration"))
    for _ in range(round(age / STEP)):
        velocity += (complex(*effect.get("gravity", ())) + swirl * here / (abs(here) or 1)) * STEP
        velocity *= math.exp(-effect.get("drag", 0) * STEP)
        here += velocity * STEP

    size = varied("startSize", 32)
    size += (varied("endSize", size) - size) * share
    degrees = -varied("startRotation") - varied("spin") * age
    if effect.get("alignToMotion"):
        degrees += math.degrees(cmath.phase(velocity)) - 90
    start, tint = effect.get("startColor", [1] * 4), dice.choice(effect.get("colors", [[1] * 4]))
    *colour, opacity = ((a + (b - a) * share) * c for a, b, c in zip(start, effect.get("endColor", start), tint))
    opacity *= min(1, share / effect.get("fadeIn", 1e-6), (1 - share) / effect.get("fadeOut", 1e-6))
    height = size * image.height / image.width
    matrix = matrix @ place(here.real, here.imag, degrees) @ place(-size / 2, -height / 2)
    stage.draw(image, matrix, (size, height), opacity, [255 * channel for channel in colour])

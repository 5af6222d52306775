"""Paths as points: what the paint recipe needs to know about a shape. Points are complex numbers, x + yj."""

import cmath
import functools
import math
import re

import numpy as np

from ..curves import numbers
from ..jobs import SourceError

SHAPES = {
    "path": ("d",),
    "rect": ("x", "y", "width", "height", "rx", "ry"),
    "circle": ("cx", "cy", "r"),
    "ellipse": ("cx", "cy", "rx", "ry"),
    "line": ("x1", "y1", "x2", "y2"),
    "polygon": ("points",),
    "polyline": ("points",),
}
IDENTITY = np.identity(3)

_ARGUMENTS = {"M": 2, "L": 2, "H": 1, "V": 1, "C": 6, "S": 4, "Q": 4, "T": 2, "A": 7}
_STEPS = np.linspace(0, 1, 17)[1:]


def path_data(tag, attributes):
    """The "d" of any basic shape."""
    if tag == "path":
        return attributes.get("d", "")
    if tag in ("polygon", "polyline"):
        return "M" + attributes.get("points", "") + ("Z" if tag == "polygon" else "")
    try:
        values = [float(attributes.get(name, 0)) for name in SHAPES[tag]]
    except ValueError as error:
        raise SourceError(f"<{tag}>: {error}") from None
    if tag == "line":
        return "M{},{}L{},{}".format(*values)
    if tag == "rect":
        x, y, width, height, rx, ry = values
        rx, ry = min(rx or ry, width / 2), min(ry or rx, height / 2)
        if "ry" not in attributes:
            rx = ry = min(rx, ry)
        across, down, arc = width - 2 * rx, height - 2 * ry, f"a{rx:g},{ry:g} 0 0 1 "
        if not rx:
            return f"M{x:g},{y:g}h{width:g}v{height:g}h{-width:g}Z"
        return (
            f"M{x + rx:g},{y:g}h{across:g}{arc}{rx:g},{ry:g}v{down:g}{arc}{-rx:g},{ry:g}"
            f"h{-across:g}{arc}{-rx:g},{-ry:g}v{-down:g}{arc}{rx:g},{-ry:g}Z"
        )
    x, y, rx, ry = values[0], values[1], values[2], values[-1]
    return f"M{x - rx:g},{y:g}a{rx:g},{ry:g} 0 1 1 {2 * rx:g},0a{rx:g},{ry:g} 0 1 1 {-2 * rx:g},0Z"


@functools.lru_cache(maxsize=8192)
def flatten(data):
    """The sub-paths of path data, each as an array of points."""
    if not re.match(r"\s*[Mm]", data) or re.search(r"[^-+.,\d\sEeMmLlHhVvCcSsQqTtAaZz]", data):
        raise SourceError(f'bad path data "{data[:60]}"')
    lines, here, control = [], 0j, (None, 0j)
    for letter, text in re.findall(r"([A-DF-Za-df-z])([^A-DF-Za-df-z]*)", data):
        command, values = letter.upper(), numbers(text)
        if command == "Z":
            here = lines[-1][0]
            lines[-1].append(here)
            continue
        count = _ARGUMENTS[command]
        if not values or len(values) % count:
            raise SourceError(f'"{letter}{text.strip()}" in a path needs numbers in groups of {count}')
        for start in range(0, len(values), count):
            if command == "M" and not start:
                lines.append([])
            points, control = _segment(command, values[start:][:count], here, here if letter.islower() else 0j, control)
            lines[-1].extend(points)
            here = complex(points[-1])
    return [np.array(line) for line in lines]


def _segment(command, values, here, origin, control):
    """A segment's points, and its last control point for a following S or T."""
    if command == "H":
        return [complex(origin.real + values[0], here.imag)], (None, 0j)
    if command == "V":
        return [complex(here.real, origin.imag + values[0])], (None, 0j)
    if command == "A":
        return _arc(here, origin + complex(*values[5:]), *values[:5]), (None, 0j)
    points = [origin + complex(x, y) for x, y in zip(values[::2], values[1::2])]
    if command in "ML":
        return points, (None, 0j)
    family = "C" if command in "CS" else "Q"
    if command in "ST":
        points.insert(0, 2 * here - control[1] if control[0] == family else here)
    t, u = _STEPS, 1 - _STEPS
    if family == "Q":
        return u * u * here + 2 * u * t * points[0] + t * t * points[1], (family, points[0])
    return u**3 * here + 3 * u * t * (u * points[0] + t * points[1]) + t**3 * points[2], (family, points[1])


def _arc(start, end, rx, ry, degrees, large, sweep):
    if not rx or not ry or start == end:
        return [end]
    turn = cmath.rect(1, math.radians(degrees))
    half = (start - end) / 2 / turn
    half = complex(half.real / rx, half.imag / ry)  # On the unit circle from here on.
    grow = max(abs(half), 1)
    half /= grow
    centre = half / abs(half) * math.sqrt(max(1 - abs(half) ** 2, 0)) * (-1j if large != sweep else 1j)
    angle = cmath.phase((-half - centre) / (half - centre)) % math.tau
    angle = angle if sweep else angle - math.tau
    unit = centre + (half - centre) * np.exp(1j * angle * np.linspace(0, 1, 4 + int(abs(angle) * 10))[1:])
    return (unit.real * rx + 1j * unit.imag * ry) * grow * turn + (start + end) / 2


def polygon_data(points):
    return "M" + " ".join(f"{point.real:.2f},{point.imag:.2f}" for point in points) + "Z"


def area(points):
    """Positive for a clockwise outline."""
    return float(np.sum((np.conj(points) * np.roll(points, -1)).imag)) / 2


def resample(points, count):
    """`count` evenly spaced points along a line."""
    distance = np.concatenate(([0], np.cumsum(np.abs(np.diff(points)))))
    return np.interp(np.linspace(0, distance[-1], count), distance, points)


def directions(points):
    along = np.gradient(points)
    return along / np.maximum(np.abs(along), 1e-9)


def ribbon(points, widths):
    """The round-ended outline of a line whose width passes smoothly through `widths`."""
    points = resample(points, max(32, min(len(points) * 2, 240)))
    places = np.linspace(0, 1, len(points))
    half = np.interp(places, np.linspace(0, 1, len(widths)), widths) / 2
    if len(widths) > 2:
        fitted = np.polyfit(np.linspace(0, 1, len(widths)), widths, len(widths) - 1)
        half = np.maximum(np.polyval(fitted, places), 0) / 2
    side = directions(points) * -1j * half
    cap = np.exp(1j * np.linspace(0, math.pi, 14)[1:-1])
    return np.concatenate(
        (points + side, points[-1] + side[-1] * cap, (points - side)[::-1], points[0] - side[0] * cap)
    )


@functools.lru_cache(maxsize=8192)
def matrix(transform):
    """The 3 x 3 matrix of a transform attribute."""
    result = IDENTITY
    for name, text in re.findall(r"(\w+)\s*\(([^)]*)\)", transform):
        values = numbers(text)
        if name == "translate":
            step = (1, 0, 0, 1, *(values + [0])[:2])
        elif name == "scale":
            step = (values[0], 0, 0, values[-1], 0, 0)
        elif name == "rotate":
            turn, pivot = cmath.rect(1, math.radians(values[0])), complex(*values[1:])
            shift = pivot - pivot * turn
            step = (turn.real, turn.imag, -turn.imag, turn.real, shift.real, shift.imag)
        elif name in ("skewX", "skewY"):
            slope = math.tan(math.radians(values[0]))
            step = (1, 0, slope, 1, 0, 0) if name == "skewX" else (1, slope, 0, 1, 0, 0)
        elif name == "matrix":
            step = values
        else:
            raise SourceError(f'unknown transform "{name}"')
        result = result @ np.array([step[0::2], step[1::2], (0, 0, 1)], dtype=float)
    return result


def apply(transform, points):
    x, y = np.real(points), np.imag(points)
    (a, c, e), (b, d, f) = transform[:2]
    return a * x + c * y + e + 1j * (b * x + d * y + f)


def unturned(transform, vector):
    """The local vector that the transform turns into the given one."""
    return complex(*np.linalg.lstsq(transform[:2, :2], (vector.real, vector.imag), rcond=None)[0])


def magnification(transform):
    return math.sqrt(abs(transform[0, 0] * transform[1, 1] - transform[0, 1] * transform[1, 0])) or 1e-6


def corners(points, margin=0.0):
    """The four corners of the box around some points, top left first and bottom right last."""
    left, right = points.real.min() - margin, points.real.max() + margin
    top, bottom = points.imag.min() - margin, points.imag.max() + margin
    return np.array([complex(left, top), complex(right, top), complex(left, bottom), complex(right, bottom)])

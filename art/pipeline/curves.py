"""Path data for outlines that are tedious to write by hand. Drawings call these in {expressions}."""

import math
import random
import re


def numbers(text):
    return [float(word) for word in re.findall(r"[-+]?(?:\d*\.\d+|\d+\.?)(?:[eE][-+]?\d+)?", text)]


def smooth(points, tension=1.0):
    """A closed curve through "x,y x,y ...". A point followed by "!" is a sharp corner."""
    return _spline(points, tension, closed=True)


def curve(points, tension=1.0):
    """An open curve through "x,y x,y ..."."""
    return _spline(points, tension, closed=False)


def rounded(points, radius):
    """The polygon "x,y x,y ..." with its corners rounded."""
    corners = _points(points)
    text = ""
    for before, corner, after in zip(corners[-1:] + corners, corners, corners[1:] + corners[:1]):
        start, end = (corner + (other - corner) * min(radius / abs(other - corner), 0.5) for other in (before, after))
        text += f"{'L' if text else 'M'}{_xy(start)}Q{_xy(corner)} {_xy(end)}"
    return text + "Z"


def star(points, outer, inner, radius=0):
    """A star about the origin, one point up."""
    corners = [_polar(inner if i % 2 else outer, 180 * i / points - 90) for i in range(2 * points)]
    return rounded(" ".join(map(_xy, corners)), radius)


def scallop(rx, ry, bumps, wobble=0.0, puff=0.58, seed=1):
    """An ellipse about the origin edged with round bumps: a doily, or with a wobble of 0.3 a cloud or a bush."""
    dice = random.Random(seed)
    fine = [_polar(1, step / 2 - 90) for step in range(721)]
    fine = [complex(point.real * rx, point.imag * ry) for point in fine]
    lengths = [0.0]
    for a, b in zip(fine, fine[1:]):
        lengths.append(lengths[-1] + abs(b - a))
    marks = [(i + 0.5 + dice.uniform(-wobble, wobble)) / bumps * lengths[-1] for i in range(bumps)]
    corners = [next((point for point, length in zip(fine, lengths) if length >= mark), fine[-1]) for mark in marks]
    text = f"M{_xy(corners[0])}"
    for a, b in zip(corners, corners[1:] + corners[:1]):
        text += f"A{abs(b - a) * puff:.2f},{abs(b - a) * puff:.2f} 0 0 1 {_xy(b)}"
    return text + "Z"


def frill(dx, dy, bumps, depth):
    """Continues a path by (dx, dy) in scallops, which bulge outwards on a clockwise outline."""
    step = complex(dx, dy) / bumps
    angle = math.degrees(math.atan2(dy, dx))
    return f"a{abs(step) / 2:.2f},{abs(depth)} {angle:.1f} 0 {int(depth > 0)} {_xy(step)}" * bumps


def wave(dx, dy, waves, height):
    """Continues a path by (dx, dy) in waves."""
    step = complex(dx, dy) / (2 * waves)
    side = step / abs(step) * -2j * height
    return "".join(f"q{_xy(step / 2 + side * (-1) ** i)} {_xy(step)}" for i in range(round(2 * waves)))


def spiral(radius, turns):
    """A curl that starts at the origin."""
    steps = round(turns * 8)
    return curve(" ".join(_xy(_polar(radius * i / steps, 45 * i)) for i in range(steps + 1)))


def _polar(radius, degrees):
    return complex(math.cos(math.radians(degrees)), math.sin(math.radians(degrees))) * radius


def _xy(point):
    return f"{point.real:.2f},{point.imag:.2f}"


def _points(text):
    values = numbers(text)
    return [complex(x, y) for x, y in zip(values[::2], values[1::2])]


def _spline(text, tension, closed):
    points = _points(text)
    sharp = {len(_points(text[: mark.start()])) - 1 for mark in re.finditer("!", text)}
    count = len(points)

    def handle(index, reach):
        """Along the line between the point's neighbours, and as long as suits the segment, so it never loops."""
        if index in sharp or (not closed and index in (0, count - 1)):
            return 0
        direction = points[(index + 1) % count] - points[index - 1]
        return direction / (abs(direction) or 1) * reach * 0.37 * tension

    result = f"M{_xy(points[0])}"
    for i in range(count if closed else count - 1):
        j = (i + 1) % count
        reach = abs(points[j] - points[i])
        result += f"C{_xy(points[i] + handle(i, reach))} {_xy(points[j] - handle(j, reach))} {_xy(points[j])}"
    return result + ("Z" if closed else "")

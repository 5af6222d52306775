"""The paint recipe: a gradient, clipped markings, one cel shadow, one tapered highlight, the outline."""

import functools
import math
from dataclasses import dataclass

import numpy as np

from ..curves import numbers
from ..jobs import SourceError
from . import geometry
from .canvas import Node, path


@dataclass(frozen=True)
class Finish:
    line_width: float
    line_tone: str = "line"
    cel_opacity: float = 0.0
    shine_opacity: float = 0.0
    gradient: bool = True


FINISHES = {
    "tool": Finish(3.8, "line", 0.45, 0.8),
    "pet": Finish(4.5, "line", 0.42, 0.5),
    "cloth": Finish(3.6, "line", 0.42),
    "room": Finish(2.2, "shade", 0.3, 0.55),
    "soft": Finish(0, "shade", 0.3),
    "detail": Finish(2.4),
    "flat": Finish(2.2, "shade", gradient=False),
}

CEL_OFFSET = complex(-6, -8)
FULL_SIZE = 70  # Shapes narrower than this get a thinner shadow, and much narrower ones a thinner outline.
SMALLEST_SHADED = 9
SMALLEST_SHINY = 13
TOWARDS_LIGHT = complex(-0.68, -0.73)


def gradient(tones):
    stops = [Node("stop", {"offset": at, "stop-color": tone}) for at, tone in ((0, tones.light), (0.7, tones.base))]
    return Node("linearGradient", {"x1": 0.3, "y1": 0, "x2": 0.55, "y2": 1}, stops)


class Painter:
    """Paints one silhouette: a single path, or the union of several when `merged`.

    Light and shadow are worked out on the finished picture, so they stay at the top left however the shape is turned.
    """

    def __init__(self, canvas, outlines, merged, transform):
        self._canvas = canvas
        self._merged = merged
        self._transform = transform
        self._zoom = geometry.magnification(transform)
        self._data = "".join(outlines)
        self._rule = "nonzero" if merged else "evenodd"
        self._points = np.concatenate(geometry.flatten(self._data))
        self._girth = _girth(self._data) * self._zoom

    def paint(self, tones, finish, options, markings):
        """`options` are the shape's own fill, stroke, stroke-width, a:cel, a:shine and a:outline."""
        if finish not in FINISHES:
            raise SourceError(f'unknown finish "{finish}"; there are {", ".join(FINISHES)}')
        finish = FINISHES[finish]
        fill = options.get("fill") or (self._canvas.define(gradient(tones)) if finish.gradient else tones.base)
        body = path(self._data, fill=fill, fill_rule=self._rule, stroke="none")
        if "fill-opacity" in options:
            body.attributes["fill-opacity"] = options["fill-opacity"]

        width = float(options.get("stroke-width", self._line_width(finish)))
        inside = markings + self._cel(tones, finish, options) + self._shine(finish, options, width)
        nodes = [body]
        if inside:
            clip = self._canvas.define(Node("clipPath", {}, [path(self._data, clip_rule=self._rule)]))
            nodes.append(Node("g", {"clip-path": clip}, inside, inner=True))

        colour = options.get("stroke") or getattr(tones, finish.line_tone)
        if not width or colour == "none":
            return nodes
        # A union has no single edge to stroke: its parts are stroked underneath, and the body hides the inner half.
        beneath = self._merged and "a:outline" not in options
        line = path(options.get("a:outline", self._data), fill="none", stroke=colour)
        line.attributes["stroke-width"] = f"{width * (1.9 if beneath else 1):.2f}"
        if "stroke-opacity" in options:
            line.attributes["stroke-opacity"] = options["stroke-opacity"]
        return [line, *nodes] if beneath else [*nodes, line]

    def _line_width(self, finish):
        """Grows more slowly than the shape does, so that one symbol suits many sizes."""
        width = finish.line_width * math.sqrt(self._zoom)
        return min(width, max(1.5 + self._girth * 0.075, width * 0.5)) / self._zoom

    def _cel(self, tones, finish, options):
        given = numbers(options.get("a:cel", ""))
        if options.get("a:cel") == "none" or not (given or finish.cel_opacity and self._girth >= SMALLEST_SHADED):
            return []
        offset = CEL_OFFSET * min(self._girth / FULL_SIZE, 1 + self._girth / 900) ** 0.8
        offset = geometry.unturned(self._transform, complex(*given[:2]) * self._zoom if len(given) > 1 else offset)
        opacity = given[-1] if len(given) in (1, 3) else finish.cel_opacity or 0.4
        shift = f"translate({offset.real:.2f} {offset.imag:.2f})"
        around = geometry.corners(self._points, abs(offset) + 2)
        cover = geometry.polygon_data(around[[0, 1, 3, 2]])
        style = {"fill": tones.shade, "fill_opacity": opacity, "stroke": "none"}
        if self._merged:
            lit = path(self._data, fill="#000", stroke="none", transform=shift)
            return [path(cover, mask=self._canvas.mask(around, [lit]), **style)]
        return [path(self._data + cover, fill_rule="evenodd", transform=shift, **style)]

    def _shine(self, finish, options, line_width):
        text = options.get("a:shine", "")
        if text == "none" or not (text or finish.shine_opacity and self._girth >= SMALLEST_SHINY):
            return []
        thickness = min(1.6 + self._girth * 0.045, 9) / self._zoom
        opacity = finish.shine_opacity or 0.7
        if text.startswith("M"):
            lines = geometry.flatten(text)
        else:
            opacity = (numbers(text) or [opacity])[0]
            inset = (
                (0 if self._merged else line_width / 2) + thickness / 2 + min(1 + self._girth * 0.06, 9) / self._zoom
            )
            light = geometry.unturned(self._transform, TOWARDS_LIGHT)
            lines = _lit_edge(self._data, self._merged, round(inset, 1), complex(np.round(light / abs(light), 2)))
        widths = [thickness * 0.22, thickness, thickness * 0.22]
        data = "".join(geometry.polygon_data(geometry.ribbon(line, widths)) for line in lines)
        return [path(data, fill="#fff", fill_opacity=opacity, stroke="none")] if data else []


@functools.lru_cache(maxsize=4096)
def _girth(data):
    """About how thick a shape is: the diameter of a disc, the width of a bar."""
    outline = max(geometry.flatten(data), key=lambda line: abs(geometry.area(line)))
    first, _, _, last = geometry.corners(outline)
    perimeter = np.sum(np.abs(outline - np.roll(outline, 1))) or 1
    return float(min((last - first).real, (last - first).imag, 4 * abs(geometry.area(outline)) / perimeter))


@functools.lru_cache(maxsize=4096)
def _lit_edge(data, merged, inset, light):
    """The line of the highlight: just inside the best stretch of outline that faces the light. None or one."""
    lines = geometry.flatten(data)
    outline = max(lines, key=lambda line: abs(geometry.area(line)))
    count = 160
    edge = geometry.resample(np.append(outline, outline[0]), count + 1)[:-1]
    along = np.roll(edge, -2) - np.roll(edge, 2)
    outward = along / np.maximum(np.abs(along), 1e-9) * (-1j if geometry.area(edge) > 0 else 1j)
    inner = edge - outward * inset

    walls = edge if merged else np.concatenate([edge] + [line for line in lines if line is not outline])
    has_room = np.abs(inner[:, None] - walls[None, :]).min(axis=1) > inset * 0.9
    facing = (outward * np.conj(light)).real
    usable = has_room & (facing > 0.55)
    order = np.roll(np.arange(count), -int(np.argmin(usable)))
    runs = [run[usable[run]] for run in np.split(order, np.flatnonzero(~usable[order]))]
    run = max(runs, key=lambda run: facing[run].sum())
    if len(run) < 6:
        return []

    # The middle of the stretch is enough, about the point that faces the light most squarely.
    length = max(min(round(len(run) * 0.72), count // 5), 5)
    start = int(np.argmax(np.convolve(facing[run] + 0.02 * np.hanning(len(run)), np.hanning(length), "valid")))
    line = inner[run[start:][:length]]
    for _ in range(2):
        line[1:-1] = (line[:-2] + 2 * line[1:-1] + line[2:]) / 4
    return [line]

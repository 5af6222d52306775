"""The plain SVG that a picture is expanded into."""

from dataclasses import dataclass, field
from xml.sax.saxutils import escape, quoteattr

import numpy as np

from . import geometry


@dataclass
class Node:
    """An SVG element. `margin` is how far its effects reach; an `inner` node lies within its siblings' silhouette."""

    tag: str
    attributes: dict
    children: list = field(default_factory=list)
    text: str = ""
    margin: float = 0.0
    inner: bool = False

    def __str__(self):
        attributes = "".join(f" {name}={quoteattr(str(value))}" for name, value in self.attributes.items())
        return f"<{self.tag}{attributes}>{escape(self.text)}{''.join(map(str, self.children))}</{self.tag}>\n"

    @property
    def transform(self):
        return geometry.matrix(self.attributes.get("transform", ""))

    def extent(self, stroke=1.0):
        """Points in the parent's space whose box holds all that the node draws."""
        stroke = float(self.attributes.get("stroke-width", stroke))
        if self.tag == "path":
            parts = geometry.flatten(self.attributes["d"])
        else:
            parts = [child.extent(stroke) for child in self.children if not child.inner]
        points = np.concatenate(parts + [[]])
        if not len(points):
            return points
        margin = self.margin + (stroke / 2 + 0.5 if self.tag == "path" else 0)
        return geometry.apply(self.transform, geometry.corners(points, margin))


def path(data, **attributes):
    """A path node; underscores in the names stand for hyphens."""
    return Node("path", {"d": data, **{name.replace("_", "-"): value for name, value in attributes.items()}})


class Canvas:
    """Collects the gradients, clips, masks and filters of one picture, each only once."""

    def __init__(self):
        self._definitions = {}

    def define(self, node):
        """The url() by which to refer to the node."""
        name, _ = self._definitions.setdefault(str(node), (f"d{len(self._definitions)}", node))
        return f"url(#{name})"

    def mask(self, around, hidden):
        """A mask that shows the box around some points, except where the black nodes `hidden` are."""
        area = region(around, 2)
        shown = Node("rect", {**area, "fill": "#fff", "stroke": "none"})
        return self.define(Node("mask", {"maskUnits": "userSpaceOnUse", **area}, [shown, *hidden]))

    def svg(self, nodes, box, scale):
        definitions = [Node(n.tag, {"id": name, **n.attributes}, n.children) for name, n in self._definitions.values()]
        attributes = {
            "xmlns": "http://www.w3.org/2000/svg",
            "width": round(box[2] * scale),
            "height": round(box[3] * scale),
            "viewBox": " ".join(f"{number:.4f}" for number in box),
            "preserveAspectRatio": "none",
            "stroke-linecap": "round",
            "stroke-linejoin": "round",
        }
        return str(Node("svg", attributes, [Node("defs", {}, definitions), *nodes]))


def region(points, margin):
    """The x, y, width and height attributes of the box around some points."""
    first, _, _, last = geometry.corners(points, margin)
    size = last - first
    return {name: f"{value:.1f}" for name, value in zip(("x", "y", "width", "height"), (*_xy(first), *_xy(size)))}


def _xy(point):
    return point.real, point.imag

"""Effects on anything drawn: sticker rim, soft shadow, glow, blur and erasing."""

from .canvas import Node, region
from .geometry import magnification

BLUR_REACH = 3  # In standard deviations.


def silhouette(nodes, colour, grow, stroke=0.0, fill=""):
    """The nodes in one flat colour, fattened by `grow` all round. Glows and soft shadows are left out."""
    result = []
    for node in nodes:
        own = node.attributes
        if node.inner or "filter" in own or own.get("class") == "soft":
            continue
        kept = {name: own[name] for name in ("d", "transform", "fill-rule", "clip-path") if name in own}
        width = 0.0 if own.get("stroke") == "none" else float(own.get("stroke-width", stroke))
        zoom = magnification(node.transform)
        if node.tag == "path":
            kept["fill"] = "none" if own.get("fill", fill) == "none" else colour
            kept.update({"stroke": colour, "stroke-width": f"{width + 2 * grow / zoom:.2f}"})
        result.append(
            Node(node.tag, kept, silhouette(node.children, colour, grow / zoom, width, own.get("fill", fill)))
        )
    return result


def blurred(canvas, nodes, radius, attributes=None):
    group = Node("g", dict(attributes or {}), nodes, margin=radius * BLUR_REACH)
    extent = Node("g", {}, nodes).extent()
    if radius and len(extent):
        area = {"filterUnits": "userSpaceOnUse", "color-interpolation-filters": "sRGB", **region(extent, group.margin)}
        blur = Node("feGaussianBlur", {"stdDeviation": radius})
        group.attributes["filter"] = canvas.define(Node("filter", area, [blur]))
    return group


def with_rim(nodes, width, colour):
    return [*silhouette(nodes, colour, width), *nodes]


def with_shadow(canvas, nodes, offset, radius, opacity, colour):
    attributes = {"transform": f"translate({offset.real:.2f} {offset.imag:.2f})", "opacity": opacity, "class": "soft"}
    return [blurred(canvas, silhouette(nodes, colour, 0), radius, attributes), *nodes]


def with_glow(canvas, nodes, radius, colour, opacity):
    return [blurred(canvas, silhouette(nodes, colour, radius / 2), radius / 2, {"opacity": opacity}), *nodes]


def erased(canvas, nodes, erasers):
    group = Node("g", {}, nodes)
    if len(group.extent()):
        group.attributes["mask"] = canvas.mask(group.extent(), silhouette(erasers, "#000", 0))
    return [group]

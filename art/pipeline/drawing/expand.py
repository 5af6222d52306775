"""Expands the elements of one picture into plain SVG."""

import re
from xml.etree.ElementTree import Element

from ..curves import numbers
from ..expressions import literal
from ..jobs import SourceError
from . import effects, geometry, paint
from .canvas import Canvas, Node, path

PICTURE_OPTIONS = ("a:out", "a:dir", "a:box", "a:scale", "a:hard")
NOT_DRAWN = ("defs", "symbol", "title", "desc", "metadata", "a:table", "a:colour")
DEFINITIONS = ("linearGradient", "radialGradient", "pattern", "clipPath", "mask", "filter")

_EFFECTS = ("a:clip", "a:rim", "a:shadow", "a:glow", "a:blur")
_PAINT_OPTIONS = ("fill", "stroke", "stroke-width", "fill-opacity", "stroke-opacity", "a:cel", "a:shine", "a:outline")
_GRADIENTS = {
    "down": ("linearGradient", {"x2": 0, "y2": 1}),
    "right": ("linearGradient", {}),
    "slant": ("linearGradient", {"x2": 1, "y2": 1}),
    "radial": ("radialGradient", {}),
    "ball": ("radialGradient", {"cx": 0.38, "cy": 0.34, "r": 0.7}),
}


class Expander:
    """Draws elements as nodes, gathering the definitions that they need on its canvas."""

    def __init__(self):
        self.canvas = Canvas()

    def draw_all(self, elements, scope):
        nodes = []
        for element in elements:
            # A picture inside another is cut out of it.
            if element.tag in NOT_DRAWN + DEFINITIONS or "a:out" in element.attrib:
                continue
            for inner, attributes in scope.rounds(element):
                if attributes.pop("a:erase", None) is None:
                    nodes += self.draw(element, attributes, inner)
                else:
                    nodes = effects.erased(self.canvas, nodes, self.draw(element, attributes, inner))
        return nodes

    def draw(self, element, attributes, scope):
        """One round of an element, at each of its places."""
        nodes = []
        for transform in _places(element, attributes):
            own = dict(attributes)
            wanted = {name: own.pop(name) for name in _EFFECTS if name in own}
            outer = {name: own.pop(name) for name in ("opacity",) if name in own and (wanted or element.tag == "use")}
            drawn = self._content(element, own, scope.moved(transform))
            drawn = self._add_effects(drawn, wanted, scope.moved(transform))
            if transform:
                outer["transform"] = transform
            nodes += [Node("g", outer, drawn)] if outer else drawn
        return nodes

    def _content(self, element, attributes, scope):
        if element.tag == "use":
            return self._use(element, attributes, scope)
        if element.tag in geometry.SHAPES:
            return self._shape(element, attributes, scope, self.draw_all(element, scope))
        if "a:paint" in attributes:
            return self._merge(element, attributes, scope)
        tag = "g" if element.tag in ("svg", "symbol", "a:marks") else element.tag
        text = (element.text or "").strip()
        return [Node(tag, self._style(attributes, scope), self.draw_all(element, scope), text)]

    def _use(self, element, attributes, scope):
        target, inner = scope.find(attributes.pop("href", "").removeprefix("#"))
        if "a:params" in target.attrib:
            defaults = inner.settings(target.get("a:params"))
            given = {name: scope.variables[name] for name in scope.settings(element.get("a:set", ""))}
            if "a:paint" in attributes:
                given.update(scope.settings(f"{next(iter(defaults))}={attributes.pop('a:paint')}"))
            inner = inner.bind({**defaults, **given})

        nodes, children = [], self.draw_all(element, scope)
        for own_scope, own in inner.rounds(target):
            own = {name: value for name, value in own.items() if name not in PICTURE_OPTIONS}
            if "a:finish" in element.attrib:
                own_scope = own_scope.with_finish(scope.finish)
            if target.tag in geometry.SHAPES or "a:paint" in {**own, **attributes}:
                # The children of a use of one silhouette are its markings.
                own["a:markings"], children = children, []
            nodes += self.draw(target, {**own, **attributes}, own_scope)
        return nodes + children

    def _shape(self, element, attributes, scope, markings):
        markings = markings + attributes.pop("a:markings", [])
        data = geometry.path_data(element.tag, attributes)
        for name in geometry.SHAPES[element.tag]:
            attributes.pop(name, None)
        widths = numbers(attributes.pop("a:tube", ""))
        if "a:taper" in attributes:
            widths = numbers(attributes.pop("a:taper"))
            widths = widths if len(widths) > 1 else [widths[0] * 0.15, widths[0], widths[0] * 0.15]
        lines = geometry.flatten(data)
        if widths:
            data = "".join(geometry.polygon_data(geometry.ribbon(line, widths)) for line in lines)

        if "a:paint" in attributes:
            return self._paint([data], bool(widths), attributes, scope, markings)
        if widths and "fill" not in attributes and "stroke" in attributes:
            attributes.update(fill=attributes["stroke"], stroke="none")
        if "stroke" in attributes:
            attributes.setdefault("fill", "none")
        nodes = [Node("path", {"d": data, **self._style(attributes, scope)})]
        if markings:
            clip = self.canvas.define(Node("clipPath", {}, [path(data)]))
            nodes.append(Node("g", {"clip-path": clip}, markings, inner=True))
        return nodes

    def _merge(self, group, attributes, scope):
        markings = self.draw_all(group.findall("a:marks"), scope) + attributes.pop("a:markings", [])
        parts = self.draw_all([child for child in group if child.tag != "a:marks"], scope)
        outlines = _outlines(parts, geometry.IDENTITY)
        return self._paint(outlines, True, attributes, scope, markings) if outlines else []

    def _paint(self, outlines, merged, attributes, scope, markings):
        tones = scope.tones(attributes.pop("a:paint"))
        options = {name: attributes.pop(name) for name in _PAINT_OPTIONS if name in attributes}
        own = {name: value for name, value in options.items() if name.startswith("a:")}
        options = {**own, **self._style({name: options[name] for name in options if name not in own}, scope)}
        painter = paint.Painter(self.canvas, outlines, merged, scope.transform)
        nodes = painter.paint(tones, scope.finish, options, markings)
        return [Node("g", self._style(attributes, scope), nodes)] if attributes else nodes

    def _style(self, attributes, scope):
        """Plain SVG attributes, with colours and references resolved."""
        result = {}
        for name, value in attributes.items():
            if name in ("a:cel", "a:shine", "a:outline"):
                continue  # A shape that is usually painted is being used plain.
            if name.startswith("a:"):
                raise SourceError(f'{name}="{value}" is not understood here')
            if name in ("fill", "stroke", "stop-color", "flood-color", "color"):
                result[name], opacity = self._ink(value, scope)
                if opacity:
                    result[name.removesuffix("-color") + "-opacity"] = opacity
                if name == "fill" and value.startswith("glow("):
                    result["class"] = "soft"
            else:
                result[name] = self._ink(value, scope)[0] if str(value).startswith("url(") else value
        return result

    def _ink(self, text, scope):
        """(SVG paint, opacity or None) of a colour, a gradient or a pattern."""
        if text in ("none", "currentColor"):
            return text, None
        call = re.fullmatch(r"([-\w]+)\((.*)\)", text.strip())
        if not call:
            return scope.colour(text)
        name, words = call[1], call[2].replace(",", " ").split()
        if name == "paint":
            return self.canvas.define(paint.gradient(scope.tones(words[0]))), None
        if name == "glow":
            colour, opacity = scope.colour(words[0])
            fades = ((0, 1), (0.3, 0.88), (0.6, 0.48), (0.82, 0.14), (1, 0))
            name, words = "radial", [f"{colour}/{float(opacity or 0.8) * share:.3f}@{at}" for at, share in fades]
        if name in _GRADIENTS:
            return self.canvas.define(Node(*_GRADIENTS[name], _stops(words, scope))), None
        if name == "url":
            name, words = words[0].removeprefix("#"), []
        return self._definition(name, words, scope), None

    def _definition(self, name, arguments, scope):
        target, inner = scope.find(name)
        defaults = inner.settings(target.get("a:params", ""))
        given = scope.settings(" ".join(f"{key}={value}" for key, value in zip(defaults, arguments)))
        inner, attributes = next(inner.bind({**defaults, **given}).rounds(target))
        if target.tag == "pattern":
            attributes.setdefault("patternUnits", "userSpaceOnUse")
        children = self.draw_all(target, inner)
        if target.tag == "clipPath":
            children = [path("".join(_outlines(children, geometry.IDENTITY)))]
        return self.canvas.define(Node(target.tag, self._style(attributes, inner), children))

    def _add_effects(self, nodes, wanted, scope):
        if "a:clip" in wanted:
            text = wanted["a:clip"]
            shape = Element("use", href=text) if text.startswith("#") else Element("path", d=text)
            outlines = _outlines(self.draw_all([shape], scope), geometry.IDENTITY)
            nodes = [
                Node("g", {"clip-path": self.canvas.define(Node("clipPath", {}, [path("".join(outlines))]))}, nodes)
            ]
        if "a:rim" in wanted:
            width, colour = _arguments(wanted["a:rim"], 6, "white")
            nodes = effects.with_rim(nodes, width, scope.colour(colour)[0])
        if "a:shadow" in wanted:
            dx, dy, radius, opacity, colour = _arguments(wanted["a:shadow"], 0, 6, 0, 0.2, "shadow")
            offset = geometry.unturned(scope.transform, complex(dx, dy)) * geometry.magnification(scope.transform)
            nodes = effects.with_shadow(self.canvas, nodes, offset, radius, opacity, scope.colour(colour)[0])
        if "a:glow" in wanted:
            radius, colour, opacity = _arguments(wanted["a:glow"], 10, "white", 0.9)
            nodes = effects.with_glow(self.canvas, nodes, radius, scope.colour(colour)[0], opacity)
        if "a:blur" in wanted:
            nodes = [effects.blurred(self.canvas, nodes, float(wanted["a:blur"]))]
        return nodes


def placement(text):
    """The transform of "x y [scale [degrees]]"; the scale may be "sx,sy"."""
    words = text.split()
    if not 2 <= len(words) <= 4 or not all(numbers(word) for word in words):
        raise SourceError(f'a:at="{text}" must be "x y [scale [degrees]]"')
    x, y, scale, degrees = words + ["", "", "1", "0"][len(words) :]
    return f"translate({x} {y}) rotate({degrees}) scale({scale})"


def _places(element, attributes):
    """Takes the placing attributes away, and answers with one transform for each copy."""
    own = attributes.pop("transform", "")
    if element.tag == "use" and ("x" in attributes or "y" in attributes):
        own += f" translate({attributes.pop('x', 0)} {attributes.pop('y', 0)})"
    places = [f"{placement(text)} {own}" for text in attributes.pop("a:at", "").split(";") if text.strip()] or [own]
    if "a:mirror" in attributes:
        axis = float(attributes.pop("a:mirror") or 0)
        places += [f"translate({2 * axis} 0) scale(-1 1) {place}" for place in places]
    return places


def _arguments(text, *defaults):
    words = [literal(word) for word in text.split()]
    return (*words, *defaults[len(words) :])


def _stops(words, scope):
    stops = []
    for index, word in enumerate(words):
        text, _, offset = word.partition("@")
        colour, opacity = scope.colour(text)
        offset = offset or index / max(len(words) - 1, 1)
        stops.append(Node("stop", {"offset": offset, "stop-color": colour, "stop-opacity": opacity or 1}))
    return stops


def _outlines(nodes, transform):
    """The path data of every shape among the nodes, all clockwise, so that together they fill their union."""
    result = []
    for node in nodes:
        if node.inner:
            continue
        placed = transform @ node.transform
        if node.tag == "path":
            lines = [geometry.apply(placed, line) for line in geometry.flatten(node.attributes["d"])]
            result += [geometry.polygon_data(line if geometry.area(line) > 0 else line[::-1]) for line in lines]
        result += _outlines(node.children, placed)
    return result

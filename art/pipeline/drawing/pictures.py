"""Finds the pictures in a drawing and plans their rendering."""

import math

from .. import expressions, raster
from ..curves import numbers
from ..jobs import Job, SourceError
from . import geometry
from .canvas import Node
from .document import Document
from .expand import DEFINITIONS, NOT_DRAWN, PICTURE_OPTIONS, Expander, placement
from .scope import Scope

LARGEST_SIDE = 4096  # Pixels; the largest texture that every device takes.


def plan(source, context):
    return [Job(raster.render_picture, arguments) for arguments in expand_file(source, context)]


def expand_file(source, context):
    """The arguments of render_picture for each picture of a drawing."""
    document = Document.with_library(source, context)
    options = {"a:dir": "", "a:box": "auto", "a:scale": "1", "page": document.root.get("viewBox", "0 0 1363 768")}
    expressions.seed(0)
    pictures = {}
    for picture in _find(document.root, Scope((document,), {}, geometry.IDENTITY), options):
        if pictures.setdefault(picture[0], picture) is not picture:
            raise SourceError(f'"{picture[0]}" is drawn twice')
    return list(pictures.values())


def _find(element, scope, options):
    if element.tag in NOT_DRAWN + DEFINITIONS or not any("a:out" in inner.attrib for inner in element.iter()):
        return
    for inner, attributes in scope.rounds(element):
        own = {**options, **{name: attributes.pop(name) for name in PICTURE_OPTIONS if name in attributes}}
        if element.tag == "svg":
            attributes = {}
        for name in own.pop("a:out", "").split():
            name = name[1:] if name.startswith("/") else own["a:dir"].rstrip("/") + "/" + name
            try:
                yield _picture(name.lstrip("/"), element, dict(attributes), inner, own)
            except (SourceError, ValueError, IndexError, RecursionError) as error:
                raise SourceError(f"{name.lstrip('/')}: {error}") from None
        place = placement(attributes["a:at"].split(";")[0]) if "a:at" in attributes else ""
        for child in element:
            yield from _find(child, inner.moved(f"{place} {attributes.get('transform', '')}"), own)


def _picture(name, element, attributes, scope, options):
    # Seeded alike for all, so that the members of a family scatter their details alike.
    expressions.seed(0)
    expander = Expander()
    placed = " ".join(f"{number:.5f}" for number in scope.transform[:2].T.flatten())
    root = Node("g", {"transform": f"matrix({placed})"}, expander.draw(element, attributes, scope))

    scale, text = float(options["a:scale"]), options["a:box"]
    fit = text if text in ("auto", "centred") else ""
    box = _loose_box(root, scale) if fit else numbers(options["page"] if text == "page" else text)
    if len(box) == 2:
        box = [-box[0] / 2, -box[1] / 2, *box]
    if len(box) != 4:
        raise SourceError(f'a:box="{text}" must be auto, centred, page, "width height" or "x y width height"')
    if max(box[2:]) * scale > LARGEST_SIDE:
        raise SourceError(f"is more than {LARGEST_SIDE} pixels across")
    return name, expander.canvas.svg([root], box, scale), tuple(box), scale, fit, "a:hard" in options


def _loose_box(root, scale):
    """Holds everything drawn, and lies on whole pixels."""
    extent = root.extent()
    if not len(extent):
        raise SourceError("nothing is drawn; an empty picture needs an a:box")
    first, _, _, last = geometry.corners(extent * scale, 2)
    left, top = math.floor(first.real), math.floor(first.imag)
    return [number / scale for number in (left, top, math.ceil(last.real) - left, math.ceil(last.imag) - top)]

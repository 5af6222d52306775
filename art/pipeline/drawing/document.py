"""A drawing's file, and the names it can see: its own, those of the files it imports, and the library's."""

import shlex
from xml.etree import ElementTree

from ..expressions import literal
from ..jobs import SourceError
from ..palette import Tones, tones

_NAMESPACES = {"{urn:ravok:art}": "a:", "{http://www.w3.org/2000/svg}": "", "{http://www.w3.org/1999/xlink}": ""}


class Document:
    """A parsed SVG file. Names in the pipeline's namespace are spelt "a:name", and SVG's own have no prefix."""

    def __init__(self, path, context, library=None):
        try:
            self.root = ElementTree.fromstring(context.read_text(path))
        except ElementTree.ParseError as error:
            raise SourceError(f"{path.name}: {error}") from None
        self.elements = {}
        for element in self.root.iter():
            element.tag = _short(element.tag)
            element.attrib = {_short(name): value for name, value in element.attrib.items()}
            if "id" in element.attrib and self.elements.setdefault(element.get("id"), element) is not element:
                raise SourceError(f'{path.name}: the id "{element.get("id")}" is used twice')

        imports = [Document(path.parent / name, context, library) for name in self.root.get("a:import", "").split()]
        self._others = imports + (library or [])
        self.colours = {name: value for other in imports for name, value in other.colours.items()}
        for element in self.root.iter("a:colour"):
            given = [tones(word, self.colours).base for word in element.get("tones", "").split()]
            if len(given) not in (1, 4):
                raise SourceError(f'the colour "{element.get("id")}" needs one tone or four')
            self.colours[element.get("id")] = Tones(*given) if len(given) == 4 else tones(given[0])

    @classmethod
    def with_library(cls, path, context):
        folder = context.depend(context.folders.art / "library")
        library = [cls(file, context) for file in sorted(folder.glob("*.svg"))]
        for document in library:
            document._others = [other for other in library if other is not document]
        return cls(path, context, library)

    def find(self, name, seen=()):
        """(element, the document that holds it), or None."""
        if name in self.elements:
            return self.elements[name], self
        seen = seen or set()
        seen.add(self)
        return next(filter(None, (other.find(name, seen) for other in self._others if other not in seen)), None)


def table_rows(table):
    """The rows of an <a:table> as variables named by its first line. "-" is an empty cell."""
    lines = [shlex.split(line) for line in (table.text or "").splitlines() if line.strip()]
    for cells in lines[1:]:
        if len(cells) != len(lines[0]):
            raise SourceError(f'table "{table.get("id")}": the row "{" ".join(cells)}" needs {len(lines[0])} cells')
    return [{name: "" if cell == "-" else literal(cell) for name, cell in zip(lines[0], row)} for row in lines[1:]]


def _short(name):
    for namespace, prefix in _NAMESPACES.items():
        if name.startswith(namespace):
            return prefix + name.removeprefix(namespace)
    return name

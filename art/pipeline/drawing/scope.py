"""What an element inherits: variables, the finish, its place on the picture and the names it can see."""

import re
from dataclasses import dataclass, replace

import numpy as np

from .. import expressions, palette
from ..jobs import SourceError
from . import geometry
from .document import Document, table_rows

_CONTROLS = ("a:for", "a:if", "a:let", "a:set", "a:params", "id")


@dataclass(frozen=True)
class Scope:
    documents: tuple[Document, ...]  # The file that holds the element, then the files that led to it.
    variables: dict
    transform: np.ndarray
    finish: str = "tool"

    def find(self, name):
        """The element with that id, and the scope in which to read it."""
        for document in self.documents:
            if found := document.find(name):
                others = tuple(other for other in self.documents if other is not found[1])
                return found[0], replace(self, documents=(found[1], *others))
        raise SourceError(f'nothing has the id "{name}"')

    def tones(self, text):
        own = {name: value for document in reversed(self.documents) for name, value in document.colours.items()}
        return palette.tones(self._substitute(text), own)

    def colour(self, text):
        """(hex colour, opacity or None) of "pink.shade" or "white/0.5"."""
        name, _, opacity = text.partition("/")
        return self.tones(name).base, opacity or None

    def bind(self, variables):
        return replace(self, variables={**self.variables, **variables})

    def settings(self, text):
        """The variables of "c=pink bumps=7"."""
        pairs = [word.partition("=") for word in expressions.interpolate(text, self.variables).split()]
        return {name: expressions.literal(self._substitute(value)) for name, _, value in pairs}

    def with_finish(self, finish):
        return replace(self, finish=finish)

    def moved(self, transform):
        return replace(self, transform=self.transform @ geometry.matrix(transform)) if transform else self

    def rounds(self, element):
        """(scope, attributes with their expressions filled in) for each time that the element is drawn."""
        source = element.attrib
        rounds = [self.variables]
        if "a:for" in source:
            loops = expressions.interpolate(source["a:for"], self.variables)
            rounds = expressions.loop(loops, self.variables, lambda name: table_rows(self.find(name)[0]))
        for variables in rounds:
            scope = replace(self, variables=variables)
            for assignment in filter(str.strip, source.get("a:let", "").split(";")):
                name, _, value = assignment.partition("=")
                scope = scope.bind({name.strip(): expressions.evaluate(value, scope.variables)})
            if "a:if" in source and not expressions.evaluate(source["a:if"], scope.variables):
                continue
            if "a:set" in source:
                scope = scope.bind(scope.settings(source["a:set"]))
            attributes = {
                name: expressions.interpolate(value, scope.variables)
                for name, value in source.items()
                if name not in _CONTROLS
            }
            if "a:finish" in attributes:
                scope = scope.with_finish(attributes.pop("a:finish"))
            yield scope, attributes

    def _substitute(self, text):
        """A colour may be named through a variable, which is also how palette colours are swapped."""
        name = re.match(r"\w*", text)[0]
        value = self.variables.get(name)
        return value + text.removeprefix(name) if isinstance(value, str) else text

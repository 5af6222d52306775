"""What all YAML sources share: variants, loops, conditions, includes and {expressions}."""

import contextlib
import re

from . import expressions
from .curves import numbers
from .jobs import SourceError


def load(source, context):
    """Each description in a file, once for each of its variants."""
    data = context.read_yaml(source)
    for description in data if isinstance(data, list) else [data]:
        if not isinstance(description, dict):
            raise SourceError("a description must be a mapping")
        variants = description.pop("variants", [{}])
        for variables in expressions.loop(variants, {}, _no_table) if isinstance(variants, str) else variants:
            expressions.seed(0)
            yield _Template(source, context).expand(description, variables)


@contextlib.contextmanager
def within(place):
    """Says where a mistake lies, and reports a value of the wrong shape as one."""
    try:
        yield
    except KeyError as error:
        raise SourceError(f"{place}: {error} is missing") from None
    except (SourceError, TypeError, ValueError, IndexError, AttributeError) as error:
        raise SourceError(f"{place}: {error}") from None


def allow_only(description, keys):
    for key in description:
        if key not in keys:
            raise SourceError(f'unknown key "{key}"; there are {", ".join(keys)}')


def choose(table, name, kind):
    if name not in table:
        raise SourceError(f'unknown {kind} "{name}"')
    return table[name]


def vector(value, count=2):
    """`count` numbers from a list or a text; a single number stands for all of them."""
    values = numbers(value) if isinstance(value, str) else value if isinstance(value, (list, tuple)) else [value]
    if len(values) not in (1, count):
        raise SourceError(f"{value} should be {count} numbers")
    return [float(number) for number in values] * (count // len(values))


def point(value):
    return complex(*vector(value))


def asset_name(folder, name):
    """A name that starts with "/" ignores the folder."""
    name = str(name)
    return name[1:] if name.startswith("/") else f"{folder.rstrip('/')}/{name}".lstrip("/")


class _Template:
    def __init__(self, source, context):
        self._source = source
        self._context = context

    def expand(self, data, variables):
        if isinstance(data, str):
            whole = re.fullmatch(r"\{([^{}:]*)\}", data)
            return expressions.evaluate(whole[1], variables) if whole else expressions.interpolate(data, variables)
        if isinstance(data, list):
            return [value for item in data for value in self._items(item, variables)]
        if not isinstance(data, dict):
            return data
        result = {}
        for key, value in data.items():
            if key == "let":
                variables = {**variables, **self.expand(value, variables)}
            elif key == "include":
                included = self._context.read_yaml(self._source.parent / self.expand(value, variables))
                _merge(result, self.expand(included, variables))
            elif _is_control(key):
                for inner in _rounds(key, variables):
                    _merge(result, self.expand(value, inner))
            else:
                _merge(result, {self.expand(key, variables): self.expand(value, variables)})
        return result

    def _items(self, item, variables):
        if isinstance(item, dict) and len(item) == 1:
            ((key, value),) = item.items()
            if _is_control(key) and isinstance(value, list):
                return [entry for inner in _rounds(key, variables) for entry in self.expand(value, inner)]
        return [self.expand(item, variables)]


def _is_control(key):
    return isinstance(key, str) and key.startswith(("for ", "if "))


def _rounds(key, variables):
    word, _, text = key.partition(" ")
    if word == "for":
        return expressions.loop(text, variables, _no_table)
    return [variables] if expressions.evaluate(text, variables) else []


def _no_table(text):
    raise SourceError(f'"{text}" is not a loop such as "i in range(3)"')


def _merge(target, extra):
    """Mappings are merged all the way down, apart from a channel's keys, which are replaced whole."""
    for key, value in extra.items():
        if isinstance(value, dict) and isinstance(target.get(key), dict) and "." not in str(key):
            _merge(target[key], value)
        else:
            target[key] = value

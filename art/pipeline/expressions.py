"""The {expressions}, variables and loops that all kinds of source share."""

import functools
import math
import random
import re

from . import curves, palette
from .jobs import SourceError

_random = random.Random()

_FUNCTIONS = {
    "__builtins__": {},
    **{f.__name__: f for f in (abs, enumerate, float, int, len, max, min, range, reversed, round, str, zip)},
    **{f.__name__: f for f in (math.sqrt, math.floor, math.ceil, math.hypot, palette.mix)},
    **{f.__name__: f for f in (curves.star, curves.scallop, curves.frill, curves.wave, curves.smooth, curves.curve)},
    **{f.__name__: f for f in (curves.rounded, curves.spiral)},
    "sin": lambda degrees: math.sin(math.radians(degrees)),
    "cos": lambda degrees: math.cos(math.radians(degrees)),
    "rand": lambda low, high: round(_random.uniform(low, high), 2),
    "pick": lambda *choices: _random.choice(choices),
    "cycle": lambda index, words: literal(words.split()[index % len(words.split())]),
}


def seed(value):
    """Makes rand() and pick() repeat from build to build."""
    _random.seed(str(value))


def evaluate(text, variables):
    try:
        return eval(_compile(text), {**_FUNCTIONS, **variables})
    except SourceError:
        raise
    except Exception as error:
        raise SourceError(f"in {text}: {error}") from None


def interpolate(text, variables):
    """Fills in the {expressions} of a text, as a Python f-string does."""
    return evaluate(f'f"""{text}"""', variables) if "{" in text else text


def literal(word):
    """A number where the word is plainly one; "01" stays a text, since it is meant for a file name."""
    if re.fullmatch(r"-?(0|[1-9]\d*)", word):
        return int(word)
    return float(word) if re.fullmatch(r"-?\d*\.\d+", word) else word


def loop(text, variables, find_table):
    """The variables of each round of "i in range(3)", "c in pink mint" or a table's name; ";" nests loops."""
    clause, _, rest = (part.strip() for part in text.partition(";"))
    names, found, values = clause.partition(" in ")
    if found:
        is_words = re.fullmatch(r"[-\w.#/]+(\s+[-\w.#/]+)+", values.strip())
        items = map(literal, values.split()) if is_words else evaluate(values, variables)
        row = ", ".join(f"{name!r}: {name}" for name in re.findall(r"\w+", names))
        rows = evaluate(f"[{{{row}}} for {names} in _items]", {"_items": items})
    else:
        rows = find_table(clause)
    for row in rows:
        if rest:
            yield from loop(rest, {**variables, **row}, find_table)
        else:
            yield {**variables, **row}


@functools.cache
def _compile(text):
    return compile(text.strip(), "<source>", "eval")

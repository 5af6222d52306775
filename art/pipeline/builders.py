"""Every kind of source, by the end of its file name."""

from .drawing import pictures
from .jobs import Builder

BUILDERS = [
    Builder(".svg", 0, pictures.plan),
]

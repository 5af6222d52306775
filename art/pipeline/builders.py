"""Every kind of source, by the end of its file name."""

from .audio import sounds
from .drawing import pictures
from .jobs import Builder

BUILDERS = [
    Builder(".music.yaml", 0, sounds.plan_music),
    Builder(".effects.yaml", 0, sounds.plan_effects),
    Builder(".svg", 0, pictures.plan),
]

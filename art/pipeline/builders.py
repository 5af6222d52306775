"""Every kind of source, by the end of its file name."""

from .audio import sounds
from . import fonts, layouts, movies, particles, paths, skeletons
from .drawing import pictures
from .jobs import Builder

BUILDERS = [
    Builder(".music.yaml", 0, sounds.plan_music),
    Builder(".effects.yaml", 0, sounds.plan_effects),
    Builder(".svg", 0, pictures.plan),
    Builder(".paths.yaml", 0, paths.plan),
    Builder(".skeleton.yaml", 1, skeletons.plan),
    Builder(".particles.yaml", 1, particles.plan),
    Builder(".font.yaml", 1, fonts.plan),
    Builder(".layout.yaml", 2, layouts.plan),
    Builder(".movie.yaml", 2, movies.plan),
]

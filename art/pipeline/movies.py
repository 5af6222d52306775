"""Movies: a layout with one timeline and a sound track, filmed with the preview renderers."""


import numpy as np

from . import descriptions
from .audio import signal
from .audio.effects import render_effect
from .audio.music import render_music
from .descriptions import allow_only, within
from .jobs import Job
from .layouts import Layout
from .preview.movie import TIMELINE, MovieView, film

EFFECTS_GAIN = 0.6
FADE_OUT_SECONDS = 0.5


def plan(source, context):
    jobs = []
    for description in descriptions.load(source, context):
        with within(description.get("out", "movie")):
            allow_only(description, ("out", "dir", "nodes", "timeline", "swaps", "music", "effects"))
            jobs.append(_job(description, context))
    return jobs


def _job(description, context):
    staging = {key: description[key] for key in ("dir", "nodes") if key in description}
    layout = Layout({**staging, "animations": {TIMELINE: description["timeline"]}}, context, shipped=False).data()
    swaps = description.get("swaps", {})
    seconds = MovieView(context, layout, swaps).seconds

    # The job is given all that was read by content, so that it is cached by what the movie shows.
    files = {name: path.read_bytes() for name, path in sorted(context.built_files.items())}
    sound = _sound_track(description, seconds).astype("<f4").tobytes()
    return Job(film, (description["out"], layout, swaps, files, sound, signal.RATE))


def _sound_track(description, seconds):
    track = np.zeros((signal.samples(seconds), 2))
    if "music" in description:
        music = render_music(description["music"], loops=False)[: len(track)]
        track[: len(music)] += music
    if "effects" in description:
        effects = render_effect(description["out"], description["effects"])[: len(track)]
        track[: len(effects)] += EFFECTS_GAIN * effects[:, None]
    fade = np.minimum(np.arange(len(track))[::-1] / signal.samples(FADE_OUT_SECONDS), 1)
    return track * fade[:, None]

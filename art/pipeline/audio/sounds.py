"""Turns `*.effects.yaml` and `*.music.yaml` into MP3 files in "sound/"."""

from ..jobs import Job, SourceError
from .effects import render_effect
from .music import render_music
from .signal import encode_mp3


def plan_effects(source, context):
    return [Job(build_effect, (str(name), effect)) for name, effect in context.read_yaml(source).items()]


def plan_music(source, context):
    return [Job(build_music, (source.name.split(".")[0], context.read_yaml(source)))]


def build_effect(name, description):
    return _sound_file(name, lambda: render_effect(name, description))


def build_music(name, tune):
    return _sound_file(name, lambda: render_music(tune))


def _sound_file(name, render):
    try:
        return {f"sound/{name}.mp3": encode_mp3(render())}
    except KeyError as error:
        raise SourceError(f"{name}: {error} is unknown or missing") from None
    except (TypeError, ValueError) as error:
        raise SourceError(f"{name}: {error}") from None

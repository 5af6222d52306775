"""Sound effects, mixed from a few kinds of layer. docs/making-sound.md describes them."""

import zlib

import numpy as np

from . import signal, voice

EFFECT_LOUDNESS_DB = -17
# A loop goes on under everything else, so it is a little softer.
LOOP_LOUDNESS_DB = -21

# Strengths of the harmonics.
WAVES = {
    "sine": [1],
    "soft": [1, 0.25, 0.1],
    "reed": [1, 0.1, 0.45, 0.08, 0.2, 0.04, 0.08],
    "buzz": [1 / harmonic for harmonic in range(1, 15)],
}
# Partials of struck things: frequency ratio, strength, and how much faster than the first it dies away.
TIMBRES = {
    "bell": [(1, 1, 1), (2, 0.3, 1.5), (2.76, 0.2, 2), (5.4, 0.07, 4)],
    "glass": [(1, 1, 1), (2.32, 0.3, 2), (4.25, 0.12, 3)],
    "harp": [(1, 1, 1), (2, 0.45, 1.6), (3, 0.2, 2.4), (4, 0.08, 3.5)],
    "wood": [(1, 1, 1), (3.9, 0.3, 3), (9.2, 0.06, 6)],
    "stone": [(1, 1, 1), (1.58, 0.7, 1.4), (2.61, 0.5, 2), (3.7, 0.25, 3)],
}


def _wobble(setting, seconds):
    """From 0 to the depth and back, for a setting of [times a second, depth]."""
    rate, depth = setting
    return depth * (0.5 - 0.5 * np.cos(2 * np.pi * rate * signal.times(seconds)))


def tone(pitch, random, length=0.15, wave="sine", shape="pluck", vibrato=(0, 0), flutter=(0, 0)):
    count = signal.samples(length)
    phase = signal.phase(signal.glide(pitch, count) * (1 + _wobble(vibrato, length)))
    sound = sum(strength * np.sin((index + 1) * phase) for index, strength in enumerate(WAVES[wave]))
    return sound * signal.envelope(shape, count) * (1 - _wobble(flutter, length))


def noise(band, random, length=0.3, octaves=0.8, shape="swell", flutter=(0, 0), grain=0):
    """Noise around a pitch, which may glide. `grain` breaks it into that many crackles a second."""
    count = signal.samples(length)
    source = random.normal(size=count)
    if grain:
        source *= 0.08 + (random.random(count) < grain / signal.RATE) * 6
    centres = np.log2(signal.glide(band, count))
    # A gliding band is a cross-fade between fixed ones, half an octave apart.
    sound = np.zeros(count)
    for centre in np.arange(centres.min(), centres.max() + 0.5, 0.5):
        fixed = signal.filtered(source, lambda f: np.exp(-2 * ((np.log2(f) - centre) / octaves) ** 2))
        sound += fixed / fixed.std() * np.maximum(1 - 2 * np.abs(centres - centre), 0)
    return sound * signal.envelope(shape, count) * (1 - _wobble(flutter, length))


def chime(notes, random, timbre="bell", gap=0.08, length=0.5):
    """Struck notes, one after another; "+" joins the notes of a chord and "." is a rest."""
    time = signal.times(length)

    def strike(note):
        partials = [(signal.hertz(note) * ratio, strength, decay) for ratio, strength, decay in TIMBRES[timbre]]
        waves = [s * np.sin(2 * np.pi * f * time) * np.exp(-5 * d * time / length) for f, s, d in partials if f < 12000]
        return signal.faded(sum(waves), 0.002)

    beats = enumerate(notes.split())
    return signal.mixed(
        [(beat * gap, strike(note)) for beat, chord in beats if chord != "." for note in chord.split("+")]
    )


def bubbles(count, random, length=0.5, low=400, high=1200):
    """Drops and bubbles: short upward chirps, scattered over the length."""

    def bubble():
        pitch = low * (high / low) ** random.random()
        chirp = tone([pitch, pitch * 1.7], random, length=random.uniform(0.035, 0.08))
        return signal.faded(chirp) * random.uniform(0.4, 1)

    return signal.mixed([((index + 0.8 * random.random()) * length / count, bubble()) for index in range(count)])


def say(phrase, random, by="guide"):
    return voice.say(by, phrase, random)


KINDS = {"tone": tone, "noise": noise, "chime": chime, "bubbles": bubbles, "say": say}


def _place_layer(layer, random, loops):
    """The (start, sound) pairs of one layer and its repeats."""
    settings = dict(layer)
    start, gain = settings.pop("at", 0), settings.pop("gain", 1)
    repeats, interval = settings.pop("repeat", (1, 0))
    kinds = [kind for kind in KINDS if kind in settings]
    if len(kinds) != 1:
        raise ValueError(f"a layer needs exactly one of {', '.join(KINDS)}")
    subject = settings.pop(kinds[0])
    for repeat in range(repeats):
        sound = signal.normalised(KINDS[kinds[0]](subject, random, **settings)) * gain
        # A held layer of a loop meets its own start, so its ends stay as they are.
        is_seamless = loops and settings.get("shape") == "hold"
        yield start + repeat * interval, sound if is_seamless else signal.faded(sound)


def render_effect(name, description):
    """The samples of an effect: a list of layers, or a mapping with `layers` and the seconds of its `loop`."""
    loop = description.get("loop") if isinstance(description, dict) else None
    layers = description["layers"] if isinstance(description, dict) else description
    random = np.random.default_rng(zlib.crc32(name.encode()))
    sound = signal.mixed([placed for layer in layers for placed in _place_layer(layer, random, bool(loop))])
    if loop:
        return signal.levelled(signal.wrapped(sound, signal.samples(loop)), LOOP_LOUDNESS_DB)
    return signal.levelled(sound, EFFECT_LOUDNESS_DB)

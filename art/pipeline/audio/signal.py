"""Sample arrays: pitches, envelopes, filters, loudness, loops and MP3 files."""

import re
import subprocess
import tempfile
from pathlib import Path

import numpy as np

RATE = 44100
PEAK_LIMIT = 0.8
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def samples(seconds):
    return round(seconds * RATE)


def times(seconds):
    return np.arange(samples(seconds)) / RATE


def note_number(name):
    """The MIDI number of a note such as "F#5" or "Bb3"."""
    match = re.fullmatch(r"([A-G])([#b]?)(\d)", name)
    if not match:
        raise ValueError(f"'{name}' is not a note")
    letter, accidental, octave = match.groups()
    return 12 * (int(octave) + 1) + SEMITONES[letter] + {"#": 1, "b": -1, "": 0}[accidental]


def hertz(pitch):
    """A pitch is a note's name or a frequency."""
    return 440 * 2 ** ((note_number(pitch) - 69) / 12) if isinstance(pitch, str) else float(pitch)


def contour(points, count):
    """`count` values that pass evenly through the points."""
    points = np.atleast_1d(points)
    return np.interp(np.linspace(0, 1, count), np.linspace(0, 1, len(points)), points)


def glide(pitches, count):
    """Frequencies that slide through one pitch or a list of them."""
    pitches = pitches if isinstance(pitches, list) else [pitches]
    return np.exp(contour([np.log(hertz(pitch)) for pitch in pitches], count))


def phase(frequencies):
    return 2 * np.pi * np.cumsum(frequencies) / RATE


def faded(sound, attack=0.003, release=0.01):
    """With soft ends, so that it cannot click."""
    position = np.arange(len(sound))
    ramp = np.minimum(position / max(samples(attack), 1), position[::-1] / max(samples(release), 1))
    return sound * np.sin(np.minimum(ramp, 1) * np.pi / 2) ** 2


def envelope(shape, count):
    position = np.linspace(0, 1, count)
    shapes = {"pluck": np.exp(-5 * position), "swell": np.sin(np.pi * position) ** 1.5, "hold": np.ones(count)}
    if shape not in shapes:
        raise ValueError(f"'{shape}' is not one of the shapes {', '.join(shapes)}")
    return shapes[shape]


def normalised(sound):
    return sound / max(np.abs(sound).max(), 1e-9)


def mixed(placed):
    """The sum of (start in seconds, sound) pairs."""
    placed = [(samples(start), sound) for start, sound in placed]
    mix = np.zeros(max(start + len(sound) for start, sound in placed))
    for start, sound in placed:
        mix[start : start + len(sound)] += sound
    return mix


def filtered(sound, response):
    """Shapes the spectrum by `response(frequencies)`. The filter is circular, so a loop stays one."""
    frequencies = np.maximum(np.fft.rfftfreq(len(sound), 1 / RATE), 1)
    return np.fft.irfft(np.fft.rfft(sound) * response(frequencies), len(sound))


def wrapped(sound, count):
    """Cut to `count` samples, with all that rings on past the end folded back onto the start."""
    padding = [(0, -len(sound) % count)] + [(0, 0)] * (sound.ndim - 1)
    return np.pad(sound, padding).reshape(-1, count, *sound.shape[1:]).sum(axis=0)


def loudness_db(sound, window=0.15):
    """The level of the loudest stretch, with the bass counting for less, as it does for the ear."""
    mono = sound.mean(axis=1) if sound.ndim > 1 else sound
    weighted = filtered(mono, lambda frequencies: frequencies / np.hypot(frequencies, 200))
    width = samples(window)
    energy = np.cumsum(np.pad(weighted**2, width))
    return 10 * np.log10((energy[width:] - energy[:-width]).max() / width + 1e-12)


def levelled(sound, target_db, window=0.15):
    """At the target loudness, with the peaks rounded off below the limit."""
    scaled = sound * 10 ** ((target_db - loudness_db(sound, window)) / 20)
    return PEAK_LIMIT * np.tanh(scaled / PEAK_LIMIT)


def encode_mp3(sound):
    """The bytes of an MP3 file. Its header gives the exact length, which a player needs to loop without a gap."""
    channels = sound.shape[1] if sound.ndim > 1 else 1
    with tempfile.TemporaryDirectory() as folder:
        target = Path(folder) / "sound.mp3"
        command = ["ffmpeg", "-v", "error", "-f", "f32le", "-ar", str(RATE), "-ac", str(channels), "-i", "-"]
        command += ["-c:a", "libmp3lame", "-b:a", f"{48 + 32 * channels}k", "-id3v2_version", "0", str(target)]
        subprocess.run(command, input=sound.astype("<f4").tobytes(), check=True)
        return target.read_bytes()

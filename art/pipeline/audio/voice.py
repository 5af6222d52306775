"""Wordless sing-song speech, made by shaping a buzz with the resonances of a small mouth."""

from dataclasses import dataclass

import numpy as np

from . import signal

# The first three resonances, in hertz, of a child's vowels and of the consonants that are sung like them.
FORMANTS = {
    "a": (1000, 1500, 3200),
    "e": (650, 2400, 3400),
    "i": (390, 3000, 3700),
    "o": (620, 1050, 3200),
    "u": (430, 950, 3100),
    "m": (300, 1200, 2800),
    "n": (320, 1800, 3000),
    "l": (420, 1450, 3400),
    "w": (360, 760, 2900),
    "y": (340, 2900, 3800),
    "r": (480, 1400, 2100),
    "b": (280, 900, 2800),
    "d": (300, 2100, 3300),
    "p": (300, 1000, 2800),
}
# How open the mouth is for a consonant; a vowel is 1.
OPENING = {"m": 0.35, "n": 0.35, "l": 0.55, "w": 0.45, "y": 0.55, "r": 0.55, "b": 0.05, "d": 0.05, "p": 0.0}
FORMANT_WIDTHS = (190, 260, 380)
FORMANT_GAINS = (1.0, 0.55, 0.16)
HIGHEST_HARMONIC_HZ = 6000
CONSONANT_SECONDS = 0.045


@dataclass(frozen=True)
class Speaker:
    mouth: float = 1.0  # Scales the resonances: above 1 is a smaller creature.
    vibrato: float = 0.012
    breath: float = 0.02
    trill: float = 0.0  # Depth of a purr or chitter.


SPEAKERS = {
    "guide": Speaker(mouth=0.92, vibrato=0.016),
    "child": Speaker(mouth=1.05, breath=0.04),
    "kitten": Speaker(mouth=1.2, vibrato=0.02),
    "puppy": Speaker(mouth=0.82, breath=0.08, trill=0.15),
    "raccoon": Speaker(mouth=1.1, trill=0.6),
    "bunny": Speaker(mouth=1.35, vibrato=0.03, breath=0.04),
    "fox": Speaker(mouth=1.0, vibrato=0.025, breath=0.05),
}


def _articulation(letters, seconds):
    """For every sample, the three resonances and how open the mouth is."""
    if unknown := set(letters) - set(FORMANTS):
        raise ValueError(f"a voice cannot say '{''.join(unknown)}'")
    vowels = sum(letter not in OPENING for letter in letters)
    vowel_seconds = max(seconds - CONSONANT_SECONDS * (len(letters) - vowels), 0.04) / max(vowels, 1)
    lengths = np.array([CONSONANT_SECONDS if letter in OPENING else vowel_seconds for letter in letters])
    starts = np.cumsum(lengths) - lengths
    held = np.stack([starts + 0.25 * lengths, starts + 0.75 * lengths], axis=1).ravel() * seconds / lengths.sum()

    def track(values):
        return np.interp(signal.times(seconds), held, np.repeat(values, 2))

    formants = [track([FORMANTS[letter][index] for letter in letters]) for index in range(3)]
    return formants, track([OPENING.get(letter, 1.0) for letter in letters])


def _syllable(speaker, letters, pitches, seconds, random):
    time = signal.times(seconds)
    formants, opening = _articulation(letters, seconds)
    waver = speaker.vibrato * np.sin(2 * np.pi * 6 * time) * np.minimum(time / 0.2, 1)
    scoop = -0.05 * np.exp(-time / 0.025)
    pitch = signal.glide(pitches, len(time)) * (1 + waver + scoop)
    phase = signal.phase(pitch)

    sound = np.zeros(len(time))
    for harmonic in range(1, int(HIGHEST_HARMONIC_HZ / pitch.min()) + 1):
        resonance = sum(
            gain / (1 + ((harmonic * pitch - formant * speaker.mouth) / width) ** 2)
            for formant, width, gain in zip(formants, FORMANT_WIDTHS, FORMANT_GAINS)
        )
        sound += (resonance / harmonic**0.6 + 0.25 / harmonic**2) * np.sin(harmonic * phase)

    air = signal.filtered(random.normal(size=len(time)), lambda f: np.exp(-2 * np.log2(f / 2400) ** 2))
    sound = signal.normalised(sound) + speaker.breath * signal.normalised(air)
    trill = 1 - speaker.trill * (0.5 + 0.5 * np.sin(2 * np.pi * 27 * time))
    return signal.faded(sound * opening * trill * signal.contour([1, 1, 0.7], len(time)), 0.015, min(0.07, seconds / 3))


def say(speaker, phrase, random):
    """Sings a phrase such as "mi:E5:.1 au:G5>D5:.4 .2": letters, pitches and seconds, or just seconds for a pause."""
    if speaker not in SPEAKERS:
        raise ValueError(f"there is no speaker '{speaker}'")
    parts = []
    for word in phrase.split():
        if ":" in word:
            letters, pitches, seconds = word.split(":")
            parts.append(_syllable(SPEAKERS[speaker], letters, pitches.split(">"), float(seconds), random))
        else:
            parts.append(np.zeros(signal.samples(float(word))))
    return np.concatenate(parts)

"""Music, written as notes and chords and played by the General MIDI sound font. See docs/making-sound.md."""

import re
import struct
import subprocess
import tempfile
from pathlib import Path

import numpy as np

from . import signal

SOUND_FONT = Path("/usr/share/sounds/sf3/FluidR3Mono_GM.sf3")
MUSIC_LOUDNESS_DB = -23
TICKS_PER_STEP = 240  # A step is an eighth note.
TAIL_STEPS = 16
DRUM_CHANNEL = 9

PROGRAMS = {
    "piano": 0,
    "electric piano": 4,
    "celesta": 8,
    "glockenspiel": 9,
    "music box": 10,
    "vibraphone": 11,
    "marimba": 12,
    "xylophone": 13,
    "guitar": 24,
    "double bass": 32,
    "pizzicato": 45,
    "harp": 46,
    "tuba": 58,
    "bassoon": 70,
    "clarinet": 71,
    "flute": 73,
    "ocarina": 79,
    "kalimba": 108,
    "steel drum": 114,
}
DRUMS = {"kick": 36, "rim": 37, "hat": 42, "tambourine": 54, "bongo": 60, "shaker": 70, "block": 76, "triangle": 81}
CHORDS = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10)}


def _chord_notes(symbol, lowest):
    """Root, third, fifth and any seventh, each in the octave that starts at `lowest`."""
    match = re.fullmatch(r"([A-G][#b]?)(m?7?)", symbol)
    if not match:
        raise ValueError(f"'{symbol}' is not a chord")
    root = signal.note_number(match[1] + "4")
    return [lowest + (root + interval - lowest) % 12 for interval in CHORDS[match[2]]]


def _held(steps):
    """(step, length in steps, token) for each token that starts something: "-" holds it and "." is a rest."""
    for index, token in enumerate(steps):
        if token not in "-.":
            holds = next((n for n, later in enumerate(steps[index + 1 :]) if later != "-"), len(steps) - index - 1)
            yield index, holds + 1, token


class Score:
    """The MIDI events of a tune."""

    def __init__(self, tune):
        self.tune = tune
        self.steps_per_bar = 2 * tune.get("beats", 4)
        self.events = []
        self.channels = {}
        self.length = 0
        self.random = np.random.default_rng(0)
        for part in tune["form"]:
            self._add_section(tune["sections"][part["play"]], part)

    def _bar(self, text):
        steps = text.split()
        if len(steps) != self.steps_per_bar:
            raise ValueError(f"the bar '{text.strip()}' does not have {self.steps_per_bar} steps")
        return steps

    def _channel(self, instrument, role, pan):
        if (instrument, role) not in self.channels:
            channel = self.channels[instrument, role] = len(self.channels)
            self.events += [(0, bytes([0xC0 | channel, PROGRAMS[instrument]])), (0, bytes([0xB0 | channel, 10, pan]))]
        return self.channels[instrument, role]

    def _tick(self, step):
        return round((step + (self.tune.get("swing", 0) if step % 2 else 0)) * TICKS_PER_STEP)

    def _note(self, channel, number, step, steps, velocity):
        accent = 6 if step % self.steps_per_bar == 0 else 0
        velocity += accent + int(self.random.integers(-4, 5))
        self.events.append((self._tick(step), bytes([0x90 | channel, number, velocity])))
        self.events.append((self._tick(step + steps) - 20, bytes([0x80 | channel, number, 0])))

    def _add_section(self, section, part):
        chords = section["chords"].split()
        bars = section["melody"].split("|")
        if len(bars) != len(chords):
            raise ValueError(f"section {part['play']} has {len(bars)} bars of melody but {len(chords)} chords")
        for step, steps, note in _held([token for bar in bars for token in self._bar(bar)]):
            number, start = signal.note_number(note), self.length + step
            self._note(self._channel(part["lead"], "lead", 60), number, start, steps, 92)
            if "sparkle" in part and step % 2 == 0:
                self._note(self._channel(part["sparkle"], "sparkle", 88), number + 12, start, steps, 48)
        for chord in chords:
            self._accompany(chord, {**self.tune, **part})
            self.length += self.steps_per_bar

    def _accompany(self, chord, band):
        bass, comp = band["bass"], band["accompaniment"]
        for step, steps, degree in _held(self._bar(bass["pattern"])):
            number = _chord_notes(chord, 38)["135".index(degree)]
            self._note(self._channel(bass["instrument"], "bass", 64), number, self.length + step, steps, 76)
        voicing = sorted(_chord_notes(chord, 55))
        ladder = voicing + [number + 12 for number in voicing]
        for step, steps, token in _held(self._bar(comp["pattern"])):
            for number in voicing if token == "x" else [ladder[int(token) - 1]]:
                self._note(self._channel(comp["instrument"], "chords", 42), number, self.length + step, steps, 56)
        for drum, pattern in band["drums"].items():
            for step, steps, token in _held(self._bar(pattern)):
                self._note(DRUM_CHANNEL, DRUMS[drum], self.length + step, steps, 56 if token == "x" else 38)

    def seconds(self):
        return self.length * 30 / self.tune["tempo"]

    def midi(self):
        tempo = (0, b"\xff\x51\x03" + round(60e6 / self.tune["tempo"]).to_bytes(3, "big"))
        end = (self._tick(self.length + TAIL_STEPS), b"\xff\x2f\x00")
        track, now = bytearray(), 0
        for tick, message in sorted([tempo, *self.events, end], key=lambda event: event[0]):
            wait, now = tick - now, tick
            track += bytes([0x80 | wait >> 14, 0x80 | wait >> 7 & 0x7F, wait & 0x7F]) + message
        return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, 2 * TICKS_PER_STEP, b"MTrk", len(track)) + track


def render_music(tune, loops=True):
    """Stereo samples. In a loop the last notes ring on into the first; otherwise they ring out."""
    score = Score(tune)
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder) / "tune.mid", Path(folder) / "tune.raw"
        midi.write_bytes(score.midi())
        command = ["fluidsynth", "-niq", "-r", str(signal.RATE), "-C0", "-o", "synth.dynamic-sample-loading=1"]
        command += ["-T", "raw", "-O", "float", "-F", str(raw), str(SOUND_FONT), str(midi)]
        subprocess.run(command, check=True, capture_output=True)
        sound = np.fromfile(raw, dtype="<f4").reshape(-1, 2)
    if loops:
        sound = signal.wrapped(sound, signal.samples(score.seconds()))
    return signal.levelled(sound, MUSIC_LOUDNESS_DB, window=3)

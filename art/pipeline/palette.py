"""The game's colours. Each has four tones: light, base, shade and outline."""

import colorsys
import functools
import re
from typing import NamedTuple

from .jobs import SourceError


class Tones(NamedTuple):
    light: str
    base: str
    shade: str
    line: str


PALETTE = {
    name: Tones(*(f"#{tone}" for tone in tones.split()))
    for name, tones in {
        "ginger": "FFD58A FFB650 EE8A2E B35A1C",
        "cream": "FFF8E6 FCE7BE E8B97E B0763F",
        "caramel": "E8AC6C CF8A4B AE6534 82471F",
        "grey": "D3D6E6 AAAFC8 7F83A8 4F4F75",
        "slate": "7C7EA3 62638A 47466C 3C3A5E",
        "snow": "FFFFFF FFF6F8 EDBFD6 B0648E",
        "fox": "FFA55E FF8038 E2562A A63A1B",
        "cocoa": "94594A 74423A 552C2C 4E2626",
        "blush": "FFD6E0 FFB3C8 F585A8 C9628A",
        "pink": "FF9CC4 FF66A3 E23F86 AD2765",
        "cherry": "FF8E94 FA566C DB3558 A32344",
        "sun": "FFEE94 FFD23F F5A623 BF7414",
        "leaf": "B4EC7C 6FCF54 3FAA49 2A7D3A",
        "mint": "C9F6E6 8FE3CB 55C4B0 35968A",
        "sky": "9BE2FF 45BDF5 2694E0 1A69AD",
        "grape": "CDAEFF A178F0 7D54D6 5A38A6",
        "lilac": "F0E6FF D9C6FA B79DEB 927AC9",
        "steel": "FFFFFF DCE6F4 A3B5D6 6577A3",
        "foam": "FFFFFF F4FBFF B5DCF7 6FB0E0",
        "milk": "FFFFFF FFF8EC EED6BE CFA588",
        "white": "FFFFFF FFFFFF D9CCEE 9C86C4",
        "ice": "E4F7FF B9E8F8 86C9EE 4F9BD0",
        "butter": "FFFADA FFF0A8 F0C25C C9963A",
        "peach": "FFE6D2 FFC9A8 F59F7C C46F52",
        "lime": "D9F7C0 A5E294 7CC784 4C9A5C",
        "teal": "7FE6DE 2FC2C0 1C98A4 136C7C",
        "navy": "7F9CF2 4C6BD8 384CB0 28347C",
        "wood": "F8DDB4 EBBF8A CF9660 9A6438",
        "mud": "B88A5E 94643F 734829 55331D",
        "ink": "6A4060 4A2433 361A33 2A1633",
        "shadow": "9A6FA8 6B3F7A 55305F 40224A",
    }.items()
}


def tones(text, own=None):
    """The tones of "pink", "#7FD4C0", "pink.pale" or "pink.light.pale"; `own` holds a drawing's own colours."""
    name, *steps = text.split(".")
    result = (own or {}).get(name) or PALETTE.get(name) or _derive(name)
    for step in steps:
        if step in Tones._fields:
            result = _derive(getattr(result, step))
        elif step == "pale":
            result = Tones(*(mix(tone, "white", share) for tone, share in zip(result, (0.62, 0.58, 0.48, 0.34))))
        elif step == "deep":
            result = Tones(result.base, result.shade, mix(result.shade, result.line, 0.7), result.line)
        else:
            raise SourceError(f'unknown tone "{step}" in "{text}"')
    return result


def rgb(text):
    """(red, green, blue), each 0..255."""
    return tuple(bytes.fromhex(tones(text).base[1:]))


def mix(first, second, share=0.5):
    """The colour `share` of the way from the first to the second."""
    return _hex((a + (b - a) * share) / 255 for a, b in zip(rgb(first), rgb(second)))


def _hex(channels):
    return "#" + "".join(f"{round(min(max(channel, 0), 1) * 255):02X}" for channel in channels)


@functools.cache
def _derive(base):
    """Tones for a colour outside the palette. As in the palette, darker tones are richer and lean to violet."""
    if not re.fullmatch(r"#([0-9a-fA-F]{3}){1,2}", base):
        raise SourceError(f'unknown colour "{base}"')
    digits = base[1:] if len(base) == 7 else "".join(digit * 2 for digit in base[1:])
    channels = [byte / 255 for byte in bytes.fromhex(digits)]
    hue, saturation, value = colorsys.rgb_to_hsv(*channels)
    if saturation < 0.02:
        hue = 0.72
    lean = -1 if hue < 0.2 or hue > 0.75 else 1

    def darker(amount):
        richer = min(saturation + 0.3 * amount, 0.92)
        return _hex(colorsys.hsv_to_rgb((hue + lean * 0.035 * amount) % 1, richer, value * (1 - 0.34 * amount**1.6)))

    return Tones(_hex(channel + (1 - channel) * 0.4 for channel in channels), _hex(channels), darker(0.52), darker(1))

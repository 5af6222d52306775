"""Renders plain SVG to PNG or JPEG."""

import io
import math
import os
import warnings

import numpy as np
from PIL import Image, PngImagePlugin, features

from .jobs import SourceError

JPEG_QUALITY = 90
TRIM_MARGIN = 2  # Pixels kept clear around a trimmed picture, so that filtering does not cut its edge.
HARD_ALPHA = 96  # A hard-edged picture keeps nothing fainter than this.
NEARLY_SOLID = 250
INDEXED_ERROR = 1.5  # The root mean square error, in levels of 255, up to which 256 colours look the same as all.
SPECK_ERROR = 32  # A dithered pixel further than this, in levels of 255, from its colour shows as a speck.


def render_picture(name, svg, box, scale, fit, hard):
    """`fit` is "auto" to cut the box down to what is drawn, "centred" to do so evenly about the origin, or empty."""
    image = rasterise(svg, name)
    if hard:
        pixels = np.array(image)
        pixels[pixels[..., 3] < HARD_ALPHA] = 0
        image = Image.fromarray(pixels)
    if fit:
        image, box = _trim(name, image, box, scale, fit == "centred")

    note = " ".join(f"{number:.3f}" for number in box)
    data = io.BytesIO()
    if name.endswith(".jpg"):
        image.convert("RGB").save(data, "JPEG", quality=JPEG_QUALITY, subsampling=0, optimize=True, comment=note)
    else:
        info = PngImagePlugin.PngInfo()
        info.add_text("box", note)
        (_indexed(image) if name.endswith(".png") else image).save(data, "PNG", pnginfo=info)
    return {name: data.getvalue()}


def rasterise(svg, name):
    # Loaded here because it starts threads, which the process that forks the workers must not have.
    os.environ.setdefault("RAYON_NUM_THREADS", "1")
    with warnings.catch_warnings(action="ignore", category=ImportWarning):
        import gi

        gi.require_version("Rsvg", "2.0")
        from gi.repository import GLib, Rsvg

    try:
        pixbuf = Rsvg.Handle.new_from_data(svg.encode()).get_pixbuf()
    except GLib.Error as error:
        raise SourceError(f"{name}: {error.message}") from None
    if pixbuf is None:
        raise SourceError(f"{name}: cannot be rendered; is its box empty or huge?")
    size = (pixbuf.get_width(), pixbuf.get_height())
    return Image.frombytes("RGBA", size, pixbuf.get_pixels(), "raw", "RGBA", pixbuf.get_rowstride())


def _indexed(image):
    """The picture in 256 colours, well under half the size, when the difference cannot be seen."""
    inked = np.array(image.getchannel("A")) > 0
    if not inked.any() or not features.check("libimagequant"):
        return image
    reduced = image.quantize(255, Image.LIBIMAGEQUANT)
    # Clear must stay exactly clear, since any alpha counts as covered, and solid must stay solid.
    colours = np.zeros((256, 4), dtype=np.uint8)
    chosen = np.array(reduced.getpalette("RGBA"), dtype=np.uint8).reshape(-1, 4)[:255]
    colours[: len(chosen)] = chosen
    colours[colours[:, 3] >= NEARLY_SOLID, 3] = 255
    indices = np.where(inked, np.array(reduced), 255).astype(np.uint8)
    _undo_specks(np.array(image), indices, inked, colours[: len(chosen)])
    indexed = Image.fromarray(indices, "P")
    indexed.putpalette(colours.tobytes(), "RGBA")

    before, after = (np.array(each.convert("RGBA").convert("RGBa"), dtype=np.float32) for each in (image, indexed))
    return indexed if np.sqrt(np.mean((before - after)[inked] ** 2)) <= INDEXED_ERROR else image


def _undo_specks(pixels, indices, inked, colours):
    """Gives the few pixels that dithering pushed far from their colour the nearest colour instead, in place."""

    def premultiplied(rgba):
        rgba = rgba.astype(np.int32)
        return np.concatenate([rgba[..., :3] * rgba[..., 3:] // 255, rgba[..., 3:]], axis=-1)

    wanted, palette = premultiplied(pixels), premultiplied(colours)
    shown = palette[np.minimum(indices, len(colours) - 1)]
    specks = inked & (np.abs(shown - wanted).max(axis=-1) > SPECK_ERROR)
    if specks.any():
        distances = ((wanted[specks][:, None, :] - palette[None, :, :]) ** 2).sum(axis=-1)
        indices[specks] = distances.argmin(axis=1).astype(np.uint8)


def _trim(name, image, box, scale, centred):
    ink = image.getchannel("A").getbbox()
    if ink is None:
        raise SourceError(f"{name}: nothing is drawn; an empty picture needs an a:box")
    left, top, right, bottom = ink[0] - TRIM_MARGIN, ink[1] - TRIM_MARGIN, ink[2] + TRIM_MARGIN, ink[3] + TRIM_MARGIN
    if centred:
        x, y = round(-box[0] * scale), round(-box[1] * scale)
        across, down = max(x - left, right - x), max(y - top, bottom - y)
        left, top, right, bottom = x - across, y - down, x + across, y + down
    width, height = 2 * math.ceil((right - left) / 2), 2 * math.ceil((bottom - top) / 2)
    trimmed = (box[0] + left / scale, box[1] + top / scale, width / scale, height / scale)
    return image.crop((left, top, left + width, top + height)), trimmed

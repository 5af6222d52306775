"""Draws pictures under matrices, as the game would."""

import functools
import math

import cairo
import numpy as np
from PIL import Image, ImageChops, ImageDraw, ImageFilter

from ..drawing import geometry

WHITE = (255, 255, 255)
SHRINK_STEP = math.sqrt(2)


def place(x=0, y=0, degrees=0, scale_x=1, scale_y=1):
    """A matrix; y is up and the angle counter-clockwise."""
    cos, sin = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
    return np.array([[cos * scale_x, -sin * scale_y, x], [sin * scale_x, cos * scale_y, y], [0, 0, 1]])


@functools.cache
def load(path):
    return Image.open(path).convert("RGBA")


def _surface(image, shrink, colour):
    """The image for Cairo, tinted and `shrink` times smaller, and the box of its ink. Both are kept on the image."""
    surfaces = vars(image).setdefault("surfaces", {})
    if (shrink, colour) not in surfaces:
        size = [max(round(side / shrink), 1) for side in image.size]
        small = ImageChops.multiply(image, Image.new("RGBA", image.size, colour)).resize(size, Image.HAMMING)
        pixels = bytearray(small.tobytes("raw", "BGRa"))
        ink = small.getchannel("A").filter(ImageFilter.BoxBlur(1)).getbbox() or (0, 0, 0, 0)
        surfaces[shrink, colour] = cairo.ImageSurface.create_for_data(pixels, cairo.FORMAT_ARGB32, *size), ink
    return surfaces[shrink, colour]


class Stage:
    """Shows the world's rectangle (left, bottom, width, height), `zoom` pixels to a unit."""

    def __init__(self, view, zoom, background):
        self.size = (round(view[2] * zoom), round(view[3] * zoom))
        self._pen = cairo.Context(cairo.ImageSurface(cairo.FORMAT_ARGB32, *self.size))
        self._pen.set_source_rgba(*np.array(Image.new("RGBA", (1, 1), background))[0, 0] / 255)
        self._pen.paint()
        self._view = place(-view[0] * zoom, (view[1] + view[3]) * zoom, 0, zoom, -zoom)
        self._marks = []

    def draw(self, image, matrix, size, opacity=1.0, colour=WHITE):
        """Stretches the image over the rectangle from the matrix's origin to `size`."""
        matrix = self._view @ matrix
        across, down = np.hypot(matrix[0, :2], matrix[1, :2]) * size
        if opacity <= 0 or min(across, down) < 0.5:
            return
        # Filtering looks only at neighbouring pixels, so a picture that is shown small is drawn from a smaller copy.
        shrink = SHRINK_STEP ** max(math.floor(math.log(image.width / across, SHRINK_STEP)), 0)
        surface, (left, top, right, bottom) = _surface(image, shrink, tuple(round(channel) for channel in colour))
        matrix = matrix @ place(0, size[1], 0, size[0] / surface.get_width(), -size[1] / surface.get_height())

        self._pen.set_matrix(cairo.Matrix(*matrix[:2].T.flatten()))
        self._pen.set_source_surface(surface)
        self._pen.get_source().set_filter(cairo.FILTER_BILINEAR)
        self._pen.get_source().set_extend(cairo.EXTEND_PAD)
        self._pen.save()
        self._pen.rectangle(left, top, right - left, bottom - top)
        self._pen.clip()
        self._pen.paint_with_alpha(opacity)
        self._pen.restore()

    def pixels(self):
        """Four bytes to a pixel: blue, green, red and the alpha that they are multiplied by."""
        return self._pen.get_target().get_data()

    def mark(self, matrix, points, label):
        """Outlines some points, or dots a single one, above all pictures."""
        self._marks.append((geometry.apply(self._view @ matrix, np.array(points)), label))

    def mark_box(self, matrix, size, label):
        self._marks.append((self._corners(matrix, size)[:: 1 if any(size) else 4], label))

    def finish(self):
        image = Image.frombytes("RGBA", self.size, bytes(self.pixels()), "raw", "BGRa")
        draw = ImageDraw.Draw(image)
        for points, label in self._marks:
            x, y = points[0].real, points[0].imag
            if len(points) > 2:
                draw.polygon([(point.real, point.imag) for point in points], outline="#E0007A")
            draw.ellipse((x - 2, y - 2, x + 2, y + 2), "#0038E0")
            draw.text((x + 4, y - 11), label, "#0038E0")
        return image

    def _corners(self, matrix, size):
        return geometry.apply(self._view @ matrix, np.array([0, size[0], complex(*size), 1j * size[1]]))

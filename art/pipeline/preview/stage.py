"""Draws pictures under matrices, as the game would."""

import functools

import numpy as np
from PIL import Image, ImageChops, ImageDraw

from ..drawing import geometry

WHITE = (255, 255, 255)


def place(x=0, y=0, degrees=0, scale_x=1, scale_y=1):
    """A matrix; y is up and the angle counter-clockwise."""
    return geometry.matrix(f"translate({x} {y}) rotate({degrees}) scale({scale_x} {scale_y})")


@functools.cache
def load(path):
    return Image.open(path).convert("RGBA")


class Stage:
    """Shows the world's rectangle (left, bottom, width, height), `zoom` pixels to a unit."""

    def __init__(self, view, zoom, background):
        self.image = Image.new("RGBA", (round(view[2] * zoom), round(view[3] * zoom)), background)
        self._view = place(-view[0] * zoom, (view[1] + view[3]) * zoom, 0, zoom, -zoom)
        self._marks = []

    def draw(self, image, matrix, size, opacity=1.0, colour=WHITE):
        """Stretches the image over the rectangle from the matrix's origin to `size`."""
        corners = self._corners(matrix, size)
        across, down = abs(corners[1] - corners[0]), abs(corners[3] - corners[0])
        if opacity <= 0 or min(across, down) < 0.5:
            return
        if across < image.width * 0.8:
            image = image.resize((max(round(across), 1), max(round(down), 1)), Image.LANCZOS)
        if opacity < 1 or tuple(colour) != WHITE:
            tint = tuple(round(channel) for channel in (*colour, 255 * opacity))
            image = ImageChops.multiply(image, Image.new("RGBA", image.size, tint))

        left, top = max(int(corners.real.min()), 0), max(int(corners.imag.min()), 0)
        right = min(int(corners.real.max()) + 1, self.image.width)
        bottom = min(int(corners.imag.max()) + 1, self.image.height)
        if right > left and bottom > top:
            pixels = place(0, size[1], 0, size[0] / image.width, -size[1] / image.height)
            inverse = np.linalg.inv(place(-left, -top) @ self._view @ matrix @ pixels)
            patch = image.transform((right - left, bottom - top), Image.AFFINE, inverse[:2].flatten(), Image.BILINEAR)
            self.image.alpha_composite(patch, (left, top))

    def mark(self, matrix, points, label):
        """Outlines some points, or dots a single one, above all pictures."""
        self._marks.append((geometry.apply(self._view @ matrix, np.array(points)), label))

    def mark_box(self, matrix, size, label):
        self._marks.append((self._corners(matrix, size)[:: 1 if any(size) else 4], label))

    def finish(self):
        draw = ImageDraw.Draw(self.image)
        for points, label in self._marks:
            x, y = points[0].real, points[0].imag
            if len(points) > 2:
                draw.polygon([(point.real, point.imag) for point in points], outline="#E0007A")
            draw.ellipse((x - 2, y - 2, x + 2, y + 2), "#0038E0")
            draw.text((x + 4, y - 11), label, "#0038E0")
        return self.image

    def _corners(self, matrix, size):
        return geometry.apply(self._view @ matrix, np.array([0, size[0], complex(*size), 1j * size[1]]))

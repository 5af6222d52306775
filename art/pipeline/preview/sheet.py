"""Contact sheets."""

import math

from PIL import Image, ImageDraw, ImageFont

from ..jobs import SourceError

SHEET_WIDTH = 1560
LABEL_HEIGHT = 16
GAP = 6
LABEL_COLOUR = "#5A3870"


def grid(cells, background, cell=None, columns=None):
    """Lays (label, image) pairs out in rows. Images larger than a cell are shrunk; none is enlarged."""
    if not cells:
        raise SourceError("there is nothing to show")
    if columns:
        cell = SHEET_WIDTH // columns - GAP
    cell = cell or max(110, min(SHEET_WIDTH - 2 * GAP, int(1350 / math.sqrt(len(cells)))))
    font = ImageFont.load_default()
    placed, x, y, row_height = [], GAP, GAP, 0
    for label, image in cells:
        image = image.convert("RGBA")
        image.thumbnail((cell, cell), Image.LANCZOS)
        width = cell if columns else max(image.width, min(int(font.getlength(label)), max(cell, 150)))
        if x + width > SHEET_WIDTH:
            x, y, row_height = GAP, y + row_height + LABEL_HEIGHT + GAP, 0
        placed.append((label, image, x, y, width))
        x, row_height = x + width + GAP, max(row_height, image.height)

    size = (max(x + width for _, _, x, _, width in placed) + GAP, y + row_height + LABEL_HEIGHT + GAP)
    sheet = Image.new("RGBA", size, background)
    draw = ImageDraw.Draw(sheet)
    for label, image, x, y, width in placed:
        draw.rectangle((x - 1, y + LABEL_HEIGHT - 1, x + image.width, y + LABEL_HEIGHT + image.height), outline="#fff")
        sheet.alpha_composite(image, (x, y + LABEL_HEIGHT))
        while font.getlength(label) > width:
            label = label[1:]
        draw.text((x, y + 3), label, LABEL_COLOUR, font)
    return sheet


def contact_sheet(pictures, background, cell):
    cells = [("{} {}x{}".format(p.name.split("/")[-1], *p.size), Image.open(p.path)) for p in pictures]
    return grid(cells, background, cell)


def together(pictures, background):
    """The pictures over one another, each where it lies in its drawing."""
    if not pictures:
        raise SourceError("there is nothing to show")
    left, top = (min(picture.box[axis] for picture in pictures) for axis in (0, 1))
    right, bottom = (max(picture.box[axis] + picture.box[axis + 2] for picture in pictures) for axis in (0, 1))
    zoom = min(2, SHEET_WIDTH / (right - left), 1100 / (bottom - top))
    sheet = Image.new("RGBA", (math.ceil((right - left) * zoom), math.ceil((bottom - top) * zoom)), background)
    for picture in pictures:
        x, y, width, height = picture.box
        image = Image.open(picture.path).convert("RGBA").resize((round(width * zoom), round(height * zoom)))
        sheet.alpha_composite(image, (round((x - left) * zoom), round((y - top) * zoom)))
    return sheet

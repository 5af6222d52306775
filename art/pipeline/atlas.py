"""Packs pictures into the pages of an atlas."""

import io
import math
from pathlib import PurePosixPath

from PIL import Image

PAGE_SIDE = 2048
GAP = 8  # Small pictures are drawn from halved copies of the page, in which neighbours must still not touch.


def pack(sizes):
    """(page, x, y) for each (width, height), in rows of falling height."""
    widest = max(width for width, _ in sizes) + 2 * GAP
    area = sum((width + GAP) * (height + GAP) for width, height in sizes)
    page_width = max(widest, min(PAGE_SIDE, int(math.sqrt(area) * 1.2)))
    rows, places = [], [None] * len(sizes)  # A row is [page, y, height, used width].
    for index in sorted(range(len(sizes)), key=lambda index: -sizes[index][1]):
        width, height = sizes[index]
        row = next((row for row in rows if row[3] + width + GAP <= page_width), None)
        if row is None:
            page, y = (rows[-1][0], rows[-1][1] + rows[-1][2] + GAP) if rows else (0, GAP)
            row = [page + 1, GAP, height, GAP] if rows and y + height + GAP > PAGE_SIDE else [page, y, height, GAP]
            rows.append(row)
        places[index] = (row[0], row[3], row[1])
        row[3] += width + GAP
    return places


def compose(images):
    """The page images, and (page, x, y) for each of the images."""
    places = pack([image.size for image in images])
    pages = []
    for number in range(max(place[0] for place in places) + 1):
        members = [(image, x, y) for image, (page, x, y) in zip(images, places) if page == number]
        size = (max(x + im.width for im, x, _ in members) + GAP, max(y + im.height for im, _, y in members) + GAP)
        pages.append(Image.new("RGBA", size))
        for image, x, y in members:
            pages[-1].paste(image, (x, y))
    return pages, places


def png(image):
    data = io.BytesIO()
    image.save(data, "PNG")
    return data.getvalue()


def build_atlas(name, regions):
    """NAME.atlas and its pages, from {region name: the bytes of its picture file}.

    Nothing is trimmed: a picture's whole canvas counts for touches, and the game may paint into it.
    """
    images = [Image.open(io.BytesIO(data)).convert("RGBA") for data in regions.values()]
    pages, places = compose(images)

    files, text = {}, ""
    for number, page in enumerate(pages):
        page_name = f"{name}{f'_{number + 1}' if number else ''}.png"
        files[page_name] = png(page)
        text += f"\n{PurePosixPath(page_name).name}\nsize: {page.width},{page.height}\n"
        text += "format: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n"
        for region, image, (on_page, x, y) in zip(regions, images, places):
            size = f"{image.width}, {image.height}"
            if on_page == number:
                text += f"{region}\n  rotate: false\n  xy: {x}, {y}\n  size: {size}\n  orig: {size}\n"
                text += "  offset: 0, 0\n  index: -1\n"
    return {**files, f"{name}.atlas": text.encode()}

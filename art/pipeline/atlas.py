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


def _painted(image):
    """The box of what is painted, with a clear margin for the filter; a single pixel of an empty picture."""
    ink = image.getchannel("A").getbbox()
    if ink is None:
        return 0, 0, 1, 1
    return max(ink[0] - GAP, 0), max(ink[1] - GAP, 0), min(ink[2] + GAP, image.width), min(ink[3] + GAP, image.height)


def build_atlas(name, regions):
    """NAME.atlas and its pages, from {region name: the bytes of its picture file}.

    Clear borders are neither stored nor drawn, though a picture's whole canvas still counts for touches.
    """
    images = [Image.open(io.BytesIO(data)).convert("RGBA") for data in regions.values()]
    boxes = [_painted(image) for image in images]
    pages, places = compose([image.crop(box) for image, box in zip(images, boxes)])

    files, text = {}, ""
    for number, page in enumerate(pages):
        page_name = f"{name}{f'_{number + 1}' if number else ''}.png"
        files[page_name] = png(page)
        text += f"\n{PurePosixPath(page_name).name}\nsize: {page.width},{page.height}\n"
        text += "format: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n"
        for region, image, (left, top, right, bottom), (on_page, x, y) in zip(regions, images, boxes, places):
            if on_page == number:
                text += f"{region}\n  rotate: false\n  xy: {x}, {y}\n  size: {right - left}, {bottom - top}\n"
                text += f"  orig: {image.width}, {image.height}\n"
                text += f"  offset: {left}, {image.height - bottom}\n  index: -1\n"
    return {**files, f"{name}.atlas": text.encode()}

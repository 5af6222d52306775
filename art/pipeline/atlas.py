"""Packs pictures into the pages of an atlas."""

import io
from pathlib import PurePosixPath

from PIL import Image

PAGE_SIDE = 2048
WIDTH_STEP = 64
GAP = 8  # Small pictures are drawn from halved copies of the page, in which neighbours must still not touch.


def _settle(skyline, width, page_width):
    """(y, x) of the highest place for a picture under the (left, right, bottom) of those that are there."""
    lefts = {GAP} | {right for _, right, _ in skyline if right + width + GAP <= page_width}
    return min(
        (max([GAP] + [bottom for left, right, bottom in skyline if left < x + width + GAP and x < right]), x)
        for x in lefts
    )


def _pack_to_width(sizes, page_width):
    """(the count of pages, their area), and the places. The tallest pictures go first, each as high as it can."""
    pages, places = [[]], [None] * len(sizes)
    for index in sorted(range(len(sizes)), key=lambda index: -sizes[index][1]):
        width, height = sizes[index]
        y, x = _settle(pages[-1], width, page_width)
        if pages[-1] and y + height + GAP > PAGE_SIDE:
            pages.append([])
            y, x = GAP, GAP
        pages[-1].append((x, x + width + GAP, y + height + GAP))
        places[index] = (len(pages) - 1, x, y)
    area = sum(max(box[1] for box in page) * max(box[2] for box in page) for page in pages)
    return (len(pages), area), places


def pack(sizes):
    """(page, x, y) for each (width, height). A page is memory, so the width that wastes the least of it is chosen."""
    widest = max(width for width, _ in sizes) + 2 * GAP
    widths = range(widest, max(widest, PAGE_SIDE) + 1, WIDTH_STEP)
    return min(_pack_to_width(sizes, width) for width in widths)[1]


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

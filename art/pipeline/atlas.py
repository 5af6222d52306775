"""Packs pictures into the pages of an atlas."""

import io
from pathlib import PurePosixPath

import numpy as np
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


def halved(page):
    """The page at half its width and height, each pixel the average of four with their alpha weighing in, so that the
    clear ones lend no colour to a picture's edge. Odd sides gain a clear row or column first."""
    width, height = page.width + page.width % 2, page.height + page.height % 2
    pixels = np.zeros((height, width, 4))
    pixels[: page.height, : page.width] = np.asarray(page.convert("RGBA"), dtype=float) / 255
    pixels[..., :3] *= pixels[..., 3:]
    pixels = pixels.reshape(height // 2, 2, width // 2, 2, 4).mean(axis=(1, 3))
    alpha = pixels[..., 3:]
    pixels[..., :3] = np.divide(pixels[..., :3], alpha, out=np.zeros_like(pixels[..., :3]), where=alpha > 0)
    return Image.fromarray(np.rint(np.clip(pixels, 0, 1) * 255).astype(np.uint8), "RGBA")


def _number(value):
    return f"{value:g}"


def _pages_and_text(name, pages, regions, images, boxes, places, scale):
    files, text = {}, ""
    for number, page in enumerate(pages):
        page_name = f"{name}{f'_{number + 1}' if number else ''}.png"
        files[page_name] = png(page)
        text += f"\n{PurePosixPath(page_name).name}\nsize: {page.width},{page.height}\n"
        text += "format: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n"
        for region, image, box, (on_page, x, y) in zip(regions, images, boxes, places):
            if on_page == number:
                left, top, right, bottom = (side * scale for side in box)
                pairs = {
                    "xy": (x * scale, y * scale),
                    "size": (right - left, bottom - top),
                    "orig": (image.width * scale, image.height * scale),
                    "offset": (left, image.height * scale - bottom),
                }
                text += f"{region}\n  rotate: false\n"
                text += "".join(f"  {key}: {_number(a)}, {_number(b)}\n" for key, (a, b) in pairs.items())
                text += "  index: -1\n"
    return {**files, f"{name}.atlas": text.encode()}


def build_atlas(name, regions, half=None):
    """NAME.atlas and its pages, from {region name: the bytes of its picture file}; and with `half`, the same again at
    half the resolution under that name, for a skeleton that is only ever shown small.

    Clear borders are neither stored nor drawn, though a picture's whole canvas still counts for touches.
    """
    images = [Image.open(io.BytesIO(data)).convert("RGBA") for data in regions.values()]
    boxes = [_painted(image) for image in images]
    pages, places = compose([image.crop(box) for image, box in zip(images, boxes)])
    files = _pages_and_text(name, pages, regions, images, boxes, places, 1)
    if half:
        files.update(_pages_and_text(half, [halved(page) for page in pages], regions, images, boxes, places, 0.5))
    return files

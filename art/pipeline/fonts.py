"""Bitmap fonts: glyph pictures become NAME.fnt and NAME.png."""

from pathlib import PurePosixPath

from PIL import Image

from . import atlas, descriptions
from .descriptions import allow_only, within
from .jobs import ready


def plan(source, context):
    jobs = []
    for description in descriptions.load(source, context):
        with within(description.get("out", "font")):
            allow_only(description, ("out", "spacing", "glyphs"))
            jobs.append(ready(_font(description, context)))
    return jobs


def _font(description, context):
    glyphs = {str(letter): context.picture(name) for letter, name in description["glyphs"].items()}
    (page,), places = atlas.compose([Image.open(glyph.path).convert("RGBA") for glyph in glyphs.values()])
    name, height = description["out"], max(glyph.size[1] for glyph in glyphs.values())
    lines = [
        f'info face="{PurePosixPath(name).name}" size={height} padding=0,0,0,0 spacing=0,0',
        f"common lineHeight={height} base={height} scaleW={page.width} scaleH={page.height} pages=1 packed=0",
        f'page id=0 file="{PurePosixPath(name).name}.png"',
        f"chars count={len(glyphs)}",
    ]
    for (letter, glyph), (_, x, y) in zip(glyphs.items(), places):
        lines.append(
            f"char id={ord(letter)} x={x} y={y} width={glyph.size[0]} height={glyph.size[1]} xoffset=0 yoffset=0 "
            f"xadvance={glyph.size[0] + description.get('spacing', 0)} page=0 chnl=15"
        )
    return {f"{name}.fnt": "\n".join(lines + [""]).encode(), f"{name}.png": atlas.png(page)}

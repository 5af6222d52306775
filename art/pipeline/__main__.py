"""The command line: builds the assets, and renders previews of them."""

import argparse
import fnmatch
import sys
import time
from pathlib import Path

from .builders import BUILDERS
from .drawing.pictures import expand_file
from .jobs import PACKAGE, Context, Folders, SourceError
from .palette import rgb
from .preview import sheet
from .preview.layout import LayoutView
from .preview.particles import effect_sheet
from .preview.skeleton import Skeleton, animation_sheet
from .runner import Build

SCREENS = ("1363x768", "1024x768", "1600x720")


def parse_arguments():
    common = argparse.ArgumentParser(add_help=False)
    common.add_argument("--out", default=PACKAGE.parents[1] / "build/assets", help="the folder of built assets")
    preview = argparse.ArgumentParser(add_help=False, parents=[common])
    preview.add_argument("-o", "--save", default=PACKAGE.parents[1] / "build/preview.png", help="the picture to write")
    preview.add_argument("--on", default="#D8ECF4", help="the background colour")

    parser = argparse.ArgumentParser(prog="pipeline", description=__doc__)
    commands = parser.add_subparsers(dest="command", required=True)

    command = commands.add_parser("build", parents=[common], help="build the assets")
    command.add_argument("filters", nargs="*", help="build only the sources whose paths contain one of these")

    command = commands.add_parser("sheet", parents=[preview], help="a contact sheet of pictures")
    command.add_argument("patterns", nargs="+", help="part of a source's or a picture's path; * and ? work")
    command.add_argument("--cell", type=int, help="the largest side of a picture, in pixels")
    command.add_argument("--together", action="store_true", help="overlay the pictures as they lie in their drawing")
    command.set_defaults(show=show_pictures)

    command = commands.add_parser("skeleton", parents=[preview], help="a contact sheet of a skeleton's animations")
    command.add_argument("name", help="the end of its name")
    command.add_argument("animations", nargs="*", help='all by default; "setup" is the setup pose, large')
    command.add_argument("--frames", type=int, default=6, help="poses for each animation")
    command.add_argument("--skin")
    command.add_argument("--slot", nargs="+", action="extend", default=[], metavar="SLOT=PICTURE")
    command.add_argument("--marks", action="store_true", help="show bones and polygons")
    command.set_defaults(show=show_skeleton)

    command = commands.add_parser("layout", parents=[preview], help="a picture of a layout")
    command.add_argument("name", help="the end of its name")
    command.add_argument(
        "plays", nargs="*", metavar="ANIMATION[:SECONDS]", help="played in turn, to the end or the time"
    )
    command.add_argument("--screen", default="1363x768", help='WIDTHxHEIGHT, or "all" for the three extreme shapes')
    command.add_argument("--show", dest="shown", nargs="+", default=[], metavar="NODE")
    command.add_argument("--hide", dest="hidden", nargs="+", default=[], metavar="NODE")
    command.add_argument("--marks", action="store_true", help="outline and name the nodes that are not sprites")
    command.set_defaults(show=show_layout)

    command = commands.add_parser("particles", parents=[preview], help="particle effects at a few moments")
    command.add_argument("patterns", nargs="+", help="part of an effect's path")
    command.set_defaults(show=show_particles)

    command = commands.add_parser("svg", parents=[common], help="print a picture as plain, fully painted SVG")
    command.add_argument("picture")
    return parser.parse_args()


def matching(patterns, suffixes, build):
    names = [
        name
        for pattern in patterns
        for name, source in build.outputs().items()
        if Path(name).suffix in suffixes and any(fnmatch.fnmatchcase(text, f"*{pattern}*") for text in (name, source))
    ]
    return list(dict.fromkeys(names))


def show_particles(arguments, build):
    return effect_sheet(Context(build.folders), matching(arguments.patterns, [".plist"], build), rgb(arguments.on))


def show_pictures(arguments, build):
    context = Context(build.folders)
    pictures = [context.picture(name) for name in matching(arguments.patterns, ["", ".png", ".jpg"], build)]
    if arguments.together:
        return sheet.together(pictures, rgb(arguments.on))
    return sheet.contact_sheet(pictures, rgb(arguments.on), arguments.cell)


def show_skeleton(arguments, build):
    name = find_json(arguments.name, ".skeleton.yaml", build)
    pictures = dict(pair.split("=") for pair in arguments.slot)
    skeleton = Skeleton(Context(build.folders), name, arguments.skin, pictures)
    return animation_sheet(skeleton, arguments.animations, arguments.frames, rgb(arguments.on), arguments.marks)


def show_layout(arguments, build):
    name = find_json(arguments.name, ".layout.yaml", build)
    view = LayoutView(Context(build.folders), name, arguments.plays, arguments.shown, arguments.hidden, arguments.marks)
    screens = SCREENS if arguments.screen == "all" else [arguments.screen]
    cells = [(text, view.picture([int(side) for side in text.split("x")], rgb(arguments.on))) for text in screens]
    return sheet.grid(cells, "white", columns=2) if len(cells) > 1 else cells[0][1]


def find_json(text, suffix, build):
    ending = text.removesuffix(".json") + ".json"
    names = [name for name, source in build.outputs().items() if source.endswith(suffix) and name.endswith(ending)]
    if len(names) != 1:
        raise SourceError(f'"{text}" matches {", ".join(names) or "nothing"}')
    return names[0]


def print_svg(name, build):
    source = build.outputs().get(name, "")
    if not source.endswith(".svg"):
        raise SourceError(f'unknown picture "{name}"')
    pictures = expand_file(build.folders.art / source, Context(build.folders))
    print(next(picture[1] for picture in pictures if picture[0] == name))


def main():
    arguments = parse_arguments()
    started = time.monotonic()
    build = Build(Folders(PACKAGE.parent, arguments.out), BUILDERS)
    succeeded = build.run(getattr(arguments, "filters", ()))
    for error in build.errors:
        print(error, file=sys.stderr)
    if build.jobs_run:
        print(f"Assets: {build.jobs_run} built in {time.monotonic() - started:.1f} s", file=sys.stderr)

    try:
        if arguments.command == "svg":
            print_svg(arguments.picture, build)
        elif arguments.command != "build":
            arguments.show(arguments, build).convert("RGB").save(arguments.save)
            print(arguments.save)
    except SourceError as error:
        sys.exit(f"error: {error}")
    return 0 if succeeded else 1


if __name__ == "__main__":
    sys.exit(main())

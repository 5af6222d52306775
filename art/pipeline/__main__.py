"""The command line: builds the assets, and renders previews of them."""

import argparse
import fnmatch
import os
import sys
import time
from pathlib import Path

# The build already has one process for each core.
os.environ.setdefault("OPENBLAS_NUM_THREADS", "1")

from .builders import BUILDERS  # noqa: E402
from .drawing.pictures import expand_file  # noqa: E402
from .jobs import PACKAGE, Context, Folders, SourceError  # noqa: E402
from .palette import rgb  # noqa: E402
from .preview import sheet  # noqa: E402
from .runner import Build  # noqa: E402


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

    command = commands.add_parser("svg", parents=[common], help="print a picture as plain, fully painted SVG")
    command.add_argument("picture")
    return parser.parse_args()


def show_pictures(arguments, build):
    context = Context(build.folders)
    names = [
        name
        for pattern in arguments.patterns
        for name, source in build.outputs().items()
        if Path(name).suffix in ("", ".png", ".jpg")
        and any(fnmatch.fnmatchcase(text, f"*{pattern}*") for text in (name, source))
    ]
    pictures = [context.picture(name) for name in dict.fromkeys(names)]
    if arguments.together:
        return sheet.together(pictures, rgb(arguments.on))
    return sheet.contact_sheet(pictures, rgb(arguments.on), arguments.cell)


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

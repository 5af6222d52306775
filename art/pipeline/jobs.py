"""What a builder is made of: it reads one source through a Context and answers with Jobs."""

import functools
import hashlib
import sys
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

import yaml
from PIL import Image

PACKAGE = Path(__file__).parent


class SourceError(Exception):
    """A mistake in a source. The runner adds the file's name."""


@dataclass(frozen=True)
class Job:
    """One cacheable piece of work: `function(*args)` returns {asset path: bytes}.

    The result may depend only on the arguments (plain data with a stable repr) and on the function's code: its module,
    or its whole folder when it lives in a sub-package.
    """

    function: Callable
    args: tuple

    def key(self):
        text = f"{_code_digest(self.function.__module__)} {self.function.__name__} {self.args!r}"
        return hashlib.sha256(text.encode()).hexdigest()[:32]


@dataclass(frozen=True)
class Builder:
    """Claims the sources whose names end in `suffix`. A stage may read the pictures that earlier stages built."""

    suffix: str
    stage: int
    plan: Callable  # (source: Path, context: Context) -> list[Job]


def ready(files):
    """The job of a builder that already has its {asset path: bytes}."""
    return Job(dict, (files,))


@dataclass(frozen=True)
class Picture:
    """A built picture, with the rectangle (x, y, width, height) that it covers in its drawing."""

    name: str
    path: Path
    size: tuple
    box: tuple

    @property
    def centre(self):
        return (self.box[0] + self.box[2] / 2, self.box[1] + self.box[3] / 2)


class Folders:
    """Where sources are read and results go. Parts and the build's state lie beside the assets, not among them."""

    def __init__(self, art, out):
        self.art = Path(art).resolve()
        self.out = Path(out).resolve()
        self.work = self.out.with_name(self.out.name + ".work")

    def locate(self, name):
        """The file of an asset, or of a part: a picture named without an extension, which is not shipped."""
        return self.out / name if Path(name).suffix else self.work / "parts" / f"{name}.png"


class Context:
    """A builder's access to files. It notes all that is read, so that the source is rebuilt when any of it changes."""

    def __init__(self, folders):
        self.folders = folders
        self.stamps = {}
        self.built_files = {}

    def depend(self, path):
        self.stamps.setdefault(str(path), stamp(path))
        return path

    def read_text(self, path):
        if not self.depend(path).is_file():
            raise SourceError(f"there is no file {path}")
        return path.read_text(encoding="utf-8")

    def read_yaml(self, path):
        try:
            return yaml.load(self.read_text(path), _StrictLoader)
        except yaml.YAMLError as error:
            raise SourceError(" ".join(str(error).split())) from None

    def built(self, name, kind):
        """The file of something that an earlier stage must have built."""
        path = self.depend(self.folders.locate(name))
        if not path.is_file():
            raise SourceError(f'unknown {kind} "{name}"')
        self.built_files[name] = path
        return path

    def picture(self, name):
        path = self.built(name, "picture")
        with Image.open(path) as image:
            note = image.info.get("box") or image.info.get("comment", b"").decode()
            box = tuple(float(number) for number in note.split()) or (0, 0, *image.size)
            return Picture(name, path, image.size, box)


def stamp(path):
    """Changes whenever the file does; None for a missing file."""
    try:
        status = Path(path).stat()
    except OSError:
        return None
    return f"{status.st_mtime_ns}:{status.st_size}"


class _StrictLoader(getattr(yaml, "CSafeLoader", yaml.SafeLoader)):
    """Refuses a key written twice, which YAML would let replace the first without a word."""

    def construct_mapping(self, node, deep=False):
        seen = set()
        for key, _ in node.value:
            if isinstance(key, yaml.ScalarNode):
                if key.value in seen:
                    raise SourceError(f'line {key.start_mark.line + 1}: "{key.value}" is given twice')
                seen.add(key.value)
        return super().construct_mapping(node, deep)


@functools.cache
def _code_digest(module_name):
    file = getattr(sys.modules[module_name], "__file__", None)
    if file is None:
        return ""
    files = [Path(file)] if Path(file).parent == PACKAGE else sorted(Path(file).parent.glob("*.py"))
    return hashlib.sha256(b"".join(path.read_bytes() for path in files)).hexdigest()

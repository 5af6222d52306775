"""Bezier path files: the lines along which things walk."""

import plistlib
import re

from . import descriptions
from .curves import numbers
from .descriptions import allow_only, asset_name, point, within
from .jobs import SourceError, ready


def plan(source, context):
    jobs = []
    for description in descriptions.load(source, context):
        allow_only(description, ("dir", "origin", "paths"))
        for name, data in description["paths"].items():
            with within(name):
                content = _path_file(data, point(description.get("origin", 0)))
            jobs.append(ready({asset_name(description.get("dir", ""), name): plistlib.dumps(content)}))
    return jobs


def _path_file(data, origin):
    records, curves = [], []  # A record is [anchor, control on the way in, control on the way out].
    for command, text in re.findall(r"([A-Za-z])([^A-Za-z]*)", data):
        values = numbers(text)
        points = [(complex(x, y) - origin).conjugate() for x, y in zip(values[::2], values[1::2])]
        if len(points) != {"M": 1, "L": 1, "Q": 2, "C": 3, "Z": 0}.get(command):
            raise SourceError(f'"{command}{text.strip()}": a path is made of single M, L, Q, C and Z steps')
        if command == "M":
            curves.append([])
            records.append(points * 3)
        else:
            here, end = records[-1][0], points[-1] if points else records[curves[-1][0]][0]
            if command == "Z" and abs(here - end) < 0.01:
                continue
            if command == "Q":
                points = [(here + 2 * points[0]) / 3, (end + 2 * points[0]) / 3]
            elif command != "C":
                points = [(2 * here + end) / 3, (here + 2 * end) / 3]
            records[-1][2] = points[0]
            records.append([end, points[1], end])
        curves[-1].append(len(records) - 1)
    return {
        "points": ["|".join(f"{{{p.real + 0:.2f},{p.imag + 0:.2f}}}" for p in record) for record in records],
        "curves": [",".join(map(str, curve)) for curve in curves],
    }

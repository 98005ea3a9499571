"""Writes a generator's files under its output folder. Each function returns the asset path that it was given."""

import json
from pathlib import Path

TYPEFACE = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"


def _file(out, path):
    file = Path(out) / path
    file.parent.mkdir(parents=True, exist_ok=True)
    return file


def write_json(out, path, document):
    _file(out, path).write_text(json.dumps(document, separators=(",", ":")))
    return path


def write_bytes(out, path, content):
    _file(out, path).write_bytes(content)
    return path


def write_picture(out, path, image, **options):
    image.save(_file(out, path), **options)
    return path

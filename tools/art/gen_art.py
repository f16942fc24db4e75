#!/usr/bin/env python3
"""Writes the game's SVG pictures into assets/ and the manifest assets/art_list.cmake.

    tools/art/gen_art.py           write every picture and the manifest
    tools/art/gen_art.py --check   exit 1 if any written file differs from what is on disk

The manifest names every SVG under assets/, also hand-drawn ones, with the size the game
draws it at; the build rasterises exactly those.
"""
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree clean
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import pictures_bosses  # noqa: E402
import pictures_enemies  # noqa: E402
import pictures_enemies2  # noqa: E402
import pictures_environment  # noqa: E402
import pictures_escape  # noqa: E402
import pictures_items  # noqa: E402
import pictures_player  # noqa: E402
import pictures_ranged  # noqa: E402
import pictures_room  # noqa: E402
import pictures_story  # noqa: E402
import pictures_title  # noqa: E402
import pictures_ui  # noqa: E402

ASSETS = os.path.normpath(os.path.join(HERE, "..", "..", "assets"))
MANIFEST = os.path.join(ASSETS, "art_list.cmake")

PICTURES = (pictures_environment.PICTURES + pictures_escape.PICTURES + pictures_items.PICTURES + pictures_player.PICTURES
            + pictures_room.PICTURES + pictures_title.PICTURES + pictures_story.PICTURES
            + pictures_enemies.PICTURES + pictures_enemies2.PICTURES + pictures_bosses.PICTURES + pictures_ranged.PICTURES + pictures_ui.PICTURES)


def _fmt_size(v):
    return ("%.2f" % v).rstrip("0").rstrip(".")


def outputs():
    """Every file the generator owns, as {absolute path: text}."""
    files = {}
    entries = {}
    for rel, build, dw, dh, tint in PICTURES:
        files[os.path.join(ASSETS, rel)] = build().svg()
        entries[rel] = (dw, dh, tint)
    # SVGs drawn by hand beside the generated ones are rasterised too, at half their size.
    for root, _dirs, names in os.walk(ASSETS):
        for n in names:
            if n.endswith(".svg"):
                rel = os.path.relpath(os.path.join(root, n), ASSETS).replace(os.sep, "/")
                entries.setdefault(rel, (0, 0, None))
    lines = ["# Written by tools/art/gen_art.py: every SVG under assets/ and the size the game draws it",
             "# at (width, height; 0 follows the picture's proportions). Run the generator after adding",
             "# or removing an SVG.",
             ""]
    for rel in sorted(entries):
        dw, dh, tint = entries[rel]
        extra = " TINT %s" % tint if tint else ""
        lines.append("paintbook_art(%s %s %s%s)" % (rel, _fmt_size(dw), _fmt_size(dh), extra))
    files[MANIFEST] = "\n".join(lines) + "\n"
    return files


def main(argv):
    check = "--check" in argv
    stale = []
    for path, text in outputs().items():
        old = None
        if os.path.exists(path):
            with open(path, encoding="utf-8") as f:
                old = f.read()
        if old == text:
            continue
        if check:
            stale.append(os.path.relpath(path, os.path.dirname(ASSETS)))
            continue
        os.makedirs(os.path.dirname(path), exist_ok=True)
        tmp = path + ".tmp"
        with open(tmp, "w", encoding="utf-8") as f:
            f.write(text)
        os.replace(tmp, path)
        print("wrote", os.path.relpath(path, os.path.dirname(ASSETS)))
    if stale:
        print("out of date (run tools/art/gen_art.py):", " ".join(stale))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

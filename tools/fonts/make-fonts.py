#!/usr/bin/env python3
"""Makes the program's two fonts from Noto Sans Shavian under the names the program asks for.

The source is Debian's static Noto Sans Shavian (SIL Open Font License 1.1); only the naming
entries change, and the licence travels beside the fonts as OFL.txt.
"""

import argparse
import pathlib
import sys

from fontTools.ttLib import TTFont

SHAVIAN = range(0x10450, 0x10480)

# Output file, family, full name, PostScript name.
FONTS = [
    ("Tessaline-VF.otf", "Tessaline", "Tessaline Regular", "Tessaline-Regular"),
    ("TorvaneSansRC1VF.ttf", "Torvane Sans RC1", "TorvaneSansRC1-Regular", "TorvaneSansRC1-Regular"),
]

WINDOWS_ENGLISH = (3, 1, 0x409)


def rename(font, family, full_name, postscript_name, version):
    names = font["name"]
    replaced = {1: family, 2: "Regular", 3: f"{version};TARVO;{postscript_name}", 4: full_name,
                6: postscript_name, 16: family, 17: "Regular"}
    # Drop every platform's copy of the replaced entries so no old name survives anywhere.
    names.names = [record for record in names.names if record.nameID not in replaced]
    for name_id, text in replaced.items():
        names.setName(text, name_id, *WINDOWS_ENGLISH)
        names.setName(text, name_id, 1, 0, 0)


def make(source, output, family, full_name, postscript_name):
    font = TTFont(source, recalcTimestamp=False)
    missing = [c for c in SHAVIAN if c not in font.getBestCmap()]
    if missing:
        sys.exit(f"{source} lacks Shavian letters: {', '.join(f'U+{c:04X}' for c in missing)}")
    version = f"{font['head'].fontRevision:.3f}"
    rename(font, family, full_name, postscript_name, version)
    # A digital signature no longer matches the renamed font.
    if "DSIG" in font:
        del font["DSIG"]
    font.save(output)


def licence_text(copyright_file):
    """The copyright lines of the fonts and the OFL text, from a Debian machine-readable copyright file."""
    paragraphs = []
    for block in copyright_file.read_text(encoding="utf-8").split("\n\n"):
        fields, current = {}, None
        for line in block.splitlines():
            if line.startswith((" ", "\t")) and current:
                fields[current].append("" if line.strip() == "." else line.strip())
            elif ":" in line:
                current, value = line.split(":", 1)
                fields[current] = [value.strip()] if value.strip() else []
        paragraphs.append(fields)
    fonts = next(p for p in paragraphs if p.get("Files") == ["*"])
    licence = next(p for p in paragraphs if "License" in p and "Files" not in p and p["License"][0] == "OFL-1.1")
    copyright_lines = "\n".join("Copyright " + line.rstrip(".") + "." for line in fonts["Copyright"] if line)
    body = "\n".join(licence["License"][1:])
    return (
        "Tessaline-VF.otf and TorvaneSansRC1VF.ttf are Noto Sans Shavian, renamed for Velk Keys.\n\n"
        f"{copyright_lines}\n\n"
        "This Font Software is licensed under the SIL Open Font License, Version 1.1.\n\n"
        f"{body}\n"
    )


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--source", type=pathlib.Path, required=True)
    parser.add_argument("--copyright", type=pathlib.Path, required=True)
    parser.add_argument("--output", type=pathlib.Path, required=True)
    arguments = parser.parse_args()
    arguments.output.mkdir(parents=True, exist_ok=True)
    for file_name, family, full_name, postscript_name in FONTS:
        make(arguments.source, arguments.output / file_name, family, full_name, postscript_name)
    (arguments.output / "OFL.txt").write_text(licence_text(arguments.copyright), encoding="utf-8")


if __name__ == "__main__":
    main()

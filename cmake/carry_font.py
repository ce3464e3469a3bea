# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes the copy of a font that the lab carries: cut down to the characters it may show, with its
hinting and layout tables kept, so that the glyphs it keeps come out as from the whole font, and
renamed to a family of the lab's own, so that no font of the system's can stand in for it (and as
the fonts' licences ask of a modified font: the Liberation fonts reserve their name).
Usage: carry_font.py <font> <family> <output> [--unicodes RANGES] [--text-file FILE]
RANGES as pyftsubset takes them ("U+0020-007E,U+00A0"); FILE holds characters to keep as text."""
import argparse

from fontTools import subset

# The name records that carry the family: family, unique id, full name, PostScript name,
# typographic family, compatible full name, variations PostScript prefix.
FAMILY_NAME_IDS = (1, 3, 4, 6, 16, 18, 25)


def rename(font, family):
    names = font["name"]
    old = names.getDebugName(16) or names.getDebugName(1)
    replacements = ((old, family), (old.replace(" ", ""), family.replace(" ", "")))
    for record in names.names:
        if record.nameID in FAMILY_NAME_IDS:
            text = record.toUnicode()
            for before, after in replacements:
                text = text.replace(before, after)
            record.string = text


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("font")
    parser.add_argument("family")
    parser.add_argument("output")
    parser.add_argument("--unicodes", default="")
    parser.add_argument("--text-file")
    arguments = parser.parse_args()

    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.legacy_kern = True
    # FontForge's time stamp, which says nothing about the glyphs.
    options.drop_tables += ["FFTM"]
    unicodes = set(subset.parse_unicodes(arguments.unicodes))
    if arguments.text_file:
        with open(arguments.text_file, encoding="utf-8") as text:
            unicodes.update(ord(character) for character in text.read())
    font = subset.load_font(arguments.font, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=unicodes)
    subsetter.subset(font)
    rename(font, arguments.family)
    subset.save_font(font, arguments.output, options)


if __name__ == "__main__":
    main()

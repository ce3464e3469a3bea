# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes the copy of a font that the lab carries: cut down to the characters it may show, with its
hinting and layout tables kept, so that the glyphs it keeps come out as from the whole font, and
renamed to a family of the lab's own, so that no font of the system's can stand in for it (and as
the fonts' licences ask of a modified font: the Liberation fonts reserve their name).
Usage: carry_font.py <font> <family> <output> [--unicodes RANGES] [--text-file FILE]
                     [--face NAME] [--line-of FONT] [--layout-features TAGS] [--upright-italic]
RANGES as pyftsubset takes them ("U+0020-007E,U+00A0"); FILE holds characters to keep as text.
A font of a collection (.ttc) is chosen by its family NAME. A font that draws the letters another
one lacks takes FONT's line (--line-of), so that a text mixing both stands where one in FONT
would. TAGS (comma separated) are the layout features kept, all of them unless given.
--upright-italic lets the face stand for its italic too, for a script that is never slanted."""
import argparse
import re
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection, TTFont

# The name records that carry the family: family, unique id, full name, PostScript name,
# typographic family, compatible full name, variations PostScript prefix.
FAMILY_NAME_IDS = (1, 3, 4, 6, 16, 18, 25)
# The records that end with the style: subfamily, full name, typographic subfamily, compatible
# full name.
STYLE_NAME_IDS = (2, 4, 17, 18)


def rename(font, family):
    names = font["name"]
    old = names.getDebugName(16) or names.getDebugName(1)
    # The PostScript name may write the family in letters of another case ("NotoSansCJKsc").
    replacements = (
        (re.compile(re.escape(old), re.IGNORECASE), family),
        (re.compile(re.escape(old.replace(" ", "")), re.IGNORECASE), family.replace(" ", "")),
    )
    for record in names.names:
        if record.nameID in FAMILY_NAME_IDS:
            text = record.toUnicode()
            for before, after in replacements:
                text = before.sub(after, text)
            record.string = text


def face_of_collection(path, name):
    """The number of the font of the collection at path whose family is name."""
    collection = TTCollection(path, lazy=True)
    families = [font["name"].getDebugName(1) for font in collection.fonts]
    if name not in families:
        sys.exit(f"{path} holds no font of the family {name}, only {', '.join(families)}")
    return families.index(name)


def take_line_of(font, path):
    """Gives the font the ascent, descent and line gap of the font at path, in its own units."""
    model = TTFont(path, lazy=True)
    scale = font["head"].unitsPerEm / model["head"].unitsPerEm
    hhea, os2 = font["hhea"], font["OS/2"]
    for table, model_table, fields in (
        (hhea, model["hhea"], ("ascent", "descent", "lineGap")),
        (os2, model["OS/2"], ("sTypoAscender", "sTypoDescender", "sTypoLineGap",
                              "usWinAscent", "usWinDescent")),
    ):
        for field in fields:
            setattr(table, field, round(getattr(model_table, field) * scale))


def mark_upright_italic(font):
    """Marks the face italic as well as regular: its letters stay upright, and a text engine that
    asks for an italic takes this face rather than slanting it."""
    os2 = font["OS/2"]
    os2.fsSelection = (os2.fsSelection | 0x0001) & ~0x0040
    font["head"].macStyle |= 0x0002
    for record in font["name"].names:
        if record.nameID in STYLE_NAME_IDS:
            text = record.toUnicode()
            if text.endswith("Regular"):
                text = text[: -len("Regular")] + "Italic"
            elif not text.endswith("Italic"):
                text += " Italic"
            record.string = text


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("font")
    parser.add_argument("family")
    parser.add_argument("output")
    parser.add_argument("--unicodes", default="")
    parser.add_argument("--text-file")
    parser.add_argument("--face")
    parser.add_argument("--line-of")
    parser.add_argument("--layout-features", default="*")
    parser.add_argument("--upright-italic", action="store_true")
    arguments = parser.parse_args()

    options = subset.Options()
    options.layout_features = arguments.layout_features.split(",")
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.legacy_kern = True
    # FontForge's time stamp, which says nothing about the glyphs.
    options.drop_tables += ["FFTM"]
    if arguments.face:
        options.font_number = face_of_collection(arguments.font, arguments.face)
    unicodes = set(subset.parse_unicodes(arguments.unicodes))
    if arguments.text_file:
        with open(arguments.text_file, encoding="utf-8") as text:
            unicodes.update(ord(character) for character in text.read())
    font = subset.load_font(arguments.font, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=unicodes)
    subsetter.subset(font)
    rename(font, arguments.family)
    if arguments.line_of:
        take_line_of(font, arguments.line_of)
    if arguments.upright_italic:
        mark_upright_italic(font)
    subset.save_font(font, arguments.output, options)


if __name__ == "__main__":
    main()

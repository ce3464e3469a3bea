# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the characters that a language's texts use and the lab's own fonts do not carry, for the
font the language brings to be cut down to (carry_font.py --text-file).
Usage: language_characters.py <output> --carried RANGES [--translations TS]...
                              [--qt-texts QM --qt-messages NAMES] [--text FILE]...
RANGES are the characters the lab's fonts are cut to, as pyftsubset takes them. TS is a Qt
Linguist file, whose translations count; QM one of Qt's own compiled translations, of which the
messages NAMES count (comma separated, each a context, as QLineEdit for an edit's context menu,
or a context and a source text, as QPlatformTheme:OK); FILE a text whose every character
counts."""
import argparse
import struct
import sys
import xml.etree.ElementTree as ElementTree

from fontTools import subset

QM_MAGIC = bytes.fromhex("3cb86418caef9c95cd211cbf60a1bddd")
QM_MESSAGES = 0x69
# The fields of a message in a .qm file, each a tag, a 32-bit length and its bytes; a message ends
# with a tag alone.
QM_END, QM_TRANSLATION, QM_SOURCE, QM_CONTEXT, QM_COMMENT = 1, 3, 6, 7, 8


def ts_translations(path):
    texts = []
    for message in ElementTree.parse(path).getroot().iter("message"):
        translation = message.find("translation")
        if translation is None or translation.get("type") in ("obsolete", "vanished"):
            continue
        texts.append("".join(translation.itertext()))
    return texts


def qm_messages(path):
    """The messages of a compiled Qt translation as (context, source, translations)."""
    with open(path, "rb") as file:
        data = file.read()
    if not data.startswith(QM_MAGIC):
        sys.exit(f"{path} is not a compiled Qt translation")
    at = len(QM_MAGIC)
    block = b""
    while at + 5 <= len(data):
        tag, length = data[at], struct.unpack(">I", data[at + 1:at + 5])[0]
        if tag == QM_MESSAGES:
            block = data[at + 5:at + 5 + length]
        at += 5 + length
    messages = []
    context, source, translations = "", "", []
    at = 0
    while at < len(block):
        tag = block[at]
        at += 1
        if tag == QM_END:
            messages.append((context, source, translations))
            context, source, translations = "", "", []
            continue
        if tag not in (QM_TRANSLATION, QM_SOURCE, QM_CONTEXT, QM_COMMENT):
            sys.exit(f"{path}: a message field of a kind not known here ({tag})")
        length = struct.unpack(">I", block[at:at + 4])[0]
        at += 4
        if length == 0xFFFFFFFF:
            continue
        field = block[at:at + length]
        at += length
        if tag == QM_TRANSLATION:
            translations.append(field.decode("utf-16-be"))
        elif tag == QM_SOURCE:
            source = field.decode("utf-8")
        elif tag == QM_CONTEXT:
            context = field.decode("utf-8")
    return messages


def qm_translations(path, names):
    wanted = [name.partition(":") for name in names]
    texts = []
    for context, source, translations in qm_messages(path):
        if any(context == c and (not colon or source == s) for c, colon, s in wanted):
            texts += translations
    return texts


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("output")
    parser.add_argument("--carried", required=True)
    parser.add_argument("--translations", action="append", default=[])
    parser.add_argument("--qt-texts")
    parser.add_argument("--qt-messages", default="")
    parser.add_argument("--text", action="append", default=[])
    arguments = parser.parse_args()

    texts = []
    for path in arguments.translations:
        texts += ts_translations(path)
    if arguments.qt_texts:
        texts += qm_translations(arguments.qt_texts, arguments.qt_messages.split(","))
    for path in arguments.text:
        with open(path, encoding="utf-8") as file:
            texts.append(file.read())
    carried = set(subset.parse_unicodes(arguments.carried))
    characters = {c for text in texts for c in text if c.isprintable() and ord(c) not in carried}
    with open(arguments.output, "w", encoding="utf-8") as file:
        file.write("".join(sorted(characters)) + "\n")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the web page's own texts in every language of the lab as one JSON object,
{"<code>": {"<key>": "<text>", ...}, ...}, for the page's build (make_site.cmake).

    page_texts.py SHARED_VALUES_JSON PAGE_TEXTS_H TRANSLATIONS_DIR OUTPUT_JSON

The source language's texts are those of page_texts.h; each other language's come from
TRANSLATIONS_DIR/refraction_<code>.ts, context WebPage, as lrelease takes them into a program: a
text without a translation there, or whose source changed since, stays in the source language.
"""
import json
import re
import sys
import xml.etree.ElementTree as ElementTree

CONTEXT = "WebPage"

# {"key", QT_TRANSLATE_NOOP("WebPage", "text" "text"...)}, as page_texts.h writes each text.
PAGE_TEXT = re.compile(
    r'\{\s*"(\w+)"\s*,\s*QT_TRANSLATE_NOOP\(\s*"' + CONTEXT + r'"\s*,\s*((?:"(?:[^"\\]|\\.)*"\s*)+)\)\s*\}'
)
STRING_LITERAL = re.compile(r'"((?:[^"\\]|\\.)*)"')


def source_texts(header):
    with open(header, encoding="utf-8") as file:
        code = file.read()
    texts = {}
    for match in PAGE_TEXT.finditer(code):
        # Adjacent literals are one text; their escapes are those JSON has too.
        texts[match.group(1)] = "".join(
            json.loads('"' + part + '"') for part in STRING_LITERAL.findall(match.group(2))
        )
    if not texts:
        sys.exit(f"{header}: no page texts found")
    return texts


def translations(ts_file):
    translated = {}
    for context in ElementTree.parse(ts_file).getroot().iter("context"):
        if context.findtext("name") != CONTEXT:
            continue
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("obsolete", "vanished"):
                continue
            if translation.text:
                translated[message.findtext("source")] = translation.text
    return translated


def main():
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    shared_values, header, translations_dir, output = sys.argv[1:]
    with open(shared_values, encoding="utf-8") as file:
        languages = [row["code"] for row in json.load(file)["languages"]]
    sources = source_texts(header)
    page_texts = {languages[0]: sources}
    for language in languages[1:]:
        translated = translations(f"{translations_dir}/refraction_{language}.ts")
        page_texts[language] = {key: translated.get(text, text) for key, text in sources.items()}
    # One language a line, as the page shows it.
    lines = [
        f"      {json.dumps(language)}: {json.dumps(texts, ensure_ascii=False)}"
        for language, texts in page_texts.items()
    ]
    with open(output, "w", encoding="utf-8") as file:
        file.write("{\n" + ",\n".join(lines) + "\n    }\n")


if __name__ == "__main__":
    main()

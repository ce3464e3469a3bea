#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes a web page's own texts in every language of the lab as one JSON object,
{"<code>": {"<key>": "<text>", ...}, ...}, for the page's build (make_site.cmake).

    page_texts.py SHARED_VALUES_JSON PAGE_TEXTS_H TRANSLATIONS_DIR CONTEXT OUTPUT_JSON

The texts are those of page_texts.h in CONTEXT (WebPage for the lab's page, TeacherPage for the
teacher's). The source language's are page_texts.h's own; each other language's come from
TRANSLATIONS_DIR/refraction_<code>.ts, in the same context, as lrelease takes them into a
program: a text without a translation there, or whose source changed since, stays in the source
language.
"""
import json
import re
import sys
import xml.etree.ElementTree as ElementTree

STRING_LITERAL = re.compile(r'"((?:[^"\\]|\\.)*)"')


def page_text_pattern(context):
    """{"key", QT_TRANSLATE_NOOP("CONTEXT", "text" "text"...)}, as page_texts.h writes each text."""
    return re.compile(
        r'\{\s*"(\w+)"\s*,\s*QT_TRANSLATE_NOOP\(\s*"' + re.escape(context)
        + r'"\s*,\s*((?:"(?:[^"\\]|\\.)*"\s*)+)\)\s*\}'
    )


def source_texts(header, context):
    with open(header, encoding="utf-8") as file:
        code = file.read()
    texts = {}
    for match in page_text_pattern(context).finditer(code):
        # Adjacent literals are one text; their escapes are those JSON has too.
        texts[match.group(1)] = "".join(
            json.loads('"' + part + '"') for part in STRING_LITERAL.findall(match.group(2))
        )
    if not texts:
        sys.exit(f"{header}: no page texts of {context} found")
    return texts


def translations(ts_file, context):
    translated = {}
    for element in ElementTree.parse(ts_file).getroot().iter("context"):
        if element.findtext("name") != context:
            continue
        for message in element.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("obsolete", "vanished"):
                continue
            if translation.text:
                translated[message.findtext("source")] = translation.text
    return translated


def main():
    if len(sys.argv) != 6:
        sys.exit(__doc__)
    shared_values, header, translations_dir, context, output = sys.argv[1:]
    with open(shared_values, encoding="utf-8") as file:
        languages = [row["code"] for row in json.load(file)["languages"]]
    sources = source_texts(header, context)
    page_texts = {languages[0]: sources}
    for language in languages[1:]:
        translated = translations(f"{translations_dir}/refraction_{language}.ts", context)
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

#!/usr/bin/env python3
"""Writes src/data/text_ids.h, the names of the interface texts the code shows, from the text table.

A line of the text table (tools/tables/texts_ui.py, texts_ui2.py) may carry a name after its text id; each
named line becomes one constant `TextId::<name>` with its id, and the world names' first id is written
beside them. The code passes these names to LanguageManager::GetInfoByID and Text, never the bare number.
Run it after naming or renaming a text:  python3 tools/tables/make_text_ids.py
With --check it writes nothing and fails when the header differs from what it would write.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import texts  # noqa: E402
import texts_ui  # noqa: E402
import texts_ui2  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
HEADER = os.path.join(ROOT, "src", "data", "text_ids.h")
WORLD_NAME_BASE = 10000  # the name of world n is text WORLD_NAME_BASE + n (texts.all_rows)


def header_text():
    english = {row[0]: row[2] for row in texts.all_rows()}
    named = sorted(texts_ui.names() + texts_ui2.names())
    seen = {}
    for text_id, name in named:
        if name in seen:
            sys.exit("text %d is named %s, which text %d already has" % (text_id, name, seen[name]))
        seen[name] = text_id
    assert english.get(WORLD_NAME_BASE + 1), "the world names no longer start at %d" % (WORLD_NAME_BASE + 1)
    lines = [
        "#pragma once",
        "// The interface texts the code shows, by name: the ids of the text table's named lines.",
        "// Written by tools/tables/make_text_ids.py from tools/tables/texts_ui.py and texts_ui2.py; name a text",
        "// there and run the script, rather than editing this file.",
        "",
        "namespace TextId {",
        "",
        "// The name of world n (1 to 53) is text WorldNameBase + n.",
        "inline constexpr int WorldNameBase = %d;" % WORLD_NAME_BASE,
        "",
    ]
    for text_id, name in named:
        line = "inline constexpr int %s = %d;  // " % (name, text_id)
        text = english[text_id]
        if len(line) + len(text) > 120:
            text = text[:117 - len(line)].rstrip() + "..."
        lines.append(line + text)
    lines += ["", "}  // namespace TextId", ""]
    return "\n".join(lines)


def main():
    text = header_text()
    if "--check" in sys.argv[1:]:
        with open(HEADER, encoding="utf-8") as f:
            if f.read() != text:
                sys.exit("%s differs from what tools/tables/make_text_ids.py writes; run it" % HEADER)
        return
    with open(HEADER, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


if __name__ == "__main__":
    main()

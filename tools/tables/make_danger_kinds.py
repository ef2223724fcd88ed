#!/usr/bin/env python3
"""Writes the danger kinds' lists from their one table, tools/tables/danger_kinds.txt.

The table holds one row per danger kind, in value order from 0 without gaps: its name, its value, its kill
group, and what the code does with it (the enemy rule that configures it, the animation kind and template a
tile of it gets in world 1, that animation kind's routine and neighbour marks, the tile codes that carry it).
From it this writes
  src/track/tile_danger_type_list.h  the enumeration and its names (TILE_DANGER_TYPE(name, value)),
  src/track/danger_kind_list.h       every column of every row (DANGER_KIND(...)): the kill groups and the
                                     enemy step's setups are read from it, and
                                     tests/track/danger_kind_table_test.cpp holds the code to the rest,
  src/track/danger_code_list.h       the kind each enemy tile code carries (DANGER_CODE(code, kind)), in
                                     code order: the tile code table takes its enemy rows' kinds from it.
Run it after changing the table:  python3 tools/tables/make_danger_kinds.py
With --check it writes nothing and fails, naming the file, when a written list differs from the table's.
"""
import os
import re
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
TABLE = os.path.join(ROOT, "tools", "tables", "danger_kinds.txt")
COLUMNS = ("kind", "value", "group", "rule", "setup", "animation", "template", "routine", "marks", "codes")
RULES = ("OwnName", "Fixed", "ByCode", "ByWorld", "Unconfigured")
IDENTIFIER = re.compile(r"[A-Za-z_][A-Za-z0-9_]*")


def read_table(path):
    rows = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            text = line.split("#", 1)[0].split()
            if not text:
                continue
            if len(text) != len(COLUMNS):
                sys.exit("%s:%d: %d columns, %d expected" % (path, number, len(text), len(COLUMNS)))
            row = dict(zip(COLUMNS, text))
            where = "%s:%d: %s" % (path, number, row["kind"])
            if not row["value"].isdigit() or int(row["value"]) != len(rows):
                sys.exit("%s: value %s, %d expected (values run from 0 without gaps)" % (where, row["value"], len(rows)))
            if row["rule"] not in RULES:
                sys.exit("%s: rule %s is none of %s" % (where, row["rule"], ", ".join(RULES)))
            if (row["setup"] == "-") != (row["rule"] == "Unconfigured"):
                sys.exit("%s: an unconfigured kind has no setup (\"-\"), every other kind one" % where)
            if row["setup"] != "-" and not IDENTIFIER.fullmatch(row["setup"]):
                sys.exit("%s: setup %s is not a name" % (where, row["setup"]))
            for column in ("routine", "marks"):
                if not row[column].isdigit():
                    sys.exit("%s: %s %s is not a number" % (where, column, row[column]))
            if row["codes"] != "-" and not all(c.isdigit() for c in row["codes"].split(",")):
                sys.exit("%s: codes %s are not numbers separated by commas" % (where, row["codes"]))
            rows.append(row)
    names = [r["kind"] for r in rows]
    if len(set(names)) != len(names):
        sys.exit("%s: a kind is named twice" % path)
    owner = {}
    for r in rows:
        for code in [] if r["codes"] == "-" else r["codes"].split(","):
            if code in owner:
                sys.exit("%s: code %s is listed under %s and %s" % (path, code, owner[code], r["kind"]))
            owner[code] = r["kind"]
    return rows


def text(value):
    return '""' if value == "-" else '"%s"' % value


HEAD = "// Written by tools/tables/make_danger_kinds.py from tools/tables/danger_kinds.txt: change the table, not this file.\n"


def danger_type_list(rows):
    out = ["// TILE_DANGER_TYPE(name, value): the danger kinds, in value order from 0 without gaps; the enumeration and its\n",
           "// names are expanded from this one list.\n",
           "// No include guard: each includer defines TILE_DANGER_TYPE, includes this file and undefines it.\n\n"]
    out += ["TILE_DANGER_TYPE(%s, %s)\n" % (r["kind"], r["value"]) for r in rows]
    return "".join(out)


def danger_kind_list(rows):
    out = [HEAD,
           "// DANGER_KIND(kind, value, killGroup, enemyRule, setup, animation, template, routine, marks, codes): every\n",
           "// danger kind's row, in value order; setup names the enemy rule (Unconfigured for none), animation and\n",
           "// template are names (\"\" none), routine is AnimRoutine's number, marks the number of neighbour marks,\n",
           "// codes the tile codes separated by commas (\"\" none).\n",
           "// No include guard: each includer defines DANGER_KIND, includes this file and undefines it.\n\n"]
    for r in rows:
        out.append("DANGER_KIND(%s, %s, %s, %s, %s, %s, %s, %s, %s, %s)\n" % (
            r["kind"], r["value"], r["group"], r["rule"], "Unconfigured" if r["setup"] == "-" else r["setup"],
            text(r["animation"]), text(r["template"]), r["routine"], r["marks"], text(r["codes"])))
    return "".join(out)


def danger_code_list(rows):
    carried = sorted((int(code), r["kind"]) for r in rows if r["codes"] != "-" for code in r["codes"].split(","))
    out = [HEAD,
           "// DANGER_CODE(code, kind): the danger kind each enemy tile code carries, in code order; a code not listed\n",
           "// carries none.\n",
           "// No include guard: each includer defines DANGER_CODE, includes this file and undefines it.\n\n"]
    out += ["DANGER_CODE(%d, %s)\n" % (code, kind) for code, kind in carried]
    return "".join(out)


def outputs(rows):
    """Every written list: its path and its text."""
    return {
        os.path.join(ROOT, "src", "track", "tile_danger_type_list.h"): danger_type_list(rows),
        os.path.join(ROOT, "src", "track", "danger_kind_list.h"): danger_kind_list(rows),
        os.path.join(ROOT, "src", "track", "danger_code_list.h"): danger_code_list(rows),
    }


def stale(rows):
    """The written lists whose committed text is not what the table gives, relative to the source root."""
    differing = []
    for path, content in outputs(rows).items():
        try:
            with open(path, encoding="utf-8") as f:
                same = f.read() == content
        except FileNotFoundError:
            same = False
        if not same:
            differing.append(os.path.relpath(path, ROOT))
    return differing


def main(argv):
    rows = read_table(TABLE)
    if "--check" in argv:
        differing = stale(rows)
        if differing:
            sys.exit("make_danger_kinds: not what %s gives: %s; run python3 tools/tables/make_danger_kinds.py" %
                     (os.path.relpath(TABLE, ROOT), ", ".join(differing)))
        return
    for path, content in outputs(rows).items():
        with open(path, "w", encoding="utf-8") as f:
            f.write(content)
    print("make_danger_kinds: %d kinds" % len(rows))


if __name__ == "__main__":
    main(sys.argv[1:])

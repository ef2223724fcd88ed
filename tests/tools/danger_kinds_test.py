"""The danger kinds' generator: the lists committed in src/track are what the table gives, each list says
what its rows say, and a table row that breaks a rule of the table stops the generator with its file, line
and kind named."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "tables"))
import make_danger_kinds as m  # noqa: E402

HEAD = "# kind value group rule setup animation template routine marks codes\n"
GOOD = [
    "Danger  0 Plain  Unconfigured -      -     -     0  0 -",
    "Riser   1 Ground ByWorld      Riser  Riser Riser 66 0 21,22",
    "Turret  2 Ground OwnName      Turret Turret Turret 91 0 121",
]


def table(rows):
    f = tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False, encoding="utf-8")
    f.write(HEAD + "".join(r + "\n" for r in rows))
    f.close()
    return f.name


class CommittedListsTest(unittest.TestCase):
    def test_the_committed_lists_are_what_the_table_gives(self):
        differing = m.stale(m.read_table(m.TABLE))
        self.assertEqual(differing, [], "run python3 tools/tables/make_danger_kinds.py and commit its lists")

    def test_a_list_that_differs_from_the_table_is_named(self):
        rows = m.read_table(m.TABLE)
        rows[5] = dict(rows[5], setup="SomethingElse")
        self.assertEqual(m.stale(rows), [os.path.join("src", "track", "danger_kind_list.h")])
        renamed = [dict(r) for r in rows]
        renamed[3]["kind"] = "RenamedKind"
        self.assertIn(os.path.join("src", "track", "tile_danger_type_list.h"), m.stale(renamed))


class TableRulesTest(unittest.TestCase):
    def test_a_good_table_is_read_whole(self):
        path = table(GOOD)
        try:
            rows = m.read_table(path)
        finally:
            os.unlink(path)
        self.assertEqual([r["kind"] for r in rows], ["Danger", "Riser", "Turret"])
        self.assertIn("DANGER_KIND(Danger, 0, Plain, Unconfigured, Unconfigured, \"\", \"\", 0, 0, \"\")",
                      m.danger_kind_list(rows))
        self.assertIn("DANGER_KIND(Riser, 1, Ground, ByWorld, Riser, \"Riser\", \"Riser\", 66, 0, \"21,22\")",
                      m.danger_kind_list(rows))
        # The codes in code order, whichever kind lists them first.
        rows[1]["codes"] = "122,21"
        self.assertIn("DANGER_CODE(21, Riser)\nDANGER_CODE(121, Turret)\nDANGER_CODE(122, Riser)\n",
                      m.danger_code_list(rows))

    def test_a_broken_row_stops_the_generator_naming_it(self):
        cases = [  # (what, the rows, a piece of the message)
            ("a gap in the values", [GOOD[0], GOOD[1].replace(" 1 ", " 2 ", 1)], ":3: Riser: value 2, 1 expected"),
            ("a missing column", [GOOD[0], "Riser 1 Ground ByWorld Riser Riser Riser 66 0"], ":3: 9 columns"),
            ("an unknown rule", [GOOD[0], GOOD[1].replace("ByWorld", "ByMood")], "rule ByMood is none of"),
            ("a configured kind without a setup", [GOOD[0], GOOD[1].replace("Riser  Riser", "-  Riser")],
             ":3: Riser: an unconfigured kind has no setup"),
            ("an unconfigured kind with a setup", [GOOD[0].replace("Unconfigured -", "Unconfigured Riser")],
             ":2: Danger: an unconfigured kind has no setup"),
            ("a setup that is no name", [GOOD[0], GOOD[1].replace("Riser  Riser", "Ris-er  Riser")],
             "setup Ris-er is not a name"),
            ("a code under two kinds", [GOOD[0], GOOD[1], GOOD[2].replace(" 121", " 22")],
             "code 22 is listed under Riser and Turret"),
            ("a kind named twice", [GOOD[0], GOOD[1], GOOD[2].replace("Turret  2", "Riser  2")],
             "a kind is named twice"),
        ]
        for what, rows, message in cases:
            with self.subTest(what):
                path = table(rows)
                try:
                    with self.assertRaises(SystemExit) as stop:
                        m.read_table(path)
                finally:
                    os.unlink(path)
                self.assertIn(message, str(stop.exception.code))


if __name__ == "__main__":
    unittest.main()

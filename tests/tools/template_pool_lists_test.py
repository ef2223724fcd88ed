"""The template generator's pool lists from measured board needs: a world's pool takes the type its board
lends the name as, a core name lent as another type stops the generator with the world named, and the
names a world may lend that its board did not are listed at the default size."""

import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "templates"))
import make_templates as m  # noqa: E402


def value(name):
    return m.NAMES.index(name)


class PoolListsTest(unittest.TestCase):
    def test_a_world_pool_takes_the_type_its_board_lends(self):
        cases = [  # (name, type lent as, size)
            ("Fireworks", m.ENEMY, 7),        # a firework danger's look, although bursts are particles
            ("EnemyTombstone1", m.ENEMY, 9),
            ("Fireworks", m.PARTICLES, 3),
        ]
        for name, lent, size in cases:
            with self.subTest(name=name, lent=lent):
                lists = m.pool_lists({15: {value(name): (lent, size)}})
                self.assertIn((value(name), lent, size), lists[15])
                self.assertEqual([r for r in lists[15] if r[0] == value(name)], [(value(name), lent, size)])

    def test_a_core_name_lent_as_another_type_names_the_world(self):
        with self.assertRaises(SystemExit) as stop:
            m.pool_lists({4: {value("Ball"): (m.ENEMY, 3)}})
        self.assertIn("world 4", str(stop.exception.code))
        self.assertIn("Ball", str(stop.exception.code))

    def test_a_core_need_raises_the_core_pool_for_every_world(self):
        lists = m.pool_lists({3: {value("TileX"): (m.GROUND, 500)}})
        self.assertIn((value("TileX"), m.GROUND, 500), lists[0])
        self.assertFalse([r for r in lists[3] if r[0] == value("TileX")])

    def test_unmeasured_names_of_a_world_are_listed_at_the_default_size(self):
        lists = m.pool_lists({})
        self.assertIn((value("EnemyTombstone2"), m.ENEMY, m.DEFAULT_SIZE), lists[15])


if __name__ == "__main__":
    unittest.main()

"""Tests of the content generator (tools/gen/): the compact writer, the file registry, the
contribution hooks and the check of a content folder. Run: python3 -m unittest discover tools/tests"""
import io
import json
import os
import sys
import tempfile
import unittest
from contextlib import redirect_stderr, redirect_stdout

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))

from tools.gen import __main__ as gen  # noqa: E402
from tools.gen import core, levels, scene  # noqa: E402


class CompactWriter(unittest.TestCase):
    def test_reads_back_as_the_same_values_and_is_stable(self):
        data = {
            "clips": [{"name": "A\u25c0", "length": 0.1, "volume": 1e-07}],
            "templates": [
                {"name": "Long", "components": [{"type": "T", "values": list(range(60)), "nested": {"a": [[0.5, -2]]},
                                                  "empty": [], "none": None, "flag": False}],
                 "children": [{"name": f"Child {i}", "position": [i * 0.1, 2.0]} for i in range(5)]},
                {"instance": "Long", "name": "Copy", "set": {f"Child {i}/T.values[{i}]": i for i in range(6)}},
            ],
        }
        text = core.dumps(data, "a header\nof two lines")
        self.assertEqual(core.loads(text), data)
        self.assertEqual(core.dumps(data, "a header\nof two lines"), text)
        self.assertTrue(text.startswith("// a header\n// of two lines\n{\n"))
        self.assertTrue(text.endswith("}\n"))
        self.assertTrue(text.isascii())
        for line in text.splitlines():
            self.assertLessEqual(len(line), core.LEAF_WIDTH, line)

    def test_placed_objects_and_components_get_a_line_each(self):
        children = [{"name": f"Zombie {i}", "position": [i, 0], "components": [{"type": "Walker", "speed": i}]}
                    for i in range(3)]
        text = core.dumps({"templates": [{"name": "Level", "components": [{"type": "DestroyLevel"}],
                                          "children": children + [{"name": "Filler", "position": [0, 0]}] * 4}]})
        lines = [line.strip().rstrip(",") for line in text.splitlines()]
        for c in children:
            self.assertIn(json.dumps(c, separators=(", ", ": ")), lines)
        overrides = {f"Body/Part{i}/ShapeRenderer.color": "#102030" for i in range(6)}
        set_lines = [line.strip().rstrip(",") for line in
                     core.dumps({"templates": [core.instance("T", name="X", set=overrides)]}).splitlines()]
        for key in overrides:
            self.assertIn(f'"{key}": "#102030"', set_lines, "one override a line")

    def test_refuses_what_json_cannot_hold(self):
        with self.assertRaises(ValueError):
            core.dumps({"templates": [{"name": "X", "position": [float("nan"), 0]}]})


class Registry(unittest.TestCase):
    def setUp(self):
        core.reset()

    def tearDown(self):
        core.reset()

    def test_refuses_bad_paths_and_files_written_twice(self):
        core.output("levels/a.json", {"templates": []})
        for path in ["levels/a.json", "/abs.json", "../x.json", "levels/a.txt", "scripts/x.json"]:
            with self.assertRaises(ValueError, msg=path):
                core.output(path, {"templates": []})

    def test_undeclared_layers_are_refused_across_files(self):
        core.output("a.json", {"templates": [core.obj("A", layer="Nowhere")]})
        with self.assertRaisesRegex(ValueError, "layer 'Nowhere' is not declared"):
            core.validate()
        core.reset()
        core.output("b.json", {"templates": [core.obj("A", layer="Late")]})
        core.output("c.json", {"layers": core.layers(["Late"])})
        core.validate()


class Contributions(unittest.TestCase):
    def test_family_modules_add_to_levels_and_the_scene_without_editing_them(self):
        def coins(n, level):
            level.place("Coin", (level.length / 2, 1), name=f"Coin of {n}", set={"Coin.value": n})

        levels.contribute(coins)
        scene.contribute_managers(lambda: [{"type": "MusicManager"}, core.obj("Beat")])
        scene.contribute_screens(lambda: [core.ui("KerbHeroes")])
        try:
            files = gen.build()
        finally:
            levels._contributors.remove(coins)
            scene._managers.pop()
            scene._screens.pop()
        level7 = core.loads(files["levels/level-007.json"])["templates"][0]
        self.assertEqual([c.get("name") for c in level7["children"]], ["EndTrigger", "Coin of 7"])
        self.assertEqual(level7["children"][1], {"instance": "Coin", "name": "Coin of 7", "position": [14.0, 1],
                                                 "set": {"Coin.value": 7}})
        level0 = core.loads(files["levels/level-000.json"])["templates"][0]
        self.assertNotIn("children", level0, "level 0 is not played: no contributions")
        game = core.loads(files["game/scene.json"])["scenes"][0]
        managers = next(c for c in game["children"] if c["name"] == "Managers")
        self.assertEqual(managers["components"][-1], {"type": "MusicManager"})
        self.assertEqual(managers["children"][-1]["name"], "Beat")
        screens = next(c for c in game["children"] if c["name"] == "Screens")
        self.assertEqual(screens["children"][-1]["name"], "KerbHeroes")


class Check(unittest.TestCase):
    def run_main(self, *args):
        out, err = io.StringIO(), io.StringIO()
        with redirect_stdout(out), redirect_stderr(err):
            code = gen.main(list(args))
        return code, out.getvalue(), err.getvalue()

    def test_a_written_folder_checks_clean_and_hand_edits_and_stray_files_do_not(self):
        with tempfile.TemporaryDirectory() as d:
            self.assertEqual(self.run_main("--out", d)[0], 0)
            self.assertEqual(self.run_main("--out", d, "--check")[0], 0)
            os.makedirs(os.path.join(d, "scripts"))
            with open(os.path.join(d, "scripts", "mine.txt"), "w") as f:
                f.write("1 press J1\n")
            self.assertEqual(self.run_main("--out", d, "--check")[0], 0, "scripts/ is written by hand")

            with open(os.path.join(d, "levels", "level-004.json"), "a") as f:
                f.write(" ")
            with open(os.path.join(d, "levels", "extra.json"), "w") as f:
                f.write("{}")
            code, _, err = self.run_main("--out", d, "--check")
            self.assertEqual(code, 1)
            self.assertIn("level-004.json: not what the generator writes", err)
            self.assertIn("extra.json: not written by the generator", err)

            self.assertEqual(self.run_main("--out", d)[0], 0)
            self.assertFalse(os.path.exists(os.path.join(d, "levels", "extra.json")))
            self.assertTrue(os.path.exists(os.path.join(d, "scripts", "mine.txt")))
            self.assertEqual(self.run_main("--out", d, "--check")[0], 0)


if __name__ == "__main__":
    unittest.main()

"""Cutscenes: "Cutscene 0" ... "Cutscene 100". Each plays a short timeline whose one signal calls
`CutsceneHandOver.HandOver`, which fires the end operation (and sets the stage first where
needed) that the hand-over table of tools/gen/table.py chose for the level being played."""
from . import core, table


def cutscene(c, rows):
    rows = sorted(rows)
    return core.obj(f"Cutscene {c}", [
        {"type": "DestroyLevel"},
        {"type": "CutScenes"},
        {"type": "Grabber1", "screenShake2": core.ref("Shake")},
        {"type": "CutsceneHandOver", "levels": [r[0] for r in rows], "stages": [r[1] for r in rows],
         "ends": [r[2] for r in rows], "defaultEnd": table.PLAIN_END},
        {"type": "PlayableDirector", "playOnAwake": True, "duration": 2.0, "signals": [
            {"time": 2.0, "binding": core.binding("CutsceneHandOver", "HandOver")}]},
    ], [
        core.obj("Shake", [{"type": "ImpulseSource", "amplitude": 0.35, "duration": 0.3}]),
        core.obj("Figure", [core.shape([1, 2], "#c0c0c0", 2, "Capsule")], position=[6, 1]),
    ])


def generate():
    rows = table.hand_overs()
    for c in range(0, table.CUTSCENE_COUNT):
        core.output(f"cutscenes/cutscene-{c:03d}.json", {"templates": [cutscene(c, rows.get(c, []))]})

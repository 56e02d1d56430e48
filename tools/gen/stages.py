"""The twelve stages: "Stage 1" ... "Stage 12", each a street ground (an edge on the layer
"Ground" with its top at y = 0, from x = -30 to 220) with a few buildings behind it."""
from . import core, table

STAGE_COLOURS = ["#5b6a7a", "#7a5b4e", "#4e6b52", "#6a5b7a", "#7a7350", "#50707a",
                 "#6e4e5e", "#5e5e5e", "#7a5e3e", "#3e5e7a", "#5a7a3e", "#704040"]
assert len(STAGE_COLOURS) == table.STAGE_COUNT

# Where the ground runs; levels place their content between the spawn (x = 0) and the end.
GROUND_LEFT, GROUND_RIGHT = -30, 220


def stage(s):
    colour = STAGE_COLOURS[s - 1]
    props = []
    for i in range(6):
        x = -10 + i * 28 + (s * 5) % 11
        h = 4 + (s * 3 + i * 5) % 6
        props.append(core.obj(f"Building {i + 1}", [core.shape([10, h], colour, -10)], position=[x, h / 2]))
    props.append(core.obj("Street", [core.shape([250, 1], "#2b2b2b", -5)], position=[95, -0.5]))
    edge = [[GROUND_LEFT, 12], [GROUND_LEFT, 0], [GROUND_RIGHT, 0], [GROUND_RIGHT, 12]]
    return core.obj(f"Stage {s}", [{"type": "EdgeCollider2D", "points": edge}], props, tag="Ground", layer="Ground")


def generate():
    for s in range(1, table.STAGE_COUNT + 1):
        core.output(f"stages/stage-{s:02d}.json", {"templates": [stage(s)]})

"""Level contents: "Level 0" (unused by the table) ... "Level 100", each built from a compact
description to which family modules contribute placements.

A family module adds to every story level without editing this file:

    from . import core, levels

    def _coins(n, level):
        for i in range(3):
            level.place("Coin", (8 + 4 * i, 1))

    levels.contribute(_coins)

Contributors run for levels 1 to 100 in the order their modules were imported (alphabetical), each
after the level's own end trigger; what they place becomes children of the level template."""
from . import core, table


class Level:
    """What one level content is made of.

    - `n`: the level number (0 to 100; 0 is not played).
    - `stage`: the stage the table plays it on (for contributors that fit content to a stage).
    - `length`: how far the level runs from the spawn (x = 0); the end trigger sits there.
    - `end`: the end trigger's position, or None for no end trigger (level 0).
    - `components`: components of the level root after `DestroyLevel` and `StopwatchOnPlay`.
    - `placements`: the objects placed in the level (instances of templates, mostly)."""

    def __init__(self, n, stage, length, end):
        self.n = n
        self.stage = stage
        self.length = length
        self.end = end
        self.components = []
        self.placements = []

    def place(self, template, position, name=None, set=None, **keys):
        """Places an instance of `template` at `position`; returns it for further changes."""
        o = core.instance(template, position, name=name, set=set, **keys)
        self.placements.append(o)
        return o

    def add(self, o):
        """Places a ready-made object (core.obj or core.instance)."""
        self.placements.append(o)
        return o


_contributors = []


def contribute(fn):
    """Registers fn(n, level), called for every story level n from 1 to 100. Returns fn, so it
    serves as a decorator too."""
    _contributors.append(fn)
    return fn


def describe(n):
    """The level's own description, before contributors add to it."""
    if n == 0:
        return Level(0, 0, 0, None)
    # Longer streets as the game goes on: 45 units at level 1, 154 at level 100 (the stages' ground
    # runs to x = 220). Holding "R1" still walks the hero into the end trigger.
    length = 44 + round(1.1 * n)
    return Level(n, table.row(n).stage, length, (length, 5))


def build(level):
    comps = [{"type": "DestroyLevel"}]
    children = []
    if level.n > 0:
        comps.append({"type": "StopwatchOnPlay"})
    if level.end is not None:
        # The finish: a pole standing on the street with a chequered flag at its top.
        children.append(core.obj("EndTrigger", [
            {"type": "BoxCollider2D", "isTrigger": True, "size": [2, 14]},
            {"type": "EndTrigger"},
        ], [core.obj("Pole", [{**core.shape([0.22, 6], "#d8d8d8", 5), "outlineWidth": 0.04, "outlineColor": "#404040"}],
                     position=[0, -2]),
            core.obj("Flag", [{**core.shape([1.5, 1.0], "#f4f4f4", 6), "outlineWidth": 0.05, "outlineColor": "#202020"}],
                     [core.obj(f"Check{i}", [core.shape([0.375, 0.5], "#202020", 7)],
                               position=[round(-0.5625 + 0.375 * i, 4), 0.25 if i % 2 == 0 else -0.25])
                      for i in range(4)], position=[0.86, 0.45])], position=list(level.end), tag="EndTrig"))
    return core.obj(f"Level {level.n}", comps + level.components, children + level.placements)


def level(n):
    lv = describe(n)
    if n > 0:
        for fn in _contributors:
            fn(n, lv)
    return build(lv)


def generate():
    for n in range(0, table.LEVEL_COUNT + 1):
        core.output(f"levels/level-{n:03d}.json", {"templates": [level(n)]})

"""The level table (coin bonus, cutscene stage, normal stage, cutscene index per level) as the
game holds it in code, and the hand-over each cutscene makes to the level it opens, worked out
here once and checked."""

# The level table: coin bonus, cutscene stage, normal stage, cutscene index; row i is level i + 1.
TABLE = [
    (25, 1, 1, 1), (25, 2, 2, 0), (40, 5, 5, 2), (40, 7, 6, 3), (35, 8, 8, 7),
    (40, 2, 2, 5), (40, 12, 12, 7), (45, 1, 1, 8), (25, 10, 7, 5), (30, 1, 1, 6),
    (30, 5, 10, 11), (25, 4, 4, 12), (20, 5, 5, 13), (25, 6, 7, 8), (30, 3, 3, 15),
    (25, 5, 5, 9), (35, 5, 5, 17), (40, 5, 5, 18), (25, 5, 2, 10), (30, 5, 5, 11),
    (25, 3, 3, 21), (25, 1, 1, 12), (30, 5, 5, 23), (25, 6, 2, 13), (35, 3, 3, 25),
    (25, 2, 2, 14), (20, 7, 7, 27), (30, 10, 10, 28), (20, 1, 1, 15), (35, 6, 7, 16),
    (30, 7, 7, 31), (25, 9, 9, 32), (20, 11, 11, 33), (25, 8, 8, 34), (25, 12, 12, 17),
    (30, 4, 4, 36), (25, 2, 2, 37), (20, 7, 7, 38), (35, 3, 3, 18), (40, 5, 5, 40),
    (35, 1, 1, 41), (30, 2, 2, 42), (30, 11, 11, 19), (30, 5, 5, 44), (30, 3, 3, 45),
    (25, 5, 5, 20), (25, 5, 5, 21), (25, 2, 1, 22), (30, 7, 7, 23), (30, 5, 3, 24),
    (35, 2, 2, 51), (35, 2, 2, 52), (35, 1, 1, 53), (30, 5, 5, 54), (40, 3, 3, 55),
    (40, 4, 4, 56), (30, 5, 5, 57), (30, 7, 7, 58), (30, 9, 9, 59), (40, 5, 5, 60),
    (40, 7, 7, 61), (35, 2, 2, 62), (25, 4, 4, 63), (30, 5, 5, 64), (35, 3, 3, 65),
    (40, 4, 4, 66), (35, 3, 3, 67), (25, 7, 7, 68), (35, 9, 9, 69), (30, 5, 5, 70),
    (25, 7, 7, 71), (30, 2, 2, 72), (30, 5, 5, 73), (35, 5, 5, 74), (30, 3, 3, 75),
    (40, 4, 4, 76), (35, 2, 2, 77), (30, 7, 7, 78), (30, 9, 9, 79), (25, 5, 5, 80),
    (25, 1, 1, 81), (30, 2, 2, 82), (25, 1, 1, 83), (30, 5, 5, 84), (40, 3, 3, 85),
    (35, 4, 4, 86), (35, 2, 2, 87), (35, 7, 7, 88), (35, 9, 9, 89), (40, 5, 5, 90),
    (40, 1, 1, 91), (40, 2, 2, 92), (40, 2, 2, 93), (40, 5, 5, 94), (40, 3, 3, 95),
    (50, 4, 4, 96), (50, 1, 1, 97), (75, 7, 7, 98), (75, 9, 9, 99), (200, 5, 5, 100),
]
assert len(TABLE) == 100

# What each cutscene end operation does after removing the cutscene: ("level", key) chooses a
# level by its 0-based key, ("stage", s) sets the stage, ("plain",) keeps both, ("chain", c, s)
# plays cutscene c on stage s instead of starting a play.
ENDS = {
    1: ("level", 1), 2: ("level", 0), 3: ("chain", 2, 1), 4: ("level", 2), 5: ("stage", 7),
    6: ("stage", 2), 7: ("level", 6), 8: ("plain",), 9: ("level", 8), 10: ("level", 9),
    14: ("stage", 7), 16: ("plain",), 19: ("stage", 2), 20: ("plain",), 22: ("plain",),
    24: ("stage", 2), 26: ("plain",), 29: ("plain",), 30: ("stage", 7), 32: ("plain",),
    35: ("plain",), 39: ("plain",), 43: ("plain",), 46: ("plain",), 47: ("plain",),
    48: ("stage", 1), 49: ("plain",), 50: ("stage", 10),
}
PLAIN_END = min(n for n, e in ENDS.items() if e[0] == "plain")

def outcome(level, end, stage_now):
    """The (level, stage) a play ends up with when `end` fires for `level` on stage `stage_now`."""
    kind = ENDS[end]
    if kind[0] == "level":
        return kind[1] + 1, TABLE[kind[1]][2]
    if kind[0] == "stage":
        return level, kind[1]
    return level, stage_now


def hand_over(level, cutscene, stage_now):
    """Chooses how a cutscene hands over to `level`: (stage to set first or 0, end number).

    Preference: the end numbered by the level, then the one numbered by the cutscene, then any
    other end that lands on the level's normal stage; failing all, set the stage and end plainly.
    End 3 chains into a further cutscene and is taken only by the cutscene it is numbered for."""
    normal = TABLE[level - 1][2]
    if cutscene == 3:
        return 0, 3
    tried = [level, cutscene] + sorted(ENDS)
    for end in tried:
        if end not in ENDS or ENDS[end][0] == "chain":
            continue
        if outcome(level, end, stage_now) == (level, normal):
            return 0, end
    return normal, PLAIN_END


def hand_over_table():
    """Rows per cutscene index: {cutscene: [(level, stage, end)]}, following end 3's chain."""
    rows = {}
    for n in range(1, 101):
        _, cut_stage, _, cut = TABLE[n - 1]
        cutscene, stage = cut, cut_stage
        while True:
            s, e = hand_over(n, cutscene, stage)
            rows.setdefault(cutscene, []).append((n, s, e))
            if ENDS[e][0] != "chain":
                break
            cutscene, stage = ENDS[e][1], ENDS[e][2]
    return rows


def check_table(rows):
    """Replays every level's cutscene course and asserts it ends on the level's own normal stage."""
    for n in range(1, 101):
        _, stage, normal, cutscene = TABLE[n - 1]
        for _ in range(4):
            s, e = next((s, e) for lv, s, e in rows[cutscene] if lv == n)
            if s:
                stage = s
            if ENDS[e][0] == "chain":
                cutscene, stage = ENDS[e][1], ENDS[e][2]
                continue
            assert outcome(n, e, stage) == (n, normal), (n, cutscene, e)
            break
        else:
            raise AssertionError(n)


LEVEL_COUNT = len(TABLE)
STAGE_COUNT = 12
# Cutscene templates exist for every index from 0 to this one.
CUTSCENE_COUNT = 101


class Row:
    """One level's row of the table (n from 1 to 100)."""

    def __init__(self, n):
        self.n = n
        self.coins_bonus, self.cutscene_stage, self.stage, self.cutscene = TABLE[n - 1]


def row(n):
    return Row(n)


_rows = []


def hand_overs():
    """The checked hand-over table: {cutscene: [(level, stage, end)]}."""
    if not _rows:
        rows = hand_over_table()
        check_table(rows)
        _rows.append(rows)
    return _rows[0]

#!/usr/bin/env python3
"""Generates the stand-in game content: the game scene, 12 stages, 101 level contents and the
cutscenes of the level table, with the table of how each cutscene hands over to its level.

Run from anywhere: python3 tools/gen_content.py. The outputs under content/ are committed; the
game and its tests read only the JSON."""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")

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

# The game's physics layers are declared in content/game/layers.json; masks name them.
def mask(*names):
    return list(names)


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


STAGE_COLOURS = ["#5b6a7a", "#7a5b4e", "#4e6b52", "#6a5b7a", "#7a7350", "#50707a",
                 "#6e4e5e", "#5e5e5e", "#7a5e3e", "#3e5e7a", "#5a7a3e", "#704040"]

PLACES = ["Burbs", "Kerb", "Projects", "Gas Station", "Graveyard", "Back Alley", "Main Drag",
          "Overpass", "Docks", "Mall Lot", "Rail Yard", "Old Town"]
LINES_A = ["The block is crawling", "Nobody walks here after dark", "Stay low, keep moving",
           "They smell the coins on you", "Sirens went quiet an hour ago", "The street remembers",
           "Lock and load", "Something moans behind the fence", "Keep your head on a swivel",
           "The night shift never clocked out"]
LINES_B = ["clear the way to the corner.", "make it to the end of the street.",
           "stomp every head you can.", "grab the cash and run.", "no one gets left behind.",
           "the crew is counting on you.", "keep the beat and keep shooting.",
           "watch the rooftops.", "the car won't wait forever.", "bring the noise."]


def intro_line(n):
    place = PLACES[(n - 1) % len(PLACES)]
    return f"Level {n} - {place}: {LINES_A[(n * 7) % len(LINES_A)]}, {LINES_B[(n * 3) % len(LINES_B)]}"


def obj(name, components=(), children=(), **kw):
    o = {"name": name}
    o.update(kw)
    o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return o


def shape(size, color, order=0, shape_kind="Box"):
    return {"type": "ShapeRenderer", "shape": shape_kind, "size": size, "color": color, "sortingOrder": order}


def stage(s):
    colour = STAGE_COLOURS[s - 1]
    props = []
    for i in range(6):
        x = -10 + i * 28 + (s * 5) % 11
        h = 4 + (s * 3 + i * 5) % 6
        props.append(obj(f"Building {i + 1}", [shape([10, h], colour, -10)], position=[x, h / 2]))
    props.append(obj("Street", [shape([250, 1], "#2b2b2b", -5)], position=[95, -0.5]))
    return obj(f"Stage {s}", [
        {"type": "EdgeCollider2D", "points": [[-30, 12], [-30, 0], [220, 0], [220, 12]]},
    ], props, tag="Ground", layer="Ground")


def level(n):
    comps = [{"type": "DestroyLevel"}]
    children = []
    if n > 0:
        comps.append({"type": "StopwatchOnPlay"})
        x = 20 + (n % 5) * 4
        children.append(obj("EndTrigger", [
            {"type": "BoxCollider2D", "isTrigger": True, "size": [2, 14]},
            {"type": "EndTrigger"},
            shape([0.4, 6], "#e0c040", 5),
        ], position=[x, 5], tag="EndTrig"))
    return obj(f"Level {n}", comps, children)


def cutscene(c, rows):
    rows = sorted(rows)
    return obj(f"Cutscene {c}", [
        {"type": "DestroyLevel"},
        {"type": "CutScenes"},
        {"type": "Grabber1", "screenShake2": {"ref": "Shake"}},
        {"type": "CutsceneHandOver", "levels": [r[0] for r in rows], "stages": [r[1] for r in rows],
         "ends": [r[2] for r in rows], "defaultEnd": PLAIN_END},
        {"type": "PlayableDirector", "playOnAwake": True, "duration": 2.0, "signals": [
            {"time": 2.0, "binding": {"component": "CutsceneHandOver", "op": "HandOver"}}]},
    ], [
        obj("Shake", [{"type": "ImpulseSource", "amplitude": 0.35, "duration": 0.3}]),
        obj("Figure", [shape([1, 2], "#c0c0c0", 2, "Capsule")], position=[6, 1]),
    ])


def ui(name, components=(), children=(), hide_after=None, **kw):
    comps = [{"type": "UIElement", "elementName": name, "category": "VQG"}] + list(components)
    if hide_after is not None:
        # A passing screen (loading cover, flash, banner) takes itself down again.
        comps.append({"type": "PlayableDirector", "playOnAwake": True, "duration": hide_after, "wrap": "None",
                      "signals": [{"time": hide_after, "binding": {"component": "UIElement", "op": "Hide"}}]})
    return obj(name, comps, children, active=False, layer="UI", **kw)


def text(name, value, position=(0, 0), size=32):
    return obj(name, [{"type": "Text", "text": value, "fontSize": size}], position=list(position), layer="UI")


def button(name, target, op, position):
    return obj(name, [{"type": "Button", "size": [3, 1],
                       "onClick": [{"component": target[0], "op": op, "target": {"ref": target[1]}}]},
                      {"type": "Text", "text": name, "fontSize": 24}], position=list(position), layer="UI")


CLIPS = [
    ("glass", "noise", 1800, 0.3), ("cashInSound", "chord", 880, 0.4), ("coinHit", "blip", 1200, 0.1),
    ("groundHit", "noise", 120, 0.15), ("obstacleTrashHit", "noise", 300, 0.2),
    ("obstacleCarHit", "noise", 200, 0.25), ("zLaugh", "tone", 180, 0.6), ("byeBye", "tone", 330, 0.5),
    ("dramaticSound", "chord", 110, 1.2), ("cheer", "noise", 900, 1.0), ("crowd", "noise", 600, 1.5),
    ("crowdLaugh", "noise", 700, 1.0), ("gangsta", "chord", 220, 1.0), ("shineGrill1", "blip", 2400, 0.3),
    ("weakZom", "tone", 140, 0.7), ("hornBlows", "chord", 330, 0.8), ("gunCock", "shot", 500, 0.2),
    ("headStopStar", "blip", 1600, 0.3), ("headStarCollectLC", "blip", 1400, 0.4),
    ("unlockSound", "chord", 660, 0.5), ("lUnlock2", "chord", 770, 0.5), ("contSound1", "blip", 990, 0.2),
    ("doubleJJmp", "blip", 720, 0.15), ("coinCollect1", "blip", 1320, 0.1), ("coinCollect2", "blip", 1480, 0.1),
    ("zComming1", "tone", 160, 0.8), ("zWin1", "tone", 150, 0.6), ("bigZWin1", "tone", 90, 0.8),
    ("zDies1", "tone", 200, 0.5), ("zDies2", "tone", 170, 0.5), ("bigZDies1", "tone", 80, 0.8),
]


def game_scene():
    sm = {"type": "SoundManager", "SoundSource": {"ref": "Managers"},
          "zSoundSources": [{"ref": "Managers/ZombieVoice"}], "landShake": {"ref": "Shakes/Land"}}
    for name, *_ in CLIPS:
        if name[-1].isdigit():
            continue
        sm[name] = name
    sm["coinCollect"] = ["coinCollect1", "coinCollect2"]
    sm["zComming"] = ["zComming1"]
    sm["zWinss"] = ["zWin1"]
    sm["bigZWins"] = ["bigZWin1"]
    sm["zDiesNow"] = ["zDies1", "zDies2"]
    sm["bigZDiesNow"] = ["bigZDies1"]

    shakes = obj("Shakes", [], [
        obj(f"Shake{i}", [{"type": "ImpulseSource", "amplitude": a, "duration": d}])
        for i, (a, d) in enumerate([(0.3, 0.25), (0.45, 0.3), (0.6, 0.4), (0.12, 0.1), (0.2, 0.15)], 1)
    ] + [obj("Land", [{"type": "ImpulseSource", "amplitude": 0.2, "duration": 0.15}])])

    game_manager = obj("GameManager", [{
        "type": "GameManager",
        "screenShake1": {"ref": "Shakes/Shake1"}, "screenShake2": {"ref": "Shakes/Shake2"},
        "screenShake3": {"ref": "Shakes/Shake3"}, "screenShake4": {"ref": "Shakes/Shake4"},
        "groundLayer": mask("Ground"), "obstacleLayer": mask("Obstacle"),
        "movingCarLayer": mask("MovingCar"), "zombieLayer": mask("Zombie"),
    }])

    managers = obj("Managers", [
        {"type": "LevelManagerScript"},
        {"type": "StageManager", "stages": [{"template": f"Stage {s}"} for s in range(1, 13)]},
        {"type": "LevelManager", "Levels": [{"template": f"Level {n}"} for n in range(0, 101)],
         "Cutscenes": [{"template": f"Cutscene {c}"} for c in range(0, 101)]},
        {"type": "Coins", "coinsDisplay": {"ref": "Screens/InGame/CoinsText"},
         "coinsDisplay2": {"ref": "Screens/LevelComplete/CoinsText"},
         "zombieKillsDisplay": {"ref": "Screens/InGame/KillsText"},
         "headStompsDisplay": {"ref": "Screens/InGame/StompsText"},
         "Star1": {"ref": "Screens/LevelComplete/Star1"}, "Star2": {"ref": "Screens/LevelComplete/Star2"},
         "Star3": {"ref": "Screens/LevelComplete/Star3"}},
        {"type": "TextManager", "introText": {"ref": "Screens/Intro/IntroText"},
         "levelTextLines": [intro_line(n) for n in range(1, 101)]},
        {"type": "LevelNumTxtSc", "levelDisplay": {"ref": "Screens/InGame/LevelText"}},
        {"type": "IntroScript"},
        {"type": "AudioSource"},
        sm,
        {"type": "CameraShakeManager", "screenShake1": {"ref": "Shakes/Shake1"},
         "screenShake2": {"ref": "Shakes/Shake2"}, "screenShake3": {"ref": "Shakes/Shake3"},
         "screenShake4": {"ref": "Shakes/Shake4"}, "screenShake5": {"ref": "Shakes/Shake5"}},
        {"type": "HitStop"},
        {"type": "StopWatcher", "stopwatchText": {"ref": "Screens/InGame/TimeText"}},
        {"type": "UnlockManager"},
        {"type": "CharacterManager"},
        {"type": "MainMenuStart"},
        {"type": "UnlockLevelsScript"},
        {"type": "DelayForElements"},
        {"type": "ObjectPoolZombie"},
    ], [obj("ZombieVoice", [{"type": "AudioSource"}])])

    camera = obj("Camera", [{"type": "CameraView", "priority": 10, "orthoSize": 6, "offset": [4, 2]},
                            {"type": "CameraFollowHero"}])

    complete = "Screens/LevelComplete"
    screens = obj("Screens", [], [
        ui("Intro", [], [text("IntroText", "", (0, 1), 28)]),
        ui("InGame", [], [text("CoinsText", "0", (-7, 4)), text("LevelText", "1", (0, 4)),
                          text("KillsText", "0", (5, 4)), text("StompsText", "0", (7, 4)),
                          text("TimeText", "00:00", (0, 3), 24)]),
        ui("GetReady", [], [text("GetReadyText", "Get ready!", (0, 0), 48)], hide_after=1.5),
        ui("LoadScreen", [shape([40, 24], "#000000", 100)], hide_after=2.5),
        ui("RestartMenu", [
            {"type": "RestartMenuController"},
            {"type": "ScreenEvents", "onOpen": [{"component": "RestartMenuController", "op": "ResetButtonFlag"}]},
        ], [button("RestartReplayButton", ("RestartMenuController", "Screens/RestartMenu"), "RePlayButtonPlay", (-2, -1)),
            button("RestartHomeButton", ("RestartMenuController", "Screens/RestartMenu"), "HomeButtonSelect", (2, -1))]),
        ui("LevelComplete", [
            {"type": "LevelCompleteManager", "panelRate": {"ref": complete + "/RatePanel"},
             "survTips": {"ref": complete + "/SurvTips"}},
            {"type": "LvCompleteButtnMgr"},
            {"type": "GameConditionChecker"},
            {"type": "ScreenEvents",
             "onOpen": [{"component": "GameConditionChecker", "op": "OnLevelComplete"},
                        {"component": "LevelManagerScript", "op": "CompleteLevel", "target": {"ref": "Managers"}},
                        {"component": "LvCompleteButtnMgr", "op": "ResetButtonFlag"}],
             "onClose": [{"component": "GameConditionChecker", "op": "DestroyInstiantedTimeline"}]},
        ], [text("Title", "Level complete!", (0, 3), 48), text("CoinsText", "0", (0, 2)),
            obj("Star1", [shape([1, 1], "#ffd700", 110, "Circle")], position=[-2, 1], active=False, layer="UI"),
            obj("Star2", [shape([1, 1], "#ffd700", 110, "Circle")], position=[0, 1], active=False, layer="UI"),
            obj("Star3", [shape([1, 1], "#ffd700", 110, "Circle")], position=[2, 1], active=False, layer="UI"),
            obj("RatePanel", [{"type": "Text", "text": "Rate the game?"}], active=False, layer="UI"),
            obj("SurvTips", [{"type": "Text", "text": "Collect tickets to play survival."}], active=False, layer="UI"),
            button("ContinueButton", ("LvCompleteButtnMgr", complete), "ContinueBtnPlay", (-4, -2)),
            button("ReplayButton", ("LvCompleteButtnMgr", complete), "ReplayBtnPlay", (0, -2)),
            button("HomeButton", ("LvCompleteButtnMgr", complete), "HomeBtnPlay", (4, -2))]),
        ui("BlackCover", [shape([40, 24], "#000000", 90)]),
        ui("BlackFade", [shape([40, 24], "#000000c0", 90)]),
        ui("WhiteFlash", [shape([40, 24], "#ffffff80", 95)], hide_after=0.2),
        ui("RedFlash", [shape([40, 24], "#ff000060", 95)], hide_after=0.2),
        ui("DieSplat", [shape([8, 6], "#8a0000", 96, "Circle")]),
        ui("DriveByBlackout", [shape([40, 24], "#000000", 92)]),
        ui("EnergyStrikeBlast", [shape([12, 12], "#80e0ff80", 97, "Circle")], hide_after=1.0),
        ui("StarHeadStomp", [shape([1.5, 1.5], "#ffd700", 97, "Circle")], hide_after=1.0),
        ui("MainMenu", [], [text("MenuTitle", "ZStreet", (0, 2), 56)]),
        ui("TitleHolderElement"),
        ui("PlayerSelect", [], [text("PlayerSelectTitle", "Pick your hero", (0, 3), 40)]),
        ui("LevelSelect", [], [text("LevelSelectTitle", "Levels", (0, 3), 40)]),
    ])

    return obj("Game", [], [game_manager, managers, shakes, camera, screens])


def write(rel, data):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def main():
    rows = hand_over_table()
    check_table(rows)
    write("game/scene.json", {
        "clips": [{"name": n, "voice": v, "frequency": f, "length": l} for n, v, f, l in CLIPS],
        "scenes": [game_scene()],
    })
    for s in range(1, 13):
        write(f"stages/stage-{s:02d}.json", {"templates": [stage(s)]})
    for n in range(0, 101):
        write(f"levels/level-{n:03d}.json", {"templates": [level(n)]})
    for c in range(0, 101):
        write(f"cutscenes/cutscene-{c:03d}.json", {"templates": [cutscene(c, rows.get(c, []))]})


if __name__ == "__main__":
    main()

"""The game scene "Game" (content/game/scene.json): the flow controller, the managers, the screen
shakes, the camera and every screen; and the game's physics layers and virtual buttons
(content/game/layers.json, content/game/controls.json).

Family modules add to the scene without editing this file:

    from . import core, scene

    scene.contribute_managers(lambda: [{"type": "MusicManager", "volume": 0.8}])
    scene.contribute_screens(lambda: [core.ui("KerbHeroes", [], [core.text("Title", "Kerb heroes")])])

`contribute_managers(fn)`: fn() returns components (dicts with "type"), which go on "Managers"
after its own, and objects (dicts with "name" or "instance"), which become children of "Managers".
`contribute_screens(fn)`: fn() returns screen objects (core.ui), added under "Screens".
`contribute_objects(fn)`: fn() returns objects added at the top of "Game", after its own.
Contributions keep the order their modules were imported in (alphabetical)."""
from . import core, sounds, table

# The game's physics layers after "Default" (0), numbered from 1 in this order. Other files may
# declare more (they are numbered in the order the loader reads the files: sorted path order).
LAYERS = ["Ground", "Obstacle", "MovingCar", "Zombie", "JumpPad", "Spikes", "Player", "Bullet", "CarBullet",
          "ZombieDeath", "StopCar", "BulletWallKill", "UI"]

# The virtual buttons: name, on-screen label, default keys (SDL key names), game controller buttons.
CONTROLS = [
    ("L1", "\u25C0", ["Left", "A"], ["dpleft"]),
    ("R1", "\u25B6", ["Right", "D"], ["dpright"]),
    ("C1", "\u25BC", ["Down", "S"], ["dpdown"]),
    ("J1", "JUMP", ["Space"], ["a"]),
    ("LKU", "\u25B2", ["Up", "W"], ["dpup"]),
    ("D1", "DASH", ["Left Shift"], ["b"]),
    ("Jump", "FIRE", ["Z", "J", "Left Ctrl"], ["x", "rightshoulder"]),
    ("Reload", "RELOAD", ["R"], ["y"]),
]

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


_managers, _screens, _objects = [], [], []


def contribute_managers(fn):
    """fn() -> components for "Managers" and objects to go under it."""
    _managers.append(fn)
    return fn


def contribute_screens(fn):
    """fn() -> screens (core.ui objects) to go under "Screens"."""
    _screens.append(fn)
    return fn


def contribute_objects(fn):
    """fn() -> objects to go at the top of "Game"."""
    _objects.append(fn)
    return fn


def _collected(fns):
    out = []
    for fn in fns:
        out.extend(fn())
    return out


def _split(items):
    components = [i for i in items if "type" in i]
    objects = [i for i in items if "type" not in i]
    for o in objects:
        if "name" not in o and "instance" not in o:
            raise ValueError(f"a manager contribution is neither a component nor an object: {o}")
    return components, objects


def managers():
    shakes = [f"Shakes/Shake{i}" for i in range(1, 6)]
    own = [
        {"type": "LevelManagerScript"},
        {"type": "StageManager", "stages": [core.template(f"Stage {s}") for s in range(1, table.STAGE_COUNT + 1)]},
        {"type": "LevelManager", "Levels": [core.template(f"Level {n}") for n in range(0, table.LEVEL_COUNT + 1)],
         "Cutscenes": [core.template(f"Cutscene {c}") for c in range(0, table.CUTSCENE_COUNT)]},
        {"type": "Coins", "coinsDisplay": core.ref("Screens/InGame/CoinsText"),
         "coinsDisplay2": core.ref("Screens/LevelComplete/CoinsText"),
         "zombieKillsDisplay": core.ref("Screens/InGame/KillsText"),
         "headStompsDisplay": core.ref("Screens/InGame/StompsText"),
         "Star1": core.ref("Screens/LevelComplete/Star1"), "Star2": core.ref("Screens/LevelComplete/Star2"),
         "Star3": core.ref("Screens/LevelComplete/Star3")},
        {"type": "TextManager", "introText": core.ref("Screens/Intro/IntroText"),
         "levelTextLines": [intro_line(n) for n in range(1, table.LEVEL_COUNT + 1)]},
        {"type": "LevelNumTxtSc", "levelDisplay": core.ref("Screens/InGame/LevelText")},
        {"type": "IntroScript"},
        {"type": "AudioSource"},
        sounds.sound_manager(),
        {"type": "CameraShakeManager", **{f"screenShake{i}": core.ref(s) for i, s in enumerate(shakes, 1)}},
        {"type": "HitStop"},
        {"type": "StopWatcher", "stopwatchText": core.ref("Screens/InGame/TimeText")},
        {"type": "UnlockManager"},
        {"type": "CharacterManager"},
        {"type": "MainMenuStart"},
        {"type": "UnlockLevelsScript"},
        {"type": "DelayForElements"},
        {"type": "ObjectPoolZombie"},
    ]
    components, children = _split(_collected(_managers))
    return core.obj("Managers", own + components, [core.obj("ZombieVoice", [{"type": "AudioSource"}])] + children)


def screens():
    complete = "Screens/LevelComplete"
    full = [40, 24]
    own = [
        core.ui("Intro", [], [core.text("IntroText", "", (0, 1), 28)]),
        core.ui("InGame", [], [core.text("CoinsText", "0", (-7, 4)), core.text("LevelText", "1", (0, 4)),
                               core.text("KillsText", "0", (5, 4)), core.text("StompsText", "0", (7, 4)),
                               core.text("TimeText", "00:00", (0, 3), 24)]),
        core.ui("GetReady", [], [core.text("GetReadyText", "Get ready!", (0, 0), 48)], hide_after=1.5),
        core.ui("LoadScreen", [core.shape(full, "#000000", 100)], hide_after=2.5),
        core.ui("RestartMenu", [
            {"type": "RestartMenuController"},
            {"type": "ScreenEvents", "onOpen": [core.binding("RestartMenuController", "ResetButtonFlag")]},
        ], [core.button("RestartReplayButton", ("RestartMenuController", "Screens/RestartMenu"),
                        "RePlayButtonPlay", (-2, -1)),
            core.button("RestartHomeButton", ("RestartMenuController", "Screens/RestartMenu"),
                        "HomeButtonSelect", (2, -1))]),
        core.ui("LevelComplete", [
            {"type": "LevelCompleteManager", "panelRate": core.ref(complete + "/RatePanel"),
             "survTips": core.ref(complete + "/SurvTips")},
            {"type": "LvCompleteButtnMgr"},
            {"type": "GameConditionChecker"},
            {"type": "ScreenEvents",
             "onOpen": [core.binding("GameConditionChecker", "OnLevelComplete"),
                        core.binding("LevelManagerScript", "CompleteLevel", "Managers"),
                        core.binding("LvCompleteButtnMgr", "ResetButtonFlag")],
             "onClose": [core.binding("GameConditionChecker", "DestroyInstiantedTimeline")]},
        ], [core.text("Title", "Level complete!", (0, 3), 48), core.text("CoinsText", "0", (0, 2))]
           + [core.obj(f"Star{i}", [core.shape([1, 1], "#ffd700", 110, "Circle")], position=[x, 1], active=False,
                       layer="UI") for i, x in ((1, -2), (2, 0), (3, 2))]
           + [core.obj("RatePanel", [{"type": "Text", "text": "Rate the game?"}], active=False, layer="UI"),
              core.obj("SurvTips", [{"type": "Text", "text": "Collect tickets to play survival."}], active=False,
                       layer="UI"),
              core.button("ContinueButton", ("LvCompleteButtnMgr", complete), "ContinueBtnPlay", (-4, -2)),
              core.button("ReplayButton", ("LvCompleteButtnMgr", complete), "ReplayBtnPlay", (0, -2)),
              core.button("HomeButton", ("LvCompleteButtnMgr", complete), "HomeBtnPlay", (4, -2))]),
        core.ui("BlackCover", [core.shape(full, "#000000", 90)]),
        core.ui("BlackFade", [core.shape(full, "#000000c0", 90)]),
        core.ui("WhiteFlash", [core.shape(full, "#ffffff80", 95)], hide_after=0.2),
        core.ui("RedFlash", [core.shape(full, "#ff000060", 95)], hide_after=0.2),
        core.ui("DieSplat", [core.shape([8, 6], "#8a0000", 96, "Circle")]),
        core.ui("DriveByBlackout", [core.shape(full, "#000000", 92)]),
        core.ui("EnergyStrikeBlast", [core.shape([12, 12], "#80e0ff80", 97, "Circle")], hide_after=1.0),
        core.ui("StarHeadStomp", [core.shape([1.5, 1.5], "#ffd700", 97, "Circle")], hide_after=1.0),
        core.ui("MainMenu", [], [core.text("MenuTitle", "ZStreet", (0, 2), 56)]),
        core.ui("TitleHolderElement"),
        core.ui("PlayerSelect", [], [core.text("PlayerSelectTitle", "Pick your hero", (0, 3), 40)]),
        core.ui("LevelSelect", [], [core.text("LevelSelectTitle", "Levels", (0, 3), 40)]),
    ]
    return core.obj("Screens", [], own + _collected(_screens))


def game_scene():
    shakes = core.obj("Shakes", [], [
        core.obj(f"Shake{i}", [{"type": "ImpulseSource", "amplitude": a, "duration": d}])
        for i, (a, d) in enumerate([(0.3, 0.25), (0.45, 0.3), (0.6, 0.4), (0.12, 0.1), (0.2, 0.15)], 1)
    ] + [core.obj("Land", [{"type": "ImpulseSource", "amplitude": 0.2, "duration": 0.15}])])

    game_manager = core.obj("GameManager", [{
        "type": "GameManager",
        **{f"screenShake{i}": core.ref(f"Shakes/Shake{i}") for i in range(1, 5)},
        "groundLayer": core.mask("Ground"), "obstacleLayer": core.mask("Obstacle"),
        "movingCarLayer": core.mask("MovingCar"), "zombieLayer": core.mask("Zombie"),
    }])

    camera = core.obj("Camera", [{"type": "CameraView", "priority": 10, "orthoSize": 6, "offset": [4, 2]},
                                 {"type": "CameraFollowHero"}])

    return core.obj("Game", [], [game_manager, managers(), shakes, camera, screens()] + _collected(_objects))


def generate():
    core.output("game/layers.json", {"layers": core.layers(LAYERS)},
                about='The game\'s physics layers, numbered from 1 in this order ("Default" is 0). Files that\n'
                      "declare more are read later (sorted path order) and number theirs after these.")
    core.output("game/controls.json", {"controls": [
        {"name": n, "label": label, "keys": keys, "gamepad": pad} for n, label, keys, pad in CONTROLS]},
        about="The game's virtual buttons: the desktop input, the on-screen buttons and the script reader of\n"
              "`zstreet sim` all take them from here.")
    core.output("game/scene.json", {"scenes": [game_scene()]})

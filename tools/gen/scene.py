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
`contribute_into(path, fn)`: fn() returns components and objects added to the screen object at
`path` below "Screens" ("InGame", "LevelComplete/RatePanel"), after its own.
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
    # The back key: quits the game from any screen (ApplicationSet).
    ("Back", "BACK", ["Escape"], ["back"]),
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


_managers, _screens, _objects, _into = [], [], [], []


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


def contribute_into(path, fn):
    """fn() -> components and objects for the screen object at `path` below "Screens"."""
    _into.append((path, fn))
    return fn


def _add_into(screen_list):
    for path, fn in _into:
        names = path.split("/")
        found = next((o for o in screen_list if o.get("name") == names[0]), None)
        for name in names[1:]:
            found = found and next((c for c in found.get("children", []) if c.get("name") == name), None)
        if found is None:
            raise ValueError(f"contribute_into: no screen object '{path}'")
        components, objects = _split(fn())
        if components:
            found.setdefault("components", []).extend(components)
        if objects:
            found.setdefault("children", []).extend(objects)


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
    from . import zombies  # survival's stage lists and level contents (zombies.py imports this module)

    shakes = [f"Shakes/Shake{i}" for i in range(1, 6)]
    own = [
        {"type": "LevelManagerScript"},
        {"type": "StageManager", "stages": [core.template(f"Stage {s}") for s in range(1, table.STAGE_COUNT + 1)],
         **zombies.stage_lists()},
        {"type": "LevelManager", "Levels": [core.template(f"Level {n}") for n in range(0, table.LEVEL_COUNT + 1)],
         "Cutscenes": [core.template(f"Cutscene {c}") for c in range(0, table.CUTSCENE_COUNT)],
         **zombies.survival_levels()},
        {"type": "Coins", "coinsDisplay": core.ref("Screens/InGame/Coins/CoinsText"),
         "coinsDisplay2": core.ref("Screens/LevelComplete/CoinsPlate/CoinsText"),
         "coinsDisplay3": core.ref("Screens/MainMenu/CoinsTag/CoinsText"),
         "coinsDisplay4": core.ref("Screens/PlayerSelect/CoinsTag/CoinsText"),
         "zombieKillsDisplay": core.ref("Screens/InGame/Kills/KillsText"),
         "headStompsDisplay": core.ref("Screens/InGame/Stomps/StompsText"),
         "Star1": core.ref("Screens/LevelComplete/Star1"), "Star2": core.ref("Screens/LevelComplete/Star2"),
         "Star3": core.ref("Screens/LevelComplete/Star3")},
        {"type": "TextManager", "introText": core.ref("Screens/Intro/IntroText"),
         "levelTextLines": [intro_line(n) for n in range(1, table.LEVEL_COUNT + 1)]},
        {"type": "LevelNumTxtSc", "levelDisplay": core.ref("Screens/InGame/Level/LevelText")},
        {"type": "IntroScript"},
        {"type": "AudioSource"},
        sounds.sound_manager(),
        {"type": "CameraShakeManager", **{f"screenShake{i}": core.ref(s) for i, s in enumerate(shakes, 1)}},
        {"type": "HitStop"},
        {"type": "StopWatcher", "stopwatchText": core.ref("Screens/InGame/Time/TimeText")},
        {"type": "DelayForElements"},
    ]
    components, children = _split(_collected(_managers))
    return core.obj("Managers", own + components, [core.obj("ZombieVoice", [{"type": "AudioSource"}])] + children)


# ---- the in-game screens -----------------------------------------------------------------------
# The UI canvas is 12 units high with its origin at the centre of the screen (x to the right, y up);
# the HUD and the controls keep within x = +-8.6 so that 16:10 screens show them whole. Sorting
# orders: HUD 40-45, on-screen controls 60 (drawn by the presentation), get-ready 70, intro 75,
# menus 80-86, covers 90-92, flashes 95, the death splat 96, the loading cover 100.
FULL = [40, 24]


def label(name, value, position=(0, 0), size=32, colour="#ffffff", align=0, order=None):
    """A line of text; `order` places one that lies on no panel of its own (over a band, a cover)."""
    comps = [{"type": "Text", "text": value, "fontSize": size, "color": colour, "align": align}]
    if order is not None:
        comps.append({"type": "SortingGroup", "sortingOrder": order})
    return core.obj(name, comps, position=list(position), layer="UI")


def icon(name, kind, position, size=0.8, order=42, colour="#ffffff"):
    return core.obj(name, [{"type": "Icon", "icon": kind, "size": size, "color": colour, "sortingOrder": order}],
                    position=list(position), layer="UI")


def panel(name, size, position=(0, 0), colour="#0b0f1ab8", order=40, radius=0.45, outline=0.05,
          outline_colour="#ffffff30", gradient=None, children=(), **keys):
    look = {"type": "ShapeRenderer", "shape": "Box", "size": size, "color": colour, "sortingOrder": order,
            "cornerRadius": radius, "outlineWidth": outline, "outlineColor": outline_colour}
    if gradient:
        look["gradientTo"] = gradient
    return core.obj(name, [look], children, position=list(position), layer="UI", **keys)


def fade(fade_in=0.0, visible_for=-1, fade_out=0.0):
    return {"type": "Fade", "fadeIn": fade_in, "visibleFor": visible_for, "fadeOut": fade_out}


def menu_button(name, target, op, position, caption, kind, colour="#e8a317", gradient="#b86e0a", size=(3.8, 1.1)):
    """A button with a plate, an icon and a caption; scripts click it by `name`."""
    w, h = size
    return core.obj(name, [
        {"type": "Button", "size": [w, h], "onClick": [core.binding(target[0], op, target[1])]},
        {"type": "ShapeRenderer", "shape": "Box", "size": [w, h], "color": colour, "gradientTo": gradient,
         "cornerRadius": h / 2, "outlineWidth": 0.06, "outlineColor": "#2a1a05", "sortingOrder": 84},
    ], [icon("Icon", kind, (-w / 2 + 0.55, 0), 0.62, 85),
        label("Caption", caption, (0.3, 0), 26, "#1b1205")], position=list(position), layer="UI")


def counter(name, kind, text_name, value, x, colour, width=2.5):
    """A HUD counter: a plate with an icon and a number that the game writes."""
    return panel(name, [width, 0.92], (x + width / 2, 5.25), children=[
        icon("Icon", kind, (-width / 2 + 0.5, 0), 0.68),
        label(text_name, value, (-width / 2 + 1.0, 0), 30, colour, -1)])


# The on-screen controls: virtual button, object name, place and size (the label comes from the
# controls table). Left thumb: walk and look up / crouch; right thumb: jump, fire, dash, reload.
TOUCH_CONTROLS = [
    ("L1", "LeftButton", (-7.9, -3.8), 1.45), ("R1", "RightButton", (-5.4, -3.8), 1.45),
    ("LKU", "UpButton", (-6.65, -2.45), 1.3), ("C1", "CrouchButton", (-6.65, -5.15), 1.3),
    ("J1", "JumpButton", (7.5, -4.2), 1.9), ("Jump", "ShootButton", (5.2, -4.55), 1.7),
    ("D1", "DashButton", (7.9, -1.95), 1.2), ("Reload", "ReloadButton", (5.5, -2.4), 1.2),
]


def in_game():
    """The HUD: coins, kills and head stomps with their icons at the top left, the level number
    in the middle, the stopwatch and the level's coin bonus at the top right, and the touch
    controls."""
    controls = core.obj("Controls", [], [
        core.obj(obj_name, [{"type": "VirtualButton", "buttonName": button, "size": [size, size]}],
                 position=list(pos), layer="UI") for button, obj_name, pos, size in TOUCH_CONTROLS], layer="UI")
    return core.ui("InGame", [], [
        counter("Coins", "coin", "CoinsText", "0", -8.6, "#ffe27a", 2.9),
        counter("Kills", "skull", "KillsText", "0", -5.5, "#ffffff"),
        counter("Stomps", "boot", "StompsText", "0", -2.8, "#ffffff"),
        panel("Level", [2.6, 1.3], (1.2, 5.05), children=[
            label("Caption", "LEVEL", (0, 0.33), 16, "#ffcf5a"), label("LevelText", "1", (0, -0.17), 34)]),
        panel("Time", [2.7, 0.92], (4.1, 5.25), children=[
            icon("Icon", "clock", (-0.85, 0), 0.68), label("TimeText", "00:00", (-0.4, 0), 30, "#ffffff", -1)]),
        core.obj("Bonus", [
            {"type": "ShapeRenderer", "shape": "Box", "size": [2.7, 0.92], "color": "#0b0f1ab8", "sortingOrder": 40,
             "cornerRadius": 0.45, "outlineWidth": 0.05, "outlineColor": "#ffffff30"},
            {"type": "CoinsToEarn", "textCoinsToE": core.ref("Screens/InGame/Bonus/BonusText")}],
            [icon("Icon", "trophy", (-0.85, 0), 0.62), label("BonusText", "0", (-0.4, 0), 30, "#ffe27a", -1)],
            position=[7.25, 5.25], layer="UI"),
        controls,
    ])


def intro():
    """The level's line, typed out while the stage is made behind the cover."""
    return core.ui("Intro", [], [
        panel("Backdrop", FULL, colour="#141a33", gradient="#040509", order=75, radius=0, outline=0),
        panel("Band", [40, 3.0], (0, 0.6), colour="#00000000", order=76, radius=0, outline=0.06,
              outline_colour="#ffcf5a90"),
        icon("Skull", "skull", (0, 3.4), 1.6, 77, "#ffffff30"),
        label("IntroText", "", (0, 0.6), 30, "#f4f0e0", order=77),
        label("Hint", "F1: keys", (0, -5.3), 16, "#ffffff60", order=77),
    ])


def get_ready():
    return core.ui("GetReady", [fade(0.12, 1.1, 0.28)], [
        panel("Band", [40, 2.2], (0, 0.4), colour="#00000070", order=70, radius=0, outline=0),
        label("GetReadyText", "GET READY!", (0, 0.4), 64, "#ffcf3a", order=71),
    ], hide_after=1.5)


def restart_menu():
    target = ("RestartMenuController", "Screens/RestartMenu")
    return core.ui("RestartMenu", [
        {"type": "RestartMenuController"},
        {"type": "ScreenEvents", "onOpen": [core.binding("RestartMenuController", "ResetButtonFlag")]},
        fade(0.3),
    ], [
        panel("Dim", FULL, colour="#1a0000a0", order=80, radius=0, outline=0),
        panel("Panel", [9.5, 6.2], (0, 0), colour="#241a1af0", gradient="#0e0808f0", order=81, radius=0.6,
              outline=0.08, outline_colour="#c0392bc0", children=[
                  icon("Skull", "skull", (0, 1.85), 1.5, 83),
                  label("Title", "YOU GOT BIT", (0, 0.65), 52, "#ff5a4a"),
                  label("Sub", "The street wins this round.", (0, -0.3), 24, "#e0d0d0")]),
        menu_button("RestartReplayButton", target, "RePlayButtonPlay", (-2.2, -1.8), "Play again", "replay"),
        menu_button("RestartHomeButton", target, "HomeButtonSelect", (2.2, -1.8), "Home", "home",
                    "#9aa4b8", "#5c6478"),
    ])


def level_complete():
    complete = "Screens/LevelComplete"
    target = ("LvCompleteButtnMgr", complete)
    stars = []
    for i, (x, y) in enumerate(((-2.3, 1.55), (0, 1.95), (2.3, 1.55)), 1):
        stars.append(icon(f"Slot{i}", "star", (x, y), 1.8, 84, "#00000070"))
        stars.append(core.obj(f"Star{i}", [
            {"type": "Icon", "icon": "star", "size": 1.8, "sortingOrder": 110},
            {"type": "ParticleSystem", "loop": False, "duration": 0.05, "playOnAwake": True, "rate": 0, "burst": 14,
             "lifetime": 0.7, "speed": 3, "size": 0.16, "gravity": 2, "spread": 360, "color": "#fff2a0",
             "maxParticles": 14, "seed": i, "style": "Star"},
        ], position=[x, y], active=False, layer="UI"))
    return core.ui("LevelComplete", [
        {"type": "LevelCompleteManager", "panelRate": core.ref(complete + "/RatePanel"),
         "survTips": core.ref(complete + "/SurvTips")},
        {"type": "LvCompleteButtnMgr"},
        {"type": "GameConditionChecker"},
        {"type": "ScreenEvents",
         "onOpen": [core.binding("GameConditionChecker", "OnLevelComplete"),
                    core.binding("LevelManagerScript", "CompleteLevel", "Managers"),
                    core.binding("LvCompleteButtnMgr", "ResetButtonFlag")],
         "onClose": [core.binding("GameConditionChecker", "DestroyInstiantedTimeline")]},
        fade(0.3),
    ], [
        panel("Dim", FULL, colour="#00000090", order=80, radius=0, outline=0),
        panel("Panel", [12.5, 9.2], (0, 0.1), colour="#1c2438f0", gradient="#0c101cf0", order=81, radius=0.7,
              outline=0.08, outline_colour="#ffcf5ac0"),
        label("Title", "LEVEL COMPLETE!", (0, 3.6), 52, "#ffcf3a", order=83),
    ] + stars + [
        panel("CoinsPlate", [5.2, 1.1], (0, -0.2), order=82, children=[
            icon("Icon", "coin", (-1.9, 0), 0.8, 83), label("CoinsText", "0", (-1.3, 0), 36, "#ffe27a", -1)]),
        core.obj("Bonus", [{"type": "CoinsToEarn", "textCoinsToE": core.ref(complete + "/Bonus/BonusText")},
                           {"type": "SortingGroup", "sortingOrder": 83}], [
            label("Caption", "BONUS", (-0.9, 0), 20, "#c8d0e0"),
            label("BonusText", "0", (0.1, 0), 26, "#ffe27a", -1)], position=[0, -1.15], layer="UI"),
        core.obj("RatePanel", [{"type": "Text", "text": "Enjoying zstreet? Rate the game!", "fontSize": 20,
                                "color": "#c8d0e0"}, {"type": "SortingGroup", "sortingOrder": 83}],
                 position=[0, -3.75], active=False, layer="UI"),
        core.obj("SurvTips", [{"type": "Text", "text": "Collect tickets to play survival.", "fontSize": 20,
                               "color": "#c8d0e0"}, {"type": "SortingGroup", "sortingOrder": 83}],
                 position=[0, -3.75], active=False, layer="UI"),
        menu_button("ContinueButton", target, "ContinueBtnPlay", (4.1, -2.5), "Next", "next", "#5fd35f", "#2e8b2e",
                    (3.5, 1.1)),
        menu_button("ReplayButton", target, "ReplayBtnPlay", (0, -2.5), "Replay", "replay", size=(3.5, 1.1)),
        menu_button("HomeButton", target, "HomeBtnPlay", (-4.1, -2.5), "Home", "home", "#9aa4b8", "#5c6478",
                    (3.5, 1.1)),
    ])


def splat(name, order, colour, dark, seed, radius=2.4, position=(0, 0)):
    """A blood splat: a ragged blob with drops and drips, drawn by polygon shapes."""
    import math
    rnd = seed

    def next_unit():
        nonlocal rnd
        rnd = (rnd * 1103515245 + 12345) % 2147483648
        return rnd / 2147483648

    pts = []
    for i in range(18):
        a = 2 * math.pi * i / 18
        r = radius * (0.72 + 0.42 * next_unit())
        pts.append([round(r * math.cos(a), 3), round(r * math.sin(a) * 0.85, 3)])
    shapes = [{"type": "ShapeRenderer", "shape": "Polygon", "points": [[round(x * 1.06, 3), round(y * 1.06, 3)]
                                                                        for x, y in pts],
               "color": dark, "sortingOrder": order}]
    children = [core.obj("Blob", [{"type": "ShapeRenderer", "shape": "Polygon", "points": pts, "color": colour,
                                   "sortingOrder": order + 1}], layer="UI")]
    for k in range(7):
        a = 2 * math.pi * next_unit()
        d = radius * (1.1 + 0.6 * next_unit())
        s = round(0.25 + 0.45 * next_unit(), 3)
        children.append(core.obj(f"Drop{k}", [core.shape([s, s], colour, order + 1, "Circle")],
                                 position=[round(d * math.cos(a), 3), round(d * math.sin(a) * 0.8, 3)], layer="UI"))
    for k in range(3):
        x = round((next_unit() - 0.5) * radius * 1.2, 3)
        length = round(1.0 + 1.6 * next_unit(), 3)
        children.append(core.obj(f"Drip{k}", [core.shape([0.28, length], colour, order + 1, "Capsule")],
                                 position=[x, round(-radius * 0.6 - length / 2, 3)], layer="UI"))
    return core.obj(name, shapes, children, position=list(position), layer="UI")


def screens():
    full = FULL
    own = [
        intro(),
        in_game(),
        get_ready(),
        core.ui("LoadScreen", [core.shape(full, "#000000", 100)], hide_after=2.5),
        restart_menu(),
        level_complete(),
        core.ui("BlackCover", [core.shape(full, "#000000", 90)]),
        core.ui("BlackFade", [core.shape(full, "#000000c0", 90), fade(0.1, 0.2, 0.3)], hide_after=0.6),
        core.ui("WhiteFlash", [core.shape(full, "#ffffffb0", 95), fade(0, 0.04, 0.16)], hide_after=0.2),
        core.ui("RedFlash", [core.shape(full, "#ff1a1a80", 95), fade(0, 0.04, 0.16)], hide_after=0.2),
        core.ui("DieSplat", [fade(0.08)], [
            core.obj("Vignette", [{"type": "ShapeRenderer", "shape": "Box", "size": full, "color": "#50000000",
                                   "gradientTo": "#500000b0", "sortingOrder": 96}], layer="UI"),
            splat("Splat", 96, "#9c0a0acc", "#3a0000cc", 7, 2.6, (-1.5, 0.8)),
            splat("Splat2", 96, "#8a0606c0", "#300000c0", 19, 1.3, (4.2, -1.6))]),
        core.ui("DriveByBlackout", [core.shape(full, "#000000", 92)]),
        # The finish: the street goes up in a white-blue flash that fades to the completion screen.
        core.ui("EnergyStrikeBlast", [fade(0, 0.15, 0.8)], [
            core.obj("Glow", [{"type": "ShapeRenderer", "shape": "Box", "size": full, "color": "#e8fbffe0",
                               "gradientTo": "#3a8fb0c0", "sortingOrder": 97}], layer="UI"),
            core.obj("Halo", [core.shape([11, 11], "#ffffff30", 97, "Circle")], layer="UI"),
            core.obj("Halo2", [core.shape([7.5, 7.5], "#ffffff50", 97, "Circle")], layer="UI"),
            core.obj("Core", [core.shape([4, 4], "#ffffffc0", 97, "Circle")], layer="UI")], hide_after=1.0),
        core.ui("StarHeadStomp", [core.shape([1.5, 1.5], "#ffd700", 97, "Circle")], hide_after=1.0),
    ]
    # The menu screens (main menu, hero selection, level select ...) come from frontend.py.
    screen_list = own + _collected(_screens)
    _add_into(screen_list)
    return core.obj("Screens", [], screen_list)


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

    # The picture stays over the street: it never shows past the ground's ends or below the road.
    camera = core.obj("Camera", [{"type": "CameraView", "priority": 10, "orthoSize": 6, "offset": [4, 2],
                                  "confine": True, "confineMin": [-20, 2], "confineMax": [210, 40]},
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

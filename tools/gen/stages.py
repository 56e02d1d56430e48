"""The twelve stages: "Stage 1" ... "Stage 12", each a street ground (an edge on the layer
"Ground" with its top at y = 0, from x = -30 to 220) and a `StageTheme`: the look the desktop draws
by code behind and under the street (sky, parallax scenery of the style, pavement, kerb and road,
street furniture) in the stage's own palette. The simulation never reads the theme."""
from . import core, table

# Where the ground runs; levels place their content between the spawn (x = 0) and the end.
GROUND_LEFT, GROUND_RIGHT = -30, 220

# One row per stage: the style (what stands in the scenery), whether the sky shows stars (night),
# and the palette. Colours left out keep the component's defaults.
THEMES = [
    ("Suburbs", False, {"skyTop": "#3b5b9a", "skyBottom": "#f0a070", "sun": "#ffe6a0", "far": "#6d6a8e",
                        "mid": "#c9a27e", "near": "#3f6b3a", "accent": "#9b3b2f", "light": "#ffe08a",
                        "ground": "#9a968c", "kerb": "#b9b4a8", "road": "#2e2e33", "clouds": "#ffe0d040"}),
    ("Kerb", True, {"skyTop": "#0b1030", "skyBottom": "#3a3f78", "sun": "#f2f0e0", "far": "#1f2448",
                    "mid": "#5a4a5e", "near": "#6e4a3a", "accent": "#c0392b", "light": "#ffd36b",
                    "ground": "#6f6c70", "kerb": "#8d8a8e", "road": "#1d1d22", "clouds": "#9aa0d020"}),
    ("Projects", True, {"skyTop": "#1a0f33", "skyBottom": "#6b3a6e", "sun": "#f5e8ff", "far": "#2a1e44",
                        "mid": "#4b4660", "near": "#2e3040", "accent": "#e67e22", "light": "#ffcc66",
                        "ground": "#5f5d66", "kerb": "#7c7a82", "road": "#1c1b22", "clouds": "#b090c020"}),
    ("GasStation", False, {"skyTop": "#2c3e7a", "skyBottom": "#ff9a4a", "sun": "#fff0b0", "far": "#8a4e3c",
                           "mid": "#d8d0c0", "near": "#5e7a3a", "accent": "#d62828", "light": "#fff3c0",
                           "ground": "#a89a84", "kerb": "#c2b59c", "road": "#34302c", "clouds": "#ffd0a040"}),
    ("Graveyard", True, {"skyTop": "#05130f", "skyBottom": "#2f5a48", "sun": "#e8f5d8", "far": "#123227",
                         "mid": "#2a3a34", "near": "#3a4a44", "accent": "#5a6e66", "light": "#d8ff9a",
                         "ground": "#4a4e48", "kerb": "#62665e", "road": "#181c1a", "haze": "#8fd0a028",
                         "clouds": "#a0d0b018"}),
    ("BackAlley", False, {"skyTop": "#2a0f12", "skyBottom": "#a0442c", "sun": "#ffb070", "far": "#3a1a1c",
                          "mid": "#7a3e30", "near": "#4a4038", "accent": "#4f6e3a", "light": "#ffb84a",
                          "ground": "#5e5650", "kerb": "#78706a", "road": "#1e1a18", "haze": "#20000018",
                          "clouds": "#ff906020"}),
    ("MainDrag", True, {"skyTop": "#0a0420", "skyBottom": "#5a1a6a", "sun": "#ffd0f0", "far": "#1c1036",
                        "mid": "#2e2a48", "near": "#3a3050", "accent": "#ff2fa0", "light": "#7ff0ff",
                        "ground": "#4e4a5a", "kerb": "#6a6678", "road": "#141220", "clouds": "#ff80d018"}),
    ("Overpass", False, {"skyTop": "#6f8aa8", "skyBottom": "#d8c8b0", "sun": "#fff6e0", "far": "#8e9aa8",
                         "mid": "#9a9894", "near": "#7a7874", "accent": "#e0b020", "light": "#fff0a0",
                         "ground": "#8a8680", "kerb": "#a8a49c", "road": "#2c2c2e", "haze": "#d0d8e030",
                         "clouds": "#ffffff50"}),
    ("Docks", False, {"skyTop": "#1d4e6e", "skyBottom": "#9ad0d8", "sun": "#fffbe0", "far": "#2e6a80",
                      "mid": "#4a5a68", "near": "#3a4650", "accent": "#e2702a", "light": "#ffe9a0",
                      "ground": "#7a7e80", "kerb": "#989ca0", "road": "#262a2e", "clouds": "#ffffff60"}),
    ("MallLot", False, {"skyTop": "#41296e", "skyBottom": "#ff7a59", "sun": "#ffe08a", "far": "#5b3a6e",
                        "mid": "#d0c4b8", "near": "#4a5a6e", "accent": "#2a7ab0", "light": "#fff2c8",
                        "ground": "#8e8a86", "kerb": "#aaa6a0", "road": "#2a2a30", "clouds": "#ffc0a040"}),
    ("RailYard", False, {"skyTop": "#5a5a3a", "skyBottom": "#d8c070", "sun": "#fff0b0", "far": "#6a6448",
                         "mid": "#7a4a30", "near": "#4a4a40", "accent": "#c0a030", "light": "#ffe080",
                         "ground": "#7a7468", "kerb": "#948e80", "road": "#2a2824", "haze": "#d0c07030",
                         "clouds": "#f0e0b030"}),
    ("OldTown", True, {"skyTop": "#0a1430", "skyBottom": "#3a5a8a", "sun": "#fff8e0", "far": "#1a2a48",
                       "mid": "#8a6a52", "near": "#2e3e30", "accent": "#6a2e2a", "light": "#ffc870",
                       "ground": "#6a645e", "kerb": "#847e76", "road": "#201e20", "clouds": "#a0b0d020"}),
]
assert len(THEMES) == table.STAGE_COUNT


def theme(s):
    style, stars, palette = THEMES[s - 1]
    return {"type": "StageTheme", "style": style, "seed": 101 * s, "stars": stars, **palette,
            "groundY": 0, "minX": GROUND_LEFT, "maxX": GROUND_RIGHT}


def stage(s):
    edge = [[GROUND_LEFT, 12], [GROUND_LEFT, 0], [GROUND_RIGHT, 0], [GROUND_RIGHT, 12]]
    return core.obj(f"Stage {s}", [{"type": "EdgeCollider2D", "points": edge}, theme(s)], tag="Ground",
                    layer="Ground")


def generate():
    for s in range(1, table.STAGE_COUNT + 1):
        core.output(f"stages/stage-{s:02d}.json", {"templates": [stage(s)]})

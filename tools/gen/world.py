"""The world: destructible props, explosives, vehicles, views, weather and the level triggers, as
templates (content/world/*.json) and as placements in each story level (through levels.contribute).

Every placement keeps a level walkable by a hero who only holds "R1": props sit on the layer "Prop",
which bullets, car fire and the ground meet but the hero and zombies pass through; the car ride
drives itself off when its go button is not pressed in 3 s and throws the hero out ahead of the crash.
Explosions carry a short kill zone on the layer "ZombieDeath" (and the drive-by car a "CarBullet"
hitbox): zombies die by their own rules for those layers."""
from . import core, levels

PROP_LAYERS = ["Prop"]
PROP_IGNORE = [("Prop", "Player"), ("Prop", "Zombie"), ("Prop", "Prop"), ("Prop", "Shell"), ("Prop", "Coin"),
               ("Prop", "MovingCar"), ("Prop", "Default")]


def _sound(clip, play_on_awake=False, group=None):
    s = {"type": "AudioSource", "clip": clip}
    if play_on_awake:
        s["playOnAwake"] = True
    if group:
        s["group"] = group
    return s


# ---- debris and blasts -----------------------------------------------------------------------------


def _pieces(name, color, count, force="AddRandomForceAny", boom=None, kill_radius=0.0, size=0.25):
    """Debris: `count` pieces flung by `force`, gone after 2.5 s; with `boom` a blast that plays the
    clip, flashes and (with `kill_radius`) kills zombies around it for a moment."""
    children = []
    for i in range(count):
        piece = f"Piece{i + 1}"
        children.append(core.obj(piece, [
            {"type": "Rigidbody2D", "gravityScale": 1},
            {"type": "BoxCollider2D", "size": [size, size], "bounciness": 0.2},
            {"type": force, "rb": core.ref(piece)},
            core.shape([size, size], color, 8),
        ], layer="Shell", position=[0.1 * (i - count / 2), 0.3 + 0.1 * i]))
    comps = [{"type": "DestroyInSecs", "secs": 2.5}]
    if boom:
        comps.append(_sound(boom, play_on_awake=True))
        children.append(core.obj("Flash", [core.shape([2.2, 2.2], "#ffb030", 12, "Circle"),
                                           {"type": "DestroyInSecs", "secs": 0.15}]))
    if kill_radius > 0:
        children.append(core.obj("KillZone", [
            {"type": "CircleCollider2D", "isTrigger": True, "radius": kill_radius},
            {"type": "DestroyInSecs", "secs": 0.2},
        ], layer="ZombieDeath"))
    return core.obj(name, comps, children)


def _detail(name, size, colour, position, shape="Box", order=4, **look):
    return core.obj(name, [{**core.shape(size, colour, order, shape), **look}], position=list(position))


def _barrel_look():
    """An oil drum: two dark hoops, a rim at each end and a warning sign."""
    return [_detail("Hoop1", [0.92, 0.1], "#7a1a16", (0, 0.35)), _detail("Hoop2", [0.92, 0.1], "#7a1a16", (0, -0.35)),
            _detail("RimTop", [0.94, 0.08], "#5a1210", (0, 0.86)), _detail("RimBottom", [0.94, 0.08], "#5a1210",
                                                                             (0, -0.86)),
            _detail("Sign", [0.42, 0.42], "#f2c12e", (0, 0), "Circle", 5, outlineWidth=0.03, outlineColor="#1b1b1b"),
            _detail("SignMark", [0.06, 0.2], "#1b1b1b", (0, 0.03), order=6)]


def _crate_look():
    """A wooden crate: a frame of dark boards and a cross of braces."""
    dark = "#5e4524"
    return [_detail("Top", [1.4, 0.14], dark, (0, 0.83)), _detail("Bottom", [1.4, 0.14], dark, (0, -0.83)),
            _detail("Left", [0.14, 1.8], dark, (-0.63, 0)), _detail("Right", [0.14, 1.8], dark, (0.63, 0)),
            _detail("Brace", [1.2, 0.14], dark, (0, 0)),
            _detail("Plank", [0.14, 1.5], dark, (0, 0))]


def _prop_body(size, color, mass=0.0):
    comps = []
    if mass > 0:
        comps.append({"type": "Rigidbody2D", "gravityScale": 1, "mass": mass})
    comps += [{"type": "BoxCollider2D", "size": size}, core.shape(size, color, 3)]
    return comps


def templates():
    return [
        _pieces("BarrelPieces", "#c0302a", 5, boom="BarrelBoom", kill_radius=2.5),
        _pieces("CratePieces", "#8a6a3a", 4, force="AddRandomForceBack", boom="CrateBreak"),
        _pieces("GlassPieces", "#bfe6ff", 6, force="AddRandomForceSc", size=0.15),
        _pieces("BoxPieces", "#a07840", 4, boom="BoxBreak"),
        _pieces("BombPieces", "#333333", 4, boom="BombBoom", kill_radius=2.5),
        _pieces("DumpsterBlast", "#2f6b3a", 6, force="AddRandomForceBack", boom="DumpsterBoom", kill_radius=3.5),
        _pieces("CarBlast", "#7030a0", 6, force="AddRandomForceBack", boom="CarCrash", kill_radius=3.0),
        core.obj("WindowFlash", [core.shape([1.4, 1.8], "#ffffff", 6), {"type": "DestroyInSecs", "secs": 0.1}]),
        core.obj("CrateSmoke", [core.shape([1.6, 0.5], "#9a9a9a", 7, "Capsule"), {"type": "DestroyInSecs", "secs": 0.6}]),

        # Shootable props.
        core.obj("Barrel", _prop_body([0.9, 1.8], "#c0302a") + [
            {"type": "RedBarrelBlow", "health": 3, "destructablePieces": core.template("BarrelPieces")},
        ], _barrel_look(), layer="Prop"),
        core.obj("Crate", _prop_body([1.4, 1.8], "#8a6a3a") + [
            {"type": "Destructable", "health": 2, "destructablePieces": core.template("CratePieces")},
        ], _crate_look(), layer="Prop"),
        core.obj("Window", [
            {"type": "BoxCollider2D", "size": [1.2, 1.6]}, core.shape([1.2, 1.6], "#7fb8e0", -5),
            {"type": "WindowBreak", "windowBurst": core.template("GlassPieces"),
             "windowExp": core.template("WindowFlash")},
        ], layer="Prop"),
        core.obj("Box", [
            {"type": "BoxCollider2D", "isTrigger": True, "size": [0.9, 0.9]}, core.shape([0.9, 0.9], "#a07840", 3),
            {"type": "BomBomBreak", "boxBreakPieces": core.template("BoxPieces")},
        ]),
        # A bomb waiting on a ledge above the hero's head until it is thrown.
        core.obj("BombLedge", [{"type": "BoxCollider2D", "size": [0.6, 0.2]}, core.shape([0.6, 0.2], "#555555", 2)],
                 [core.obj("Bomb", _prop_body([0.45, 0.45], "#222222", mass=2) + [
                     {"type": "ThrowBombs", "rb": core.ref("Bomb"), "health": 2,
                      "destructablePieces": core.template("BombPieces")},
                 ], layer="Prop", position=[0, 0.35])], layer="Obstacle"),
        core.obj("Dumpster", _prop_body([2.0, 1.3], "#2f6b3a") + [
            {"type": "ImpulseSource", "amplitude": 0.45, "duration": 0.4},
            {"type": "FireDumpster", "DumpsterHealthTime": 1.5, "_fuse": core.ref("Fuse"),
             "dumpEplode": core.template("DumpsterBlast"), "bombExplPosition": core.ref("BlastPoint"),
             "thisSourceIm": core.ref()},
        ], [
            core.obj("Fuse", [core.shape([0.5, 0.7], "#ff7a00", 4, "Capsule"), _sound("FuseHiss", play_on_awake=True)],
                     position=[0, 0.9], active=False),
            core.obj("BlastPoint", position=[0, 0.8]),
        ], layer="Prop"),
        # A crate dropped from above that thumps on the street.
        core.obj("FallingCrate", _prop_body([1.0, 1.0], "#6a5030", mass=5) + [
            _sound("CrateThud"),
            {"type": "ObstacleCrateDrop", "aSource": core.ref(), "groundSmoke": core.template("CrateSmoke")},
        ], layer="Prop", tag="Obstacle"),

        # Weather and time.
        core.obj("ThunderSky", [_sound("Thunder"), {"type": "ThunderFlash", "thunderSource": core.ref()}]),
        core.obj("LightningTrigger", [
            {"type": "BoxCollider2D", "isTrigger": True, "size": [1, 14]}, _sound("LightningStrike"),
            {"type": "ThunderStrikeShake1", "strikeSource": core.ref()},
        ], position=[0, 5]),
        # Slow motion when the hero runs into the zone.
        core.obj("SlowMoZone", [
            {"type": "BoxCollider2D", "isTrigger": True, "size": [1, 14]},
            {"type": "ActivArrayObjs", "theseObs": [core.ref("SlowMo")]},
        ], [core.obj("SlowMo", [{"type": "TimeSloMo", "slowTime": 0.9}, _sound("SlowMoWhoosh", play_on_awake=True)],
                     active=False)], position=[0, 5]),

        # Views.
        core.obj("AreaView", [
            {"type": "BoxCollider2D", "isTrigger": True, "size": [8, 14]},
            {"type": "DuoCamTrigger", "duoCam": core.ref("WideView")},
        ], [core.obj("WideView", [{"type": "CameraView", "priority": 30, "orthoSize": 8, "offset": [0, -1]}],
                     active=False)], position=[0, 5]),
        core.obj("Hideout", [
            {"type": "BoxCollider2D", "isTrigger": True, "size": [1, 14]},
            {"type": "HideoutCamCut", "hideCutCamera": core.ref("HideView"), "z1": core.ref("Z1"),
             "z2": core.ref("Z2"), "z3": core.ref("Z3"), "z4": core.ref("Z4")},
        ], [core.obj("HideView", [{"type": "CameraView", "priority": 40, "orthoSize": 4, "offset": [3, -3]}],
                     active=False)] + [
            core.obj(f"Z{i}", [core.shape([0.7, 1.8], "#6b8e23", -2, "Capsule")], position=[2 + 0.8 * i, -4.1],
                     active=False) for i in range(1, 5)], position=[0, 5]),

        # A bin that breaks at the first bullet, a stack of barrels that goes up together, and the
        # exit view that stays once the hero reaches it.
        core.obj("TrashCan", _prop_body([0.7, 1.6], "#4a4a58") + [
            {"type": "DestructableVaries", "health": 1, "destructablePieces": core.template("CratePieces")},
        ], layer="Prop"),
        core.obj("BarrelStack", [
            {"type": "BoxCollider2D", "size": [2.0, 2.4]},
            {"type": "DestructionsTrigWithHealth", "destructionHeath": 4, "barrelsExpl": core.ref("Blast"),
             "ExplodeTimeline": core.ref("Smoke"), "barrels": core.ref("Barrels"), "explosionCamera": core.ref("Calm"),
             "explosionDestroyCamera": core.ref("BlastView"), "TLinee": core.ref("")},
            {"type": "PlayableDirector", "duration": 1.0, "wrap": "None"},
        ], [
            core.obj("Barrels", [core.shape([2.0, 2.4], "#c0302a", 3)]),
            core.obj("Blast", [core.shape([3.5, 3.5], "#ffb030", 12, "Circle"), _sound("BarrelBoom", play_on_awake=True),
                               {"type": "CircleCollider2D", "isTrigger": True, "radius": 3}], layer="ZombieDeath",
                     active=False),
            core.obj("Smoke", [core.shape([3, 1.2], "#9a9a9a", 7, "Capsule")], position=[0, 1.5], active=False),
            core.obj("Calm", active=False),
            core.obj("BlastView", [{"type": "CameraView", "priority": 25, "orthoSize": 7}], active=False),
        ], layer="Prop"),
        core.obj("ExitView", [
            {"type": "BoxCollider2D", "isTrigger": True, "size": [1, 14]},
            {"type": "ExitCameraTr", "exitCam": core.ref("View"), "exitCollider": core.ref()},
        ], [core.obj("View", [{"type": "CameraView", "priority": 20, "orthoSize": 6.5, "offset": [3, 0]}],
                     active=False)], position=[0, 5]),

        # The blow-up button: the hero's controls are taken, the view widens, the button's timeline
        # slows time, blows the house, shakes and hands the controls back.
        core.obj("BlowUpHouse", [
            {"type": "BoxCollider2D", "isTrigger": True, "size": [1, 14]},
            {"type": "ImpulseSource", "amplitude": 0.6, "duration": 0.6},
            {"type": "ActivateBttn", "blowButton": core.ref("Button"), "wideCam": core.ref("WideView"),
             "screenShake": core.ref()},
        ], [
            core.obj("Button", [
                core.shape([0.6, 0.3], "#e02020", 6),
                {"type": "PlayableDirector", "playOnAwake": True, "duration": 2.6, "wrap": "None",
                 "activationTracks": [{"target": core.ref("House/Blast"), "start": 1.2, "end": 1.6},
                                      {"target": core.ref("House/Body"), "start": 0, "end": 1.2},
                                      {"target": core.ref("WideView"), "start": 0, "end": 2.5}],
                 "signals": [{"time": 0.4, "binding": core.binding("ActivateBttn", "ActivateSlowMo", core.ref())},
                             {"time": 1.2, "binding": core.binding("ActivateBttn", "HouseExplodeShake", core.ref())}]},
            ], position=[0.5, -4.3], active=False),
            core.obj("House", [], [
                core.obj("Body", [core.shape([4, 4], "#7a5a4a", -4)]),
                core.obj("Blast", [core.shape([6, 6], "#ffb030", 12, "Circle"), _sound("BarrelBoom", play_on_awake=True),
                                   {"type": "CircleCollider2D", "isTrigger": True, "radius": 4}], layer="ZombieDeath",
                         active=False),
            ], position=[6, -3]),
            core.obj("WideView", [{"type": "CameraView", "priority": 30, "orthoSize": 8.5, "offset": [3, 0]}],
                     active=False),
        ], position=[0, 5]),

        # The slab: the hero is taken off the street and a car sequence plays; the car hits the
        # wall tagged "StopCarTag", blows and throws a new hero out.
        core.obj("SlabCrash", [
            {"type": "BoxCollider2D", "isTrigger": True, "size": [1, 14]},
            {"type": "RedWhiteSlab", "carTimeline": core.ref("Sequence")},
        ], [
            core.obj("Slab", [core.shape([1.2, 0.2], "#e04040", 4)], position=[0, -4.9]),
            core.obj("Sequence", [{"type": "PlayableDirector", "playOnAwake": True, "duration": 6, "wrap": "None",
                                   "enabled": False,
                                   "activationTracks": [{"target": core.ref("PropCar"), "start": 0, "end": 6}]}]),
            core.obj("PropCar", [
                {"type": "Rigidbody2D", "gravityScale": 0},
                {"type": "BoxCollider2D", "isTrigger": True, "size": [3, 1.2]},
                {"type": "TweenAnimation", "kind": "LocalMoveX", "to": [12, 0], "relative": True, "duration": 1.5,
                 "ease": "InQuad", "autoPlay": True},
                _sound("DriveByEngine", play_on_awake=True),
                {"type": "CarsScript", "carExplosion": core.template("CarBlast")},
                core.shape([3, 1.2], "#b03030", 6),
            ], position=[-10, -4.3], active=False),
            core.obj("Wall", [{"type": "BoxCollider2D", "isTrigger": True, "size": [0.5, 4]}, core.shape([0.5, 3], "#909090", 4)],
                     position=[3.5, -3.5], tag="StopCarTag"),
            core.obj("CrashExit", position=[5, -3], tag="ExpTransform"),
        ], position=[0, 5]),

        # The drive-by: a car crossing the street once, its hitbox on "CarBullet".
        core.obj("DriveBy", [
            {"type": "BoxCollider2D", "isTrigger": True, "size": [1, 14]},
            {"type": "ActivArrayObjs", "theseObs": [core.ref("DriveByCar")]},
        ], [
            core.obj("DriveByCar", [
                {"type": "DriveByCar"}, {"type": "Rigidbody2D", "gravityScale": 0}, _sound("DriveByEngine", play_on_awake=True),
                {"type": "TweenAnimation", "kind": "LocalMoveX", "to": [30, 0], "relative": True, "duration": 3,
                 "ease": "Linear", "autoPlay": True},
                {"type": "DestroyInSecs", "secs": 3.2},
                core.shape([3.2, 1.2], "#1e3a8a", 6),
            ], [core.obj("Hitbox", [{"type": "BoxCollider2D", "isTrigger": True, "size": [3.2, 1.2]}],
                         layer="CarBullet")],  # by layer only: the end trigger takes the tag "CarBullet"
                position=[-12, -4.3], active=False),
        ], position=[0, 5]),

        # The car ride: the hero walks into the car, the go button sends it off, it crashes into the
        # wall and throws the hero out past the wall.
        core.obj("CarRide", [], [
            core.obj("Car", [
                {"type": "BoxCollider2D", "isTrigger": True, "size": [3.2, 1.4]},
                {"type": "Rigidbody2D", "gravityScale": 0},
                _sound("CarRev"),
                {"type": "CarTrigger", "goButton": core.ref("Car/GoButton"), "carGoCamera": core.ref("Car/GoView"),
                 "carAudio": core.ref("Car"), "rev": "CarRev"},
                {"type": "CarGoHandler", "blendCam": core.ref("Car/RideView"), "carTriggerFButton": core.ref("Car/GoButton"),
                 "revCam": core.ref("Car/GoView"), "uICanvas": core.ref("Car/GoButton")},
                {"type": "SkeletonAnimation", "animations": [
                    {"name": "WheelieBounce", "duration": 1.0,
                     "events": [{"time": 0.3, "name": "carBounce"}, {"time": 0.9, "name": "rollFastTrigger"}]},
                    {"name": "RollFast", "duration": 0.5}]},
                {"type": "TweenAnimation", "kind": "LocalMoveX", "to": [9, 0], "relative": True, "duration": 1.4,
                 "ease": "InQuad", "autoPlay": False},
                {"type": "CarGoScript", "LowRider": core.ref("Car"), "CarSourceAudio": core.ref("Car"),
                 "takeO": "CarTakeOff", "PeelOff": "CarPeelOff", "bounce": "CarBounce", "goTween": core.ref("Car"),
                 "carExplosion1": core.template("CarBlast")},
                core.shape([3.2, 1.2], "#7030a0", 6),
            ], [
                # The go button, on the screen: a click (or, after 3 s, the button itself) sends
                # the car off; the take-off first, then the handler switches the button off.
                core.obj("GoButton", [
                    {"type": "UIElement", "elementName": "CarGoButton", "category": core.UI_CATEGORY},
                    {"type": "Button", "size": [2.4, 1.2], "onClick": [
                        core.binding("CarGoScript", "CarTakeOff", core.ref("Car")),
                        core.binding("CarGoHandler", "HandleActiveSets", core.ref("Car"))]},
                    {"type": "ShapeRenderer", "shape": "Box", "size": [2.4, 1.2], "color": "#30d050", "sortingOrder": 50},
                    {"type": "Text", "text": "GO", "fontSize": 40},
                    {"type": "PlayableDirector", "playOnAwake": True, "duration": 3.1, "wrap": "None",
                     "signals": [
                         {"time": 3.0, "binding": core.binding("CarGoScript", "CarTakeOff", core.ref("Car"))},
                         {"time": 3.05, "binding": core.binding("CarGoHandler", "HandleActiveSets", core.ref("Car"))}]},
                ], position=[5, -3.5], layer="UI", active=False),
                core.obj("FrontTrigger", [{"type": "BoxCollider2D", "isTrigger": True, "size": [0.3, 0.3]}],
                         position=[1.5, 0], tag="Player"),
                core.obj("BackTrigger", [{"type": "BoxCollider2D", "isTrigger": True, "size": [0.3, 0.3]}],
                         position=[-1.5, 0], tag="Player"),
                core.obj("GoView", [{"type": "CameraView", "priority": 35, "orthoSize": 5}], active=False),
                core.obj("RideView", [{"type": "CameraView", "priority": 36, "orthoSize": 7, "offset": [4, 1]}],
                         active=False),
            ], position=[0, 0.7]),
            # Along the ride: the car's front marker picks the front view, its back marker the back view.
            core.obj("RideViews", [
                {"type": "BoxCollider2D", "isTrigger": True, "size": [4, 3]},
                {"type": "CamRideControl", "middleCamera": core.ref("RideViews/Middle"),
                 "backCamera": core.ref("RideViews/Back"), "frontCamera": core.ref("RideViews/Front")},
            ], [core.obj(n, [{"type": "CameraView", "priority": 37, "orthoSize": size, "offset": off}], active=False)
                for n, size, off in (("Middle", 6, [0, 1]), ("Back", 6.5, [-3, 1]), ("Front", 5.5, [4, 1]))],
                position=[8.5, 1.5]),
            core.obj("StopWall", [{"type": "BoxCollider2D", "isTrigger": True, "size": [0.6, 6]},
                                  core.shape([0.6, 3], "#909090", 4)], position=[10, 1.5], layer="StopCar"),
            core.obj("CrashExit", position=[13, 2], tag="ExpTransform"),
        ]),
    ]


def generate():
    core.output("world/props.json", {"layers": core.layers(PROP_LAYERS, PROP_IGNORE), "templates": templates()},
                about="The world's props, explosives, vehicles, views and weather: templates placed by levels.")


# ---- placements in the story levels ----------------------------------------------------------------

CAR_RIDE_LEVELS = (15, 40, 65, 90)
SLAB_LEVELS = (30, 60, 85)
BLOW_UP_LEVELS = (22, 48, 77, 99)


def _place(n, lv):
    end = lv.length
    x = 6.0

    def next_x(step=3.0):
        nonlocal x
        at = x
        x = min(x + step, end - 3)
        return at

    if n in CAR_RIDE_LEVELS:
        lv.place("CarRide", (4, 0))
        x = 19.0
    elif n in SLAB_LEVELS:
        # The thrown hero lands past the end trigger's edge: the throw carries it about 6 m.
        lv.place("SlabCrash", (end - 10, 5))
    elif n in BLOW_UP_LEVELS:
        lv.place("BlowUpHouse", (5, 5))
        x = 8.0
    if n % 10 == 7:
        lv.place("ThunderSky", (0, 8))
        lv.place("LightningTrigger", (next_x(1.5), 5))
    if n >= 10 and n % 10 == 4:
        lv.place("SlowMoZone", (next_x(1.5), 5))
    if n % 6 == 3:
        lv.place("AreaView", (next_x(2), 5))
    if n >= 19 and n % 10 == 9:
        lv.place("Hideout", (next_x(1.5), 5))
    if n >= 25 and n % 10 == 6:
        lv.place("DriveBy", (next_x(1.5), 5))
    barrels = 1 + n // 25
    for i in range(barrels):
        b = lv.place("Barrel", (next_x(2.5), 0.9), name=f"Barrel{i + 1}")
        if n > 50:
            b["set"] = {"RedBarrelBlow.health": 4}
    if n >= 3 and n % 2 == 1:
        lv.place("Crate", (next_x(), 0.9))
    if n >= 5 and n % 3 == 2:
        lv.place("Window", (next_x(), 1.6))
    if n >= 8 and n % 4 == 0:
        lv.place("Box", (next_x(), 0.45))
    if n >= 12 and n % 5 == 2:
        lv.place("FallingCrate", (next_x(), 7))
    if n >= 20 and n % 3 == 0 and n not in CAR_RIDE_LEVELS + SLAB_LEVELS:  # no ledge where a hero is thrown
        lv.place("BombLedge", (next_x(), 2.8))
    if n >= 30 and n % 4 == 1:
        lv.place("Dumpster", (next_x(3.5), 0.65))
    if n >= 16 and n % 7 == 2:
        lv.place("TrashCan", (next_x(), 0.8))
    if n >= 35 and n % 9 == 8:
        lv.place("BarrelStack", (next_x(3.5), 1.2))
    if n % 8 == 5:
        lv.place("ExitView", (end - 4, 5))


levels.contribute(_place)

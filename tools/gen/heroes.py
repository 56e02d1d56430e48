"""Heroes (content/player/heroes.json): "Hero Base", the whole hero with an assault rifle; one
template per other weapon ("Hero Base Shotgun", ...), each an instance of "Hero Base" that changes
the firearm; and "Hero 0" ... "Hero N", instances of their weapon's base that set what differs
(palette, voice). Only "Hero N" are played: the base templates are never placed by themselves.

A new hero is one row of HEROES; a new weapon one entry of WEAPONS (with what it adds to the gun)."""
from . import core

GUN = "Figure/Body/ArmR/Gun"

# ---- weapons ---------------------------------------------------------------------------------


class Weapon:
    """What a weapon changes on the hero: the gun's look (length and height of the stock), its
    firearm parameters, the reload and load animations, how the hero holds it, and any parts it
    adds to the gun."""

    def __init__(self, key, length, height, stock, params, reload, load, hold="Firearms2H", slot=2,
                 reload_events=None, load_event="Load", parts=None, part_refs=None):
        self.key = key
        self.length, self.height, self.stock = length, height, stock
        self.params = params
        self.reload, self.load = reload, load
        self.hold, self.slot = hold, slot
        # Animation events of the reload: (fraction of the reload, name).
        self.reload_events = reload_events or [(0.15, "ClipOut"), (0.7, "ClipIn")]
        self.load_event = load_event
        self.parts = parts or []          # children added under the gun
        self.part_refs = part_refs or {}  # Firearm fields that point at them

    def firearm_params(self):
        p = dict(self.params)
        p["LoadAnimation"] = {"name": "Load", "length": self.load}
        p["ReloadAnimation"] = {"name": "Reload", "length": self.reload}
        p["FireMuzzlePrefab"] = core.template("MuzzleFlash")
        return p

    def states(self):
        """The animator's "Reload" and "Load" states (entries 7 and 8)."""
        events = [{"time": round(self.reload * f, 6), "name": n} for f, n in self.reload_events]
        return [{"name": "Reload", "length": self.reload, "loop": False, "events": events},
                {"name": "Load", "length": self.load, "loop": False,
                 "events": [{"time": 0.005, "name": self.load_event}]}]

    def look(self):
        """Shape values of the gun's parts, by set key."""
        return {
            f"{GUN}/Stock/ShapeRenderer.size": [self.length, self.height],
            f"{GUN}/Stock/ShapeRenderer.color": self.stock,
            f"{GUN}/Slide/ShapeRenderer.size": [self.length / 2, self.height * 0.4],
        }

    def poses(self):
        """Positions of the gun's parts, by child path."""
        return {
            f"{GUN}/Slide": [0.05, self.height * 0.6],
            f"{GUN}/Muzzle": [self.length / 2 + 0.05, 0.02],
            f"{GUN}/ShellPort": [0.0, self.height],
        }


def _params(name, kind, hold, magazine, load, auto_fire, auto_load, rpm, capacity, recoil, accuracy,
            velocity, fire, clip_out=None, clip_in=None, load_sound=None, pump=None, meta=None):
    p = {"Name": name, "Type": kind, "HoldType": hold, "MagazineType": magazine, "LoadType": load,
         "AutomaticFire": auto_fire, "AutomaticLoad": auto_load, "FireRateInMinute": rpm,
         "MagazineCapacity": capacity, "Recoil": recoil, "Accuracy": accuracy, "MuzzleVelocity": velocity,
         "SoundFire": fire, "SoundClipOut": clip_out, "SoundClipIn": clip_in, "SoundLoad": load_sound,
         "SoundPump": pump}
    if meta:
        p["Meta"] = meta
    return p


def _drum():
    frames = []
    for i in range(8):
        colour = "#9f9faa" if i == 7 else "#6f6f7a"
        keys = {} if i == 6 else {"active": False}
        frames.append(core.obj(f"Drum{i}", [core.shape([0.2 + 0.005 * i, 0.2], colour, 16, "Circle")],
                               position=[0, 0], **keys))
    return core.obj("Drum", [], frames, position=[-0.05, 0])


RIFLE = Weapon("Rifle", 1.1, 0.18, "#3a3a3a",
               _params("AK", "AssaultRifle", 2, "Removable", "Bolt", True, True, 400, 40, 0.06, 0.92, 60,
                       "AKShot", "MagOut", "MagIn", "BoltLoad"),
               reload=1.2, load=0.4)

WEAPONS = [
    RIFLE,
    Weapon("Shotgun", 1.2, 0.2, "#5a3b22",
           _params("Pump", "Shotgun", 3, "Integral", "Bolt", False, False, 70, 6, 0.12, 0.6, 50,
                   "ShotgunShot", load_sound="ShellLoad", pump="ShotgunPump", meta={"Spread": "5"}),
           reload=0.45, load=0.5, slot=1, reload_events=[(0.5, "Load")], load_event="Pump"),
    Weapon("Revolver", 0.6, 0.16, "#9a9aa8",
           _params("Revolver", "Revolver", 1, "Removable", "Drum", False, True, 300, 6, 0.1, 0.97, 55,
                   "PistolShot", "DrumClick", "MagIn"),
           reload=1.0, load=0.3, hold="Firearms1H", slot=0, parts=[_drum()],
           part_refs={"DrumSprites": [core.ref(f"{GUN}/Drum/Drum{i}") for i in range(8)]}),
    Weapon("SMG", 0.8, 0.16, "#2b3a4a",
           _params("Blaster", "SMG", 1, "Removable", "Lamp", True, True, 700, 30, 0.04, 0.85, 58,
                   "SMGShot", "MagOut", "MagIn",
                   meta={"LampFire": "#ff3030", "LampReady": "#30ff60", "LampReload": "#ffcc20"}),
           reload=0.9, load=0.3, hold="Firearms1H", slot=0,
           parts=[core.obj("Lamp", [core.shape([0.1, 0.1], "#30ff60", 16, "Circle")], position=[-0.2, 0.16 * 0.7])],
           part_refs={"Lamp": core.ref(f"{GUN}/Lamp")}),
]
WEAPON = {w.key: w for w in WEAPONS}

# ---- palettes and voices ---------------------------------------------------------------------

# Which shapes take which colour of a palette.
PALETTE_PARTS = {
    "pants": ["Figure/LegL/Shin", "Figure/LegR/Shin"],
    "shirt": ["Figure/Body/Torso", "Figure/Body/ArmR/Sleeve"],
    "skin": ["Figure/Body/Head"],
    "hair": ["Figure/Body/Head/Hair", "Figure/Body/Head/BrowsCalm", "Figure/Body/Head/BrowsAngry"],
}

BASE_PALETTE = {"pants": "#2c3e50", "shirt": "#c0392b", "skin": "#e0ac69", "hair": "#2b1d0e"}
BASE_VOICE = {"jump": ["HeroJump1", "HeroJump2"], "talk": ["HeroTalk1", "HeroTalk2"]}

# Hero number, weapon, palette (pants, shirt, skin, hair), voice (None: the base voice).
HEROES = [
    (0, "Rifle", ("#2c3e50", "#c0392b", "#e0ac69", "#2b1d0e"), None),
    (1, "Shotgun", ("#34495e", "#27ae60", "#8d5524", "#111111"), None),
    (2, "Revolver", ("#3d2b1f", "#f39c12", "#f1c27d", "#6b3e1e"), None),
    (3, "SMG", ("#1b2631", "#8e44ad", "#c68642", "#d4af37"), None),
    (4, "Rifle", ("#212f3d", "#2980b9", "#ffdbac", "#a0522d"), None),
    (5, "Shotgun", ("#283747", "#d35400", "#5c3a21", "#000000"), None),
    (6, "Revolver", ("#4a235a", "#16a085", "#e0ac69", "#7f8c8d"), None),
    (7, "SMG", ("#2d3436", "#e84393", "#f1c27d", "#fdcb6e"), None),
]

CLIPS = [
    ("HeroJump1", "blip", 520, 0.12), ("HeroJump2", "blip", 600, 0.12),
    ("HeroTalk1", "tone", 260, 0.6), ("HeroTalk2", "tone", 300, 0.5),
    ("AKShot", "shot", 260, 0.12), ("ShotgunShot", "shot", 140, 0.25), ("PistolShot", "shot", 420, 0.1),
    ("SMGShot", "shot", 340, 0.08), ("MagOut", "noise", 900, 0.08), ("MagIn", "noise", 1100, 0.08),
    ("BoltLoad", "noise", 700, 0.1), ("ShotgunPump", "noise", 500, 0.18), ("ShellLoad", "noise", 1300, 0.06),
    ("DrumClick", "blip", 1500, 0.05), ("BulletImpact", "noise", 1600, 0.06),
]

# ---- the base hero ---------------------------------------------------------------------------


def _animator(w):
    states = [
        {"name": "Idle", "length": 1.0}, {"name": "Run", "length": 0.4}, {"name": "Dash", "length": 0.4},
        {"name": "Jump", "length": 0.5, "loop": False}, {"name": "Crouch", "length": 1.0},
        {"name": "LookUp", "length": 1.0}, {"name": "DieBack", "length": 1.0, "loop": False},
    ] + w.states() + [
        {"name": "UseSupply", "length": 0.6, "loop": False}, {"name": "ThrowSupply", "length": 0.6, "loop": False},
    ]

    def when(*conds):
        return [{"param": p, "mode": m} for p, m in conds]

    transitions = [
        {"from": "Any", "to": "DieBack", "conditions": when(("DieBack", "true"))},
        {"from": "Any", "to": "Reload", "conditions": when(("Reloading", "true"), ("DieBack", "false"))},
        {"from": "Reload", "to": "Idle", "conditions": when(("Reloading", "false"))},
        {"from": "Load", "to": "Idle", "exitTime": 1.0},
        {"from": "Any", "to": "Jump",
         "conditions": when(("Jump", "true"), ("DieBack", "false"), ("Reloading", "false"))},
        {"from": "Jump", "to": "Idle", "conditions": when(("Jump", "false"))},
        {"from": "Idle", "to": "Dash", "conditions": when(("RunDash", "true"))},
        {"from": "Run", "to": "Dash", "conditions": when(("RunDash", "true"))},
        {"from": "Dash", "to": "Run", "conditions": when(("RunDash", "false"))},
        {"from": "Idle", "to": "Run", "conditions": when(("Run", "true"))},
        {"from": "Run", "to": "Idle", "conditions": when(("Run", "false"))},
        {"from": "Idle", "to": "Crouch", "conditions": when(("Crouch", "true"))},
        {"from": "Crouch", "to": "Idle", "conditions": when(("Crouch", "false"))},
        {"from": "Idle", "to": "LookUp", "conditions": when(("UseSupply", "true"))},
        {"from": "LookUp", "to": "Idle", "conditions": when(("UseSupply", "false"))},
    ]
    return {"type": "Animator", "defaultState": "Idle", "keepStateOnDisable": True, "states": states,
            "transitions": transitions}


def _gun(w):
    look, poses = w.look(), w.poses()

    def pose(part):
        return poses[f"{GUN}/{part}"]

    def part_shape(part, colour, order):
        return core.shape(look[f"{GUN}/{part}/ShapeRenderer.size"], colour, order)

    params = {k: v for k, v in w.firearm_params().items() if v is not None}
    firearm = {"type": "Firearm", "Params": params, "FireTransform": core.ref(f"{GUN}/Muzzle"),
               "character": core.ref()}
    firearm.update(w.part_refs)
    return core.obj("Gun", [
        firearm,
        {"type": "FirearmFire", "Slide": core.ref(f"{GUN}/Slide"), "ArmR": core.ref("Figure/Body/ArmR"),
         "Shell": core.ref(f"{GUN}/ShellPort")},
        {"type": "FirearmReload"},
        {"type": "AudioSource"},
    ], [
        core.obj("Stock", [part_shape("Stock", w.stock, 14)], position=[0, 0]),
        core.obj("Slide", [part_shape("Slide", "#222222", 15)], position=pose("Slide")),
        core.obj("Muzzle", [], position=pose("Muzzle")),
        core.obj("ShellPort", [], position=pose("ShellPort")),
    ] + w.parts, position=[0.5, -0.08])


def _figure(w, palette):
    def part(name, size, colour, order, kind="Box", children=(), **keys):
        return core.obj(name, [core.shape(size, colour, order, kind)], children, **keys)

    def leg(x):
        return core.obj("LegL" if x < 0 else "LegR", [], [
            part("Shin", [0.22, 0.82], palette["pants"], 11, position=[0, -0.42])], position=[x, -0.1])

    brows_angry = core.shape([1, 1], palette["hair"], 15, "Polygon")
    brows_angry["points"] = [[-0.09, 0.03], [0.09, -0.02], [0.09, 0.02], [-0.09, 0.06]]
    head = part("Head", [0.58, 0.58], palette["skin"], 13, "Circle", [
        part("Hair", [0.6, 0.18], palette["hair"], 14, position=[0, 0.2]),
        part("Eyes", [0.16, 0.06], "#ffffff", 14, position=[0.12, 0.05]),
        part("BrowsCalm", [0.18, 0.04], palette["hair"], 15, position=[0.12, 0.13]),
        core.obj("BrowsAngry", [brows_angry], position=[0.12, 0.13], active=False),
        part("MouthSmile", [0.16, 0.05], "#7a2e2e", 15, "Capsule", position=[0.12, -0.13]),
        part("MouthAngry", [0.18, 0.04], "#3a0e0e", 15, position=[0.12, -0.13], active=False),
    ], position=[0, 1.08])
    arm = core.obj("ArmR", [], [
        part("Sleeve", [0.45, 0.16], palette["shirt"], 13, "Capsule", position=[0.18, -0.05]),
        _gun(w),
    ], position=[0.1, 0.78])
    body = core.obj("Body", [], [part("Torso", [0.62, 0.9], palette["shirt"], 12, position=[0, 0.5]), head, arm],
                    position=[0, -0.1])
    return core.obj("Figure", [], [leg(-0.13), leg(0.13), body], position=[0, 0])


def _views():
    def view(name, priority, offset, size):
        return core.obj(name, [{"type": "CameraView", "priority": priority, "follow": core.ref(), "offset": offset,
                                "orthoSize": size}], active=False)

    return core.obj("Views", [], [
        view("DieCam", 14, [0, 0.5], 4.5), view("UpCam", 13, [3, 4], 7.5), view("LookLeftCam", 11, [-5, 2], 6),
        view("JumpCam", 12, [4, 3], 6.5), view("BigCamFar", 15, [5, 3], 9),
    ], position=[0, 0])


def hero_base():
    w = RIFLE
    controller = {
        "type": "VQCharacterController", "jumpSpeedY": 16, "dashForce": 900, "throwForce": [24, 2400],
        "groundCheck": core.ref("GroundCheck"), "rb": core.ref(), "_character": core.ref(), "ASource": core.ref(),
        "jumpSounds": BASE_VOICE["jump"], "kickDust": core.ref("KickDust"), "_shadow": core.ref("Shadow"),
        "thisPlayer": core.ref(), "dieCam": core.ref("Views/DieCam"), "upCam": core.ref("Views/UpCam"),
        "lookLeftCam": core.ref("Views/LookLeftCam"), "jumpCamera": core.ref("Views/JumpCam"), "weapon": w.slot,
        "playerFireArm": core.ref(GUN), "tweenPlayer": core.ref(), "_getBigTLp": core.ref("BigTimeline"),
        "bigCamFar": core.ref("Views/BigCamFar"), "playerToHide": core.ref("Figure"), "timelines": [],
        "sTalks": BASE_VOICE["talk"],
    }
    head = "Figure/Body/Head"
    components = [
        {"type": "Rigidbody2D", "freezeRotation": True, "collisionDetection": "Continuous", "gravityScale": 3.6},
        {"type": "BoxCollider2D", "size": [1.1, 1.9], "offset": [0, 0.05], "friction": 0},
        _animator(w),
        {"type": "Character", "animator": core.ref(), "WeaponType": w.hold, "firearm": core.ref(GUN),
         "sortingOrder": 12, "expressions": [
             {"name": "Default", "eyebrows": core.ref(f"{head}/BrowsCalm"), "mouth": core.ref(f"{head}/MouthSmile")},
             {"name": "Angry", "eyebrows": core.ref(f"{head}/BrowsAngry"), "mouth": core.ref(f"{head}/MouthAngry")}]},
        {"type": "CharacterPose", "body": core.ref("Figure/Body"), "legL": core.ref("Figure/LegL"),
         "legR": core.ref("Figure/LegR")},
        {"type": "AudioSource"},
        {"type": "WeaponControls"},
        {"type": "GrowTween", "toScale": 1.5, "duration": 0.4},
        controller,
    ]
    kick_dust = {"type": "ParticleSystem", "loop": False, "duration": 0.08, "playOnAwake": False, "rate": 0,
                 "burst": 6, "lifetime": 0.35, "speed": 1.4, "angle": 120, "spread": 80, "gravity": 2,
                 "color": "#b8a88a", "size": 0.14, "maxParticles": 24, "seed": 0}
    big_timeline = {"type": "PlayableDirector", "enabled": False, "playOnAwake": True, "duration": 8, "wrap": "None",
                    "signals": [{"time": 8, "binding": core.binding("VQCharacterController", "GoBack", "")}]}
    children = [
        core.obj("GroundCheck", [], position=[0, -0.95]),
        core.obj("Shadow", [core.shape([1.2, 0.18], "#00000066", 2, "Capsule")], position=[0, -0.95]),
        core.obj("KickDust", [kick_dust], position=[0, -0.9]),
        _figure(w, BASE_PALETTE),
        _views(),
        core.obj("BigTimeline", [big_timeline]),
    ]
    return core.obj("Hero Base", components, children, position=[0, 0], tag="Player", layer="Player")


# ---- differences -----------------------------------------------------------------------------


def _weapon_values(w):
    """Every value a weapon decides, by set key."""
    values = dict(w.look())
    fire = f"{GUN}/Firearm.Params."
    for key, value in w.firearm_params().items():
        if key in ("LoadAnimation", "ReloadAnimation"):
            values[fire + key + ".length"] = value["length"]
        elif key != "FireMuzzlePrefab":
            values[fire + key] = value
    values.setdefault(fire + "Meta", {})
    reload, load = w.states()
    values["Animator.states[7].length"] = reload["length"]
    values["Animator.states[7].events"] = reload["events"]
    values["Animator.states[8].length"] = load["length"]
    values["Animator.states[8].events"] = load["events"]
    values["Character.WeaponType"] = w.hold
    values["VQCharacterController.weapon"] = w.slot
    for field, value in w.part_refs.items():
        values[f"{GUN}/Firearm.{field}"] = value
    return values


def _differences(values, base):
    return {k: v for k, v in values.items() if base.get(k) != v}


def weapon_base(w):
    """"Hero Base <Weapon>": the base hero holding weapon `w`."""
    at = {path: {"position": p} for path, p in _differences(w.poses(), RIFLE.poses()).items()}
    if w.parts:
        at.setdefault(GUN, {})["children"] = w.parts
    return core.instance("Hero Base", name=f"Hero Base {w.key}",
                         set=_differences(_weapon_values(w), _weapon_values(RIFLE)), at=at)


def _palette_values(palette):
    return {f"{path}/ShapeRenderer.color": palette[slot] for slot, paths in PALETTE_PARTS.items() for path in paths}


def _voice_values(voice):
    return {"VQCharacterController.jumpSounds": voice["jump"], "VQCharacterController.sTalks": voice["talk"]}


def hero(n, weapon, palette, voice):
    base = "Hero Base" if weapon == RIFLE.key else f"Hero Base {weapon}"
    colours = dict(zip(("pants", "shirt", "skin", "hair"), palette))
    values = _palette_values(colours)
    values.update(_voice_values(voice or BASE_VOICE))
    values["KickDust/ParticleSystem.seed"] = n  # each hero's dust differs a little
    base_values = _palette_values(BASE_PALETTE)
    base_values.update(_voice_values(BASE_VOICE))
    base_values["KickDust/ParticleSystem.seed"] = 0
    return core.instance(base, name=f"Hero {n}", set=_differences(values, base_values))


def generate():
    assert [h[0] for h in HEROES] == list(range(len(HEROES))), "hero numbers run from 0 without gaps"
    templates = [hero_base()] + [weapon_base(w) for w in WEAPONS if w is not RIFLE]
    templates += [hero(*h) for h in HEROES]
    core.output("player/heroes.json", {"clips": [core.clip(*c) for c in CLIPS], "templates": templates})


def hero_count():
    return len(HEROES)

"""Zombies (content/zombies/, content/survival/): the zombie kinds, the spawners of every story
level, and survival mode.

- content/zombies/kinds.json: each kind's attribute asset ("<Kind> Attributes", a template holding
  only a ZombieScriptableObject), "Zombie Base" (the whole zombie: body, rig figure, animator,
  behaviour, senses, shadow) and one instance of it per kind ("Zombie Walker", ...) that sets what
  the kind changes (attributes, size, look, voice); the kinds' voice clips; the layer the zombies'
  senses sit on.
- content/zombies/spawners.json: the spawner templates levels place (trigger, fast, slow, stop,
  gate, scripted), the kill zone and the zombies' ground.
- content/survival/survival-1.json ... -3.json: "Survival 1" ... "Survival 3", the arenas of the
  three rounds, each with its wave spawner.
- The game scene gets the four zombie pools (switched on one after another), the survival screen's
  controller, the screens "ZSplat 1" ... "ZSplat 4", "Kerbest" and "SurvivalResult"; every story
  level gets its zombies through levels.contribute (see `plan`).

A new kind is a row of KINDS; how hard a level is comes from `plan(n)` alone."""
from . import core, frontend, levels, scene

# ---- kinds ---------------------------------------------------------------------------------------


class Kind:
    """One zombie kind: its name (the template is "Zombie <name>"), attributes, size, how it moves
    and what it looks like."""

    def __init__(self, name, health, speed, jump, height, width, walk, look, voice, big=False, special=False,
                 stride=2.0, colours=None):
        self.name = name
        self.health, self.speed, self.jump = health, speed, jump
        self.height, self.width = height, width
        self.walk = walk            # the animator flag of its locomotion
        self.look = look            # FigureLook fields that differ from the base
        self.voice = voice          # (voice, base frequency, length) of its two cries
        self.big, self.special = big, special
        self.stride = stride
        self.colours = colours      # (skin, shirt, pants)

    @property
    def template(self):
        return f"Zombie {self.name}"

    @property
    def attributes(self):
        return f"{self.name} Attributes"

    def clips(self):
        v, f, length = self.voice
        return [core.clip(f"{self.name}Cry1", v, f, length), core.clip(f"{self.name}Cry2", v, round(f * 0.85), length)]


KINDS = [
    Kind("Walker", 2, 3, 9, 1.9, 0.9, "Walk", {"build": "Normal", "hair": "Short", "decay": 0.5},
         ("tone", 150, 0.6), colours=("#8fae7e", "#5d6d7e", "#3b3f45")),
    Kind("Runner", 2, 5, 11, 1.85, 0.8, "Run", {"build": "Slim", "hair": "None", "headwear": "Hood", "decay": 0.3},
         ("noise", 420, 0.35), stride=3.2, colours=("#a3b68a", "#b03a2e", "#2c3e50")),
    Kind("Brute", 6, 2, 7, 2.6, 1.3, "Walk", {"build": "Heavy", "hair": "Bald", "headScale": 1.2, "decay": 0.7,
                                               "scar": True}, ("tone", 80, 0.9), big=True, stride=1.4,
         colours=("#6f8f5f", "#7b5e3b", "#2e2e2e")),
    Kind("Imp", 1, 4, 13, 1.4, 0.7, "Run", {"build": "Small", "hair": "Mohawk", "headScale": 1.15, "decay": 0.2},
         ("blip", 620, 0.25), stride=3.6, colours=("#b5c98f", "#f1c40f", "#1f618d")),
    Kind("Screamer", 4, 4, 10, 2.0, 0.8, "Walk", {"build": "Slim", "hair": "Long", "decay": 0.9, "glasses": False},
         ("chord", 260, 0.8), special=True, stride=2.2, colours=("#c8d0c0", "#4a235a", "#1c1c1c")),
]
KIND = {k.name: k for k in KINDS}
# The kinds the zombie pool keeps; the special kind never goes back to a pool.
POOLED = ["Walker", "Runner", "Brute", "Imp"]

assert not any(a != b and KIND[b].template.startswith(KIND[a].template) for a in POOLED for b in KIND), \
    "no pooled template name may begin another kind's name: the way back to the pool goes by name"

BASE_HEIGHT = 1.9
BASE_LOOK = {"kind": "Zombie", "skin": "#8fae7e", "hairColor": "#3b2f2f", "shirt": "#5d6d7e", "pants": "#3b3f45",
             "shoes": "#1b1b1b", "accent": "#7a1010", "eyes": "#ff3b2f", "height": BASE_HEIGHT, "width": 1.0,
             "headScale": 1.0, "decay": 0.5}
KIND_EYES = {"Runner": "#ffb000", "Brute": "#ff2020", "Imp": "#a0ff40", "Screamer": "#80f0ff"}

# Which shapes of the figure take which colour.
PALETTE_PARTS = {
    "skin": ["Figure/Body/Head", "Figure/Body/ArmF/Hand", "Figure/Body/ArmB/Hand"],
    "shirt": ["Figure/Body/Torso", "Figure/Body/ArmF", "Figure/Body/ArmB"],
    "pants": ["Figure/LegL/Shin", "Figure/LegR/Shin"],
}

DEATHS = ["DieBack", "DieFront", "DieFrontBend", "LegBreak"]


def _animator():
    def when(*conds):
        return [{"param": p, "mode": m} for p, m in conds]

    cry = {"time": 0.02, "name": "Cry", "binding": core.binding("ZombieWinTalkRand", "ZombieWins", "")}
    states = [{"name": "Idle", "length": 1.0}, {"name": "Run", "length": 0.5},
              {"name": "Slash", "length": 0.45, "loop": False}, {"name": "Jab", "length": 0.35, "loop": False},
              {"name": "ZombieStand", "length": 2.0}]
    states += [{"name": d, "length": 0.8, "loop": False, "events": [cry]} for d in DEATHS]
    transitions = [{"from": "Any", "to": d, "conditions": when((d, "true"))} for d in DEATHS]
    transitions += [
        {"from": "Any", "to": "Idle", "toSelf": True, "conditions": when(("Reset", "trigger"))},
        {"from": "Idle", "to": "Run", "conditions": when(("Walk", "true"))},
        {"from": "Idle", "to": "Run", "conditions": when(("Run", "true"))},
        {"from": "Idle", "to": "ZombieStand", "conditions": when(("ZombieStand", "true"))},
        {"from": "Run", "to": "Slash", "conditions": when(("Slash", "trigger"))},
        {"from": "Run", "to": "Jab", "conditions": when(("Jab", "trigger"))},
        {"from": "Idle", "to": "Slash", "conditions": when(("Slash", "trigger"))},
        {"from": "Idle", "to": "Jab", "conditions": when(("Jab", "trigger"))},
        {"from": "Slash", "to": "Run", "exitTime": 1.0},
        {"from": "Jab", "to": "Run", "exitTime": 1.0},
    ]
    return {"type": "Animator", "defaultState": "Idle", "states": states, "transitions": transitions}


def _figure():
    """The figure of a 1.9 units tall zombie, feet at y = -0.95, hunched and reaching forward."""
    def part(name, size, colour, order, kind="Box", children=(), **keys):
        return core.obj(name, [core.shape(size, colour, order, kind)], children, **keys)

    def leg(name, x):
        return core.obj(name, [], [part("Shin", [0.22, 0.8], BASE_LOOK["pants"], 11, position=[0, -0.42])],
                        position=[x, -0.12])

    def arm(name, y, order):
        return part(name, [0.52, 0.15], BASE_LOOK["shirt"], order, "Capsule",
                    [part("Hand", [0.14, 0.14], BASE_LOOK["skin"], order, "Circle", position=[0.3, 0])],
                    position=[0.3, y], rotation=-8)

    head = part("Head", [0.5, 0.5], BASE_LOOK["skin"], 13, "Circle", [
        part("Eyes", [0.14, 0.06], BASE_LOOK["eyes"], 14, position=[0.11, 0.04]),
        part("Mouth", [0.16, 0.05], "#3a0e0e", 14, position=[0.1, -0.12]),
    ], position=[0.14, 0.95])
    body = core.obj("Body", [], [
        arm("ArmB", 0.62, 10),
        part("Torso", [0.6, 0.82], BASE_LOOK["shirt"], 12, position=[0.04, 0.42], rotation=-10),
        head,
        arm("ArmF", 0.58, 14),
    ], position=[0, -0.12])
    return core.obj("Figure", [], [leg("LegL", -0.12), leg("LegR", 0.12), body], position=[0, 0])


def zombie_base():
    """The whole zombie, 1.9 units tall and 0.9 wide, as a walker with the base look."""
    h, w = BASE_HEIGHT, 0.9
    controller = {"type": "ZombieControl", "shadow": core.ref("Shadow"), "attributes": core.template("Walker Attributes"),
                  "walkOrRun": "Walk", "_character": core.ref(), "rb": core.ref(), "cl": core.ref()}
    components = [
        # Drag and friction soak up the push of the hero's bullets (a zombie has mass 1).
        {"type": "Rigidbody2D", "freezeRotation": True, "gravityScale": 3, "linearDrag": 2},
        {"type": "BoxCollider2D", "size": [w, h]},
        _animator(),
        {"type": "Character", "animator": core.ref(), "WeaponType": "Melee2H", "sortingOrder": 11},
        {"type": "CharacterPose", "body": core.ref("Figure/Body"), "legL": core.ref("Figure/LegL"),
         "legR": core.ref("Figure/LegR"), "strideDegrees": 28, "strideRate": 2.0},
        dict({"type": "FigureLook"}, **BASE_LOOK),
        {"type": "AudioSource"},
        {"type": "ZombieWinTalkRand", "zSourceTalk": core.ref(), "ztalks": ["WalkerCry1", "WalkerCry2"]},
        controller,
    ]
    children = [
        core.obj("Shadow", [core.shape([1.1, 0.16], "#00000066", 2, "Capsule")], position=[0, -h / 2], active=False),
        # What the zombie senses: the hero (its cry) and obstacles (a jump). On a layer of its own,
        # so the hero's stomp probe never mistakes it for the zombie's body.
        core.obj("Sense", [{"type": "BoxCollider2D", "isTrigger": True, "size": [w + 1.2, h]}], layer="ZombieSense"),
        core.obj("ObstacleSensor", [
            {"type": "BoxCollider2D", "isTrigger": True, "size": [0.5, 0.6]},
            {"type": "EnemyJump", "zControl": core.binding("ZombieControl", "Jump", "")},
        ], position=[w / 2 + 0.35, -h / 2 + 0.4], layer="ZombieSense"),
        _figure(),
    ]
    return core.obj("Zombie Base", components, children, position=[0, 0], layer="Zombie")


def _r(x):
    return round(x, 4)


def kind_template(k):
    s = k.height / BASE_HEIGHT
    skin, shirt, pants = k.colours
    values = {
        "ZombieControl.attributes": core.template(k.attributes),
        "ZombieControl.walkOrRun": k.walk,
        "BoxCollider2D.size": [k.width, k.height],
        "Sense/BoxCollider2D.size": [_r(k.width + 1.2), k.height],
        "CharacterPose.strideRate": k.stride,
        "ZombieWinTalkRand.ztalks": [f"{k.name}Cry1", f"{k.name}Cry2"],
        "FigureLook.height": k.height,
        "FigureLook.skin": skin, "FigureLook.shirt": shirt, "FigureLook.pants": pants,
        "FigureLook.eyes": KIND_EYES.get(k.name, BASE_LOOK["eyes"]),
    }
    for field, value in k.look.items():
        values[f"FigureLook.{field}"] = value
    for slot, colour in (("skin", skin), ("shirt", shirt), ("pants", pants)):
        for path in PALETTE_PARTS[slot]:
            values[f"{path}/ShapeRenderer.color"] = colour
    values["Figure/Body/Head/Eyes/ShapeRenderer.color"] = KIND_EYES.get(k.name, BASE_LOOK["eyes"])
    if k.big:
        values["ZombieControl.isBigZombie"] = True
    if k.special:
        values["ZombieControl.isSpecialZombie"] = True
    base = zombie_base()
    base_values = {}
    for c in base["components"]:
        if c["type"] == "FigureLook":
            base_values.update({f"FigureLook.{f}": v for f, v in c.items() if f != "type"})
    values = {key: v for key, v in values.items() if base_values.get(key) != v}
    width_scale = k.width / 0.9
    at = {
        "Figure": {"scale": [_r(width_scale), _r(s)]},
        "Shadow": {"position": [0, _r(-k.height / 2)], "scale": [_r(width_scale), 1]},
        "ObstacleSensor": {"position": [_r(k.width / 2 + 0.35), _r(-k.height / 2 + 0.4)]},
    }
    return core.instance("Zombie Base", name=k.template, set=values, at=at)


def attribute_asset(k):
    return core.obj(k.attributes, [{"type": "ZombieScriptableObject", "healthNormal": k.health,
                                    "zombieSpeedNormal": k.speed, "jumpSpeedZ": k.jump}])


# The zombies' senses see the hero and obstacles only.
SENSE_IGNORES = [("ZombieSense", x) for x in scene.LAYERS + ["Default", "Shell", "Coin", "ZombieSense"]
                 if x not in ("Player", "Obstacle")]
# Zombies pass through each other and through the hero's senses of them.
LAYER_IGNORES = [("Zombie", "Zombie")] + SENSE_IGNORES


def kinds_file():
    clips = [c for k in KINDS for c in k.clips()]
    clips += [core.clip("WaveStart1", "chord", 196, 1.0), core.clip("WaveStart2", "chord", 233, 1.0),
              core.clip("WaveStart3", "chord", 277, 1.2), core.clip("SurvBeat1", "chord", 110, 2.0),
              core.clip("SurvBeat2", "chord", 98, 2.0)]
    templates = [attribute_asset(k) for k in KINDS] + [zombie_base()] + [kind_template(k) for k in KINDS]
    return {"clips": clips, "layers": core.layers(["ZombieSense"], LAYER_IGNORES), "templates": templates}


# ---- spawners -----------------------------------------------------------------------------------

# Spawn points of the spawner templates, relative to the trigger (whose centre is 5 units up):
# ahead of the hero, off screen, a little above the street so the zombies drop in.
POINTS = [(26, -3), (29, -3), (32, -3), (35, -3), (38, -3), (41, -3)]
TRIGGER_SIZE = [2, 14]


def _points():
    return [core.obj(f"P{i + 1}", [], position=list(p)) for i, p in enumerate(POINTS)]


def _trigger_spawner(name, kind, points_field, templates_field=None):
    comp = {"type": kind, points_field: [core.ref(f"P{i + 1}") for i in range(len(POINTS))]}
    if templates_field:
        comp[templates_field] = [core.template(KIND["Walker"].template)]
    return core.obj(name, [{"type": "BoxCollider2D", "isTrigger": True, "size": TRIGGER_SIZE}, comp], _points(),
                    position=[0, 5])


# Spawner template, component, spawn point field, template field (None: from the pool).
SPAWNERS = {
    "trigger": ("Zombie Trigger Spawner", "ZombieSpawner", "spawnPoints", None),
    "fast": ("Fast Zombie Spawner", "FastZombieSpawner", "fastZombieSpawnPoints", "fastZombieTemplates"),
    "slow": ("Slow Zombie Spawner", "SlowZombieSpawner", "slowZombieSpawnPoints", "slowZombieTemplates"),
    "stop": ("Stop Zombie Spawner", "StopZombieSpawner", "stopZombieSpawnPoints", "stopZombieTemplates"),
}
GATE = "Zombie Gate"
SCRIPTED = "Zombie Ambush"
KILL_ZONE = "Zombie Kill Zone"
GROUND = "Zombie Ground"


def spawners_file():
    templates = [_trigger_spawner(*SPAWNERS[k]) for k in ("trigger", "fast", "slow", "stop")]
    templates.append(core.obj(GATE, [
        {"type": "ZomGateSpawner", "zombiez": [core.template(KIND["Walker"].template)],
         "spawnPoints": [core.ref("P1"), core.ref("P2")]},
        core.shape([1.6, 3.2], "#3d2b1f", -2),
    ], [core.obj("P1", [], position=[0, 1.5]), core.obj("P2", [], position=[1.5, 1.5])], position=[0, 1.6]))
    # An ambush: zombies pour out of a doorway while the level's timeline says so.
    templates.append(core.obj(SCRIPTED, [
        {"type": "ZombieSpawnFromScript", "spawnPoints": [core.ref("P1")], "spawnDuration": 3, "spawnInterval": 1.5},
        {"type": "PlayableDirector", "playOnAwake": True, "wrap": "None", "signals": [
            {"time": 10, "binding": core.binding("ZombieSpawnFromScript", "SpawnZombiesInSeconds", "")}]},
        core.shape([1.8, 3.0], "#2a1f1a", -2),
    ], [core.obj("P1", [], position=[0, 1.5]), core.obj("P2", [], position=[1, 1.5])], position=[0, 1.5]))
    templates.append(core.obj(KILL_ZONE, [{"type": "BoxCollider2D", "isTrigger": True, "size": [260, 4]}],
                              position=[95, -8], layer="ZombieDeath"))
    templates.append(core.obj(GROUND, [{"type": "EdgeCollider2D", "points": [[-30, 0], [220, 0]]}],
                              position=[0, 0]))
    return {"templates": templates}


# ---- story levels --------------------------------------------------------------------------------


def _tmpl_list(names):
    return [core.template(KIND[k].template) for k in names]


class Encounter:
    """One spawner of a level: its kind ("trigger", "fast", "slow", "stop", "gate", "scripted"),
    where along the street it sits, how many zombies it sends and of which kinds."""

    def __init__(self, spawner, x, count, kinds=None):
        self.spawner, self.x, self.count, self.kinds = spawner, x, count, kinds


# The gate stands near the start: it opens with the level and sends its zombies from 3.5 s to
# 11.5 s, so they come out behind a hero who walks on and chase it down the street (a hero who
# stops or turns back meets them). A gate ahead of the hero would drop zombies onto it.
GATE_X = 12


def plan(n):
    """The zombies of story level n, from gentle (level 1: a few walkers) to hard (level 100)."""
    d = (n - 1) / 99.0
    length = levels.describe(n).length
    gap = 21 - 4 * d
    out = []
    if n >= 12:
        out.append(Encounter("gate", GATE_X, 0, ["Walker", "Runner", "Imp"] if n >= 50 else ["Walker", "Runner"]))
    x = 9.0
    i = 0
    while x < length - 8:
        slot = (n + i) % 6
        count = 1 + int(d * 1.3 + 0.5 * (i % 2))
        if n <= 4:
            out.append(Encounter("slow", x, 1 + (i % 2), ["Walker"]))
        elif slot in (0, 3) and n >= 10:
            out.append(Encounter("trigger", x, count))
        elif slot == 1 and n >= 5:
            out.append(Encounter("fast", x, max(1, count - 1), ["Runner", "Imp"] if n >= 20 else ["Runner"]))
        elif slot == 2 and n >= 15:
            out.append(Encounter("stop", x, max(1, count - 1), ["Brute", "Screamer"] if n >= 40 else ["Brute"]))
        elif slot == 4 and n >= 25:
            out.append(Encounter("scripted", x, 1))
        else:
            out.append(Encounter("slow", x, count, ["Walker", "Brute"] if n >= 30 else ["Walker"]))
        x += gap
        i += 1
    return out


def _place(level, e, index):
    name = f"Zombies {index + 1}"
    if e.spawner == "gate":
        return level.place(GATE, (e.x, 1.6), name=name, set={"ZomGateSpawner.zombiez": _tmpl_list(e.kinds)})
    if e.spawner == "scripted":
        # The ambush opens about when a hero walking right from the start reaches it.
        when = round(max(2.0, e.x / 7.5 - 1.5), 2)
        return level.place(SCRIPTED, (e.x + 24, 1.5), name=name,
                           set={"PlayableDirector.signals[0].time": when})
    template, _, points_field, templates_field = SPAWNERS[e.spawner]
    values = {f"{SPAWNERS[e.spawner][1]}.{points_field}": [core.ref(f"P{k + 1}") for k in range(e.count)]}
    if templates_field:
        values[f"{SPAWNERS[e.spawner][1]}.{templates_field}"] = _tmpl_list(e.kinds)
    return level.place(template, (e.x, 5), name=name, set=values)


@levels.contribute
def _zombies(n, level):
    level.components.append({"type": "ReturnZombiesOnUnload"})
    level.place(GROUND, (0, 0), name="ZombieGround")
    level.place(KILL_ZONE, (95, -8), name="ZombieKillZone")
    for i, e in enumerate(plan(n)):
        _place(level, e, i)


# ---- the game scene: pools, screens, survival screen ----------------------------------------------

SPLATS = [("ZSplat 1", [-4, 2], 3.2), ("ZSplat 2", [4, -1], 2.6), ("ZSplat 3", [-2, -3], 2.9), ("ZSplat 4", [5, 3], 2.4)]


def _pools():
    pooled = [KIND[k] for k in POOLED]
    fast = [KIND["Runner"], KIND["Imp"]]
    slow = [KIND["Walker"], KIND["Brute"]]
    stop = [KIND["Brute"], KIND["Screamer"]]
    pools = [
        ("ZombiePool", {"type": "ObjectPoolZombie", "zombieTemplates": [core.template(k.template) for k in pooled],
                        "zombieAttributes": [core.template(k.attributes) for k in pooled]}),
        # The other three only build their queues: a few copies each are enough.
        ("FastZombiePool", {"type": "FastZombiePool", "fastZombieTemplates": [core.template(k.template) for k in fast],
                            "fastZombieAttributes": [core.template(k.attributes) for k in fast], "poolStartSize": 2}),
        ("SlowZombiePool", {"type": "ObjectPoolSlowZombie",
                            "slowZombieTemplates": [core.template(k.template) for k in slow], "poolStartSize": 2}),
        ("StopZombiePool", {"type": "ObjectPoolStopZombie",
                            "stopZombieTemplates": [core.template(k.template) for k in stop], "poolStartSize": 2}),
    ]
    return core.obj("ZombiePools", [
        {"type": "PoolManagerDelay", "delayBetweenPools": 0.5, "poolObjects": [core.ref(f"ZombiePools/{p}") for p, _ in pools]},
    ], [core.obj(name, [comp], active=False) for name, comp in pools])


@scene.contribute_objects
def _scene_objects():
    return [_pools()]


SURVIVAL = "Screens/SurvivalPanels"


@scene.contribute_managers
def _managers():
    return [{
        "type": "SurvivalGamemanager",
        "survDisplay": core.ref("Screens/Kerbest/TicketsPanel/TicketsText"),
        "svPanal1": core.ref(SURVIVAL + "/Round1"), "svPanal2": core.ref(SURVIVAL + "/Round2"),
        "svPanal3": core.ref(SURVIVAL + "/Round3"), "survivSkull1": core.template("Survival Skull"),
        "nextDayPanal": core.ref(SURVIVAL + "/NextDay"),
        "survBeats": [core.ref("Managers/SurvivalBeats/Beat1"), core.ref("Managers/SurvivalBeats/Beat2")],
        "survBeat1Obj": core.ref("Managers/SurvivalBeats/Beat1"), "survBeat2Obj": core.ref("Managers/SurvivalBeats/Beat2"),
        "comingSoonPanal": core.ref(SURVIVAL + "/ComingSoon"), "homeButton": core.ref(SURVIVAL + "/SurvivalHomeButton"),
        "resultTimeText": core.ref("Screens/SurvivalResult/TimeText"),
        "resultCoinsText": core.ref("Screens/SurvivalResult/CoinsText"),
    }, core.obj("SurvivalBeats", [], [
        core.obj(f"Beat{i}", [{"type": "AudioSource", "clip": f"SurvBeat{i}", "loop": True, "playOnAwake": True,
                               "volume": 0.6}], active=False) for i in (1, 2)])]


def _panel(name, text):
    # A round's banner shows for a few seconds each time it is switched on.
    return core.obj(name, [{"type": "Text", "text": text, "fontSize": 44}, {"type": "DeactivateAfter", "lifetime": 2.5}],
                    position=[0, 2], active=False, layer="UI")


KERBEST = "Screens/Kerbest"


def _survival_screen():
    """The survival screen "Kerbest": the tickets held, collecting the last cleared street's ticket,
    the start of round one and the way back to the main menu."""
    manager = ("SurvivalGamemanager", "Managers")
    play = [core.binding("Coins", "ResetCounts", "Managers"),
            core.binding(manager[0], "StartSurvivalIntro", manager[1]),
            core.binding(manager[0], "SurvivalOne", manager[1]),
            core.binding(manager[0], "SurvivalGamePlayGo", manager[1])]
    back = [frontend.hide_here(KERBEST), frontend.show("MainMenu")]
    return core.ui("Kerbest", [core.shape([40, 24], "#160e12", 80)], [
        frontend.label("Title", "Kerb survival", (0, 4.6), 56, "#e74c3c"),
        frontend.label("Tagline", "Three rounds. Three waves each. No way out but through.", (0, 3.5), 22,
                       "#c8c8c8"),
        frontend.button("SurvivalBackButton", None, back, (-9.2, 5), (1.1, 1.1), frontend.GREY, icon="back"),
        core.obj("TicketsPanel", [frontend.panel((9, 4.2), "#1b1f2af0", 100)], [
            frontend.label("TicketsCaption", "Survival tickets", (0, 1.4), 26, "#c8c8c8"),
            frontend.label("TicketsText", "0", (0, 0.3), 56, frontend.GOLD),
            frontend.label("TicketsNote", "Clear a street, then collect its ticket here", (0, -1.1), 20, "#c8c8c8"),
        ], position=[0, 0.4], layer="UI"),
        frontend.button("CollectTicketButton", "Collect ticket", [core.binding(manager[0], "TapToCollectTicket",
                                                                               manager[1])],
                        (-2.6, -3), (4, 1.2), frontend.GOLD, font=26),
        frontend.button("SurvivalPlayButton", "Play", play, (2.6, -3), (4, 1.2), frontend.GREEN, font=32),
    ])


@scene.contribute_screens
def _screens():
    # A splat lands, stays a moment and runs off: the same ragged blob as the death splat, smaller.
    splats = [core.ui(name, [scene.fade(0.03, 0.3, 0.25)],
                      [scene.splat("Splat", 96, "#8a0606b8", "#300000b8", seed, size * 0.42)], hide_after=0.6,
                      position=pos)
              for (name, pos, size), seed in zip(SPLATS, (3, 11, 23, 31))]
    kerbest = _survival_screen()
    panels = core.obj("SurvivalPanels", [{"type": "UIElement", "elementName": "SurvivalPanels",
                                           "category": core.UI_CATEGORY}], [
        _panel("Round1", "Round 1"), _panel("Round2", "Round 2"), _panel("Round3", "Round 3"),
        _panel("NextDay", "Another night"),
        core.obj("ComingSoon", [{"type": "Text", "text": "More rounds coming soon", "fontSize": 24}],
                 position=[0, -4], active=False, layer="UI"),
        core.obj("SurvivalHomeButton", [
            {"type": "Button", "size": [3, 1], "onClick": [
                core.binding("SurvivalGamemanager", "ReturnToGameMenu", "Managers"),
                core.binding("MainMenuStart", "PlayMenuAnimation", "Managers")]},
            {"type": "Text", "text": "Home", "fontSize": 24}], position=[7, 4], active=False, layer="UI"),
    ], layer="UI")
    result = core.ui("SurvivalResult", [core.shape([14, 7], "#000000c0", 98)], [
        core.text("Title", "You survived the night!", (0, 2), 44),
        core.text("TimeText", "00:00", (0, 0.5), 36),
        core.text("CoinsText", "0", (0, -1), 32),
    ])
    return splats + [kerbest, panels, result]


# ---- survival ------------------------------------------------------------------------------------

# Stages each round draws from, and its waves: zombies per wave.
SURVIVAL_ROUNDS = [
    ([1, 2, 3], (5, 8, 11)),
    ([4, 5, 6, 7], (8, 12, 16)),
    ([8, 9, 10, 11, 12], (12, 16, 22)),
]
ARENA = (-14, 22)  # the street the hero fights on, between two walls


def stage_lists():
    """The StageManager's survival stage lists, by field."""
    names = ["roundOneStages", "roundTwoStages", "roundThreeStages"]
    return {f: [core.template(f"Stage {s}") for s in stages] for f, (stages, _) in zip(names, SURVIVAL_ROUNDS)}


def survival_levels():
    """The LevelManager's survival level contents, by field."""
    return {f: core.template(f"Survival {r}") for f, r in (("surv1", 1), ("surv12", 2), ("surv13", 3))}


def _coins(name, xs):
    return core.obj(name, [], [core.instance("Coin2D", position=[x, 4 + (i % 2)], name=f"Coin {i + 1}")
                               for i, x in enumerate(xs)], active=False)


def survival_level(r):
    _, waves = SURVIVAL_ROUNDS[r - 1]
    left, right = ARENA
    # Each wave comes from further out and from both sides.
    points = [[(right - 2, 6), (left + 2, 6)],
              [(right - 2, 6), (right - 6, 7), (left + 2, 6)],
              [(right - 2, 6), (right - 6, 7), (left + 2, 6), (left + 6, 7)]]
    children = []
    for w, pts in enumerate(points, 1):
        children.append(core.obj(f"Wave{w}", [], [core.obj(f"P{i + 1}", [], position=list(p)) for i, p in enumerate(pts)]))
    children += [
        core.obj(f"Camera{w}", [{"type": "CameraView", "priority": 11 + w, "orthoSize": 6.5 + w, "offset": [0, 0]}],
                 position=[(left + right) / 2, 4 + 0.5 * w], active=False) for w in (1, 2, 3)]
    children += [_coins(f"Coins{w}", [left + 6 + 4 * i + w for i in range(5)]) for w in (1, 2, 3)]
    children += [
        core.obj("WallLeft", [{"type": "BoxCollider2D", "size": [1, 20]}], position=[left, 10]),
        core.obj("WallRight", [{"type": "BoxCollider2D", "size": [1, 20]}], position=[right, 10]),
        core.instance(GROUND, (0, 0)),
        core.instance(KILL_ZONE, (95, -8)),
        core.obj("RoundEnd", [{"type": "SurvivalRoundEnd", "nextRound": r + 1 if r < 3 else 0}], active=False),
        core.obj("Announcer", [{"type": "AudioSource"}]),
    ]
    spawner = {
        "type": "WaveSpawner",
        "wave1SpawnPoints": [core.ref(f"Wave1/P{i + 1}") for i in range(len(points[0]))],
        "wave2SpawnPoints": [core.ref(f"Wave2/P{i + 1}") for i in range(len(points[1]))],
        "wave3SpawnPoints": [core.ref(f"Wave3/P{i + 1}") for i in range(len(points[2]))],
        "wave1Zombies": waves[0], "wave2Zombies": waves[1], "wave3Zombies": waves[2],
        "audioSource": core.ref("Announcer"), "wave1Clip": "WaveStart1", "wave2Clip": "WaveStart2",
        "wave3Clip": "WaveStart3",
        "camera1": core.ref("Camera1"), "camera2": core.ref("Camera2"), "camera3": core.ref("Camera3"),
        "coinsTocollect1": core.ref("Coins1"), "coinsTocollect2": core.ref("Coins2"),
        "coinsTocollect3": core.ref("Coins3"), "endTrig": core.ref("RoundEnd"),
    }
    comps = [{"type": "DestroyLevel"}, {"type": "ReturnZombiesOnUnload"}]
    if r == 1:
        comps.append({"type": "StopwatchOnPlay"})  # one stopwatch for the whole run
    comps.append(spawner)
    return core.obj(f"Survival {r}", comps, children)


def survival_skull():
    """The skull that rises when the survival intro starts."""
    return core.obj("Survival Skull", [core.shape([1.2, 1.2], "#e8e8e0", 30, "Circle"),
                                       {"type": "DeactivateAfter", "lifetime": 2}], [
        core.obj("EyeL", [core.shape([0.28, 0.28], "#111111", 31, "Circle")], position=[-0.22, 0.05]),
        core.obj("EyeR", [core.shape([0.28, 0.28], "#111111", 31, "Circle")], position=[0.22, 0.05]),
    ], position=[0, 5])


def generate():
    core.output("zombies/kinds.json", kinds_file(),
                about="The zombie kinds: attribute assets, \"Zombie Base\" and one instance of it per kind.")
    core.output("zombies/spawners.json", spawners_file(),
                about="What levels place to bring zombies in: spawners, the kill zone, the zombies' ground.")
    for r in (1, 2, 3):
        extra = [survival_skull()] if r == 1 else []
        core.output(f"survival/survival-{r}.json", {"templates": [survival_level(r)] + extra})

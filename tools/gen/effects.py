"""Pooled effects and the player systems: content/player/effects.json (bullets, shells, impacts,
explosions, coins and their effects, the muzzle flash, the hero selection effects, and the Shell
and Coin layers they need) and content/player/systems.json (the scene "PlayerSystems": the hero
spawner and its hero list, the shoot button's hold state, the nine effect pools and the hero
effect pool)."""
from . import core, heroes

EFFECT_LAYERS = ["Shell", "Coin"]
_OTHERS = ["Default", "Obstacle", "MovingCar", "Zombie", "JumpPad", "Spikes", "Player", "CarBullet", "ZombieDeath",
           "StopCar", "BulletWallKill"]
# Bullets pass the hero, each other, shells and coins; shells touch only the ground; coins fall
# through the hero (a pickup trigger collects them), zombies, each other and cars.
IGNORE = ([("Bullet", x) for x in ("Player", "Bullet", "Shell", "Coin")]
          + [("Shell", x) for x in _OTHERS + ["Shell", "Coin"]]
          + [("Coin", x) for x in ("Player", "Zombie", "Coin", "CarBullet", "MovingCar")])


def burst(count, lifetime, speed, size, gravity, colour, spread=360, max_particles=None, style=None, end_colour=None,
          end_size=None):
    """A one-shot particle burst; `style`, `end_colour` and `end_size` are how it is drawn."""
    p = {"type": "ParticleSystem", "loop": False, "duration": 0.05, "playOnAwake": True, "rate": 0,
         "burst": count, "lifetime": lifetime, "speed": speed, "size": size, "gravity": gravity, "angle": 90,
         "spread": spread, "color": colour, "maxParticles": max_particles or count, "seed": 0}
    if style:
        p["style"] = style
    if end_colour:
        p["endColor"] = end_colour
    if end_size is not None:
        p["endSize"] = end_size
    return p


def shell(name, size, lifetime, returner, colour):
    return core.obj(name, [
        {"type": "Rigidbody2D", "gravityScale": 1},
        {"type": "BoxCollider2D", "size": size, "bounciness": 0.3},
        {"type": "Shell", "Lifetime": lifetime},
        {"type": returner},
        core.shape(size, colour, 9),
    ], layer="Shell")


def effects():
    return [
        core.obj("Bullet2D", [
            {"type": "Rigidbody2D", "gravityScale": 0, "freezeRotation": False, "collisionDetection": "Continuous"},
            {"type": "CircleCollider2D", "radius": 0.08},
            {"type": "Projectile", "impactClip": "BulletImpact", "visual": {"ref": "Tracer"}},
            {"type": "ReturnBulletToPl"},
            {"type": "DeactivateAfter", "lifetime": 1.5},
        ], [core.obj("Tracer", [{**core.shape([0.35, 0.08], "#ffe066", 20, "Capsule"), "trail": 0.012}])], tag="Bullet",
                 layer="Bullet"),
        shell("DracoShell", [0.12, 0.05], 1.5, "ReturnDracoShell", "#d4a017"),
        shell("ShotgunShell", [0.2, 0.08], 2.0, "ReturnShotgunShell", "#b22222"),
        core.obj("Impact2D", [burst(6, 0.2, 3, 0.08, 0, "#fff2a8", max_particles=8, style="Spark"),
                              {"type": "ReturnImpactToPl"},
                              {"type": "DeactivateAfter", "lifetime": 0.3}]),
        core.obj("Explosion2D", [burst(24, 0.6, 6, 0.3, -1, "#ffb020", style="Fire", end_colour="#5a3a3080",
                                       end_size=0.7), {"type": "ReturnExplToPool"},
                                 {"type": "DeactivateAfter", "lifetime": 1.0}]),
        core.obj("Coin2D", [
            {"type": "Rigidbody2D", "gravityScale": 2, "mass": 5, "freezeRotation": True},
            {"type": "CircleCollider2D", "radius": 0.25, "bounciness": 0.4},
            {**core.shape([0.5, 0.5], "#ffd700", 8, "Circle"), "outlineWidth": 0.05, "outlineColor": "#a0700a",
             "spin": 0.8, "sparkle": 0.9},
            {"type": "GoldCoin", "rbG": core.ref("")},
        ], [core.obj("Pickup", [{"type": "CircleCollider2D", "radius": 0.4, "isTrigger": True}])], layer="Coin"),
        core.obj("CoinEff2D", [burst(10, 0.5, 2.5, 0.1, 0, "#fff799", style="Star"), {"type": "ReturnCoinEffToPool"}]),
        core.obj("Jump2D", [burst(8, 0.4, 1.8, 0.16, 1, "#c8b89a", spread=160, style="Smoke", end_size=0.4),
                            {"type": "ReturnJump"}]),
        core.obj("ZombieExplosion2D", [burst(30, 0.9, 7, 0.28, 6, "#8a1010", style="Chunk", end_colour="#4a7a2a"),
                                       {"type": "StopZexplodeParticle"}]),
        core.obj("MuzzleFlash", [burst(5, 0.06, 4, 0.16, 0, "#ffd27f", spread=30, max_particles=8, style="Spark")],
                 position=[0, 0]),
        core.obj("SelectSparkle", [burst(12, 0.6, 2, 0.1, 0, "#ffffff", style="Star")]),
        core.obj("SelectSmoke", [burst(16, 0.8, 1.5, 0.25, -1, "#bbbbbb", style="Smoke", end_size=0.6)]),
    ]


# Pool object name, pool component, its template field, the template; switched on in this order.
POOLS = [
    ("BulletPool", "ObjectPoolBullet", "bullet2DTemplate", "Bullet2D"),
    ("ImpactPool", "ObjectPoolImpact", "Impact2DTemplate", "Impact2D"),
    ("RifleShellPool", "ObjectPoolDracoShell", "DracoShellTemplate", "DracoShell"),
    ("ShotgunShellPool", "ObjectPoolShotgunShell", "SShellTemplate", "ShotgunShell"),
    ("JumpEffectPool", "ObjectPoolJumpEffect", "Jump2DTemplate", "Jump2D"),
    ("CoinPool", "ObjectPoolCoin", "Coin2DTemplate", "Coin2D"),
    ("CoinEffectPool", "ObjectPoolCoinEffect", "CoinEff2DTemplate", "CoinEff2D"),
    ("ExplosionPool", "ObjectPoolExp", "Explosion2DTemplate", "Explosion2D"),
    ("ZombieExplosionPool", "ObjectPoolZombieExplosion", "ZombieExplosionTemplate", "ZombieExplosion2D"),
]

# Heroes that survival mode offers.
SURVIVAL_HEROES = [0, 1, 3]


def player_systems():
    pools = core.obj("Pools", [
        {"type": "PoolManagerDelay", "delayBetweenPools": 0.5, "poolObjects": [core.ref(f"Pools/{p[0]}") for p in POOLS]},
    ], [core.obj(name, [{"type": kind, field: core.template(t)}], active=False) for name, kind, field, t in POOLS])
    return core.obj("PlayerSystems", [], [
        core.obj("PlayerManager", [{
            "type": "PlayerManager",
            "player": [core.template(f"Hero {n}") for n in range(heroes.hero_count())],
            "playerForSurvival": [core.template(f"Hero {n}") for n in SURVIVAL_HEROES],
        }], position=[0, 3]),
        pools,
        core.obj("ShootButton", [{"type": "ShootButtonStrafeAnim"}]),
        core.obj("PlEffectPool", [{"type": "PlEffectPool", "effectConfigs": [
            {"effectName": "Sparkle", "template": core.template("SelectSparkle"), "poolSize": 3},
            {"effectName": "Smoke", "template": core.template("SelectSmoke"), "poolSize": 2}]}]),
    ])


def generate():
    core.output("player/effects.json", {"layers": core.layers(EFFECT_LAYERS, IGNORE), "templates": effects()})
    core.output("player/systems.json", {"scenes": [player_systems()]})

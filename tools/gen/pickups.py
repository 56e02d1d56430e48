"""Pickups: the coin spawner template (content/pickups/coins.json) and the coin spawners of every
story level (contributed through levels.contribute). A spawner is a trigger that scatters pooled
coins (the pool's "Coin2D", which pops up, falls and bounces) on its spawn points the first time
the hero walks into it."""
from . import core, levels

POINTS = [(3.0, 1.0), (4.0, 1.6), (5.0, 2.0), (6.0, 1.6), (7.0, 1.0)]


def spawner():
    return core.obj("Coin Spawner", [
        {"type": "BoxCollider2D", "isTrigger": True, "size": [1.5, 8]},
        {"type": "CoinSpawner", "spawnPoints": [core.ref(f"Point{i}") for i in range(1, len(POINTS) + 1)]},
    ], [core.obj(f"Point{i}", position=list(p)) for i, p in enumerate(POINTS, 1)])


def _spawners(n, level):
    # Two spawners a level, the first early enough to be met before any fight, the second before
    # the end; later levels move them a little so that no two streets feel the same.
    first = round(level.length * 0.25 + (n % 3) * 0.5, 2)
    second = round(level.length * 0.6 + (n % 4) * 0.5, 2)
    level.place("Coin Spawner", (first, 1), name="Coin Spawner 1")
    level.place("Coin Spawner", (second, 1), name="Coin Spawner 2")


levels.contribute(_spawners)


def generate():
    core.output("pickups/coins.json", {"templates": [spawner()]},
                about="The coin spawner placed in the story levels.")

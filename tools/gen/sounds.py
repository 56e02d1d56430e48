"""The game's sound effects: the clips of content/game/sounds.json and the sound manager of the
game scene, which names them. A clip whose name ends in a digit is one of a set that the manager
plays at random (its list field is named after the set)."""
from . import core

# name, voice, frequency (Hz), length (s)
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

# The manager's list fields and the clips of each set.
SETS = {
    "coinCollect": ["coinCollect1", "coinCollect2"],
    "zComming": ["zComming1"],
    "zWinss": ["zWin1"],
    "bigZWins": ["bigZWin1"],
    "zDiesNow": ["zDies1", "zDies2"],
    "bigZDiesNow": ["bigZDies1"],
}


def sound_manager():
    """The `SoundManager` component of "Managers" in the game scene."""
    sm = {"type": "SoundManager", "SoundSource": core.ref("Managers"),
          "zSoundSources": [core.ref("Managers/ZombieVoice")], "landShake": core.ref("Shakes/Land")}
    for name, *_ in CLIPS:
        if not name[-1].isdigit():
            sm[name] = name
    sm.update(SETS)
    return sm


def generate():
    core.output("game/sounds.json", {"clips": [core.clip(*c) for c in CLIPS]},
                about="The game's sound effects (the sound manager in game/scene.json names them).")

"""Music and beats: the music loops of content/game/music.json (two for each of the five places, the
menu beat and the selection screen's two beats), the music objects of the game scene that the
sound manager switches (through scene.contribute_managers, with the heroes' voices and the extra
zombie voice sources), and the place music of each story level (through levels.contribute).

A loop is a clip of the voice "beat": sixteenth-note step patterns for kick, snare, hat, clap, bass,
lead and pad at a tempo, rooted at the clip's frequency (docs/audio.md). Each place's music object
carries a `GameMusic` (its background beat with the volume steps others duck it with) playing its
loop into the "Music" group; the sound manager switches one of a place's objects on."""
from . import core, levels, scene, sounds

BARS = 4
STEPS = BARS * 16


def loop(name, bpm, root, tracks, volume=None):
    """A music loop of BARS bars at `bpm`; `tracks` are (instrument, pattern, notes, gain)."""
    c = {"name": name, "voice": "beat", "frequency": root, "length": round(STEPS * 60.0 / bpm / 4, 6), "bpm": bpm}
    if volume is not None:
        c["volume"] = volume
    out = []
    for instrument, pattern, notes, gain in tracks:
        t = {"instrument": instrument, "pattern": pattern}
        if notes:
            t["notes"] = list(notes)
        if gain != 1:
            t["gain"] = gain
        out.append(t)
    c["tracks"] = out
    return c


HATS_8 = "x.x.x.x.x.x.x.xX"
HATS_16 = "xxxxXxxxxxxxXxxx"

LOOPS = [
    loop("Burbs1", 96, 110, [
        ("kick", "x.....x...x.....x.....x...x..x..", (), 1),
        ("snare", "....x.......x.......x.......x..x", (), 0.7),
        ("hat", "x.x.x.x.x.x.x.x.x.x.x.x.x.xXx.x.", (), 0.35),
        ("bass", "x..x..x...x.x...x..x..x...x.x-..", (0, 0, 3, 5, 3, 0, 7, 7, 5, 3), 0.7),
        ("lead", "x...x.x...x.....x...x.x...X-----" + "." * 32, (12, 15, 12, 10, 7, 10, 12, 15), 0.3),
    ]),
    loop("Burbs2", 100, 98, [
        ("kick", "x..x......x.....x..x....x.x.....", (), 1),
        ("snare", "....x.......x.......x.......x...", (), 0.7),
        ("clap", "....x.......x.......x.......x...", (), 0.3),
        ("hat", HATS_8 + HATS_8, (), 0.35),
        ("bass", "x.x...x.x.x...x.x.x...x.x.x-x...", (0, 12, 0, 3, 5, 0, 12, 0, 7, 5, 3, 0), 0.7),
        ("pad", "x---------------x---------------", (0, 5), 0.3),
    ]),
    loop("Kerb1", 90, 87.3, [
        ("kick", "x......xx.x.....x......x..x.....", (), 1),
        ("snare", "....x.......x.......x.......x...", (), 0.75),
        ("clap", "....x.......x.......x.......x...", (), 0.25),
        ("hat", "x.xxx.x.x.xxx.x.x.xxx.x.x.xxx.xX", (), 0.3),
        ("bass", "x.......x..x....x.......x.x-....", (0, 0, -2, 3, 0, 0, 5, 3), 0.75),
        ("pad", "x---------------x---------------", (0, -4), 0.3),
    ]),
    loop("Kerb2", 88, 92.5, [
        ("kick", "x.......x.x.....x......xx.......", (), 1),
        ("snare", "....x.......x.......x.......x.x.", (), 0.75),
        ("hat", HATS_16 + HATS_16, (), 0.22),
        ("bass", "x-....x.x-......x-....x.x-..x...", (0, 0, 3, 0, 0, 5, 3), 0.75),
        ("lead", "." * 32 + "x.x.x...x.....x.x.x.x...X-------", (12, 10, 7, 10, 12, 15, 12, 10, 7), 0.3),
    ]),
    loop("Projects1", 84, 82.4, [
        ("kick", "x.........x.....x......x..x.....", (), 1),
        ("snare", "....x.......x.......x.......x.x.", (), 0.7),
        ("hat", "..x...x...x...x...x...x...x...xX", (), 0.3),
        ("bass", "x-..x-....x-....x-..x-....x-x-..", (0, 0, 1, 0, 0, 0, -2, -2), 0.75),
        ("pad", "x-------x-------x-------x-------", (0, 1, 0, -2), 0.35),
        ("lead", "x.......x...x...........x.x....." + "." * 32, (12, 13, 15, 13, 12), 0.3),
    ]),
    loop("Projects2", 80, 77.8, [
        ("kick", "x.....x...x.....x.........x.....", (), 1),
        ("snare", "....x.......x.......x.......x...", (), 0.7),
        ("clap", "............x...............x...", (), 0.3),
        ("hat", "x.x.x.x.x.x.x.x.", (), 0.28),
        ("bass", "x---x.......x.x.x---x.....x.x...", (0, 0, 3, 1, 0, -2, 0, 1), 0.75),
        ("pad", "x---------------x---------------", (0, -5), 0.35),
    ]),
    loop("GasStation1", 112, 98, [
        ("kick", "x...x...x...x...", (), 1),
        ("clap", "....x.......x...", (), 0.5),
        ("hat", "..x...x...x...xX", (), 0.35),
        ("bass", "x.xx.xx.x.xx.xx.", (0, 0, 12, 0, 0, 12, 3, 3, 15, 3, 3, 15), 0.65),
        ("lead", "x..x..x.x..x..x.x..x..x.X-------" + "." * 32, (7, 10, 12, 10, 7, 5, 3, 5, 7), 0.3),
    ]),
    loop("GasStation2", 116, 110, [
        ("kick", "x...x...x...x.x.", (), 1),
        ("snare", "....x.......x...", (), 0.6),
        ("hat", HATS_16, (), 0.22),
        ("bass", "x.x.x.x.x.x.x.x.", (0, 0, 0, 3, 5, 5, 3, 3, 0, 0, 0, 3, 7, 7, 5, 3), 0.6),
        ("pad", "x-------------------------------", (0, 5), 0.25),
    ]),
    loop("Graveyard1", 72, 73.4, [
        ("kick", "x...............x.......x.......", (), 1),
        ("snare", "........x...............x.......", (), 0.7),
        ("hat", "x...x...x...x...x...x...x...x..X", (), 0.25),
        ("pad", "x---------------x---------------", (0, 1), 0.45),
        ("lead", "x...x...x.......x...x...x......." + "x...x...x.......x-------........", (12, 15, 14, 13, 12, 15, 18, 17),
         0.3),
    ]),
    loop("Graveyard2", 68, 69.3, [
        ("kick", "x.......x.........x.............", (), 1),
        ("clap", "........x...............x.......", (), 0.35),
        ("hat", "..x...x...x...x.", (), 0.22),
        ("bass", "x-------........x-------........", (0, 1, 0, -1), 0.7),
        ("pad", "x-------x-------x-------x-------", (0, 1, 3, 1), 0.4),
    ]),
    loop("MenuBeat", 92, 110, [
        ("kick", "x..x..x...x.....x..x..x...x..x..", (), 1),
        ("snare", "....x.......x.......x.......x...", (), 0.65),
        ("hat", HATS_8 + HATS_8, (), 0.3),
        ("bass", "x..x..x...x.....x..x..x...x.x...", (0, 0, 3, 5, 7, 5, 3, 0), 0.6),
        ("pad", "x---------------x---------------", (0, 3), 0.3),
    ]),
    loop("SelectBeat1", 100, 123.5, [
        ("kick", "x...x...x...x...", (), 1),
        ("clap", "....x.......x...", (), 0.45),
        ("hat", "..x...x...x...xX", (), 0.3),
        ("lead", "x.x.x...x.x.x...x.x.x...x-------", (12, 15, 17, 15, 12, 15, 19, 17, 15, 12), 0.3),
    ]),
    loop("SelectBeat2", 88, 103.8, [
        ("kick", "x......xx.x.....", (), 1),
        ("snare", "....x.......x...", (), 0.7),
        ("hat", HATS_8, (), 0.3),
        ("bass", "x.......x..x....", (0, 0, -2, 3), 0.7),
    ]),
]

# The sound manager's place groups: its field, the loops of the place and the objects' names.
PLACES = [("burbs", "Burbs"), ("kerb", "Kerb"), ("projects", "Projects"), ("gasStation", "GasStation"),
          ("graveyard", "Graveyard")]
PLACE_LOOPS = {label: [f"{label}{i}" for i in (1, 2)] for _, label in PLACES}

# The place of each stage (1 ... 12), whose music its levels play.
STAGE_PLACES = ["Burbs", "Kerb", "Projects", "GasStation", "Graveyard", "Kerb", "Burbs", "Projects", "GasStation",
                "Graveyard", "Kerb", "Projects"]


def _music_path(name):
    return f"Managers/Music/{name}"


def sound_manager_fields():
    """The sound manager's music fields: the menu beat and the five place groups."""
    fields = {"menuBeat": core.ref(_music_path("MenuBeat"))}
    for field, label in PLACES:
        fields[field] = [core.ref(_music_path(f"{label} {i}")) for i in (1, 2)]
    return fields


def music_objects():
    """The menu beat (on at start) and each place's music objects (off until the sound manager
    switches one on)."""
    children = [core.obj("MenuBeat", [{"type": "AudioSource", "clip": "MenuBeat", "loop": True, "playOnAwake": True,
                                       "group": "Music", "volume": 0.8}])]
    for _, label in PLACES:
        for i, clip in enumerate(PLACE_LOOPS[label], 1):
            path = _music_path(f"{label} {i}")
            children.append(core.obj(f"{label} {i}", [
                {"type": "AudioSource", "loop": True, "group": "Music", "volume": 1},
                {"type": "GameMusic", "gameBeats": [clip], "gSource": core.ref(path)},
            ], active=False))
    return core.obj("Music", [], children)


def select_beat(source_path):
    """The selection screen's beat component (for the hero selection screen to carry)."""
    return {"type": "SelectBeatRandom", "selectSource": core.ref(source_path), "beat1": "SelectBeat1",
            "beat2": "SelectBeat2"}


@scene.contribute_managers
def _managers():
    return [music_objects(), sounds.hero_voices()] + sounds.zombie_voice_sources()


@levels.contribute
def _place_music(n, level):
    level.components.append({"type": "PlaceMusic", "place": STAGE_PLACES[level.stage - 1]})


def generate():
    core.output("game/music.json", {"clips": LOOPS},
                about="The music loops: two for each place, the menu beat and the selection screen's beats.")

"""The game's sound effects and voices: every clip the sound manager, the hero voices and the
world's props, vehicles, views and weather name, each with its synthesis parameters
(content/game/sounds.json and content/game/voices.json), and the sound manager of the game scene.

A clip is made by the game's synthesiser from its parameters (docs/audio.md): a preset voice, or
"layers" (oscillators and noise shaped by an envelope, pitch sweep, vibrato, tremolo, filters,
drive and graining). SETS lists the clips of each set that the manager plays at random (its list
field is named after the set); every other clip of MANAGER_CLIPS is the single clip of the field of
its name."""
from . import core

# ---- layer helpers ----------------------------------------------------------------------------


def L(wave, **fields):
    """One synthesis layer: a wave ("sine", "square", "saw", "triangle", "noise") and the fields
    that differ from the defaults (frequency, ratio, gain, start, length, attack, hold, decay,
    sweep, sweepTime, vibrato, vibratoDepth, tremolo, tremoloDepth, lowpass, highpass, drive,
    grain, seed)."""
    layer = {"wave": wave}
    layer.update(fields)
    return layer


def layered(name, length, layers, volume=None, frequency=None):
    c = {"name": name, "voice": "layers", "length": length}
    if frequency is not None:
        c["frequency"] = frequency
    if volume is not None:
        c["volume"] = volume
    c["layers"] = list(layers)
    return c


def metal(freqs, decay, gain=0.5, start=0, length=None):
    """Inharmonic partials of struck metal."""
    out = []
    for i, f in enumerate(freqs):
        layer = L("sine", frequency=f, decay=decay * (1 + 0.3 * i), gain=gain / (1 + 0.4 * i), attack=0.001)
        if start:
            layer["start"] = start
        if length:
            layer["length"] = length
        out.append(layer)
    return out


def thud(freq, decay, gain=1.0, start=0):
    layers = [L("sine", frequency=freq, sweep=0.45, sweepTime=0.12, decay=decay, gain=gain, attack=0.001, drive=0.6),
              L("noise", lowpass=freq * 4, decay=decay * 1.6, gain=gain * 0.6, attack=0.001)]
    if start:
        for layer in layers:
            layer["start"] = start
    return layers


def explosion(name, length, low=55, volume=None):
    """A blast: a cracking front, a low boom falling in pitch, a rumbling brown tail and debris."""
    return layered(name, length, [
        L("noise", highpass=900, lowpass=9000, decay=22, attack=0.0008, gain=0.9, drive=1.5),
        L("sine", frequency=low * 2, sweep=0.3, sweepTime=0.35, decay=3.5, attack=0.002, drive=2, gain=1.0),
        L("noise", lowpass=320, decay=2.2, attack=0.01, gain=1.0, drive=1),
        L("noise", highpass=1500, lowpass=7000, grain=45, start=0.12, decay=2.5, gain=0.35, seed=3),
    ], volume)


def moan(name, pitch, length, rasp=0.3, sweep=0.8, wobble=4.5, volume=None):
    """A zombie moan: a buzzing throat (saw) through a muffled mouth, wavering, with breath."""
    return layered(name, length, [
        L("saw", frequency=pitch, vibrato=wobble, vibratoDepth=0.04, sweep=sweep, attack=0.12, decay=1.2 / length,
          lowpass=pitch * 6, drive=0.8),
        L("saw", frequency=pitch * 1.5, vibrato=wobble * 1.3, vibratoDepth=0.05, sweep=sweep, attack=0.2,
          decay=1.6 / length, lowpass=pitch * 8, gain=0.35),
        L("noise", highpass=400, lowpass=2400, tremolo=wobble, tremoloDepth=0.6, attack=0.1, decay=1.5 / length,
          gain=rasp),
    ], volume)


def scream(name, pitch, length, volume=None):
    """A zombie shriek: a high tearing voice rising then falling, heavy vibrato and rasp."""
    return layered(name, length, [
        L("saw", frequency=pitch, sweep=1.35, sweepTime=length * 0.3, vibrato=9, vibratoDepth=0.06, attack=0.03,
          decay=2.2 / length, lowpass=pitch * 7, drive=1.5),
        L("saw", frequency=pitch * 2.01, vibrato=11, vibratoDepth=0.07, attack=0.05, decay=2.8 / length,
          lowpass=pitch * 10, gain=0.3),
        L("noise", highpass=1200, lowpass=5000, attack=0.02, decay=3 / length, gain=0.45, drive=0.5),
    ], volume)


def death(name, pitch, length, volume=None):
    """A zombie dying: a gurgling groan dropping away and a wet splat."""
    return layered(name, length, [
        L("saw", frequency=pitch, sweep=0.4, vibrato=13, vibratoDepth=0.08, attack=0.01, decay=2.4 / length,
          lowpass=pitch * 6, drive=1),
        L("noise", lowpass=900, decay=14, attack=0.001, gain=0.8, grain=90),
        L("noise", highpass=200, lowpass=1400, decay=9, attack=0.002, gain=0.5),
    ], volume)


def chime(name, freqs, step, length, wave="triangle", decay=4, volume=None):
    """Notes struck one after another (arpeggios, sparkles, unlocks)."""
    return layered(name, length, [
        L(wave, frequency=f, start=round(i * step, 4), decay=decay, attack=0.002, gain=0.8,
          lowpass=min(12000, f * 6)) for i, f in enumerate(freqs)
    ] + [L("sine", frequency=f * 2, start=round(i * step, 4), decay=decay * 1.6, gain=0.2)
         for i, f in enumerate(freqs)], volume)


def crowd(name, length, cheer=False, laugh=False, volume=None):
    """Many people: a murmur, clapping (grains of noise) and, for a cheer or a laugh, voices."""
    layers = [
        L("noise", highpass=250, lowpass=1600, tremolo=3.1, tremoloDepth=0.4, attack=0.25, decay=1.0 / length,
          gain=0.6),
        L("noise", highpass=900, lowpass=6000, grain=220, attack=0.1, decay=1.2 / length, gain=0.9, seed=1),
    ]
    if cheer:
        layers += [L("saw", frequency=f, vibrato=5 + i, vibratoDepth=0.03, sweep=1.15, attack=0.15,
                     decay=1.4 / length, lowpass=2200, gain=0.18) for i, f in enumerate((260, 330, 395, 470))]
    if laugh:
        layers += [L("saw", frequency=f, tremolo=6 + i * 0.7, tremoloDepth=0.9, sweep=0.85, attack=0.05,
                     decay=1.6 / length, lowpass=1800, gain=0.25) for i, f in enumerate((190, 240, 300))]
    return layered(name, length, layers, volume)


# ---- the sound manager's clips -----------------------------------------------------------------

MANAGER_CLIPS = [
    layered("glass", 0.9, [
        L("noise", highpass=2500, lowpass=12000, grain=70, decay=4.5, attack=0.0005, gain=1.0),
        L("noise", highpass=1200, lowpass=6000, decay=30, attack=0.0005, gain=0.8),
    ] + metal([2870, 4110, 5290, 6650], 7, gain=0.35)),
    layered("cashInSound", 1.0, [
        L("noise", highpass=1500, lowpass=6000, decay=40, attack=0.0005, gain=0.7),
        L("square", frequency=180, decay=30, lowpass=900, gain=0.4),
    ] + metal([1319, 1661, 1976, 2637], 3.2, gain=0.6, start=0.07)),
    layered("coinHit", 0.25, metal([2400, 3720, 5100], 22, gain=0.8) + [
        L("noise", highpass=3000, decay=90, attack=0.0005, gain=0.3)]),
    layered("groundHit", 0.35, thud(90, 12)),
    layered("obstacleTrashHit", 0.7, [
        L("noise", highpass=400, lowpass=5000, decay=11, attack=0.0008, gain=0.8),
    ] + metal([430, 690, 1130, 1710], 8, gain=0.6) + thud(110, 14, gain=0.6)),
    layered("obstacleCarHit", 0.8, thud(70, 9) + metal([310, 530, 880], 6, gain=0.45) + [
        L("noise", highpass=2000, lowpass=8000, grain=60, decay=6, gain=0.3)]),
    layered("zLaugh", 1.3, [
        L("saw", frequency=150, tremolo=6.5, tremoloDepth=0.95, vibrato=5, vibratoDepth=0.05, sweep=0.75,
          attack=0.05, decay=1.2, lowpass=1100, drive=1.2),
        L("noise", highpass=600, lowpass=2500, tremolo=6.5, tremoloDepth=0.95, decay=1.5, gain=0.35),
    ]),
    layered("byeBye", 0.8, [
        L("saw", frequency=190, sweep=0.85, length=0.26, attack=0.03, lowpass=1300, vibrato=5, vibratoDepth=0.02),
        L("saw", frequency=175, sweep=0.7, start=0.34, length=0.42, attack=0.03, decay=2, lowpass=1100,
          vibrato=5, vibratoDepth=0.02),
        L("noise", highpass=1500, lowpass=5000, length=0.05, decay=30, gain=0.3),
        L("noise", highpass=1500, lowpass=5000, start=0.32, length=0.05, decay=30, gain=0.3),
    ]),
    layered("dramaticSound", 1.8, [
        L("saw", frequency=110, attack=0.04, hold=0.3, decay=1.6, lowpass=1400, gain=0.6, drive=0.5),
        L("saw", frequency=130.8, attack=0.04, hold=0.3, decay=1.6, lowpass=1400, gain=0.5),
        L("saw", frequency=164.8, attack=0.04, hold=0.3, decay=1.6, lowpass=1400, gain=0.5),
        L("sine", frequency=65, sweep=0.8, attack=0.002, decay=3, gain=1.0, drive=1),
        L("noise", lowpass=400, decay=4, gain=0.4),
    ]),
    crowd("cheer", 1.8, cheer=True),
    crowd("crowd", 2.2),
    crowd("crowdLaugh", 1.6, laugh=True),
    layered("gangsta", 1.3, [
        L("saw", frequency=420, sweep=2.6, sweepTime=0.09, length=0.1, lowpass=3000, gain=0.5),
        L("saw", frequency=900, sweep=0.35, sweepTime=0.08, start=0.1, length=0.09, lowpass=3000, gain=0.5),
        L("sine", frequency=55, start=0.2, attack=0.002, decay=2.5, gain=1.0, drive=1.5),
        L("square", frequency=220, start=0.2, hold=0.25, decay=3, lowpass=2000, gain=0.35),
        L("square", frequency=261.6, start=0.2, hold=0.25, decay=3, lowpass=2000, gain=0.3),
        L("square", frequency=329.6, start=0.2, hold=0.25, decay=3, lowpass=2000, gain=0.3),
    ]),
    chime("shineGrill1", [2637, 3136, 3951, 5274], 0.05, 0.7, decay=7),
    moan("weakZom", 105, 1.4, rasp=0.25, sweep=0.75),
    layered("hornBlows", 0.9, [
        L("square", frequency=370, hold=0.55, decay=4, attack=0.01, lowpass=2600, drive=0.6),
        L("square", frequency=466, hold=0.55, decay=4, attack=0.01, lowpass=2600, gain=0.8),
    ]),
    layered("gunCock", 0.35, [
        L("noise", highpass=1500, lowpass=9000, length=0.05, decay=70, attack=0.0003),
        L("noise", highpass=1200, lowpass=7000, start=0.14, length=0.08, decay=55, attack=0.0003),
    ] + metal([1850, 2900], 45, gain=0.4) + metal([1600, 2500], 40, gain=0.4, start=0.14)),
    chime("headStopStar", [1047, 1319, 1568, 2093], 0.06, 0.6, decay=6),
    chime("headStarCollectLC", [1568, 1319, 1568, 2093, 2637], 0.07, 0.8, wave="square", decay=6),
    chime("unlockSound", [784, 988, 1175, 1568], 0.08, 1.0, decay=3.5),
    chime("lUnlock2", [523, 659, 784, 1047], 0.07, 0.9, wave="square", decay=4),
    layered("contSound1", 0.2, [L("triangle", frequency=880, sweep=1.5, decay=12, attack=0.002),
                                L("sine", frequency=1760, sweep=1.5, decay=18, gain=0.3)]),
    layered("doubleJJmp", 0.3, [
        L("noise", highpass=700, lowpass=3500, attack=0.03, decay=9, gain=0.8),
        L("square", frequency=520, sweep=1.8, decay=12, lowpass=4000, gain=0.35),
    ]),
    chime("coinCollect1", [1976, 2637], 0.07, 0.35, wave="square", decay=10),
    chime("coinCollect2", [2093, 2794], 0.06, 0.35, wave="square", decay=10),
    moan("zComming1", 88, 2.0, rasp=0.35, sweep=0.9, wobble=3.5),
    moan("zComming2", 118, 1.8, rasp=0.4, sweep=0.7, wobble=5),
    scream("zWin1", 300, 1.0),
    scream("zWin2", 360, 0.9),
    layered("bigZWin1", 1.5, [
        L("saw", frequency=68, vibrato=5, vibratoDepth=0.04, sweep=1.2, sweepTime=0.4, attack=0.06, decay=1.2,
          lowpass=700, drive=2.5),
        L("saw", frequency=103, vibrato=6, vibratoDepth=0.05, attack=0.08, decay=1.5, lowpass=900, gain=0.5,
          drive=1.5),
        L("noise", lowpass=1600, highpass=150, attack=0.05, decay=1.6, gain=0.6, drive=1),
    ]),
    death("zDies1", 170, 0.8),
    death("zDies2", 140, 0.9),
    death("bigZDies1", 80, 1.3),
]

# The manager's list fields and the clips of each set.
SETS = {
    "coinCollect": ["coinCollect1", "coinCollect2"],
    "zComming": ["zComming1", "zComming2"],
    "zWinss": ["zWin1", "zWin2"],
    "bigZWins": ["bigZWin1"],
    "zDiesNow": ["zDies1", "zDies2"],
    "bigZDiesNow": ["bigZDies1"],
}

# ---- the world's clips: props, vehicles, views and weather -------------------------------------------

WORLD_CLIPS = [
    explosion("BarrelBoom", 1.6, low=50),
    explosion("BombBoom", 1.3, low=65),
    explosion("DumpsterBoom", 1.8, low=45),
    explosion("CarCrash", 2.0, low=40),
    layered("CrateThud", 0.5, thud(80, 10) + [L("noise", highpass=300, lowpass=2500, grain=80, decay=8, gain=0.4)]),
    layered("CrateBreak", 0.6, thud(120, 14, gain=0.7) + [
        L("noise", highpass=500, lowpass=4000, grain=120, decay=6, gain=0.8, attack=0.001)]),
    layered("FuseHiss", 2.0, [L("noise", highpass=2500, lowpass=9000, attack=0.05, tremolo=17, tremoloDepth=0.3,
                                gain=0.7),
                              L("noise", highpass=800, lowpass=3000, grain=30, gain=0.4)], volume=0.6),
    layered("CarRev", 1.4, [
        L("saw", frequency=55, sweep=2.4, sweepTime=0.6, attack=0.05, hold=0.4, decay=2, lowpass=900, drive=2,
          tremolo=28, tremoloDepth=0.35),
        L("square", frequency=27.5, sweep=2.4, sweepTime=0.6, attack=0.05, hold=0.4, decay=2, lowpass=500,
          gain=0.6),
        L("noise", lowpass=700, attack=0.05, decay=1.5, gain=0.3),
    ]),
    layered("CarTakeOff", 1.5, [
        L("noise", highpass=1200, lowpass=5000, vibrato=0, attack=0.02, decay=1.6, gain=0.7, tremolo=35,
          tremoloDepth=0.3),
        L("saw", frequency=80, sweep=2.2, attack=0.02, decay=1.2, lowpass=1200, drive=2),
        L("sine", frequency=2300, sweep=0.85, attack=0.01, decay=2.5, gain=0.15),
    ]),
    layered("CarPeelOff", 1.2, [
        L("noise", highpass=1500, lowpass=6000, attack=0.02, decay=2.2, gain=0.8, tremolo=40, tremoloDepth=0.4),
        L("sine", frequency=1900, sweep=1.2, vibrato=30, vibratoDepth=0.01, decay=2.5, gain=0.25),
        L("saw", frequency=120, sweep=1.6, decay=1.5, lowpass=1500, drive=1.5, gain=0.6),
    ]),
    layered("CarBounce", 0.6, thud(75, 9) + metal([240, 410, 690], 7, gain=0.4)),
    layered("MetalHit", 0.5, metal([520, 870, 1390, 2210], 9, gain=0.7) + [
        L("noise", highpass=2000, lowpass=9000, decay=25, gain=0.5)]),
    layered("DriveByEngine", 3.0, [
        L("saw", frequency=48, sweep=1.6, sweepTime=1.0, attack=0.2, lowpass=700, drive=2, tremolo=24,
          tremoloDepth=0.4),
        L("noise", lowpass=500, attack=0.2, gain=0.4),
    ]),
    layered("Siren", 3.0, [
        L("square", frequency=740, vibrato=1.4, vibratoDepth=0.2, attack=0.05, lowpass=2500, gain=0.6),
        L("sine", frequency=1480, vibrato=1.4, vibratoDepth=0.2, attack=0.05, gain=0.2),
    ], volume=0.7),
    layered("Thunder", 4.0, [
        L("noise", highpass=400, lowpass=6000, decay=9, attack=0.001, gain=0.9, drive=1),
        L("noise", lowpass=180, attack=0.15, decay=0.9, gain=1.0, drive=1, tremolo=2.3, tremoloDepth=0.5),
        L("noise", lowpass=600, grain=12, start=0.2, decay=1.0, gain=0.7, seed=4),
    ]),
    layered("LightningStrike", 1.5, [
        L("noise", highpass=1500, lowpass=12000, decay=14, attack=0.0003, gain=1.0, drive=2),
        L("noise", highpass=2000, lowpass=9000, grain=300, decay=8, gain=0.6),
        L("noise", lowpass=250, attack=0.01, decay=2.2, gain=0.8),
    ]),
    layered("HideoutShot", 0.6, [
        L("noise", highpass=700, lowpass=10000, decay=30, attack=0.0004, drive=1.5),
        L("sine", frequency=180, sweep=0.35, decay=9, attack=0.0005, drive=1.5, gain=0.9),
        L("noise", lowpass=900, decay=6, gain=0.5),
    ]),
    scream("HideoutScream1", 330, 0.9),
    scream("HideoutScream2", 250, 1.1),
    layered("SlowMoWhoosh", 1.2, [
        L("noise", highpass=300, lowpass=2000, attack=0.3, decay=2.5, gain=0.8),
        L("sine", frequency=220, sweep=0.5, attack=0.2, decay=2, gain=0.5),
    ]),
    layered("WindowCrack", 0.3, [L("noise", highpass=3000, lowpass=12000, decay=35, attack=0.0003)]
            + metal([3100, 4700], 25, gain=0.3)),
    layered("BoxBreak", 0.5, [
        L("noise", highpass=600, lowpass=5000, grain=150, decay=8, attack=0.001),
    ] + thud(140, 16, gain=0.5)),
]

# ---- hero voice lines ------------------------------------------------------------------------------

# The hero families' voices: a speaking pitch (Hz), a mouth brightness (low-pass Hz) and how fast
# they talk (syllables per second).
FAMILIES = {"cop": (120, 1500, 5.0), "b": (105, 1300, 4.2), "cuh": (140, 1700, 5.5), "ese": (128, 1600, 4.8),
            "wheel": (95, 1200, 4.0), "mummy": (85, 1000, 3.2)}
VOICE_GROUPS = ["cop1s", "cop2s", "cop3s", "b1s", "b2s", "b3s", "cuh1s", "cuh2s", "cuh3s", "ese1s", "ese2s",
                "ese3s", "wheel1s", "wheel2s", "wheel3s", "mummy1s", "mummy2s"]


def voice_line(name, pitch, bright, rate, syllables, seed):
    """A spoken line: syllables of a buzzing voice through a shifting mouth, with a falling
    intonation and a breathy onset; `seed` varies the melody of the line."""
    layers = []
    step = 1.0 / rate
    for i in range(syllables):
        up = ((seed * 7 + i * 3) % 5 - 2) * 0.04
        fall = 1.0 - 0.06 * i
        start = round(i * step, 3)
        length = round(step * 0.82, 3)
        mouth = round(bright * (0.8 + 0.12 * ((seed + i) % 4)), 1)
        layers.append(L("saw", frequency=round(pitch * (1 + up) * fall, 2), sweep=0.92, start=start, length=length,
                        attack=0.02, decay=3, lowpass=mouth, vibrato=5, vibratoDepth=0.015, drive=0.4))
        layers.append(L("noise", highpass=1800, lowpass=6000, start=start, length=0.04, decay=40, gain=0.25,
                        seed=i))
    return layered(name, round(syllables * step + 0.15, 3), layers)


def voice_clips():
    clips = []
    for n in range(1, 29):
        fam = list(FAMILIES.values())[n % len(FAMILIES)]
        clips.append(voice_line(f"HeroLine{n}", fam[0], fam[1], fam[2], 2 + n % 4, n))
    for group in VOICE_GROUPS:
        fam = FAMILIES[group.rstrip("0123456789s")]
        variant = int(group[-2])
        for k in (1, 2):
            clips.append(voice_line(f"{group[:-1].capitalize()}Line{k}", fam[0] * (1 + 0.05 * (variant - 2)),
                                    fam[1], fam[2], 2 + (variant + k) % 3, variant * 10 + k))
    return clips


def hero_voices():
    """The object of the game scene that carries the heroes' voice lines."""
    comp = {"type": "PlayPlayerVoices", "VoiceSource": core.ref("Managers/HeroVoices")}
    for n in range(1, 29):
        comp[f"p{n}"] = f"HeroLine{n}"
    for group in VOICE_GROUPS:
        comp[group] = [f"{group[:-1].capitalize()}Line{k}" for k in (1, 2)]
    return core.obj("HeroVoices", [{"type": "AudioSource", "group": "Voices"}, comp])


# Zombie voices go to one of these sources at random.
ZOMBIE_VOICES = ["ZombieVoice", "ZombieVoice 2", "ZombieVoice 3"]


def zombie_voice_sources():
    """Sources beyond the scene's own "ZombieVoice"."""
    return [core.obj(name, [{"type": "AudioSource"}]) for name in ZOMBIE_VOICES[1:]]


def sound_manager():
    """The `SoundManager` component of "Managers" in the game scene."""
    from . import music  # the music objects it switches (music.py adds them under "Managers")
    sm = {"type": "SoundManager", "SoundSource": core.ref("Managers"),
          "zSoundSources": [core.ref(f"Managers/{n}") for n in ZOMBIE_VOICES], "landShake": core.ref("Shakes/Land")}
    in_sets = {name for names in SETS.values() for name in names}
    for c in MANAGER_CLIPS:
        if c["name"] not in in_sets:
            sm[c["name"]] = c["name"]
    sm.update(SETS)
    sm.update(music.sound_manager_fields())
    return sm


def generate():
    core.output("game/sounds.json", {"clips": MANAGER_CLIPS + WORLD_CLIPS},
                about="The game's sound effects: the sound manager's clips (named by it in game/scene.json) and those of\n"
                      "the world's props, vehicles, views and weather (world/*.json).")
    core.output("game/voices.json", {"clips": voice_clips()},
                about="The heroes' voice lines, played by PlayPlayerVoices in game/scene.json.")

"""The front end: the title intro and its terms panel, the main menu, the hero selection with its
five hero pages and 29 hero slots, the level select with 100 level buttons, the rewarded-video
panel, the rate prompt of the level-complete screen and the in-game touch controls; and the
managers behind them (MainMenuStart, the hero roster and unlock rules, the level unlocks, the ad
manager, the application settings).

Every control a script may click carries its name from the README's table of controls."""
from . import core, heroes, scene, table

MM = "Managers"
PS = "Screens/PlayerSelect"
LS = "Screens/LevelSelect"
# The hero pages: element name, hero numbers.
PAGES = [("KerbHeroes", range(0, 6)), ("OldSkoolFools", range(6, 12)), ("Heroes 3", range(12, 18)),
         ("Heroes 4", range(18, 24)), ("Heroes 5", range(24, 29))]
TITLES = {"KerbHeroes": "Kerb Heroes", "OldSkoolFools": "Old Skool Fools"}
INTRO_SECONDS = 3.0
LEVEL_SPACING = 2.4
VIEWPORT = 21.3

GLYPHS = {"back": "\u25C0", "next": "\u25B6", "gear": "\u2699", "speaker": "\u266A"}
BLUE, GREEN, RED, GREY, GOLD = "#2d6cdf", "#2e9e4f", "#c0392b", "#555b66", "#d4a017"


def panel(size, color, order=100):
    """A rounded, outlined backdrop."""
    s = core.shape(list(size), color, order)
    s.update({"cornerRadius": 0.3, "outlineWidth": 0.06, "outlineColor": "#ffffffa0"})
    return s


def blocker(size):
    """A click target with no action: a panel takes the mouse clicks that land on it, so that
    nothing beneath it is clicked through it."""
    return {"type": "Button", "size": list(size)}


def label(name, value, position=(0, 0), size=28, color=None):
    o = core.text(name, value, position, size)
    if color:
        o["components"][0]["color"] = color
    return o


def button(name, caption, bindings, position, size=(3.2, 1), color=BLUE, active=True, icon=None, font=24,
           order=130):
    """A drawn, clickable control: backdrop, caption (or icon), the click's bindings in order.
    `order` draws it above the panel it sits on (panels use 100 ... 150)."""
    comps = [panel(size, color, order), {"type": "Button", "size": list(size), "onClick": list(bindings)}]
    keys = {"position": list(position), "layer": "UI"}
    if not active:
        keys["active"] = False
    glyph = {"type": "Icon", "icon": icon, "size": min(size) * 0.7, "sortingOrder": order + 1} if icon else None
    if glyph and caption:
        # Icon and words side by side: the icon at the left end, the caption in the rest.
        side = min(size)
        x_icon, x_text = round(-size[0] / 2 + side / 2, 3), round(side / 2, 3)
        return core.obj(name, comps, [
            core.obj("Icon", [glyph], position=[x_icon, 0], layer="UI"),
            core.obj("Caption", [{"type": "Text", "text": caption, "fontSize": font}], position=[x_text, 0], layer="UI"),
        ], **keys)
    if glyph:
        comps.append(glyph)
        # A glyph as well, for presentations that draw no icons.
        caption = GLYPHS.get(icon)
    if caption:
        comps.append({"type": "Text", "text": caption, "fontSize": font})
    return core.obj(name, comps, **keys)


def show(screen):
    return core.binding("ScreenSwitch", "Show", "Screens/Switches/" + screen)


def hide_here(path):
    return core.binding("UIElement", "Hide", path)


def scaled(o):
    """Enlarged on tablet-shaped screens."""
    o.setdefault("components", []).append({"type": "AspectRatioScaler"})
    return o


def coins_tag(position=(8, 5)):
    return core.obj("CoinsTag", [panel((3.2, 0.9), "#00000080", 100)],
                    [core.obj("CoinIcon", [{"type": "Icon", "icon": "coin", "size": 0.6, "sortingOrder": 121}],
                              position=[-1, 0], layer="UI"),
                     label("CoinsText", "0", (0.4, 0), 26, "#ffd700")], position=list(position), layer="UI")


# ---- switches: one object per screen a control shows --------------------------------------------

SWITCHED = ["MainMenu", "PlayerSelect", "LevelSelect", "SettingsMenu", "Kerbest"]


def switches():
    comps = []
    objs = [core.obj(s, [{"type": "ScreenSwitch", "screenName": s}]) for s in SWITCHED]
    return core.obj("Switches", comps, objs)


# ---- title intro and the terms panel ------------------------------------------------------------

def kerbfall_intro():
    policy = core.obj("PolicyPanel", [panel((14, 7), "#1b1f2af0", 125), blocker((14, 7))], [
        label("PolicyTitle", "Before you play", (0, 2.4), 36),
        label("PolicyText", "Please read and accept our terms of use and privacy policy.", (0, 1.3), 22),
        button("TermsButton", "Terms", [core.binding("MainMenuStart", "OpenTerms", MM)], (-2.5, 0), color=GREY),
        button("PrivacyButton", "Privacy", [core.binding("MainMenuStart", "OpenPrivacyPolicy", MM)], (2.5, 0),
               color=GREY),
        button("AcceptPolicyButton", "Accept", [core.binding("MainMenuStart", "PolicyAccepted", MM)], (2.5, -2),
               color=GREEN),
        button("DeclinePolicyButton", "Decline", [core.binding("MainMenuStart", "PolicyDeclined", MM)], (-2.5, -2),
               color=RED),
    ], position=[0, -1], active=False, layer="UI")
    # The title intro: plays once the policy is accepted, then hands over to the menu reveal.
    director = {"type": "PlayableDirector", "playOnAwake": False, "duration": INTRO_SECONDS, "wrap": "None",
                "signals": [{"time": INTRO_SECONDS, "binding": core.binding("MainMenuStart", "PlayMenuAnimation", MM)},
                            {"time": INTRO_SECONDS, "binding": {"component": "UIElement", "op": "Hide"}}]}
    return core.ui("KerbfallIntro", [core.shape([40, 24], "#0b0d12", 80), director], [
        label("IntroTitle", "ZSTREET", (0, 4.7), 72, "#e74c3c"),
        label("IntroSub", "the block is yours", (0, 3.5), 28),
        policy,
    ])


# ---- main menu -------------------------------------------------------------------------------

def main_menu():
    mm = "Screens/MainMenu"
    return core.ui("MainMenu", [core.shape([40, 24], "#141824", 80),
                                {"type": "AudioManagerMute", "muteButtonImage": core.ref(mm + "/MuteButton")},
                                # Draws the eye to survival until it has been tried once.
                                {"type": "ButtonParticleController", "particleEffect": core.ref(mm + "/SurvivalHint"),
                                 "yourButton": core.ref(mm + "/SurvivalButton")},
                                {"type": "ScreenEvents",
                                 "onOpen": [core.binding("ButtonParticleController", "OnOpenStart"),
                                            core.binding("MainMenuStart", "GetMainMenuPlayers", MM)],
                                 "onClose": [core.binding("MainMenuStart", "DestroyMainMenuPlayers", MM),
                                             core.binding("MainMenuStart", "HideCashDestroy", MM)]}], [
        scaled(label("MenuTitle", "ZSTREET", (0, 3.6), 64, "#e74c3c")),
        coins_tag(),
        core.obj("Speaker", [panel((1.4, 2.2), "#222831", 90)], [
            core.obj("Woofer", [{**core.shape([1.0, 1.0], "#111419", 91, "Circle"), "outlineWidth": 0.08,
                                 "outlineColor": "#4a505c"}], position=[0, -0.4], layer="UI"),
            core.obj("WooferCap", [core.shape([0.32, 0.32], "#3a404c", 92, "Circle")], position=[0, -0.4], layer="UI"),
            core.obj("Tweeter", [{**core.shape([0.45, 0.45], "#111419", 91, "Circle"), "outlineWidth": 0.06,
                                  "outlineColor": "#4a505c"}], position=[0, 0.55], layer="UI"),
        ], position=[-7, -1], active=False, layer="UI"),
        core.obj("MenuBeat", [core.shape([0.6, 0.6], "#e74c3c", 91, "Circle")], position=[-7, 1], active=False,
                 layer="UI"),
        core.obj("BoomBox", [panel((3, 1.6), "#333a45", 90), {"type": "SkeletonAnimation", "animations": [
                     {"name": "menuDrop", "duration": 0.6}, {"name": "CassettePlay", "duration": 1.2}]}], [
            core.obj("Handle", [{**core.shape([1.8, 0.16], "#4a505c", 89), "cornerRadius": 0.08}], position=[0, 0.95],
                     layer="UI"),
            *[core.obj(f"Cone{i}", [{**core.shape([1.0, 1.0], "#111419", 91, "Circle"), "outlineWidth": 0.08,
                                     "outlineColor": "#5a606c"}], position=[x, -0.1], layer="UI")
              for i, x in enumerate((-0.85, 0.85))],
            core.obj("Deck", [{**core.shape([0.55, 0.34], "#1b1f26", 91), "outlineWidth": 0.04,
                               "outlineColor": "#6a707c"}], position=[0, 0.35], layer="UI"),
        ], position=[7, -1],
                 layer="UI"),
        button("StartButton", "Play", [hide_here("Screens/MainMenu"), show("PlayerSelect")], (0, 1), (4, 1.2),
               GREEN, active=False, font=32),
        button("SurvivalButton", "Survival", [hide_here(mm), show("Kerbest")], (0, -0.5), (4, 1), GREY),
        core.obj("SurvivalHint", [{"type": "ShapeRenderer", "shape": "Box", "size": [4.4, 1.4], "color": "#ffd70024",
                                   "cornerRadius": 0.35, "outlineWidth": 0.08, "outlineColor": "#ffd700",
                                   "sortingOrder": 129}], position=[0, -0.5], active=False, layer="UI"),
        button("PrivacyPolicyButton", "Privacy", [core.binding("PrivacyPolicyHere", "OpenPrivacyPolicy", MM)],
               (-3, -2.2), active=False, color=GREY),
        button("ExitButton", "Exit", [core.binding("CloseAppNow", "CloseKerbfall", MM)], (3, -2.2), active=False,
               color=RED),
        core.obj("NoInternetPanel", [panel((10, 3), "#1b1f2af0", 140), blocker((10, 3))], [
            label("NoInternetText", "No connection. Videos need the internet.", (0, 0.5), 24),
            button("RetryConnectionButton", "OK", [core.binding("InternetCheck", "CheckInternetManually", MM)],
                   (0, -0.8), color=GREY, order=145)], active=False, layer="UI"),
        button("SettingsButton", None, [hide_here(mm), show("SettingsMenu")], (-9.2, 5), (1.1, 1.1), GREY, icon="gear"),
        # Its label says the state in words (the mute control writes it).
        button("MuteButton", "SOUND ON", [core.binding("AudioManagerMute", "ToggleMute", "Screens/MainMenu")],
               (-6.8, 5), (3.2, 1.1), GREY, icon="speaker", font=20),
    ])


# ---- hero selection --------------------------------------------------------------------------

SLOT_X = [-7.5, -4.5, -1.5, 1.5, 4.5, 7.5]
SLOT_Y = 0.6
CONTROLS_Y = -3.6


# A standing hero's parts: name, size, palette colour (or a fixed colour), sorting order relative to
# the shirt's, place, shape, corner radius; at scale 1 it stands 2.9 units.
FIGURE_PARTS = [
    ("ArmL", [0.24, 1.0], "shirt", -1, (-0.55, -0.05), "Capsule", 0.0),
    ("ArmR", [0.24, 1.0], "shirt", -1, (0.55, -0.05), "Capsule", 0.0),
    ("HandL", [0.24, 0.24], "skin", -1, (-0.55, -0.58), "Circle", 0.0),
    ("HandR", [0.24, 0.24], "skin", -1, (0.55, -0.58), "Circle", 0.0),
    ("LegL", [0.34, 1.0], "pants", -1, (-0.21, -0.98), "Capsule", 0.0),
    ("LegR", [0.34, 1.0], "pants", -1, (0.21, -0.98), "Capsule", 0.0),
    ("ShoeL", [0.42, 0.18], "#1b1b1b", 0, (-0.25, -1.48), "Box", 0.08),
    ("ShoeR", [0.42, 0.18], "#1b1b1b", 0, (0.25, -1.48), "Box", 0.08),
    ("Neck", [0.22, 0.2], "skin", 0, (0, 0.6), "Box", 0.0),
    ("Head", [0.66, 0.72], "skin", 1, (0, 0.95), "Circle", 0.0),
    ("Hair", [0.7, 0.26], "hair", 2, (0, 1.22), "Box", 0.12),
    ("EyeL", [0.09, 0.09], "#1b1b1b", 2, (-0.13, 0.98), "Circle", 0.0),
    ("EyeR", [0.09, 0.09], "#1b1b1b", 2, (0.13, 0.98), "Circle", 0.0),
]


def standing_figure(name, colours, order, position, scale=1.0):
    """A hero standing still, drawn on the menus: head with hair and eyes, shirt with arms, legs and
    shoes, in the hero's palette; `order` is the shirt's sorting order, `scale` 1 stands 2.9 units."""

    def part(part_name, size, colour, part_order, at, shape, radius):
        look = core.shape([round(v * scale, 3) for v in size], colours.get(colour, colour), order + part_order, shape)
        if radius:
            look["cornerRadius"] = round(radius * scale, 3)
        return core.obj(part_name, [look], position=[round(v * scale, 3) for v in at], layer="UI")

    torso = {**core.shape([round(0.9 * scale, 3), round(1.1 * scale, 3)], colours["shirt"], order),
             "cornerRadius": round(0.18 * scale, 3)}
    return core.obj(name, [torso], [part(*p) for p in FIGURE_PARTS], position=list(position), layer="UI")


# The menus' standing heroes, written once per look (template name, shirt's order, scale): each
# hero's figure is an instance that sets its palette.
SLOT_FIGURE = ("Slot Figure", 123, 0.85)
PICKED_FIGURE = ("Picked Figure", 112, 0.4)


def figure_template(look):
    template, order, scale = look
    return standing_figure(template, heroes.palette(0), order, (0, 0), scale)


def figure(look, name, colours, position, **keys):
    """An instance of a figure template in hero colours."""
    paint = {"ShapeRenderer.color": colours["shirt"]}
    paint.update({f"{p[0]}/ShapeRenderer.color": colours[p[2]] for p in FIGURE_PARTS if p[2] in colours})
    return core.instance(look[0], position, name=name, set=paint, **keys)


def slot(n, i):
    """Hero n's slot, the i-th of its page: the hero button and, below it, its own controls."""
    name, cost = heroes.ROSTER[n][1], heroes.ROSTER[n][2]
    colours = heroes.palette(n)
    x = SLOT_X[i]
    here = lambda px, py: (round(px - x, 3), round(py - SLOT_Y, 3))  # noqa: E731 (screen place, local)
    own = f"{PS}/{page_of(n)}/HeroSlot{n}"
    controls = [
        label("Name", name, (0, 1.65), 22),
        label("Weapon", heroes.weapon_name(n), (0, -1.45), 16, "#c8c8c8"),
        figure(SLOT_FIGURE, "Portrait", colours, (0, 0.05)),
        core.obj("CostText", [{"type": "Text", "text": str(cost), "fontSize": 20, "color": "#ffd700"}],
                 position=[0, -1.8], layer="UI"),
        core.obj("UnlockPanel", [panel((9, 1.6), "#1b1f2acc", 125)], [
            label("CostText", str(cost), (-3.4, 0), 26, "#ffd700"),
            button("UnlockHeroButton", "Unlock", [core.binding("SelectACharacter", "AttemptUnlock", own)], (-0.6, 0),
                   color=GOLD, order=127),
            button("TryHeroButton", "Try (video)", [core.binding("SelectACharacter", "WatchAdToTry", own)], (2.8, 0),
                   color=GREY, order=127),
        ], position=list(here(0, CONTROLS_Y)), active=False, layer="UI"),
        button("GoOnButton", "Go on", [core.binding("SelectACharacter", "SelectHeroPickButton", own)],
               here(0, CONTROLS_Y), (4, 1.2), GREEN, active=False, font=30),
    ]
    slot_comp = {"type": "SelectACharacter", "heroNumber": n, "coinCost": cost,
                 "buttonCostText": core.ref(own + "/CostText"), "costText": core.ref(own + "/UnlockPanel/CostText"),
                 "unlockPanel": core.ref(own + "/UnlockPanel"), "confirmButton": core.ref(own + "/GoOnButton"),
                 "unlockEffectPrefab": core.template("UnlockBurst")}
    if n == 7:
        # Hero 7's diamond expressions: bought here, worn in play.
        controls += [
            button("DiamondButton", "250", [core.binding("SelectACharacter", "AttemptDiamondUnlockForCurrent", own)],
                   here(3.6, CONTROLS_Y), (2, 1), "#3aa7c9", active=False, icon="diamond"),
            core.obj("DiamondIcon", [{"type": "Icon", "icon": "diamond", "size": 0.6, "sortingOrder": 126}],
                     position=[0.9, 1.15], active=False, layer="UI"),
        ]
        slot_comp.update({"diamondUnlockButton": core.ref(own + "/DiamondButton"),
                          "diamondUnlockedIcon": core.ref(own + "/DiamondIcon")})
    # Every slot goes through SelectHero: the free heroes are unlocked for good, so they take its
    # unlocked path (go-on control, diamond check).
    select = "SelectHero"
    comps = [panel((2.6, 4), "#263040", 121),
             {"type": "Button", "size": [2.6, 4],
              "onClick": [core.binding("SelectACharacter", select, own),
                          core.binding("PlayerSelectionImage", "SelectPlayer", PS, n),
                          core.binding("PlayerSelectEffects", "ShowEffect", own)]},
             slot_comp,
             {"type": "PlayerSelectEffects", "effectName": "Sparkle"}]
    return core.obj(f"HeroSlot{n}", comps, controls, position=[x, SLOT_Y], layer="UI")


def page_of(n):
    return next(p for p, numbers in PAGES if n in numbers)


def hero_page(index, element, numbers):
    comps = []
    if index >= 3:
        comps.append({"type": "ScreenEvents",
                      "onOpen": [core.binding("MenuEffects", f"InstantiateHero{index}Effs", PS)],
                      "onClose": [core.binding("MenuEffects", f"DestroyHero{index}Effs", PS)]})
    return core.ui(element, comps, [label("PageTitle", TITLES.get(element, element), (0, 3.05), 30)]
                   + [slot(n, i) for i, n in enumerate(numbers)])


def player_select():
    pages = [hero_page(i, e, nums) for i, (e, nums) in enumerate(PAGES, 1)]
    tabs = [button(f"HeroPage{i}", str(i), [core.binding("PlayerMenuSave", f"ShowHero{i}", PS)],
                   (-4 + 2 * (i - 1), 4.3), (1.6, 0.9), GREY) for i in range(1, 6)]
    purchase = core.obj("PurchasePanel", [panel((10, 4.5), "#1b1f2af0", 140), blocker((10, 4.5))], [
        label("PurchaseText", "Unlock this hero for", (0, 1.2), 28),
        label("PurchaseCost", "0", (0, 0.3), 32, "#ffd700"),
        button("ConfirmPurchaseButton", "Unlock", [core.binding("CharacterManager", "ConfirmPurchase", MM)],
               (2.2, -1.2), color=GREEN, order=145),
        button("CancelPurchaseButton", "Cancel", [core.binding("CharacterManager", "HideConfirmPanel", MM)],
               (-2.2, -1.2), color=RED, order=145),
    ], active=False, layer="UI")
    portraits = [figure(PICKED_FIGURE, f"Portrait{n}", heroes.palette(n), (0, 0), active=False)
                 for n in range(len(heroes.HEROES))]
    comps = [core.shape([40, 24], "#10141c", 80),
             {"type": "PlayerMenuSave"},
             {"type": "PlayerSelectionImage", "playerImageHolder": core.ref(PS + "/Picked"),
              "playerSprites": [core.ref(f"{PS}/Picked/Portrait{n}") for n in range(len(heroes.HEROES))],
              "defaultSprite": core.ref(PS + "/Picked/Unknown")},
             {"type": "MenuEffects",
              **{f"heroes{p}_{k}": core.template("SelectSparkle" if k == 1 else "SelectSmoke")
                 for p in (3, 4, 5) for k in (1, 2)},
              **{f"effects{p}Position": core.ref(PS + "/PageEffects") for p in (3, 4, 5)}},
             {"type": "ScreenEvents", "onOpen": [core.binding("PlayerMenuSave", "OnInAnimationStart")],
              "onClose": [core.binding("PlayerMenuSave", "OnOutAnimationStart")]}]
    return core.ui("PlayerSelect", comps, [
        label("PlayerSelectTitle", "Pick your hero", (0, 5.2), 40),
        coins_tag(),
        button("HeroSelectBackButton", None, [hide_here(PS), show("MainMenu")], (-9.2, 5), (1.1, 1.1), GREY,
               icon="back"),
        core.obj("Picked", [], [core.obj("Unknown", [core.shape([0.9, 0.9], "#444444", 112, "Circle")],
                                         layer="UI")] + portraits, position=[-9.2, 3.2], layer="UI"),
        core.obj("PageEffects", [], position=[0, 0], layer="UI"),
    ] + tabs + pages + [purchase])


# ---- level select ----------------------------------------------------------------------------

def star(name, x, y, size=0.4, order=122):
    return core.obj(name, [core.shape([size, size], "#ffd700", order, "Circle"),
                           {"type": "Icon", "icon": "star", "size": size, "color": "#ffd700", "sortingOrder": order + 1}],
                    position=[x, y], active=False, layer="UI")


# One level button, written once: each of the 100 is an instance that sets its number.
LEVEL_BUTTON = "Level Button"


def level_button_template():
    return core.obj(LEVEL_BUTTON, [
        panel((2, 2), "#2d6cdf", 121),
        {"type": "Button", "size": [2, 2]},
        {"type": "LevelButton", "levelIndex": 0, "level": 1, "oneStar": core.ref("Star1"), "twoStars": core.ref("Star2"),
         "threeStars": core.ref("Star3"), "lockedLook": core.ref("Lock")},
    ], [label("Number", "1", (0, 0.15), 32),
        star("Star1", -0.5, -0.6), star("Star2", 0, -0.6), star("Star3", 0.5, -0.6),
        core.obj("Lock", [core.shape([2, 2], "#0d1117c0", 123),
                          {"type": "Icon", "icon": "lock", "size": 0.8, "color": "#c8c8c8", "sortingOrder": 124}],
                 active=False, layer="UI")],
        layer="UI")


def level_button(n):
    return core.instance(LEVEL_BUTTON, (round(1.5 + (n - 1) * LEVEL_SPACING, 3), 0), name=f"LevelButton{n}",
                         set={"LevelButton.levelIndex": n - 1, "LevelButton.level": n, "Number/Text.text": str(n)})


def level_select():
    count = table.LEVEL_COUNT
    buttons = [f"{LS}/Scroll/Content/LevelButton{n}" for n in range(1, count + 1)]
    content_width = round((count - 1) * LEVEL_SPACING + 3, 3)
    scroll = core.obj("Scroll", [
        {"type": "ScrollRect", "content": core.ref(LS + "/Scroll/Content"), "viewportWidth": VIEWPORT,
         "contentWidth": content_width, "movementType": "Unrestricted", "pageFraction": 0.8},
        {"type": "LevelScroll", "scrollRect": core.ref(LS + "/Scroll"), "content": core.ref(LS + "/Scroll/Content"),
         "levelButtons": [core.ref(b) for b in buttons]},
    ], [core.obj("Content", [], [level_button(n) for n in range(1, count + 1)], position=[-VIEWPORT / 2, 0],
                 layer="UI")],
        position=[0, 0.5], layer="UI")
    lp = LS + "/LevelPanel"
    level_panel = core.obj("LevelPanel", [
        panel((9, 5.5), "#1b1f2af0", 140), blocker((9, 5.5)),
        {"type": "ConfirmationPanel", "oneStar": core.ref(lp + "/Star1"), "twoStars": core.ref(lp + "/Star2"),
         "threeStars": core.ref(lp + "/Star3"), "levelText": core.ref(lp + "/LevelText")},
    ], [label("LevelText", "Level 1", (0, 1.7), 36),
        star("Star1", -1.2, 0.5, 0.9, 141), star("Star2", 0, 0.5, 0.9, 141), star("Star3", 1.2, 0.5, 0.9, 141),
        button("PlayLevelButton", "Play", [hide_here(LS), core.binding("IntroScript", "LoadAndStartUpGame", MM)],
               (1.8, -1.5), color=GREEN, order=145),
        button("CloseLevelPanelButton", "Back", [core.binding("ConfirmationPanel", "Close", lp)], (-1.8, -1.5),
               color=GREY, order=145)], active=False, layer="UI")
    comps = [core.shape([40, 24], "#0f1a14", 80),
             {"type": "LevelButtonAssigner", "levelButtons": [core.ref(b) for b in buttons],
              "confirmationPanel": core.ref(lp)},
             {"type": "MenuManager", "levelScroll": core.ref(LS + "/Scroll")},
             {"type": "ScreenEvents", "onOpen": [core.binding("PlayerMenuSave", "ConfirmSelection", PS),
                                                 core.binding("MenuManager", "OnMenuOpen")]}]
    return core.ui("LevelSelect", comps, [
        label("LevelSelectTitle", "Pick a street", (0, 4.6), 40),
        button("LevelSelectBackButton", None, [hide_here(LS), show("PlayerSelect")], (-9.2, 5), (1.1, 1.1), GREY,
               icon="back"),
        button("ScrollLeftButton", None, [core.binding("ScrollRect", "ScrollPage", LS + "/Scroll", -1)],
               (-9.2, -2.4), (1.1, 1.1), GREY, icon="back"),
        button("ScrollRightButton", None, [core.binding("ScrollRect", "ScrollPage", LS + "/Scroll", 1)],
               (9.2, -2.4), (1.1, 1.1), GREY, icon="next"),
        scroll, level_panel])


# ---- rewarded video --------------------------------------------------------------------------

def rewarded_video():
    return core.ui("RewardedVideo", [core.shape([40, 24], "#000000f0", 150), blocker((40, 24))], [
        label("VideoTitle", "rewarded video", (0, 1.5), 40),
        core.obj("VideoIcon", [{"type": "Icon", "icon": "video", "size": 2, "sortingOrder": 151}], position=[0, 0],
                 layer="UI"),
        label("Countdown", "5", (0, -1.6), 32),
        button("SkipAdButton", "Skip", [core.binding("RewardedVideoPanel", "Skip", MM)], (8, -4.5), color=GREY, order=155),
    ])


def screens():
    return [kerbfall_intro(), main_menu(), core.ui("TitleHolderElement"), player_select(), level_select(),
            rewarded_video(), switches()]


def managers():
    return [
        {"type": "MainMenuStart", "kerbfallIntro": core.ref("Screens/KerbfallIntro"),
         "boomBox": core.ref("Screens/MainMenu/BoomBox"), "speaker": core.ref("Screens/MainMenu/Speaker"),
         "menuBeat": core.ref("Screens/MainMenu/MenuBeat"), "cashFallPrefab": core.template("CashFall"),
         "mainMenuPlayers": core.template("MenuHeroes"),
         "startButton": core.ref("Screens/MainMenu/StartButton"),
         "privacyP": core.ref("Screens/MainMenu/PrivacyPolicyButton"),
         "exitB": core.ref("Screens/MainMenu/ExitButton"),
         "termsPrivacyPolicyPanel": core.ref("Screens/KerbfallIntro/PolicyPanel"),
         "effectsParent": core.ref("Screens/MainMenu")},
        {"type": "UnlockManager"},
        # With the scene, not the level select: level completions reach it while that screen is shut.
        {"type": "UnlockLevelsScript",
         "lvButtons": [core.ref(f"{LS}/Scroll/Content/LevelButton{n}") for n in range(1, table.LEVEL_COUNT + 1)]},
        {"type": "CharacterManager",
         "characters": [core.ref(f"{PS}/{page_of(n)}/HeroSlot{n}") for n in range(len(heroes.HEROES))],
         "confirmPanel": core.ref(PS + "/PurchasePanel"), "confirmCostText": core.ref(PS + "/PurchasePanel/PurchaseCost")},
        {"type": "AdManager", "androidGameId": "zstreet-local", "testMode": True},
        {"type": "RewardedVideoPanel", "screenName": "RewardedVideo",
         "countdownText": core.ref("Screens/RewardedVideo/Countdown")},
        {"type": "ApplicationSet"},
        {"type": "ImmersiveMode"},
        {"type": "InternetCheck", "noInternetPanel": core.ref("Screens/MainMenu/NoInternetPanel")},
        {"type": "PrivacyPolicyHere"},
        {"type": "CloseAppNow"},
    ]


def rate_prompt():
    rp = "Screens/LevelComplete/RatePanel"
    return [{"type": "RateMyGame", "rateBttn": core.ref(rp + "/RateButton"), "laterButton": core.ref(rp + "/RateLaterButton"),
             "promptPanel": core.ref(rp)},
            button("RateButton", "Rate", [core.binding("RateMyGame", "RateGame", rp)], (1.8, -0.8), color=GOLD),
            button("RateLaterButton", "Later", [core.binding("RateMyGame", "RateLater", rp)], (-1.8, -0.8),
                   color=GREY)]


# The six touch controls of play (right, left, up, crouch, jump, shoot) that the manager hides and
# shows: the on-screen buttons of the in-game screen's "Controls" (tools/gen/scene.py).
TOUCH = [("rButton", "RightButton"), ("lButton", "LeftButton"), ("upButton", "UpButton"),
         ("crouchButton", "CrouchButton"), ("jButton", "JumpButton"), ("shootButton", "ShootButton")]


def touch_controls():
    return [{"type": "InGameMenuManagerVQ",
             **{field: core.ref(f"Screens/InGame/Controls/{name}") for field, name in TOUCH}}]


def templates():
    cash = {"type": "ParticleSystem", "loop": True, "duration": 1, "playOnAwake": True, "rate": 18, "burst": 0,
            "lifetime": 2.2, "speed": 0.6, "angle": -90, "spread": 30, "gravity": 1.2, "size": 0.22,
            "color": "#6fcf5b"}
    burst = {"type": "ParticleSystem", "loop": False, "duration": 0.1, "playOnAwake": True, "rate": 0, "burst": 24,
             "lifetime": 0.7, "speed": 3, "angle": 90, "spread": 360, "gravity": 0, "size": 0.18, "color": "#ffd700"}
    def figure(n, x):
        return standing_figure(f"MenuHero{n}", heroes.palette(n), 95, (x, -4.25))

    # The heroes standing on the menu: the two free ones and a few to play for.
    menu_heroes = core.obj("MenuHeroes", [], [figure(n, x) for n, x in ((0, -4.5), (7, -2.5), (12, 2.5), (28, 4.5))],
                           layer="UI")
    # Bills falling over the whole width: a few emitters, each with its own seed.
    falls = [core.obj(f"Fall{i}", [dict(cash, seed=i + 1, spread=70, speed=1.2)], position=[x, 0], layer="UI")
             for i, x in enumerate((-8, -4, 0, 4, 8))]
    return [core.obj("CashFall", [], falls, position=[0, 6.5], layer="UI"), menu_heroes,
            core.obj("UnlockBurst", [burst, {"type": "DeactivateAfter", "lifetime": 1.0}], layer="UI"),
            level_button_template(), figure_template(SLOT_FIGURE), figure_template(PICKED_FIGURE)]


scene.contribute_managers(managers)
scene.contribute_screens(screens)
scene.contribute_into("LevelComplete/RatePanel", rate_prompt)
scene.contribute_into("InGame", touch_controls)


def generate():
    core.output("frontend/templates.json", {"templates": templates()},
                about="Templates of the front end's effects (the menu's cash fall).")

"""The settings screen "SettingsMenu": the player's account (user name and password fields, sign in,
register, sign out, delete the account) and the cloud backup (back up, restore), with the
confirmation dialog, the account-deletion dialog "ZombieDeathDrive" and the status label. Its
logic is the SettingsMenu component on the screen; the CloudSaveManager it drives goes on
"Managers". A button anywhere that shows the element "SettingsMenu" opens it.

Control names (scripts and tests click them; the text fields take `type` lines): EmailInput,
PasswordInput, SignInButton, RegisterButton, SignOutButton, BackupButton, RestoreButton,
DialogConfirmButton, DialogCancelButton, DeleteAccountButton, ConfirmDeleteButton,
CancelDeleteButton, SettingsBackButton."""
from . import core, scene

SCREEN = "Screens/SettingsMenu"
MENU = ("SettingsMenu", SCREEN)
DELETE_DIALOG = SCREEN + "/ZombieDeathDrive"

# Sorting orders of the screen's shapes: its backdrop, the group panels, the buttons and fields,
# the dialogs above.
BACKDROP, PANELS, CONTROLS, DIALOG, DIALOG_CONTROLS = 80, 81, 82, 84, 85
# The menus' colours: plain actions, going ahead, leaving or destroying, the back control.
BLUE, GREEN, RED, GREY = "#2d6cdf", "#2e9e4f", "#c0392b", "#555b66"
BACK_GLYPH = "\u25C0"


def face(size, color, order):
    """A rounded, outlined face, as the other menus draw their buttons and panels."""
    s = core.shape(list(size), color, order)
    s.update({"cornerRadius": 0.3, "outlineWidth": 0.06, "outlineColor": "#ffffffa0"})
    return s


def button(name, label, op, position, target=MENU, size=(3.6, 0.9), order=CONTROLS, color=BLUE, font=24,
           icon=None, **keys):
    """A button with a visible face: a click calls `op` of component target[0] on target[1]."""
    comps = [{"type": "Button", "size": list(size), "onClick": [core.binding(target[0], op, target[1])]},
             face(size, color, order)]
    if icon:
        comps.append({"type": "Icon", "icon": icon, "size": min(size) * 0.7, "sortingOrder": order + 1})
    comps.append({"type": "Text", "text": label, "fontSize": font})
    return core.obj(name, comps, position=list(position), layer="UI", **keys)


def group(name, title, position, size, note=None):
    """A titled panel behind a group of controls, with a line about them under the title."""
    texts = [core.text(name + "Title", title, (0, size[1] / 2 - 0.55), 30)]
    if note:
        texts.append(core.text(name + "Note", note, (0, size[1] / 2 - 1.3), 22))
        texts[-1]["components"][0]["color"] = "#c8c8c8"
    return core.obj(name, [face(size, "#1b1f2af0", PANELS)], texts, position=list(position), layer="UI")


def field(name, placeholder, position, masked=False, max_length=64, submit=None):
    comps = [core.shape([6.4, 0.9], "#0b0d12", CONTROLS),
             {"type": "TextInput", "placeholder": placeholder, "masked": masked, "maxLength": max_length,
              "size": [6.4, 0.9], "fontSize": 26}]
    comps[0].update({"outlineWidth": 0.04, "outlineColor": "#ffffff60"})
    if submit:
        comps[1]["onSubmit"] = [core.binding(MENU[0], submit, MENU[1])]
    return core.obj(name, comps, position=list(position), layer="UI")


def delete_dialog():
    return core.ui("ZombieDeathDrive", [face((12, 3), "#402028f8", DIALOG)], [
        core.text("DeleteQuestion", "Delete your account and its cloud backup?", (0, 0.6), 26),
        button("ConfirmDeleteButton", "Delete", "CallConfirmD", (-2.2, -0.6), order=DIALOG_CONTROLS, color=RED),
        button("CancelDeleteButton", "Keep it", "CallCancelD", (2.2, -0.6), order=DIALOG_CONTROLS, color=GREY),
    ], position=[0, -4.3])


def settings_screen():
    dialog_y = -4.3
    return core.ui("SettingsMenu", [
        core.shape([40, 24], "#141822f0", BACKDROP),
        {"type": "SettingsMenu",
         "emailInput": core.ref(SCREEN + "/EmailInput"), "passwordInput": core.ref(SCREEN + "/PasswordInput"),
         "statusText": core.ref(SCREEN + "/StatusText"), "cloudSaveManager": core.ref("Managers"),
         "bgImage": core.ref(SCREEN + "/DialogBackdrop"), "dialogMessage": core.ref(SCREEN + "/DialogMessage"),
         "confirmButton": core.ref(SCREEN + "/DialogConfirmButton"),
         "cancelButton": core.ref(SCREEN + "/DialogCancelButton"),
         "dialogBox": core.ref(DELETE_DIALOG)},
        # Opening the screen re-arms its controls.
        {"type": "ScreenEvents", "onOpen": [core.binding("SettingsMenu", "ResetButtonFlag")]},
    ], [
        core.text("SettingsTitle", "Settings", (0, 5), 44),
        group("Account", "Account", (-4.5, 1.3), (8.4, 5.6)),
        field("EmailInput", "User name", (-4.5, 2.6)),
        field("PasswordInput", "Password", (-4.5, 1.5), masked=True, max_length=128, submit="OnSignInButtonClicked"),
        button("SignInButton", "Sign in", "OnSignInButtonClicked", (-6.4, 0.3)),
        button("RegisterButton", "Register", "OnRegisterButtonClicked", (-2.6, 0.3), color=GREEN),
        button("SignOutButton", "Sign out", "OnSignOutButtonClicked", (-6.4, -0.9), color=GREY),
        button("DeleteAccountButton", "Delete account", "OnDeleteAccountButtonClicked", (-2.6, -0.9), color=RED),
        group("Backup", "Cloud backup", (4.5, 1.3), (6, 5.6), note="Coins and heroes"),
        button("BackupButton", "Back up", "OnBackupButtonClicked", (4.5, 1.5)),
        button("RestoreButton", "Restore", "OnRestoreButtonClicked", (4.5, 0.3)),
        core.text("StatusText", "", (0, -2.3), 26),
        button("SettingsBackButton", BACK_GLYPH, "ExitRegisterMenu", (-9.2, 5), size=(1.1, 1.1), color=GREY,
               icon="back"),
        # The confirmation dialog of backup and restore: hidden until a question is asked.
        core.obj("DialogBackdrop", [face((12, 3), "#20283af8", DIALOG)], position=[0, dialog_y],
                 active=False, layer="UI"),
        core.text("DialogMessage", "", (0, dialog_y + 0.6), 28),
        button("DialogConfirmButton", "Yes", "OnConfirmButtonClicked", (-2.2, dialog_y - 0.6),
               order=DIALOG_CONTROLS, color=GREEN, active=False),
        button("DialogCancelButton", "No", "OnCancelButtonClicked", (2.2, dialog_y - 0.6),
               order=DIALOG_CONTROLS, color=GREY, active=False),
        delete_dialog(),
    ])


def back_bindings(screen):
    """The back button also closes the screen and returns to the main menu."""
    back = next(c for c in screen["children"] if c["name"] == "SettingsBackButton")
    back["components"][0]["onClick"] += [core.binding("UIElement", "Hide", SCREEN),
                                         core.binding("UIElement", "Show", "Screens/MainMenu")]
    return screen


scene.contribute_managers(lambda: [{"type": "CloudSaveManager"}])
scene.contribute_screens(lambda: [back_bindings(settings_screen())])

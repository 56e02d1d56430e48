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

# Sorting orders of the screen's shapes: its backdrop, the buttons and fields, the dialogs above.
BACKDROP, CONTROLS, DIALOG, DIALOG_CONTROLS = 80, 81, 84, 85


def button(name, label, op, position, target=MENU, size=(3.6, 0.9), order=CONTROLS, **keys):
    """A button with a visible face: a click calls `op` of component target[0] on target[1]."""
    return core.obj(name, [
        {"type": "Button", "size": list(size),
         "onClick": [core.binding(target[0], op, target[1])]},
        core.shape(list(size), "#3a4660", order),
        {"type": "Text", "text": label, "fontSize": 24},
    ], position=list(position), layer="UI", **keys)


def field(name, placeholder, position, masked=False, max_length=64, submit=None):
    comps = [core.shape([6.4, 0.9], "#10131a", CONTROLS),
             {"type": "TextInput", "placeholder": placeholder, "masked": masked, "maxLength": max_length,
              "size": [6.4, 0.9], "fontSize": 26}]
    if submit:
        comps[1]["onSubmit"] = [core.binding(MENU[0], submit, MENU[1])]
    return core.obj(name, comps, position=list(position), layer="UI")


def delete_dialog():
    return core.ui("ZombieDeathDrive", [core.shape([11, 3], "#402028", DIALOG)], [
        core.text("DeleteQuestion", "Delete your account and its cloud backup?", (0, 0.6), 26),
        button("ConfirmDeleteButton", "Delete", "CallConfirmD", (-2.2, -0.6), order=DIALOG_CONTROLS),
        button("CancelDeleteButton", "Keep it", "CallCancelD", (2.2, -0.6), order=DIALOG_CONTROLS),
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
        core.text("AccountTitle", "Account", (-4.5, 3.6), 30),
        field("EmailInput", "User name", (-4.5, 2.6)),
        field("PasswordInput", "Password", (-4.5, 1.5), masked=True, max_length=128, submit="OnSignInButtonClicked"),
        button("SignInButton", "Sign in", "OnSignInButtonClicked", (-6.4, 0.3)),
        button("RegisterButton", "Register", "OnRegisterButtonClicked", (-2.6, 0.3)),
        button("SignOutButton", "Sign out", "OnSignOutButtonClicked", (-6.4, -0.9)),
        button("DeleteAccountButton", "Delete account", "OnDeleteAccountButtonClicked", (-2.6, -0.9)),
        core.text("BackupTitle", "Cloud backup", (4.5, 3.6), 30),
        core.text("BackupNote", "Coins and heroes", (4.5, 2.6), 22),
        button("BackupButton", "Back up", "OnBackupButtonClicked", (4.5, 1.5)),
        button("RestoreButton", "Restore", "OnRestoreButtonClicked", (4.5, 0.3)),
        core.text("StatusText", "", (0, -2.3), 26),
        button("SettingsBackButton", "Back", "ExitRegisterMenu", (-8, 5), size=(2.4, 0.9)),
        # The confirmation dialog of backup and restore: hidden until a question is asked.
        core.obj("DialogBackdrop", [core.shape([11, 3], "#20283a", DIALOG)], position=[0, dialog_y],
                 active=False, layer="UI"),
        core.text("DialogMessage", "", (0, dialog_y + 0.6), 28),
        button("DialogConfirmButton", "Yes", "OnConfirmButtonClicked", (-2.2, dialog_y - 0.6),
               order=DIALOG_CONTROLS, active=False),
        button("DialogCancelButton", "No", "OnCancelButtonClicked", (2.2, dialog_y - 0.6),
               order=DIALOG_CONTROLS, active=False),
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

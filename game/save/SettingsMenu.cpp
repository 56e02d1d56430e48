/*
 * Drives the account and backup buttons of a settings screen. A press that passes the busy test
 * sets buttonPressed, and the operation then ends through ResetButtonFlag, which frees the menu
 * and empties both text fields. Backup and restore go through the shared confirmation dialog,
 * whose pending action is kept in confirmAction; their outcome arrives later through the events
 * subscribed in Start. Sign-in, registration, sign-out and deletion instead pass a callback to the
 * account service and report from there. Deletion has a second flag, deleting_, guarding its own
 * dialog.
 */
#include "game/save/SettingsMenu.h"

#include <utility>

#include "game/UiCategory.h"
#include "platform/engine/Engine.h"
#include "platform/services/Services.h"

namespace game {

namespace {

constexpr const char* kNoService = "the account service is not available";

}  // namespace

// Keeps both subscription ids so that OnDestroy can undo them. The callbacks hold a Ref and test
// it on each call, because an event may come when the menu is already gone. Without a cloud
// manager nothing is subscribed and the ids stay 0.
void SettingsMenu::Start() {
    CloudSaveManager* cloud = cloudSaveManager.get();
    if (!cloud) return;
    zs::Ref<SettingsMenu> self = this;
    saveSubscription_ = cloud->OnSaveGameDataCompleted.Subscribe([self] {
        if (self) self->HandleSaveGameDataCompleted();
    });
    loadSubscription_ = cloud->OnLoadGameDataCompleted.Subscribe([self] {
        if (self) self->HandleLoadGameDataCompleted();
    });
}

// The manager is looked up again rather than remembered, since it may have gone before this menu;
// then there is nothing left to unsubscribe from.
void SettingsMenu::OnDestroy() {
    if (CloudSaveManager* cloud = cloudSaveManager.get()) {
        cloud->OnSaveGameDataCompleted.Unsubscribe(saveSubscription_);
        cloud->OnLoadGameDataCompleted.Unsubscribe(loadSubscription_);
    }
}

// ---- labels and dialogs ------------------------------------------------------------------------

void SettingsMenu::SetStatus(std::string text) {
    status_ = std::move(text);
    if (zs::Text* label = statusText.get()) label->text = status_;
    zs::Trace& trace = engine().trace();
    if (trace.enabled()) trace.Emit("status", {{"text", status_}});
}

void SettingsMenu::SetDialogMessage(std::string text) {
    if (zs::Text* label = dialogMessage.get()) label->text = std::move(text);
}

void SettingsMenu::ShowDialogControls(bool shown) {
    for (const auto& o : {bgImage, confirmButton, cancelButton})
        if (zs::GameObject* obj = o.get()) obj->SetActive(shown);
}

void SettingsMenu::ShowDeleteDialog(bool shown) {
    zs::GameObject* box = dialogBox.get();
    if (!box) return;
    // The dialog is a screen of its own: shown and hidden through the UI manager, and traced.
    if (auto* element = box->GetComponent<zs::UIElement>())
        engine().ui().SetShown(*element, shown);
    else
        box->SetActive(shown);
}

void SettingsMenu::ClearInputFields() {
    if (zs::TextInput* f = emailInput.get()) f->Clear();
    if (zs::TextInput* f = passwordInput.get()) f->Clear();
}

// The common end of an operation. It also wipes the typed name and password, so a caller that
// still needs them must copy them out beforehand, as Enter does.
void SettingsMenu::ResetButtonFlag() {
    buttonPressed = false;
    ClearInputFields();
}

bool SettingsMenu::SignedIn() {
    zs::Services* services = engine().services();
    return services && services->accounts().IsSignedIn();
}

// Sets the question and the action before the controls appear, so a press on confirm finds its
// action in place. One action is held at a time: a second call replaces the first.
void SettingsMenu::ShowConfirmationDialog(std::string message, std::function<void()> action) {
    SetDialogMessage(std::move(message));
    confirmAction = std::move(action);
    ShowDialogControls(true);
}

void SettingsMenu::ShowConfirmationDialog() { ShowDeleteDialog(true); }

void SettingsMenu::OnConfirmButtonClicked() {
    // The dialog is hidden and its text cleared before the action runs. Done afterwards, this
    // would close a dialog that the action itself had just opened.
    ShowDialogControls(false);
    SetDialogMessage("");
    // Taken out first: the action may show the dialog again with an action of its own.
    auto action = std::exchange(confirmAction, nullptr);
    if (action) action();
}

void SettingsMenu::OnCancelButtonClicked() {
    ShowDialogControls(false);
    SetDialogMessage("");
    // Dropping the action also releases whatever it captured. The busy flag set by AskToConfirm
    // has to be cleared here, since the action that would otherwise clear it will not run.
    confirmAction = nullptr;
    ResetButtonFlag();
}

void SettingsMenu::Completed(const char* status) {
    SetDialogMessage("");
    SetStatus(status);
    ResetButtonFlag();
}

// ---- backup and restore ------------------------------------------------------------------------

void SettingsMenu::AskToConfirm(const char* question, void (CloudSaveManager::*start)(),
                                const char* signedOut) {
    if (buttonPressed) return;
    buttonPressed = true;
    if (!SignedIn()) {
        SetStatus(signedOut);
        ResetButtonFlag();
        return;
    }
    zs::Ref<SettingsMenu> self = this;
    ShowConfirmationDialog(question, [self, start] {
        // The dialog can stay open for any length of time, so both the menu and its cloud manager
        // are checked when the action runs, not when it is created.
        if (!self) return;
        if (CloudSaveManager* cloud = self->cloudSaveManager.get()) (cloud->*start)();
        // Free at once: the completion event reports the outcome when the service answers.
        self->ResetButtonFlag();
    });
}

void SettingsMenu::OnBackupButtonClicked() {
    AskToConfirm("Save to cloud?", &CloudSaveManager::SaveGameData, "Please sign in to back up your data.");
}

void SettingsMenu::OnRestoreButtonClicked() {
    AskToConfirm("Load from cloud?", &CloudSaveManager::LoadGameData, "Please sign in to restore your data.");
}

// ---- the account -------------------------------------------------------------------------------

void SettingsMenu::Enter(bool signUp) {
    if (buttonPressed) return;
    buttonPressed = true;
    zs::Services* services = engine().services();
    if (!services) {
        SetStatus(std::string("Request failed: ") + kNoService);
        ResetButtonFlag();
        return;
    }
    // Copied now because ResetButtonFlag empties the fields. A missing input counts as empty text,
    // and the service is still asked.
    std::string name = emailInput ? emailInput->text() : std::string();
    std::string password = passwordInput ? passwordInput->text() : std::string();
    zs::Ref<SettingsMenu> self = this;
    auto done = [self, signUp](zs::ServiceResult<> r) {
        if (!self) return;
        // `error` is read only once ok() is false. A refusal names the operation, for example
        // "Sign in failed: " plus the message, while a failed request gets the same prefix for
        // both operations.
        if (r.ok()) {
            self->SetStatus(signUp ? "Registered successfully." : "Signed in successfully.");
        } else if (r.error->kind == zs::ServiceError::Kind::Refused) {
            self->SetStatus((signUp ? "Registration failed: " : "Sign in failed: ") + r.error->message);
        } else if (r.error->kind == zs::ServiceError::Kind::Request) {
            self->SetStatus("Request failed: " + r.error->message);
        } else {
            return;  // neither kind: no message, and the menu stays busy until it is reset
        }
        self->ResetButtonFlag();
    };
    if (signUp)
        services->accounts().SignUp(std::move(name), std::move(password), std::move(done));
    else
        services->accounts().SignIn(std::move(name), std::move(password), std::move(done));
}

void SettingsMenu::OnSignInButtonClicked() { Enter(false); }

void SettingsMenu::OnRegisterButtonClicked() { Enter(true); }

void SettingsMenu::OnSignOutButtonClicked() {
    if (buttonPressed) return;
    buttonPressed = true;
    if (!SignedIn()) {
        SetStatus("No user is signed in.");
        ResetButtonFlag();
        return;
    }
    // Signed out on this device at once; the answer says whether the session was ended too.
    zs::Ref<SettingsMenu> self = this;
    // services() needs no null test here: SignedIn() returned true above, which it does only when
    // the services exist.
    engine().services()->accounts().SignOut([self](zs::ServiceResult<> r) {
        if (!self) return;
        self->SetStatus(r.ok() ? std::string("Signed out successfully.")
                               : "Failed to sign out: " + r.error->message);
        self->ResetButtonFlag();
    });
}

void SettingsMenu::ExitRegisterMenu() {
    if (buttonPressed) return;
    engine().ui().Hide("ZombieDeathDrive", kUiCategory);
    ResetButtonFlag();
}

// Only opens the deletion dialog; nothing is sent before ConfirmDeleteAccount. The busy flag is
// not held while the dialog is open, and the reset at the end clears the text fields in both
// cases.
void SettingsMenu::OnDeleteAccountButtonClicked() {
    if (buttonPressed) return;
    if (SignedIn())
        ShowConfirmationDialog();
    else
        SetStatus("Please sign in to delete your account.");
    ResetButtonFlag();
}

void SettingsMenu::ConfirmDeleteAccount() {
    // One deletion at a time: a second press while the first is on its way sends nothing.
    if (deleting_) return;
    zs::Services* services = engine().services();
    if (!services) {
        // Leaves before deleting_ is set, so a later attempt is not blocked by a request that was
        // never sent.
        SetStatus(std::string("Failed to delete account: ") + kNoService);
        ShowDeleteDialog(false);
        ResetButtonFlag();
        return;
    }
    // Two flags cover the wait: deleting_ stops the dialog's confirm and cancel, and buttonPressed
    // stops the menu's other operations. Both must be set before the call, as the callback clears
    // them.
    deleting_ = true;
    buttonPressed = true;
    zs::Ref<SettingsMenu> self = this;
    services->accounts().DeleteAccount([self](zs::ServiceResult<> r) {
        if (!self) return;
        // Cleared before the outcome is examined, so success and failure alike make the dialog
        // usable again.
        self->deleting_ = false;
        if (r.ok()) {
            self->SetStatus("Account deleted successfully.");
            self->ShowDeleteDialog(false);
            // The account service has signed the player out with the deletion; a session it
            // still holds is ended too.
            if (zs::Services* s = self->engine().services(); s && s->accounts().IsSignedIn())
                s->accounts().SignOut(nullptr);
        } else {
            self->SetStatus("Failed to delete account: " + r.error->message);
            self->ShowDeleteDialog(false);
        }
        self->ResetButtonFlag();
    });
}

void SettingsMenu::CancelDeleteAccount() {
    if (deleting_) return;  // too late: the request has gone, its answer will be shown
    SetStatus("Account deletion canceled.");
    ShowDeleteDialog(false);
    ResetButtonFlag();
}

}  // namespace game

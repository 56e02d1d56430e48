#pragma once
// The account and backup menu of the settings screen: register, sign in, sign out, delete the
// account, back up to the cloud and restore from it. Backup and restore ask in a confirmation
// dialog, deletion in a dialog of its own; every outcome is one fixed text in the status label,
// and every change of that label is traced as `status {text}`. A busy flag keeps one operation
// at a time from the menu's controls.
#include <functional>
#include <string>

#include "game/save/CloudSaveManager.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/services/ServiceTypes.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/UIManager.h"

namespace game {

class SettingsMenu : public zs::ComponentT<SettingsMenu> {
  public:
    zs::Ref<zs::TextInput> emailInput, passwordInput;
    zs::Ref<zs::Text> statusText;
    zs::Ref<CloudSaveManager> cloudSaveManager;
    /// Busy: while set, the menu's operations ignore new presses.
    bool buttonPressed = false;
    /// The confirmation dialog: its backdrop, question and two buttons.
    zs::Ref<zs::GameObject> bgImage;
    zs::Ref<zs::Text> dialogMessage;
    zs::Ref<zs::GameObject> confirmButton, cancelButton;
    /// The account-deletion dialog.
    zs::Ref<zs::GameObject> dialogBox;
    /// What the confirmation dialog runs on confirm.
    std::function<void()> confirmAction;

    void Start() override;
    void OnDestroy() override;

    void OnBackupButtonClicked();
    void OnRestoreButtonClicked();
    void OnConfirmButtonClicked();
    void OnCancelButtonClicked();
    void OnSignInButtonClicked();
    void OnRegisterButtonClicked();
    void OnSignOutButtonClicked();
    void ExitRegisterMenu();
    void OnDeleteAccountButtonClicked();
    void CallConfirmD() { ConfirmDeleteAccount(); }
    void CallCancelD() { CancelDeleteAccount(); }
    void ClearStatusText() { SetStatus(""); }
    /// Clears the busy flag and both text fields.
    void ResetButtonFlag();

    /// The status label's text (also when no label is set).
    const std::string& status() const { return status_; }

  private:
    void ShowConfirmationDialog(std::string message, std::function<void()> action);
    /// Shows the account-deletion dialog.
    void ShowConfirmationDialog();
    void HandleSaveGameDataCompleted() { Completed("Game Data Saved"); }
    void HandleLoadGameDataCompleted() { Completed("Data Restored"); }
    void Completed(const char* status);
    void ClearInputFields();
    void ConfirmDeleteAccount();
    void CancelDeleteAccount();

    void SetStatus(std::string text);
    void SetDialogMessage(std::string text);
    void ShowDialogControls(bool shown);
    void ShowDeleteDialog(bool shown);
    bool SignedIn();
    void AskToConfirm(const char* question, void (CloudSaveManager::*start)(), const char* signedOut);
    void Enter(bool signUp);

    std::string status_;
    int saveSubscription_ = 0, loadSubscription_ = 0;
    /// A deletion request is on its way: the deletion dialog's controls wait for its answer.
    bool deleting_ = false;
};

}  // namespace game

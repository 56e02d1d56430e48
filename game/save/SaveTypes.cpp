// Content names of the saved-progress components.
#include "game/GameTypes.h"
#include "game/save/CloudSaveManager.h"
#include "game/save/ResetPlayerPrfffs.h"
#include "game/save/SettingsMenu.h"
#include "platform/core/Registry.h"

namespace game {

// The strings are the names content uses, and the member pointers tie them to the code. Renaming a
// C++ member only needs its pointer changed here, while changing a string breaks content that uses
// the old name.
void RegisterSaveTypes(zs::Registry& r) {
    r.Add<ResetPlayerPrfffs>("ResetPlayerPrfffs").Op("ResetPrefs", &ResetPlayerPrfffs::ResetPrefs);
    // Only the two parameterless operations are offered to content. The completion events are not
    // registered, so code has to subscribe to them through CloudEvent::Subscribe.
    r.Add<CloudSaveManager>("CloudSaveManager")
        .Op("SaveGameData", &CloudSaveManager::SaveGameData)
        .Op("LoadGameData", &CloudSaveManager::LoadGameData);
    // Fields are data that content fills in, and Ops are methods it can invoke by name. A new
    // button handler needs its own Op line here before content can refer to it, and a new widget
    // member needs a Field line.
    r.Add<SettingsMenu>("SettingsMenu")
        .Field("emailInput", &SettingsMenu::emailInput)
        .Field("passwordInput", &SettingsMenu::passwordInput)
        .Field("statusText", &SettingsMenu::statusText)
        .Field("cloudSaveManager", &SettingsMenu::cloudSaveManager)
        .Field("bgImage", &SettingsMenu::bgImage)
        .Field("dialogMessage", &SettingsMenu::dialogMessage)
        .Field("confirmButton", &SettingsMenu::confirmButton)
        .Field("cancelButton", &SettingsMenu::cancelButton)
        .Field("dialogBox", &SettingsMenu::dialogBox)
        .Op("OnBackupButtonClicked", &SettingsMenu::OnBackupButtonClicked)
        .Op("OnRestoreButtonClicked", &SettingsMenu::OnRestoreButtonClicked)
        .Op("OnConfirmButtonClicked", &SettingsMenu::OnConfirmButtonClicked)
        .Op("OnCancelButtonClicked", &SettingsMenu::OnCancelButtonClicked)
        .Op("OnSignInButtonClicked", &SettingsMenu::OnSignInButtonClicked)
        .Op("OnRegisterButtonClicked", &SettingsMenu::OnRegisterButtonClicked)
        .Op("OnSignOutButtonClicked", &SettingsMenu::OnSignOutButtonClicked)
        .Op("ExitRegisterMenu", &SettingsMenu::ExitRegisterMenu)
        .Op("OnDeleteAccountButtonClicked", &SettingsMenu::OnDeleteAccountButtonClicked)
        .Op("CallConfirmD", &SettingsMenu::CallConfirmD)
        .Op("CallCancelD", &SettingsMenu::CallCancelD)
        .Op("ClearStatusText", &SettingsMenu::ClearStatusText)
        .Op("ResetButtonFlag", &SettingsMenu::ResetButtonFlag);
}

}  // namespace game

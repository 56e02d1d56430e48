/*
 * Small independent components that connect single controls and application-wide settings to the
 * link opener, the preference store, the screen manager and the host. Each works from its own
 * fields and keeps no state for the others. Both ways of quitting go through QuitGame, so
 * preferences are saved first.
 */
#include "game/frontend/MenuControls.h"

#include "game/UiCategory.h"
#include "game/frontend/Links.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/UIManager.h"
#include "platform/ui/VirtualButtons.h"

namespace game {

zs::Ref<InternetCheck> InternetCheck::instance;

namespace {
void Hide(const zs::Ref<zs::GameObject>& obj) {
    if (obj) obj->SetActive(false);
}
}  // namespace

void RateMyGame::RateGame() {
    OpenAddress(engine(), androidUrl.empty() ? Links::current.store : androidUrl);
    zs::Prefs& prefs = engine().prefs();
    prefs.SetInt("HasRated", 1);
    // Saved at once, so the rating is remembered even if the player does not come back from the
    // store page.
    prefs.Save();
    Hide(rateBttn);
    Hide(laterButton);
    Hide(promptPanel);
}

void RateMyGame::RateLater() { Hide(promptPanel); }

void PrivacyPolicyHere::OpenPrivacyPolicy() { OpenAddress(engine(), Links::current.privacy); }
void PrivacyPolicyHere::OpenTerms() { OpenAddress(engine(), Links::current.terms); }

void CloseAppNow::CloseKerbfall() { QuitGame(engine()); }

void ApplicationSet::Awake() { engine().host().SetTargetFrameRate(kTargetFrameRate); }

void ApplicationSet::Update() {
    if (engine().input().GetButtonDown(kBackButton)) QuitGame(engine());
}

void InternetCheck::Start() {
    instance = this;
    Hide(noInternetPanel);
}

void InternetCheck::CheckInternetManually() { Hide(noInternetPanel); }

void ImmersiveMode::Start() {
    EnableImmersiveMode();
    InvokeRepeating(
        "EnableImmersiveMode", [this] { EnableImmersiveMode(); }, 1.0, 1.0);
}

void ImmersiveMode::EnableImmersiveMode() {
    zs::AppHost& host = engine().host();
    // Reading before writing keeps foreign flags: a current value of 0x1 becomes 0x1007, and
    // repeating the call changes nothing more.
    host.SetSystemUiVisibility(ImmersiveFlags(host.systemUiVisibility()));
}

void ScreenSwitch::Show() { engine().ui().Show(screenName, kUiCategory); }

// Within this class the name Hide means this member; it shadows the file's helper of the same
// name.
void ScreenSwitch::Hide() { engine().ui().Hide(screenName, kUiCategory); }

}  // namespace game

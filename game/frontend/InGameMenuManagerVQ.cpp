/*
 * Shows and hides the hero's touch controls, and holds two independent UI helpers, for muting and
 * for tablet scaling. Enabling the controls' manager publishes it through the static reference and
 * shows all six buttons; scripted moments then call its take and give methods, which only switch
 * objects on or off. The mute button flips one flag and derives volume, icon and label from it.
 * The scaler compares the screen size with its rules every frame, so a changed resolution is
 * picked up without an event.
 */
#include "game/frontend/InGameMenuManagerVQ.h"

#include <cmath>
#include <limits>

#include "game/player/VQCharacterController.h"
#include "platform/audio/Audio.h"
#include "platform/engine/Engine.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/ui/UIManager.h"

namespace game {

zs::Ref<InGameMenuManagerVQ> InGameMenuManagerVQ::inGameMenuManagerVQ;

namespace {
void SetShown(const zs::Ref<zs::GameObject>& control, bool on) {
    if (control) control->SetActive(on);
}
}  // namespace

void InGameMenuManagerVQ::OnEnable() {
    inGameMenuManagerVQ = this;
    GiveControls();
}

// The walk is stopped explicitly because hiding the buttons does not end it.
void InGameMenuManagerVQ::TakeControls() {
    if (auto& hero = VQCharacterController::instance) {
        hero->StopWalkLeft();
        hero->StopWalkRight();
    }
    TakeControlsForCarGo();
}

void InGameMenuManagerVQ::TakeControlsForCarGo() {
    for (auto* c : {&rButton, &lButton, &upButton, &crouchButton, &jButton, &shootButton})
        SetShown(*c, false);
}

void InGameMenuManagerVQ::GiveControls() {
    for (auto* c : {&rButton, &lButton, &upButton, &crouchButton, &jButton, &shootButton}) SetShown(*c, true);
}

// Jump is left alone: it stays hidden after TakeControls but stays visible if it was already
// showing.
void InGameMenuManagerVQ::GiveControlsForDrBy() {
    for (auto* c : {&rButton, &lButton, &upButton, &shootButton, &crouchButton}) SetShown(*c, true);
}

void InGameMenuManagerVQ::GiveShootOnly() { SetShown(shootButton, true); }

void AudioManagerMute::ToggleMute() {
    isMuted = !isMuted;
    // Unmuting sets the volume to 1, not to whatever it was before.
    engine().audio().SetListenerVolume(isMuted ? 0.f : 1.f);
    UpdateMuteButtonImage();
}

void AudioManagerMute::UpdateMuteButtonImage() {
    if (!muteButtonImage) return;
    if (auto* icon = muteButtonImage->GetComponentInChildren<zs::Icon>(true))
        icon->icon = isMuted ? muteSprite : unmuteSprite;
    // The button's own label (when it has one) says the same in words.
    if (auto* label = muteButtonImage->GetComponentInChildren<zs::Text>(true))
        label->text = isMuted ? "SOUND OFF" : "SOUND ON";
}

// The table is matched exactly, width first. 2732 x 2048 needs its entry because its ratio, about
// 1.334, misses the narrow tolerance around 4:3. 1024 x 768 is not listed but passes the ratio
// test.
bool AspectRatioScaler::IsTabletShape(int w, int h) {
    static constexpr int kTablets[][2] = {
        {2732, 2048}, {2388, 1668}, {2360, 1640}, {2752, 2064}, {2160, 1620}, {2266, 1488},
        {1668, 2224}, {768, 1024},  {810, 1080},  {820, 1180},  {1280, 800},  {800, 1280},
        {601, 962},   {1200, 1920}, {600, 1024},  {2000, 1200},
    };
    for (const auto& t : kTablets)
        if (t[0] == w && t[1] == h) return true;
    if (h == 0) return false;
    // Approximately 4:3, in single precision as the screen reports it.
    const float r = static_cast<float>(w) / static_cast<float>(h);
    const float target = 4.0f / 3.0f;
    const float tolerance =
        std::max(1e-6f * std::max(std::fabs(r), target), 8 * std::numeric_limits<float>::denorm_min());
    return std::fabs(target - r) < tolerance;
}

void AspectRatioScaler::AdjustScale() {
    const zs::ScreenSize s = engine().host().screenSize();
    const zs::Vec2 scale = IsTabletShape(s.width, s.height) ? scaleFor4By3 : defaultScale;
    // This runs every frame, so the scale is written only when it differs.
    if (transform().localScale() != scale) transform().SetLocalScale(scale);
}

}  // namespace game

/*
 * Two independent pieces: a trigger that cuts to a close view for 3.5 seconds and reveals up to
 * four objects, and a timed routine of shots and screams that ends by dropping the music and
 * playing a last sound. The revealed objects stay on when the view goes off.
 */
#include "game/camera/Hideout.h"

#include "game/UiCategory.h"
#include "game/audio/GameMusic.h"
#include "game/audio/SoundManager.h"
#include "platform/engine/Engine.h"
#include "platform/ui/UIManager.h"

namespace game {

void HideoutCamCut::OnTriggerEnter2D(zs::Collider2D& other) {
    // cameraOff starts true and is not set back here, so later entries by the hero do nothing.
    if (!cameraOff || !other.gameObject().CompareTag("Player")) return;
    engine().log().Info("Hideout Trigger Hit!!!");
    cameraOff = false;
    if (hideCutCamera) hideCutCamera->SetActive(true);
    for (auto* z : {&z1, &z2, &z3, &z4})
        if (*z) (*z)->SetActive(true);
    Invoke(
        "HideCut",
        [this] {
            if (hideCutCamera) hideCutCamera->SetActive(false);
        },
        kCutSeconds);
}

void BlackOutZHideoutSc::PlayZHOut() { StartRoutine(ZHOut(), "PlayZHOut"); }

void BlackOutZHideoutSc::ShotAndScream(const zs::ClipRef& scream) {
    if (ElementSource) {
        ElementSource->PlayOneShot(shoot1);
        ElementSource->PlayOneShot(scream);
    }
    // The splat does not depend on ElementSource, so it shows even when there is no source to play
    // the sounds.
    const int i = engine().random().Range(0, static_cast<int>(blood.size()));
    engine().ui().Show(blood[i], kUiCategory);
}

// Shots fall at 1, 2 and 2.5 seconds, and the music drops at 3.
zs::Routine BlackOutZHideoutSc::ZHOut() {
    co_await zs::Wait(1);
    ShotAndScream(zScream1);
    co_await zs::Wait(1);
    ShotAndScream(zScream1);
    co_await zs::Wait(0.5);
    ShotAndScream(zScream2);
    co_await zs::Wait(0.5);
    if (auto& music = GameMusic::instance) music->DropSound();
    if (auto& sm = SoundManager::soundManager) sm->PlaySayBye();
}

}  // namespace game

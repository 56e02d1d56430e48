/*
 * Start decides once whether the add-on parts are shown, and Update then compares the head's flipX
 * with the last seen value, touching the parts' scales just on a change. A hero without the unlock
 * has the component disabled and both lists hidden.
 */
#include "game/camera/MirrorFlip.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/prefs/Prefs.h"

namespace game {

void MirrorFlip::ToggleObjects(const std::vector<zs::Ref<zs::GameObject>>& list, bool state) {
    for (const auto& g : list)
        if (g) g->SetActive(state);
}

void MirrorFlip::Start() {
    if (requireUnlock && engine().prefs().GetInt(unlockKey, 0) == 0) {
        SetEnabled(false);
        ToggleObjects(mirroredObjects, false);
        ToggleObjects(customizationObjects, false);
        return;
    }
    if (character) {
        if (grinDiamond) character->SetMouth("Default", grinDiamond);
        if (angryDiamond) character->SetMouth("Angry", angryDiamond);
    }
    ToggleObjects(mirroredObjects, true);
    ToggleObjects(customizationObjects, true);
    // Taking the current facing as the baseline keeps the authored scales until the first turn.
    if (headRenderer) lastFlipState = headRenderer->flipX;
}

void MirrorFlip::Update() {
    if (!headRenderer || headRenderer->flipX == lastFlipState) return;
    lastFlipState = headRenderer->flipX;
    for (const auto& g : mirroredObjects) {
        if (!g) continue;
        zs::Transform& t = g->transform();
        zs::Vec2 s = t.localScale();
        // Working from the magnitude makes the result independent of the old sign: 1.5 becomes
        // -1.5 when flipped and 1.5 again when turned back.
        s.x = lastFlipState ? -std::fabs(s.x) : std::fabs(s.x);
        t.SetLocalScale(s);
    }
}

}  // namespace game

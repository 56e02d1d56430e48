/*
 * Scrolls the level list by page, by smooth movement to a button, and automatically after an
 * unlock. MenuManager waits briefly when the menu opens, reads the unlock state from the
 * preferences and asks LevelScroll for the newest level; LevelScroll computes the centring
 * position and moves the ScrollRect there over several frames. ScrollRect converts between
 * anchored and local positions and applies the bounds. Its LateUpdate pulls an elastic list back
 * only in frames where SetAnchoredPosition did not move it.
 */
#include "game/frontend/LevelScroll.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/UIManager.h"

namespace game {

// ---- ScrollRect ----------------------------------------------------------------------------

zs::Vec2 ScrollRect::anchoredPosition() const {
    if (!content) return {};
    const zs::Vec2 local = content->transform().localPosition();
    return {local.x + viewportWidth / 2, local.y};
}

// Viewport 20 and content 50 give -30. Content narrower than the viewport gives 0, which keeps
// minX at or below maxX as std::clamp requires.
float ScrollRect::minX() const { return std::min(0.f, viewportWidth - contentWidth); }

void ScrollRect::SetAnchoredPosition(zs::Vec2 p) {
    if (!content) return;
    if (movementType == MovementType::Clamped) p.x = std::clamp(p.x, minX(), maxX());
    content->transform().SetLocalPosition({p.x - viewportWidth / 2, p.y});
    // Marks this frame as moved, so LateUpdate does not pull against the scroll.
    if (inScene()) movedFrame_ = engine().time().frameCount();
}

void ScrollRect::ScrollPage(int direction) {
    zs::Vec2 p = anchoredPosition();
    // Subtracting moves the content left for direction 1: with viewport 20 and fraction 0.8, x
    // goes from 0 to -16. Paging stays in bounds whatever the movement type.
    p.x = std::clamp(p.x - direction * viewportWidth * pageFraction, minX(), maxX());
    SetAnchoredPosition(p);
}

void ScrollRect::LateUpdate() {
    // An elastic list drifts back over the viewport once nothing moves it.
    if (movementType != MovementType::Elastic || !content) return;
    if (movedFrame_ == engine().time().frameCount()) return;
    const zs::Vec2 p = anchoredPosition();
    const float bound = std::clamp(p.x, minX(), maxX());
    if (bound == p.x) return;
    // Covers a share of the remaining distance per frame, about a sixth at 60 frames per second.
    // The cap at 1 prevents overshoot when a frame takes longer than 0.1 s.
    const float step = std::min(1.0f, static_cast<float>(engine().time().deltaTime()) * 10.f);
    const float x = std::abs(bound - p.x) < 1e-3f ? bound : p.x + (bound - p.x) * step;
    content->transform().SetLocalPosition({x - viewportWidth / 2, p.y});
}

// ---- LevelScroll ---------------------------------------------------------------------------

zs::Vec2 LevelScroll::TargetFor(int levelIndex) const {
    // levelIndex is not checked here; the caller must pass one inside the list, as ScrollToLevel
    // does.
    const zs::GameObject* button = levelButtons[levelIndex].get();
    const zs::Button* control = button ? button->GetComponent<zs::Button>() : nullptr;
    const float width = control ? control->size.x : 0;
    // The button's local x is its left edge: the centre less half its width.
    const float left = button ? button->transform().localPosition().x - width / 2 : 0;
    const float viewport = scrollRect ? scrollRect->viewportWidth : 0;
    const float y = scrollRect ? scrollRect->anchoredPosition().y : 0;
    // With viewport 20, left edge 30 and width 4, x is 10 - 30 - 2 = -22, which puts the button's
    // centre, 32, at the viewport's middle, 10. The result is not clamped, so buttons near either
    // end can give a target out of bounds.
    return {viewport / 2 - left - width / 2, y};
}

void LevelScroll::ScrollToLevel(int levelIndex) {
    if (levelIndex < 0 || levelIndex >= static_cast<int>(levelButtons.size())) return;
    StartRoutine(SmoothScrollToLevel(levelIndex), "SmoothScrollToLevel");
}

zs::Routine LevelScroll::SmoothScrollToLevel(int levelIndex) {
    co_await zs::EndOfFrame();
    if (!scrollRect) co_return;
    const zs::Vec2 target = TargetFor(levelIndex);
    const zs::Vec2 start = scrollRect->anchoredPosition();
    double elapsed = 0;
    while (elapsed < scrollDuration) {
        const float t = std::clamp(static_cast<float>(elapsed / scrollDuration), 0.f, 1.f);
        if (scrollRect) scrollRect->SetAnchoredPosition(start + (target - start) * t);
        co_await zs::NextFrame();
        elapsed += engine().time().deltaTime();
    }
    // The list may have gone away during a wait, so the reference is checked again after each one.
    // The loop ends before t reaches 1, so the final set below lands exactly on the target.
    if (!scrollRect) co_return;
    scrollRect->SetAnchoredPosition(target);
    // The pause leaves an elastic list time to drift back into bounds before clamping starts.
    // Nothing in this class restores the old type, so later scrolls are clamped at each step.
    co_await zs::Wait(1.5);
    if (scrollRect) scrollRect->movementType = ScrollRect::MovementType::Clamped;
}

// ---- MenuManager ---------------------------------------------------------------------------

void MenuManager::Awake() {
    if (!levelScroll) levelScroll = engine().FindObjectOfType<LevelScroll>(true);
}

void MenuManager::OnMenuOpen() { StartRoutine(DelayedCheckAndScroll(), "DelayedCheckAndScroll"); }

zs::Routine MenuManager::DelayedCheckAndScroll() {
    co_await zs::EndOfFrame();
    co_await zs::Wait(0.1);
    if (hasScrolled) co_return;
    zs::Prefs& prefs = engine().prefs();
    const int unlocked = prefs.GetInt("UnlockedLevel", 1);
    // Leaving here keeps NextLevelJustUnlocked as stored, so a later opening can still use it.
    if (unlocked <= 3 || prefs.GetInt("NextLevelJustUnlocked", 0) != 1) co_return;
    if (!levelScroll) co_return;
    const int count = static_cast<int>(levelScroll->levelButtons.size());
    // UnlockedLevel is 1-based: 7 scrolls to index 6, or to the last button, index 4, if there are
    // five.
    levelScroll->ScrollToLevel(std::min(count - 1, unlocked - 1));
    hasScrolled = true;
    // Cleared and saved at once, so the same unlock does not scroll the list again after a
    // restart.
    prefs.SetInt("NextLevelJustUnlocked", 0);
    prefs.Save();
}

}  // namespace game

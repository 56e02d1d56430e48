#pragma once
// The level list's scrolling: a horizontal scroll view, the smooth scroll to a level button, and
// the menu hook that scrolls to the newest unlocked level once after it was unlocked.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace game {

/// A horizontal scroll view: a viewport centred on its object and a content object whose left edge
/// sits `anchoredPosition().x` from the viewport's left edge (0: content starts at the viewport's
/// left; negative: scrolled to the right).
class ScrollRect : public zs::ComponentT<ScrollRect> {
  public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    zs::Ref<zs::GameObject> content;
    float viewportWidth = 20;
    float contentWidth = 20;
    MovementType movementType = MovementType::Elastic;
    /// How far the arrow controls move the list, as a share of the viewport.
    float pageFraction = 0.8f;

    zs::Vec2 anchoredPosition() const;
    /// Moves the content; clamped at once when the movement type is Clamped.
    void SetAnchoredPosition(zs::Vec2 p);
    /// The arrow controls: a page to the left (-1) or to the right (1) of the list.
    void ScrollPage(int direction);
    /// Lowest and highest anchored x that keep the content over the viewport.
    float minX() const;
    float maxX() const { return 0; }

    void LateUpdate() override;

  private:
    long long movedFrame_ = -1;  // the frame code last moved the content in
};

class LevelScroll : public zs::ComponentT<LevelScroll> {
  public:
    zs::Ref<ScrollRect> scrollRect;
    zs::Ref<zs::GameObject> content;
    /// The level buttons, in level order; a button's width is its control's width.
    std::vector<zs::Ref<zs::GameObject>> levelButtons;
    float scrollDuration = 1.8f;

    /// Scrolls smoothly so that button `levelIndex` ends centred; an index outside the list does
    /// nothing.
    void ScrollToLevel(int levelIndex);
    /// The anchored position that centres button `levelIndex` in the viewport.
    zs::Vec2 TargetFor(int levelIndex) const;

  private:
    zs::Routine SmoothScrollToLevel(int levelIndex);
};

class MenuManager : public zs::ComponentT<MenuManager> {
  public:
    zs::Ref<LevelScroll> levelScroll;
    bool hasScrolled = false;

    void Awake() override;
    /// The level select opens: scroll to the newest level when one was just unlocked.
    void OnMenuOpen();
    void ResetScrollFlag() { hasScrolled = false; }

  private:
    zs::Routine DelayedCheckAndScroll();
};

}  // namespace game

#pragma once
// Tweens of object positions, scales, text reveals and plain floats, advanced every frame in scaled
// time after the component updates. A tween holds a handle to its target and stops silently once
// the target is destroyed.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Math.h"
#include "platform/base/Object.h"

namespace zs {

class Transform;
class Text;
class GameObject;

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, OutBack };
/// Restart: each loop replays from the start. Yoyo: every second loop plays backwards.
/// Incremental: each loop continues from where the last ended (the change is added again).
enum class LoopType { Restart, Yoyo, Incremental };
/// The eased fraction for a linear fraction `t` in [0, 1].
float Evaluate(Ease e, float t);

/// Rich text: tags such as <b>, </b>, <color=#ff0000> are kept whole and show no characters.
/// Characters are UTF-8 code points.
int RichTextVisibleLength(std::string_view text);
/// `text` cut after its first `visible` characters, with the tags that follow them up to the
/// next character (so the full count gives `text` back unchanged). 0 gives "".
std::string RichTextPrefix(std::string_view text, int visible);

class Tween;
/// A handle that reads as inactive once the tween has completed or been killed. Calls on an
/// inactive handle do nothing.
class TweenHandle {
  public:
    TweenHandle() = default;
    explicit TweenHandle(std::shared_ptr<Tween> t) : t_(std::move(t)) {}
    bool active() const;
    /// The default ease is OutQuad.
    TweenHandle& SetEase(Ease e);
    /// Plays `loops` times in all; -1 repeats forever.
    TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
    /// Runs once when the tween reaches its end (not when killed without completing).
    TweenHandle& OnComplete(std::function<void()> fn);
    /// Stops the tween; with `complete` it first jumps to its end value and runs OnComplete.
    void Kill(bool complete = false);

  private:
    std::shared_ptr<Tween> t_;
};

class Tweens {
  public:
    Tweens();
    ~Tweens();
    Tweens(const Tweens&) = delete;

    /// Each tween reads its start value on its first update, so the target may still be placed
    /// in the frame that creates it.
    TweenHandle LocalMoveX(Transform& t, float to, float duration);
    TweenHandle LocalMove(Transform& t, float toX, float toY, float duration);
    TweenHandle LocalMove(Transform& t, Vec2 to, float duration) {
        return LocalMove(t, to.x, to.y, duration);
    }
    TweenHandle LocalScale(Transform& t, Vec2 to, float duration);
    /// Reveals `to` character by character from the start, writing `Text::text` as it goes;
    /// rich-text tags count as no characters. Ends with `text == to`.
    TweenHandle TextReveal(Text& label, std::string to, float duration);
    /// A generic float tween bound to an owner object (it stops when the owner is destroyed).
    TweenHandle Float(Object& owner, float from, float to, float duration, std::function<void(float)> setter);

    /// Kills every running tween of the game; with `complete` each jumps to its end first.
    void KillAll(bool complete = false);
    /// Kills the tweens whose target is `target` (a scene object also matches the tweens of its
    /// own components); returns how many.
    int Kill(const Object& target, bool complete = false);
    int activeCount() const;

    /// Advances every tween by `dt` seconds of scaled time.
    void Update(double dt);

  private:
    TweenHandle Add(std::shared_ptr<Tween> t);

    std::vector<std::shared_ptr<Tween>> tweens_;
    bool updating_ = false;
};

}  // namespace zs

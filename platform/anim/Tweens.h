#pragma once
// Tweens of object positions and text reveals, advanced every frame in scaled time.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Object.h"

namespace zs {

class Engine;
class Transform;
class Text;
class GameObject;

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, OutBack };
enum class LoopType { Restart, Yoyo, Incremental };
float Evaluate(Ease e, float t);

class Tween;
/// A handle that reads as inactive once the tween has completed or been killed.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::shared_ptr<Tween> t) : t_(std::move(t)) {}
    bool active() const;
    TweenHandle& SetEase(Ease e);
    /// `loops` = -1 repeats forever.
    TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
    TweenHandle& OnComplete(std::function<void()> fn);
    void Kill(bool complete = false);

private:
    std::shared_ptr<Tween> t_;
};

class Tweens {
public:
    explicit Tweens(Engine& engine);
    ~Tweens();

    TweenHandle LocalMoveX(Transform& t, float to, float duration);
    TweenHandle LocalMove(Transform& t, float toX, float toY, float duration);
    /// Reveals `to` character by character from the start; rich-text tags count as no characters.
    TweenHandle TextReveal(Text& label, std::string to, float duration);
    /// A generic float tween bound to an owner object (killed when the owner is destroyed).
    TweenHandle Float(Object& owner, float from, float to, float duration, std::function<void(float)> setter);

    /// Kills every running tween of the game; with `complete` each jumps to its end first.
    void KillAll(bool complete = false);
    /// Kills the tweens whose target is `target`; returns how many.
    int Kill(const Object& target, bool complete = false);
    int activeCount() const;

    void Update(double dt);

private:
    Engine& engine_;
    std::vector<std::shared_ptr<Tween>> tweens_;
};

}  // namespace zs

#pragma once
// An authored tween of its own object's local pose: content sets the target and timing, code or
// bindings call Play and Rewind.
#include "platform/anim/Tweens.h"
#include "platform/base/Math.h"
#include "platform/core/Component.h"

namespace zs {

class TweenAnimation : public ComponentT<TweenAnimation> {
  public:
    enum class Kind { LocalMoveX, LocalMove, LocalScale };

    Kind kind = Kind::LocalMove;
    /// The end value (x only for LocalMoveX); with `relative`, added to the value at Play.
    Vec2 to;
    bool relative = false;
    float duration = 1;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    /// Plays once before the first frame.
    bool autoPlay = false;

    /// Starts from the current pose; does nothing while the tween runs.
    void Play();
    /// Stops the tween and puts the pose back to where the last Play started it.
    void Rewind();
    /// Stops the tween where it is.
    void Kill();
    bool isPlaying() const { return rt_.handle.active(); }

    void Start() override;
    void OnDestroy() override;

  private:
    struct Runtime {
        TweenHandle handle;
        Vec2 startPosition, startScale;
        bool started = false;
        Runtime() = default;
        Runtime(const Runtime&) : Runtime() {}
        Runtime& operator=(const Runtime&) = delete;
    };
    Runtime rt_;
};

}  // namespace zs

#pragma once
// A fade for what is drawn under an object (a screen, a flash, a splat): from the moment it is
// shown, its alpha rises over `fadeIn` seconds, holds for `visibleFor` seconds (negative: for as
// long as it is shown), then falls over `fadeOut`. The presentation multiplies the alpha of every
// shape, text and icon below it; the simulation never reads it.
#include "platform/core/Component.h"

namespace zs {

class Fade : public ComponentT<Fade> {
  public:
    float fadeIn = 0;
    float visibleFor = -1;
    float fadeOut = 0;

    /// The alpha factor `seconds` after the object was shown.
    float AlphaAfter(double seconds) const {
        const double t = seconds < 0 ? 0 : seconds;
        if (fadeIn > 0 && t < fadeIn) return static_cast<float>(t / fadeIn);
        if (visibleFor < 0) return 1;
        const double out = t - fadeIn - visibleFor;
        if (out <= 0) return 1;
        if (fadeOut <= 0 || out >= fadeOut) return 0;
        return static_cast<float>(1 - out / fadeOut);
    }
    /// Scaled game time at which the object was last shown.
    double shownAt() const { return shownAt_; }

    void OnEnable() override;

  private:
    double shownAt_ = 0;
};

}  // namespace zs

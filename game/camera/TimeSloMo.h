#pragma once
// A short global slow motion placed in a level: from its first frame the game runs at 0.6 for
// `slowTime` scaled seconds, then at full speed again. The time scale is one global value that
// each writer sets outright (hit-stop included): the last write wins.
#include "platform/core/Component.h"

namespace game {

class TimeSloMo : public zs::ComponentT<TimeSloMo> {
  public:
    static constexpr double kSlowScale = 0.6;
    /// Length of the slow phase in scaled seconds (so slowTime / 0.6 real seconds).
    float slowTime = 1;

    void Start() override;
    /// A slow motion cut short by its object going away hands the game back at full speed
    /// rather than leaving it slow for good.
    void OnDisable() override;

  private:
    zs::Routine SlowMo1();
    bool slowing_ = false;
};

/// Sets the global time scale and waits, as slow motion does: wait 0 s, set `scale`, wait
/// `seconds` scaled, set 1. `active` is true during the slow phase.
zs::Routine SlowMotion(double scale, double seconds, bool& active);

}  // namespace game

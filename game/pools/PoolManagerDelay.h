#pragma once
// Switches the scene's pool objects on one after another, so that making all pooled copies is
// spread over several frames instead of falling into one.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace game {

class PoolManagerDelay : public zs::ComponentT<PoolManagerDelay> {
  public:
    /// Inactive at start; each carries one or more pools. Empty entries are skipped.
    std::vector<zs::Ref<zs::GameObject>> poolObjects;
    float delayBetweenPools = 0.5f;

    void Start() override { StartRoutine(InitializePoolsWithDelay(), "InitializePoolsWithDelay"); }
    zs::Routine InitializePoolsWithDelay();
};

}  // namespace game

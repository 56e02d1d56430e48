#pragma once
// Authored calls run when a screen opens (its object is enabled) and when it closes.
#include <vector>

#include "platform/core/Binding.h"
#include "platform/core/Component.h"

namespace game {

class ScreenEvents : public zs::ComponentT<ScreenEvents> {
  public:
    std::vector<zs::Binding> onOpen;
    std::vector<zs::Binding> onClose;

    void OnEnable() override {
        for (const auto& b : onOpen) b.Invoke();
    }
    void OnDisable() override {
        // The scene's own teardown is not a close.
        if (gameObject().destroyPending()) return;
        for (const auto& b : onClose) b.Invoke();
    }
};

}  // namespace game

#pragma once
// The completion bonus label of the current level.
#include "platform/core/Component.h"
#include "platform/ui/UIManager.h"

namespace game {

class CoinsToEarn : public zs::ComponentT<CoinsToEarn> {
  public:
    static zs::Ref<CoinsToEarn> instance;
    static int coinsBonus;
    zs::Ref<zs::Text> textCoinsToE;

    void Start() override { instance = this; }
    void OnEnable() override;
    void Update() override {
        if (textCoinsToE) textCoinsToE->text = std::to_string(coinsBonus);
    }
};

}  // namespace game

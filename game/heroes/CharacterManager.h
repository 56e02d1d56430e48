#pragma once
// The hero roster. (Minimal: its singleton slot.)
#include "platform/core/Component.h"

namespace game {

class CharacterManager : public zs::ComponentT<CharacterManager> {
  public:
    static zs::Ref<CharacterManager> Instance;
    void Awake() override;
};

}  // namespace game

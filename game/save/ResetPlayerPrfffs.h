#pragma once
// The reset control's component: wipes the whole preference store.
#include "platform/core/Component.h"

namespace game {

class ResetPlayerPrfffs : public zs::ComponentT<ResetPlayerPrfffs> {
  public:
    void ResetPrefs();
};

}  // namespace game

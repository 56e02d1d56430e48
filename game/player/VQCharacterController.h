#pragma once
// The hero the player steers. (Skeleton: the hero helper completes this class.)
#include "platform/core/Component.h"

namespace game {

class VQCharacterController : public zs::ComponentT<VQCharacterController> {
public:
    /// The live hero; absent once its object is destroyed.
    static zs::Ref<VQCharacterController> instance;
    static bool stillAlive;
    static bool GameOverNow;

    /// Removes the hero at once (end of this frame).
    void TerminatePlayer();
    /// Removes the hero one second later.
    void In1secTerminatePlayer();
};

}  // namespace game

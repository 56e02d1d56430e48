#pragma once
// The player spawner. (Skeleton: the hero helper completes this class.)
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace game {

class PlayerManager : public zs::ComponentT<PlayerManager> {
public:
    static zs::Ref<PlayerManager> playerManager;
    static int playerNumber;

    std::vector<zs::Ref<zs::GameObject>> player;
    std::vector<zs::Ref<zs::GameObject>> playerForSurvival;

    void PickThisPlayer(int numbr);
    void LoadSelectedPlayer();
    void LoadSurvPlayer();
};

}  // namespace game

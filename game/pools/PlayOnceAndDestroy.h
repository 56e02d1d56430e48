#pragma once
// A particle effect shown once per installation: once it has played, a flag in the preference
// store keeps it from appearing again.
#include <string>

#include "platform/core/Component.h"
#include "platform/render/ParticleSystem.h"

namespace game {

class PlayOnceAndDestroy : public zs::ComponentT<PlayOnceAndDestroy> {
  public:
    zs::Ref<zs::ParticleSystem> star;
    bool hasPlayed = false;
    std::string hasPlayedKey = "HasPlayedParticle";

    void Start() override;
    void Update() override;
};

}  // namespace game

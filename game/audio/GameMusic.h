#pragma once
// The in-game background beat, with the volume steps other parts use to duck it. Each place's
// music object carries one (the sound manager switches them), so ducking reaches the music that plays.
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/core/Component.h"

namespace game {

class GameMusic : public zs::ComponentT<GameMusic> {
  public:
    static zs::Ref<GameMusic> instance;
    std::vector<zs::ClipRef> gameBeats;
    zs::Ref<zs::AudioSource> gSource;

    void OnEnable() override;
    void PlayRandomGameBeat();
    void DropSound() { SetVolume(0.25f); }
    void UpSound() { SetVolume(1); }
    void DropSoundZero() { SetVolume(0); }

  private:
    // The beat that is playing follows at once.
    void SetVolume(float v) {
        if (gSource) gSource->SetVolume(v);
    }
};

}  // namespace game

#pragma once
// Small cues that animate zombie figures on their own: three set an animator flag after a short
// random delay (once at the first frame, at every enable, or the stand pose), one plays a random
// taunt when authored events ask. The flags are never set back by these components.
#include <string>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/core/Component.h"
#include "platform/rig/Character.h"

namespace game {

class ZombieSetAnyAnim : public zs::ComponentT<ZombieSetAnyAnim> {
  public:
    static constexpr float kMaxDelay = 0.5f;
    zs::Ref<zs::Character> _character;
    std::string thisAnim;
    void Awake() override { _character = GetComponent<zs::Character>(); }
    void Start() override { StartRoutine(SetFlagAfterDelay(), "Start"); }

  private:
    zs::Routine SetFlagAfterDelay();
};

class ZombieSetAnyAnimOnEnable : public zs::ComponentT<ZombieSetAnyAnimOnEnable> {
  public:
    static constexpr float kMaxDelay = 0.5f;
    zs::Ref<zs::Character> _character;
    std::string thisAnim;
    void OnEnable() override {
        _character = GetComponent<zs::Character>();
        StartRoutine(StartAnim(), "StartAnim");
    }
    zs::Routine StartAnim();
};

class ZombieStandAnim : public zs::ComponentT<ZombieStandAnim> {
  public:
    static constexpr float kMaxDelay = 4.0f;
    zs::Ref<zs::Character> _character;
    void Start() override { StartRoutine(Stand(), "Start"); }

  private:
    zs::Routine Stand();
};

class ZombieWinTalkRand : public zs::ComponentT<ZombieWinTalkRand> {
  public:
    zs::Ref<zs::AudioSource> zSourceTalk;
    std::vector<zs::ClipRef> ztalks;
    /// One taunt drawn at random, played once on `zSourceTalk`.
    void ZombieWins();
};

}  // namespace game

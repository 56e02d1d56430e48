// The authored roster: heroes 8 to 28 each look, shoot and sound like no other hero.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

#include "game/GameSetup.h"
#include "game/player/VQCharacterController.h"
#include "platform/audio/Audio.h"
#include "platform/content/Assets.h"
#include "platform/content/Loader.h"
#include "platform/engine/Engine.h"
#include "platform/rig/FigureLook.h"
#include "platform/rig/Firearm.h"

namespace game::test {
namespace {

// Templates "Hero 0" to "Hero 28" are visited in order and feed three sets. A set's insert returns
// false in second for a value it already holds, so a clash is reported at the later of the two
// heroes.
TEST(RosterContent, EveryNewHeroHasItsOwnLookWeaponAndVoice) {
    game::RegisterGameTypes();
    zs::Engine engine(zs::EngineConfig{});
    zs::ContentLoader::LoadDirectory(engine, ZS_CONTENT_DIR);
    std::set<std::string> looks, weapons, voices;
    for (int n = 0; n <= 28; ++n) {
        SCOPED_TRACE(n);
        const zs::GameObject* hero = engine.assets().FindTemplate("Hero " + std::to_string(n));
        ASSERT_NE(hero, nullptr);
        const auto* look = hero->GetComponentInChildren<zs::FigureLook>(true);
        const auto* gun = hero->GetComponentInChildren<zs::Firearm>(true);
        const auto* voice = hero->GetComponentInChildren<VQCharacterController>(true);
        // The lines below dereference all three pointers, so a missing component ends the whole
        // test here.
        ASSERT_TRUE(look && gun && voice);
        const auto hex = [](zs::Color c) {
            return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
        };
        // The separators keep neighbouring numbers apart: without them 1 then 12 and 11 then 2
        // would both read 112.
        const std::string lookKey = std::to_string(static_cast<int>(look->build)) + "/" +
                                    std::to_string(static_cast<int>(look->hair)) + "/" +
                                    std::to_string(static_cast<int>(look->headwear)) + "/" +
                                    hex(look->shirt) + "/" + hex(look->pants) + "/" + hex(look->hairColor);
        EXPECT_TRUE(looks.insert(lookKey).second) << "a look shared with an earlier hero";
        // Placed after the look check, so heroes 0 to 7 still need distinct looks but add no names
        // to the other two sets.
        if (n < 8) continue;  // heroes 0 ... 7 share their weapon kind's gun and the base voice
        EXPECT_TRUE(weapons.insert(gun->Params.Name).second) << gun->Params.Name;
        ASSERT_FALSE(voice->sTalks.empty());
        // Jump and talk clips share one set, so a name used in both lists fails too.
        for (const auto& clip : voice->jumpSounds)
            EXPECT_TRUE(voices.insert(clip->name).second) << clip->name;
        for (const auto& clip : voice->sTalks) EXPECT_TRUE(voices.insert(clip->name).second) << clip->name;
    }
}

}  // namespace
}  // namespace game::test

// Placeholder: the game flow replaces this with the real scene set-up.
#include "game/GameSetup.h"

#include "platform/content/Registry.h"
#include "platform/core/Engine.h"

namespace game {

void RegisterGameTypes() { zs::Registry::RegisterPlatform(); }

std::string StartGame(zs::Engine&, const StartOptions& o) {
    if (o.level != 0 || !o.levelFile.empty()) return "--level is not available yet";
    if (o.survival) return "--survival is not available yet";
    return {};
}

void AddEndFields(zs::Engine&, nlohmann::ordered_json&) {}

}  // namespace game

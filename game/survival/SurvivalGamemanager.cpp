#include "game/survival/SurvivalGamemanager.h"

#include <string>

#include "platform/engine/Engine.h"
#include "platform/prefs/Prefs.h"

namespace game {

zs::Ref<SurvivalGamemanager> SurvivalGamemanager::instance;

void SurvivalGamemanager::Start() {
    survivalCount = engine().prefs().GetInt("SurvivalCount", 0);
    UpdateSurvivalCountDisplays();
}

void SurvivalGamemanager::UpdateSurvivalCountDisplays() {
    for (const auto& label : survivalCountDisplays)
        if (label) label->text = std::to_string(survivalCount);
}

void SurvivalGamemanager::ResetSurvivalCount() {
    survivalCount = 0;
    engine().prefs().SetInt("SurvivalCount", 0);
    engine().prefs().Save();
    UpdateSurvivalCountDisplays();
}

}  // namespace game

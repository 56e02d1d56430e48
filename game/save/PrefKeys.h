#pragma once
// Names of the preference keys whose names are built from a number.
#include <string>

namespace game::prefkeys {

inline std::string BonusLevel(int level) { return "BonusLevel_" + std::to_string(level) + "_CoinsBonus"; }
inline std::string LevelStars(int level) { return "Level" + std::to_string(level); }
inline std::string SurvivalTicket(int level) { return "SurvivalTicket_Level" + std::to_string(level); }
inline std::string Hero(int hero) { return "Hero" + std::to_string(hero); }

}  // namespace game::prefkeys

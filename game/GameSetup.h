#pragma once
// What the executable (desktop and `zstreet sim`) asks of the game.
#include <nlohmann/json.hpp>
#include <string>

namespace zs {
class Engine;
class Registry;
}  // namespace zs

namespace game {

/// Registers every game component type with the registry (once).
void RegisterGameTypes();

struct StartOptions {
    int level = 0;          ///< story level 1..100 to start directly; 0 = none (menus)
    bool cutscene = false;  ///< with `level`: its opening cutscene first
    int hero = -1;          ///< hero number; -1 keeps the selected one
    bool survival = false;
    std::string levelFile;  ///< a level content file played in place of the level's table entry
};

/// Builds the game scene in `engine` (content already loaded) and starts what `options` ask.
/// Returns an empty string, or a one-line error for the user (the run is then refused).
std::string StartGame(zs::Engine& engine, const StartOptions& options);

/// Adds the game's figures to the trace's final `end` line: coins, kills, stomps, completed, hero.
void AddEndFields(zs::Engine& engine, nlohmann::ordered_json& end);

}  // namespace game

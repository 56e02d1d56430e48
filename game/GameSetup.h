#pragma once
// What the executable (desktop and `zstreet sim`) asks of the game.
#include <string>

#include "game/frontend/Links.h"
#include "platform/content/Loader.h"

namespace zs {
class Engine;
class TraceFields;
}  // namespace zs

namespace game {

/// Registers the engine's and every game component type with the registry (once).
void RegisterGameTypes();

/// How the game loads its content folder: levels, cutscenes and survival levels are played one at
/// a time, so each is built when it is first needed (`zstreet content check` and the tests load and
/// check them all at once).
zs::ContentLoader::Options ContentLoadOptions();

struct StartOptions {
    int level = 0;          ///< story level 1..100 to start directly; 0 = none (menus)
    bool cutscene = false;  ///< with `level`: its opening cutscene first
    int hero = -1;          ///< hero number; -1 keeps the selected one
    bool survival = false;
    std::string levelFile;  ///< a level content file played in place of the level's table entry
    Links links;            ///< the privacy, terms and store addresses the menus open
};

/// Why a start was refused (the executable words it for the user).
struct StartError {
    enum class Kind {
        None,
        SurvivalUnavailable,  ///< the content has no survival level to start
        LevelOutOfRange,      ///< `number` is the highest level
        CutsceneNeedsLevel,
        LevelFileFailed,  ///< `detail` is the loader's one line
        LevelFileEmpty,   ///< `detail` is the file: it holds no level content template
        NoLevelLoader,
        NoCutscene,      ///< for level `number`
        NoHeroTemplate,  ///< for hero `number`
    };
    Kind kind = Kind::None;
    int number = 0;
    std::string detail;
    explicit operator bool() const { return kind != Kind::None; }
};

/// Builds the game scene in `engine` (content already loaded) and starts what `options` ask: a
/// level directly, or (without one) the menus, which boot 2 s later. A refusal leaves the run to
/// be refused by the caller.
StartError StartGame(zs::Engine& engine, const StartOptions& options);

/// Adds the game's figures to the trace's final `end` line: coins, kills, stomps, completed, hero.
void AddEndFields(zs::Engine& engine, zs::TraceFields& end);

}  // namespace game

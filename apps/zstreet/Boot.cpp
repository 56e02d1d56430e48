// Start-up shared by the desktop game and `zstreet sim`.
#include "apps/zstreet/Options.h"
#include "platform/content/Loader.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/Prefs.h"

namespace app {

// The sink keeps the raw stream pointer, so `err` must stay open for as long as the engine can
// log. Info lines are dropped. The text is a string_view, which need not end in a null, so its
// length is passed as the precision.
void EchoLog(zs::Engine& engine, std::FILE* err) {
    engine.log().SetSink([err](zs::Log::Level level, std::string_view text) {
        if (level == zs::Log::Level::Info) return;
        std::fprintf(err, "zstreet: %s: %.*s\n", zs::Log::LevelName(level), static_cast<int>(text.size()),
                     text.data());
    });
}

// Load() comes first, and CanSave() is asked about the store afterwards. The reason is returned
// rather than treated as fatal: RunDesktop, for one, warns and plays on.
std::string LoadStore(zs::Engine& engine) {
    zs::Prefs& prefs = engine.prefs();
    prefs.Load();
    std::string reason;
    return prefs.CanSave(&reason) ? std::string() : reason;
}

// What `number` means depends on the kind: the highest allowed level for LevelOutOfRange, a level
// for NoCutscene, a hero for NoHeroTemplate. There is no default case, so a kind not listed here
// falls through to the general sentence at the end.
std::string StartErrorText(const game::StartError& e) {
    using K = game::StartError::Kind;
    switch (e.kind) {
        case K::None:
            return {};
        case K::SurvivalUnavailable:
            return "--survival: the content has no survival level";
        case K::LevelOutOfRange:
            return "--level must be 1 to " + std::to_string(e.number);
        case K::CutsceneNeedsLevel:
            return "--cutscene needs --level";
        case K::LevelFileFailed:
            return e.detail;
        case K::LevelFileEmpty:
            return e.detail + ": no level content template in the file";
        case K::NoLevelLoader:
            return "the game scene has no level loader";
        case K::NoCutscene:
            return "level " + std::to_string(e.number) + " has no cutscene";
        case K::NoHeroTemplate:
            return "no hero template for hero " + std::to_string(e.number);
    }
    return "the game could not be started";
}

bool LoadGameContent(zs::Engine& engine, const CommonOptions& o, std::string& error) {
    game::RegisterGameTypes();
    const std::string content = o.contentDir.empty() ? DefaultContentDir() : o.contentDir;
    try {
        zs::ContentLoader::LoadDirectory(engine, content, game::ContentLoadOptions());
    } catch (const zs::LoadError& e) {
        error = e.what();
        return false;
    }
    return true;
}

// `error` is written on success too, where kind None makes it empty. A StartError tests true when
// there is an error, so `!e` is the good path.
int StartLoadedGame(zs::Engine& engine, const CommonOptions& o, std::string& error) {
    const game::StartError e = game::StartGame(engine, o.start);
    error = StartErrorText(e);
    if (!e) return kExitOk;
    // A level file that does not load is content that does not load, not a refused command line.
    using K = game::StartError::Kind;
    return e.kind == K::LevelFileFailed || e.kind == K::LevelFileEmpty ? kExitFailure : kExitUsage;
}

// Content that fails to load returns before the game is started, with `error` already filled in by
// LoadGameContent.
int BootGame(zs::Engine& engine, const CommonOptions& o, std::string& error) {
    if (!LoadGameContent(engine, o, error)) return kExitFailure;
    return StartLoadedGame(engine, o, error);
}

}  // namespace app

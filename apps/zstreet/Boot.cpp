// Start-up shared by the desktop game and `zstreet sim`.
#include "apps/zstreet/Options.h"
#include "platform/content/Loader.h"
#include "platform/content/Registry.h"
#include "platform/core/Engine.h"
#include "platform/prefs/Prefs.h"

namespace app {

void EchoLog(zs::Engine& engine, std::FILE* err) {
    engine.log().SetSink([err](zs::Log::Level level, std::string_view text) {
        if (level == zs::Log::Level::Info) return;
        std::fprintf(err, "zstreet: %s: %.*s\n", zs::Log::LevelName(level), static_cast<int>(text.size()),
                     text.data());
    });
}

std::string LoadStore(zs::Engine& engine) {
    zs::Prefs& prefs = engine.prefs();
    prefs.Load();
    std::string reason;
    return prefs.CanSave(&reason) ? std::string() : reason;
}

int BootGame(zs::Engine& engine, const CommonOptions& o, std::string& error) {
    game::RegisterGameTypes();
    const std::string content = o.contentDir.empty() ? DefaultContentDir() : o.contentDir;
    try {
        zs::ContentLoader::LoadDirectory(engine, content);
    } catch (const zs::LoadError& e) {
        error = e.what();
        return kExitFailure;
    }
    error = game::StartGame(engine, o.start);
    return error.empty() ? kExitOk : kExitUsage;
}

}  // namespace app

// Start-up shared by the desktop game and `zstreet sim`.
#include "apps/zstreet/Options.h"
#include "platform/content/Loader.h"
#include "platform/content/Registry.h"
#include "platform/core/Engine.h"

namespace app {

void EchoLogErrors(zs::Engine& engine, std::FILE* err) {
    engine.trace().SetListener([err](const std::string& ev, const zs::Trace::Fields& f) {
        if (ev != "log" || !f.is_object() || f.value("level", "") != "error") return;
        std::fprintf(err, "zstreet: error: %s\n", f.value("text", "").c_str());
    });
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

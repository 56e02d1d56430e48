// zstreet: the desktop game, `zstreet sim` for a run without a window, `zstreet content` for
// checks of the content.
#include <cstdio>
#include <string>
#include <vector>

#include "apps/zstreet/ContentCheck.h"
#include "apps/zstreet/DesktopModule.h"
#include "apps/zstreet/Options.h"
#include "apps/zstreet/Sim.h"

// Picks the mode from the first argument alone. With no arguments, every test below is skipped and
// the desktop game starts with its default options.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && (args[0] == "help" || args[0] == "--help" || args[0] == "-h")) {
        std::fputs(app::UsageText().c_str(), stdout);
        return app::kExitOk;
    }
    // The subcommand's own name is dropped, so SimMain sees only what follows it.
    if (!args.empty() && args[0] == "sim") return app::SimMain({args.begin() + 1, args.end()}, stderr);
    if (!args.empty() && args[0] == "content")
        return app::ContentMain({args.begin() + 1, args.end()}, stdout, stderr);
    // A first argument starting with '-' is left for the desktop options. The empty() test must
    // come first, as it also refuses an empty argument.
    if (!args.empty() && (args[0].empty() || args[0][0] != '-')) {
        std::fprintf(stderr, "zstreet: unknown subcommand '%s'\n%s", args[0].c_str(),
                     app::UsageText().c_str());
        return app::kExitUsage;
    }
    app::DesktopOptions options;
    if (std::string e = app::ParseDesktopOptions(args, options); !e.empty()) {
        std::fprintf(stderr, "zstreet: %s\n%s", e.c_str(), app::UsageText().c_str());
        return app::kExitUsage;
    }
    return app::RunDesktopModule(options, stderr);
}

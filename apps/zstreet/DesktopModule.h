#pragma once
// The desktop game lives in a module of its own (libzstreet-desktop.so beside the executable), the
// only part of zstreet linked with SDL2: `zstreet sim` and `zstreet content` never load SDL, X11 or
// audio libraries. The module calls the engine inside the executable, which exports it.
#include <cstdio>

#include "apps/zstreet/Options.h"

namespace app {

/// The module's entry point, looked up by this name.
inline constexpr const char* kDesktopEntry = "zstreet_run_desktop";
using DesktopEntry = int (*)(const DesktopOptions* options, std::FILE* err);

/// Loads the desktop module and runs the game (RunDesktop) until the window is closed. A module
/// that is missing or does not fit this executable is one line on `err` and kExitFailure.
int RunDesktopModule(const DesktopOptions& options, std::FILE* err);

}  // namespace app

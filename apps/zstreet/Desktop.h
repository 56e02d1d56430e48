#pragma once
// The desktop game: an SDL2 window over the same engine, content and game as `zstreet sim`.
#include <cstdio>

#include "apps/zstreet/Options.h"

namespace app {

/// Runs the desktop game until the window is closed. Returns the exit code.
int RunDesktop(const DesktopOptions& options, std::FILE* err);

}  // namespace app

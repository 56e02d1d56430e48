#pragma once
// The desktop game: an SDL2 window over the same engine, content and game as `zstreet sim`.
#include <cstdio>
#include <string>

#include "apps/zstreet/Options.h"

struct SDL_Renderer;

namespace app {

/// Writes what `renderer` holds as a picture: BMP for a name ending in ".bmp", else PNG. False
/// with `error` set when it cannot.
bool SavePicture(SDL_Renderer* renderer, const std::string& path, std::string& error);

/// Runs the desktop game until the window is closed. Returns the exit code.
int RunDesktop(const DesktopOptions& options, std::FILE* err);

}  // namespace app

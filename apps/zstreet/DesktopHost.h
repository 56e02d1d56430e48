#pragma once
// The desktop's side of what the game asks of its program (zs::AppHost): addresses open in the
// system's browser through SDL_OpenURL, which hands the address to the system's opener as one
// argument, never through a shell; the screen size is the renderer's output size. A desktop window
// has no system bars: the system UI flags are kept as the game writes them.
#include <SDL.h>

#include <string_view>

#include "platform/engine/AppHost.h"

namespace zs {
class Log;
}

namespace app {

class DesktopHost : public zs::AppHost {
  public:
    explicit DesktopHost(SDL_Renderer* renderer) : renderer_(renderer) {}
    /// Where failures to open an address are reported (the engine's log, once it exists).
    void SetLog(zs::Log* log) { log_ = log; }

    void OpenUrl(std::string_view url) override;
    zs::ScreenSize screenSize() const override;

  private:
    SDL_Renderer* renderer_;
    zs::Log* log_ = nullptr;
};

}  // namespace app

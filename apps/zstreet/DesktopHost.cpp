#include "apps/zstreet/DesktopHost.h"

#include <string>

#include "game/frontend/Links.h"
#include "platform/base/Log.h"

namespace app {

void DesktopHost::OpenUrl(std::string_view url) {
    const std::string address(url);
    // Addresses come from the settings or content; only plain web addresses reach the opener.
    if (!game::IsOpenableUrl(address)) {
        if (log_) log_->Warning("not opening the address '" + address + "'");
        return;
    }
    if (SDL_OpenURL(address.c_str()) != 0 && log_)
        log_->Warning("could not open " + address + ": " + SDL_GetError());
}

zs::ScreenSize DesktopHost::screenSize() const {
    int w = 0, h = 0;
    if (!renderer_ || SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return screen_;
    return {w, h};
}

}  // namespace app

#pragma once
// Pictures of the real game without a display: SDL's offscreen video driver, a hidden window and
// the software renderer, the game's own content and start-up. Checks look at pixel statistics of
// regions, never at exact images.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "apps/zstreet/Options.h"
#include "platform/backend/sdl/SdlRenderer.h"
#include "platform/backend/sdl/SdlText.h"
#include "platform/engine/Engine.h"

namespace zs::test {

/// SDL with the offscreen driver, once per test process.
inline void InitOffscreenSdl() {
    static const bool ready = [] {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return false;
        TTF_Init();
        std::atexit([] {
            TTF_Quit();
            SDL_Quit();
        });
        return true;
    }();
    ASSERT_TRUE(ready) << SDL_GetError();
}

struct Rgb {
    int r = 0, g = 0, b = 0;
};

/// A read-back picture.
struct Picture {
    int w = 0, h = 0;
    std::vector<uint32_t> px;  // ARGB8888

    Rgb At(int x, int y) const {
        const uint32_t p = px[static_cast<size_t>(std::clamp(y, 0, h - 1)) * w + std::clamp(x, 0, w - 1)];
        return {static_cast<int>((p >> 16) & 255), static_cast<int>((p >> 8) & 255),
                static_cast<int>(p & 255)};
    }
    /// Pixels in the rectangle whose colour lies within `tolerance` (per channel) of `c`.
    int Count(int x0, int y0, int x1, int y1, Rgb c, int tolerance) const {
        int n = 0;
        for (int y = std::max(0, y0); y < std::min(h, y1); ++y)
            for (int x = std::max(0, x0); x < std::min(w, x1); ++x) {
                const Rgb p = At(x, y);
                if (std::abs(p.r - c.r) <= tolerance && std::abs(p.g - c.g) <= tolerance &&
                    std::abs(p.b - c.b) <= tolerance)
                    ++n;
            }
        return n;
    }
    /// Pixels in the rectangle that pass `test`.
    template <class F>
    int CountIf(int x0, int y0, int x1, int y1, F test) const {
        int n = 0;
        for (int y = std::max(0, y0); y < std::min(h, y1); ++y)
            for (int x = std::max(0, x0); x < std::min(w, x1); ++x)
                if (test(At(x, y))) ++n;
        return n;
    }
    Rgb Mean(int x0, int y0, int x1, int y1) const {
        long long r = 0, g = 0, b = 0, n = 0;
        for (int y = std::max(0, y0); y < std::min(h, y1); ++y)
            for (int x = std::max(0, x0); x < std::min(w, x1); ++x) {
                const Rgb p = At(x, y);
                r += p.r;
                g += p.g;
                b += p.b;
                ++n;
            }
        if (n == 0) return {};
        return {static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n)};
    }
};

/// The game in an engine whose frames draw into a hidden window.
class Screen {
  public:
    explicit Screen(int w = 1280, int h = 720) {
        InitOffscreenSdl();
        window_ = SDL_CreateWindow("zstreet test", 0, 0, w, h, SDL_WINDOW_HIDDEN);
        renderer_ = window_ ? SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE) : nullptr;
        if (renderer_) view_ = std::make_unique<sdl::SdlRenderer>(renderer_, sdl::FindFontFile());
        EngineConfig config;  // the store in memory only
        engine_ = std::make_unique<Engine>(config);
        if (view_) engine_->SetRenderer(view_.get());
    }
    ~Screen() {
        engine_.reset();
        view_.reset();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
    }
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    bool ok() const { return view_ != nullptr; }
    Engine& engine() { return *engine_; }
    sdl::SdlRenderer& view() { return *view_; }
    SDL_Renderer* renderer() { return renderer_; }

    /// Loads the game's content and starts it as the options say; "" or the reason it failed.
    std::string Start(int level, int hero = 0) {
        app::CommonOptions o;
        o.start.level = level;
        o.start.hero = hero;
        std::string error;
        if (!app::LoadGameContent(*engine_, o, error)) return error;
        if (app::StartLoadedGame(*engine_, o, error) != app::kExitOk) return error;
        return {};
    }
    /// Steps frames without drawing, then one that draws.
    void Run(int frames) {
        view_->SetDrawing(false);
        for (int i = 1; i < frames; ++i) engine_->Step();
        view_->SetDrawing(true);
        engine_->Step();
    }
    /// Draws the scene as it is now (no frame is stepped).
    void Draw() {
        view_->SetDrawing(true);
        view_->Render(*engine_);
    }
    Picture Read() {
        Picture p;
        SDL_GetRendererOutputSize(renderer_, &p.w, &p.h);
        p.px.resize(static_cast<size_t>(p.w) * p.h);
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, p.px.data(), p.w * 4);
        return p;
    }
    sdl::ScreenView View() { return sdl::ScreenView::Of(*engine_, renderer_); }

  private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<sdl::SdlRenderer> view_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace zs::test

// The desktop game loop: SDL2 window, fixed 120 Hz simulation, one picture per batch of frames.
#include "apps/zstreet/Desktop.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/audio/Audio.h"
#include "platform/backend/sdl/SdlAudio.h"
#include "platform/backend/sdl/SdlInput.h"
#include "platform/backend/sdl/SdlRenderer.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/Services.h"

namespace app {

namespace {

constexpr int kFramesPerSecond = 120;
// After a stall (window dragged, debugger) the game slows down instead of racing to catch up.
constexpr double kMaxCatchUpSeconds = 0.25;
// How long a notice about the saved progress stays on screen.
constexpr long long kNoticeFrames = 8 * kFramesPerSecond;

void Say(std::FILE* err, const std::string& line) { std::fprintf(err, "zstreet: %s\n", line.c_str()); }

struct SdlSession {
    bool ttf = false;
    ~SdlSession() {
        if (ttf) TTF_Quit();
        SDL_Quit();
    }
};

struct WindowDeleter {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
struct RendererDeleter {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};

bool SaveScreenshot(SDL_Renderer* renderer, const std::string& path, std::string& error) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) {
        error = SDL_GetError();
        return false;
    }
    bool ok = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0 &&
              SDL_SaveBMP(s, path.c_str()) == 0;
    if (!ok) error = SDL_GetError();
    SDL_FreeSurface(s);
    return ok;
}

/// What the player is told on screen about the saved progress, or "" when all is well.
std::string StoreNotice(const zs::Prefs& prefs, const std::string& cannotSave) {
    namespace fs = std::filesystem;
    switch (prefs.loadStatus()) {
        case zs::Prefs::LoadStatus::SetAside:
            return "Saved progress could not be read. It is kept as " +
                   fs::path(prefs.asidePath()).filename().string() + "; a new game starts." +
                   (cannotSave.empty() ? "" : " Progress cannot be saved.");
        case zs::Prefs::LoadStatus::Held:
            return "Saved progress in " + prefs.path() +
                   " cannot be read. It is left as it is; this game is not saved.";
        default:
            return cannotSave.empty() ? "" : "Progress cannot be saved: " + cannotSave;
    }
}

}  // namespace

int RunDesktop(const DesktopOptions& o, std::FILE* err) {
    std::string error;
    DataDir data;  // outlives the engine, whose teardown still saves
    if (!PrepareDataDir(o.common, data, error)) {
        Say(err, error);
        return kExitFailure;
    }
    const bool screenshot = !o.screenshotPath.empty();

    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
        Say(err, std::string("cannot open a window: ") + SDL_GetError() + " (try `zstreet sim`)");
        SDL_Quit();
        return kExitFailure;
    }
    SdlSession session;
    // SDL falls back to an invisible window when there is no display; only take that on request.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) &&
        !(asked && *asked) && !screenshot) {
        Say(err, "no display to open a window on: run `zstreet sim`, or set SDL_VIDEODRIVER=offscreen");
        return kExitFailure;
    }
    session.ttf = TTF_Init() == 0;

    Uint32 windowFlags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.fullscreen) windowFlags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (screenshot) windowFlags |= SDL_WINDOW_HIDDEN;
    std::unique_ptr<SDL_Window, WindowDeleter> window(SDL_CreateWindow(
        "zstreet", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height, windowFlags));
    if (!window) {
        Say(err, std::string("cannot open a window: ") + SDL_GetError());
        return kExitFailure;
    }
    std::unique_ptr<SDL_Renderer, RendererDeleter> renderer(SDL_CreateRenderer(
        window.get(), -1, SDL_RENDERER_ACCELERATED | (screenshot ? 0 : SDL_RENDERER_PRESENTVSYNC)));
    if (!renderer) renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!renderer) {
        Say(err, std::string("cannot create a renderer: ") + SDL_GetError());
        return kExitFailure;
    }

    // Declared before the engine so that they outlive its teardown.
    zs::sdl::SdlAudio audio;
    const std::string font = session.ttf ? zs::sdl::FindFontFile() : std::string();
    if (font.empty())
        Say(err, "no font found (install fonts-dejavu-core or set ZSTREET_FONT): text is not drawn");
    zs::sdl::SdlRenderer view(renderer.get(), font);
    zs::sdl::SdlInput input;

    const std::unique_ptr<zs::Services> services = MakeServices(o.common, data.dir, screenshot);

    zs::EngineConfig config;
    config.seed = o.common.seed;
    config.prefsPath = data.prefsPath;
    config.loadPrefs = false;
    config.framesPerSecond = kFramesPerSecond;
    zs::Engine engine(config);
    engine.SetServices(services.get());
    EchoLog(engine, err);
    // A store that cannot be saved does not stop the game: the player is told once and plays on.
    const std::string cannotSave = LoadStore(engine);
    if (!cannotSave.empty() && engine.prefs().loadStatus() != zs::Prefs::LoadStatus::Held)
        Say(err, "warning: progress will not be saved: " + cannotSave);
    const std::string notice = StoreNotice(engine.prefs(), cannotSave);
    view.SetNotice(notice);
    engine.SetRenderer(&view);
    if (!screenshot && audio.Open()) {
        audio.SetMasterVolume(engine.audio().listenerVolume());
        engine.audio().SetBackend(&audio);
    }
    if (int code = BootGame(engine, o.common, error); code != kExitOk) {
        Say(err, error);
        return code;
    }
    if (std::string bad = input.Bind(engine.input()); !bad.empty()) {
        Say(err, bad);
        return kExitFailure;
    }
    engine.SetFrameHook([&input](zs::Engine&) { input.ApplyClicks(); });

    if (screenshot) {
        // Simulated frames only: the picture is the same on every machine.
        for (long long i = 0; i < o.frames; ++i) {
            view.SetDrawing(i + 1 == o.frames);
            if (i == kNoticeFrames) view.SetNotice({});
            engine.Step();
            if (i % 120 == 0) SDL_PumpEvents();
        }
        const bool ok = SaveScreenshot(renderer.get(), o.screenshotPath, error);
        engine.prefs().Save();
        if (!ok) {
            Say(err, "cannot save screenshot " + o.screenshotPath + ": " + error);
            return kExitFailure;
        }
        return kExitOk;
    }

    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const double dt = 1.0 / kFramesPerSecond;
    Uint64 last = SDL_GetPerformanceCounter();
    Uint64 fpsStart = last;
    int presented = 0;
    double accumulator = dt;  // draw the first picture at once
    bool running = true;
    while (running) {
        int windowW = 0, windowH = 0;
        SDL_GetWindowSize(window.get(), &windowW, &windowH);
        const zs::sdl::ScreenView screen = zs::sdl::ScreenView::Of(engine, renderer.get());
        for (SDL_Event e; SDL_PollEvent(&e);) {
            if (e.type == SDL_QUIT) running = false;
            if (e.type == SDL_KEYDOWN && e.key.keysym.scancode == SDL_SCANCODE_ESCAPE) running = false;
            if (e.type == SDL_KEYDOWN && e.key.keysym.scancode == SDL_SCANCODE_F11 && !e.key.repeat) {
                const bool full = SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP;
                SDL_SetWindowFullscreen(window.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
            }
            if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                input.ReleaseAll(engine);
            input.Handle(e, engine, screen, windowW, windowH);
        }

        const Uint64 now = SDL_GetPerformanceCounter();
        accumulator = std::min(accumulator + static_cast<double>(now - last) / frequency, kMaxCatchUpSeconds);
        last = now;
        const int batch = static_cast<int>(accumulator / dt);
        if (batch == 0) {
            SDL_Delay(1);
            continue;
        }
        accumulator -= batch * dt;
        for (int i = 0; i < batch && running; ++i) {
            const bool lastOfRun = o.frames > 0 && engine.time().frameCount() + 1 >= o.frames;
            view.SetDrawing(i + 1 == batch || lastOfRun);
            if (engine.time().frameCount() == kNoticeFrames) view.SetNotice({});
            engine.Step();
            if (engine.quitRequested() || (o.frames > 0 && engine.time().frameCount() >= o.frames))
                running = false;
        }
        SDL_RenderPresent(renderer.get());
        ++presented;
        const double span = static_cast<double>(now - fpsStart) / frequency;
        if (span >= 0.5) {
            view.SetFps(presented / span);
            presented = 0;
            fpsStart = now;
        }
    }
    input.ReleaseAll(engine);
    // A failed save has logged its reason (echoed above).
    return engine.prefs().Save() ? kExitOk : kExitFailure;
}

}  // namespace app

// The entry point that `zstreet` looks up when it loads this module (apps/zstreet/DesktopModule.h).
extern "C" __attribute__((visibility("default"))) int zstreet_run_desktop(const app::DesktopOptions* options,
                                                                          std::FILE* err) {
    return app::RunDesktop(*options, err);
}

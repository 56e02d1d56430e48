// The desktop game: an SDL2 window over the same engine, content and game as `zstreet sim`, the
// fixed 120 Hz simulation paced by DesktopLoop, the player's settings, the help and settings
// screens, screenshots, and the picture-only runs of --screenshot.
#include "apps/zstreet/Desktop.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "apps/zstreet/DesktopHost.h"
#include "apps/zstreet/DesktopLoop.h"
#include "apps/zstreet/DesktopScreens.h"
#include "apps/zstreet/Sim.h"
#include "platform/audio/Audio.h"
#include "platform/backend/sdl/SdlAudio.h"
#include "platform/backend/sdl/SdlInput.h"
#include "platform/backend/sdl/SdlRenderer.h"
#include "platform/backend/sdl/SdlTextInput.h"
#include "platform/base/Files.h"
#include "platform/base/Trace.h"
#include "platform/content/Assets.h"
#include "platform/content/LoadError.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/Prefs.h"
#include "platform/prefs/Settings.h"
#include "platform/services/Services.h"
#include "platform/services/ads/LocalAdService.h"
#include "platform/ui/VirtualButtons.h"

namespace app {

namespace {

// The simulation's frame rate is also the unit for the notice below: at 120 frames a second, 8
// seconds are 960 simulated frames.
constexpr int kFramesPerSecond = DesktopLoop::kFramesPerSecond;
// How long a notice about the saved progress stays on screen.
constexpr long long kNoticeFrames = 8 * kFramesPerSecond;

void Say(std::FILE* err, const std::string& line) { std::fprintf(err, "zstreet: %s\n", line.c_str()); }

// Closes SDL and its helper libraries in reverse order of opening. The flags record which helpers
// started, so one that failed is not shut down. RunDesktop declares it before the window and the
// renderer, which are therefore destroyed while SDL is still running.
struct SdlSession {
    bool ttf = false, image = false;
    ~SdlSession() {
        if (image) IMG_Quit();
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

// Only `s` is lowered in case, so `suffix` must be given in lower case: "SHOT.BMP" ends with
// ".bmp".
bool EndsWith(const std::string& s, const char* suffix) {
    const size_t n = std::strlen(suffix);
    if (s.size() < n) return false;
    for (size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(s[s.size() - n + i])) != suffix[i]) return false;
    return true;
}

/// What a player is told on screen about the saved progress, or "" when all is well.
std::string StoreNotice(const zs::Prefs& prefs, const std::string& cannotSave) {
    namespace fs = std::filesystem;
    // A store set aside can still have a separate reason why saving fails, so that sentence is
    // added when there is one. The Held text already says that the game is not saved and leaves
    // `cannotSave` out.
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

/// The player's volumes (settings.json) on top of the game's own: the listener volume and mute
/// act on everything, each group's volume multiplies the game's volume of that group.
class SettingsVolume : public zs::AudioBackend {
  public:
    // Holds references to the real backend and to the live settings, so both must outlive this
    // object.
    SettingsVolume(zs::AudioBackend& out, const zs::Settings& s) : out_(out), settings_(s) {}
    void Play(const zs::ClipRef& clip, const zs::PlayParams& params) override { out_.Play(clip, params); }
    void Stop(const void* source) override { out_.Stop(source); }
    void SetSourceVolume(const void* source, float v) override { out_.SetSourceVolume(source, v); }
    // The game's own value is kept apart from the player's, so a later change of the settings can
    // be worked out again without asking the game. SetGroupVolume does the same for each group.
    void SetMasterVolume(float v) override {
        listener_ = v;
        Apply();
    }
    void SetGroupVolume(zs::AudioGroup g, float v) override {
        game_[static_cast<int>(g)] = v;
        Apply();
    }
    // Call this after changing the volume or mute settings; they are read here and not watched. A
    // game volume of 0.5 and a player volume of 0.8 give 0.4. Muting zeroes the master volume and
    // leaves the group volumes in place.
    void Apply() {
        out_.SetMasterVolume(settings_.muted ? 0.f : listener_);
        // The order must match the values of zs::AudioGroup, since the loop below uses the same
        // index for both.
        const float player[zs::kAudioGroupCount] = {settings_.effectsVolume, settings_.musicVolume,
                                                    settings_.voiceVolume};
        for (int g = 0; g < zs::kAudioGroupCount; ++g)
            out_.SetGroupVolume(static_cast<zs::AudioGroup>(g), game_[g] * player[g]);
    }

  private:
    zs::AudioBackend& out_;
    const zs::Settings& settings_;
    float listener_ = 1;
    float game_[zs::kAudioGroupCount] = {1, 1, 1};
};

}  // namespace

// Reads back what has been drawn but not yet presented, so it must be called before
// SDL_RenderPresent, after which the back buffer's contents are undefined. The size is the
// renderer's output in pixels, which can be larger than the window size on a high-DPI display.
bool SavePicture(SDL_Renderer* renderer, const std::string& path, std::string& error) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) {
        error = SDL_GetError();
        return false;
    }
    // Written beside the final name and renamed into place: a picture is never seen half written.
    const std::string part = path + ".part";
    bool ok = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0;
    // The format follows the final name, not the ".part" name: BMP for ".bmp" in either case, PNG
    // for everything else.
    if (ok) ok = (EndsWith(path, ".bmp") ? SDL_SaveBMP(s, part.c_str()) : IMG_SavePNG(s, part.c_str())) == 0;
    // The message is fetched before further SDL calls can replace it.
    if (!ok) error = SDL_GetError();
    SDL_FreeSurface(s);
    if (ok && std::rename(part.c_str(), path.c_str()) != 0) {
        error = std::strerror(errno);
        ok = false;
    }
    // Covers a failed read, write or rename alike, so no partial file stays behind.
    if (!ok) std::remove(part.c_str());
    return ok;
}

// Sets up in stages and returns an exit code at the first one that fails. Locals are destroyed in
// reverse order on each return, so the order of declaration here is also the order of teardown:
// moving a declaration can change what is still alive when the engine goes. The script is read
// before anything is opened, so an unreadable one is refused as a command line fault.
int RunDesktop(const DesktopOptions& o, std::FILE* err) {
    std::string error;
    std::string scriptText;
    if (!o.scriptPath.empty()) {
        if (const zs::ReadResult r = zs::ReadRegularFile(o.scriptPath, zs::kMaxScriptBytes, scriptText);
            !r.ok()) {
            Say(err, "script " + o.scriptPath + " " + r.message);
            return kExitUsage;
        }
    }
    DataDir data;  // outlives the engine, whose teardown still saves
    if (!PrepareDataDir(o.common, data, error)) {
        Say(err, error);
        return kExitFailure;
    }
    const bool screenshot = !o.screenshotPath.empty();

    // The session guard does not exist yet at this point, so a failure has to call SDL_Quit
    // itself.
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
        Say(err, std::string("cannot open a window: ") + SDL_GetError() + " (try `zstreet sim`)");
        SDL_Quit();
        return kExitFailure;
    }
    SdlSession session;
    // SDL falls back to an invisible window when there is no display; only take that on request.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    // An invisible driver is accepted when SDL_VIDEODRIVER is set to something or when a picture
    // is being made. An empty variable counts as not set.
    if (driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) &&
        !(asked && *asked) && !screenshot) {
        Say(err, "no display to open a window on: run `zstreet sim`, or set SDL_VIDEODRIVER=offscreen");
        return kExitFailure;
    }
    session.ttf = TTF_Init() == 0;
    // IMG_Init returns a mask of the formats that are ready, so the PNG bit is tested. Neither
    // helper is required for the game to run: without SDL_ttf no font is looked for and text is
    // not drawn.
    session.image = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;

    // The engine comes first so that reading the settings can log; nothing has run yet. The
    // services outlive it, but are made once the settings (their `cloudUrl`) are read.
    std::unique_ptr<zs::Services> services;
    const std::unique_ptr<zs::LocalAdService> ads = MakeAds(o.common);
    zs::Engine engine(RunEngineConfig(o.common, data, kFramesPerSecond));
    engine.SetAds(ads.get());
    // The trace is opened as pending here and committed after LoadAndStart has succeeded, so a run
    // refused in between never reaches Commit().
    if (!o.tracePath.empty() && !engine.trace().OpenPending(o.tracePath, &error)) {
        Say(err, error);
        return kExitFailure;
    }
    EchoLog(engine, err);

    zs::SettingsFile settingsFile((std::filesystem::path(data.dir) / "settings.json").string(),
                                  &engine.log());
    // A picture run is the same on every machine: the player's settings do not change it.
    if (!screenshot) settingsFile.Load();
    // A reference into the settings file's own values. The volume wrapper, the settings screen and
    // the key handling below all share it, so a change made by one is seen by the others and goes
    // out with the next save.
    zs::Settings& settings = settingsFile.values();
    // The option changes the shared settings, so it is also written to the file if anything later
    // calls saveSettings.
    if (o.fullscreen) settings.fullscreen = true;
    std::string cloudWarning;
    services = MakeServices(o.common, data.dir, screenshot, screenshot ? std::string() : settings.cloudUrl,
                            &cloudWarning);
    if (!cloudWarning.empty()) engine.log().Warning(cloudWarning);
    engine.SetServices(services.get());
    // Picture runs write no settings, and a file with the Held status is not written over. In both
    // cases the condition stops before Save(), so no warning is logged either.
    const auto saveSettings = [&] {
        std::string why;
        if (!screenshot && settingsFile.loadStatus() != zs::SettingsFile::LoadStatus::Held &&
            !settingsFile.Save(&why))
            engine.log().Warning("settings: " + why);
    };

    Uint32 windowFlags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullscreen && !screenshot) windowFlags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (screenshot) windowFlags |= SDL_WINDOW_HIDDEN;
    std::unique_ptr<SDL_Window, WindowDeleter> window(SDL_CreateWindow(
        "zstreet", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height, windowFlags));
    if (!window) {
        Say(err, std::string("cannot open a window: ") + SDL_GetError());
        return kExitFailure;
    }
    const bool vsync = settings.vsync && !screenshot;
    std::unique_ptr<SDL_Renderer, RendererDeleter> renderer(SDL_CreateRenderer(
        window.get(), -1, SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0)));
    // Falls back to software drawing when no accelerated renderer can be made.
    if (!renderer) renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!renderer) {
        Say(err, std::string("cannot create a renderer: ") + SDL_GetError());
        return kExitFailure;
    }
    // Asked for again because the software fallback above is created without the vsync flag.
    if (vsync) SDL_RenderSetVSync(renderer.get(), 1);

    // Declared before the engine runs so that they outlive its teardown.
    zs::sdl::SdlAudio audio;
    SettingsVolume volume(audio, settings);
    const std::string font = session.ttf ? zs::sdl::FindFontFile() : std::string();
    if (font.empty())
        Say(err, "no font found (install fonts-dejavu-core or set ZSTREET_FONT): text is not drawn");
    zs::sdl::SdlRenderer view(renderer.get(), font);
    view.SetShowFps(settings.showFps && !screenshot);
    zs::sdl::SdlInput input;
    zs::sdl::SdlTextInput textInput;  // text fields take their events first
    // A picture run opens no browser: its addresses are traced like a headless run's.
    DesktopHost host(renderer.get());
    host.SetLog(&engine.log());
    if (!screenshot) engine.SetHost(&host);

    // A store that cannot be saved does not stop the game: the player is told once and plays on.
    const std::string cannotSave = LoadStore(engine);
    // The Held case is skipped here; the notice set below still tells the player about it on
    // screen.
    if (!cannotSave.empty() && engine.prefs().loadStatus() != zs::Prefs::LoadStatus::Held)
        Say(err, "warning: progress will not be saved: " + cannotSave);
    view.SetNotice(StoreNotice(engine.prefs(), cannotSave));
    engine.SetRenderer(&view);
    // The engine has run without a backend so far, so its current volumes are copied into the
    // wrapper before it is attached. Without that, the wrapper would start from its own defaults
    // of 1. If audio does not open, the game goes on without this backend.
    if (!screenshot && audio.Open()) {
        for (int g = 0; g < zs::kAudioGroupCount; ++g)
            volume.SetGroupVolume(static_cast<zs::AudioGroup>(g),
                                  engine.audio().groupVolume(static_cast<zs::AudioGroup>(g)));
        volume.SetMasterVolume(engine.audio().listenerVolume());
        engine.audio().SetBackend(&volume);
    }
    std::vector<ScriptEvent> events;
    // LoadAndStart picks the exit code itself, so content that fails to load and a refused command
    // line stay distinct.
    if (int code = LoadAndStart(engine, o.common, o.scriptPath, scriptText, events, error); code != kExitOk) {
        Say(err, error);
        return code;
    }
    if (!engine.trace().Commit(&error)) {
        Say(err, error);
        return kExitFailure;
    }
    if (audio.open()) audio.PrepareAll(engine.assets().clips());  // no synthesis during play
    // Reads the settings by reference, so calling it again applies the keys as they are then. It
    // returns the reason for a refusal, which ends the program at start-up.
    const auto bind = [&] {
        std::vector<std::string> warnings;
        std::string bad = input.Bind(engine.input(), settings.keys, settings.gamepad, &warnings);
        for (const std::string& w : warnings) engine.log().Warning(w);
        return bad;
    };
    if (std::string bad = bind(); !bad.empty()) {
        Say(err, bad);
        return kExitFailure;
    }
    ScriptPlayer script(std::move(events));
    // The hook holds references to `input` and `script`, which are destroyed before the engine
    // because they are declared after it; `finish` removes the hook for that reason. Clicks are
    // applied before the script events due in the same frame.
    engine.SetFrameHook([&input, &script](zs::Engine& e) {
        input.ApplyClicks();
        script.ApplyDue(e);
    });
    // Escape is the back key, which the game reads (and quits on) once its store is flushed; only
    // content without that button leaves quitting on Escape to the window.
    const bool escapeQuitsHere = engine.input().FindDeclared("Back") == nullptr;

    HelpOverlay help(engine.input(), input);
    SettingsScreen settingsScreen(settings, engine.input(), input);
    view.AddOverlay(&help);
    view.AddOverlay(&settingsScreen);

    // The common end of picture runs and played games: it writes the trace's last record, closes
    // the trace and saves the progress.
    const auto finish = [&](bool ok) {
        engine.SetFrameHook({});
        zs::TraceFields end;
        const long long frames = engine.time().frameCount();
        end.Set("frames", frames);
        end.Set("seconds", EndSeconds(frames));
        game::AddEndFields(engine, end);
        engine.trace().Emit("end", end);
        // Save() stands first in the condition on purpose: progress is saved even when `ok` is
        // false, and either failure gives the failure code.
        engine.trace().Close();
        // A failed save has logged its reason (echoed above).
        return engine.prefs().Save() && ok ? kExitOk : kExitFailure;
    };

    if (screenshot) {
        // Simulated frames only: the picture is the same on every machine.
        for (long long i = 0; i < o.frames; ++i) {
            // Drawing is switched on for the last frame alone: with 600 frames that is i = 599.
            // The others are simulated without a picture.
            view.SetDrawing(i + 1 == o.frames);
            if (i == kNoticeFrames) view.SetNotice({});
            engine.Step();
            // No events are read in this mode, but SDL still needs to service the window system
            // now and then.
            if (i % 120 == 0) SDL_PumpEvents();
            if (engine.quitRequested()) break;
        }
        const bool ok = SavePicture(renderer.get(), o.screenshotPath, error);
        if (!ok) Say(err, "cannot save screenshot " + o.screenshotPath + ": " + error);
        // A failed picture still goes through `finish`, so the trace gets its end record and the
        // progress is saved.
        return finish(ok);
    }

    const auto shotsDir = std::filesystem::path(data.dir) / "screenshots";
    // Takes the first free number, so zstreet-0001.png is followed by zstreet-0002.png and a gap
    // left by a deleted file is filled again. The error_code overloads keep file system errors
    // from throwing; a folder that could not be made shows up as a failed save instead.
    const auto takeScreenshot = [&] {
        std::error_code ec;
        std::filesystem::create_directories(shotsDir, ec);
        for (int n = 1; n < 100000; ++n) {
            char name[32];
            std::snprintf(name, sizeof name, "zstreet-%04d.png", n);
            const auto path = shotsDir / name;
            if (std::filesystem::exists(path, ec)) continue;
            std::string why;
            if (SavePicture(renderer.get(), path.string(), why))
                engine.log().Info("screenshot saved as " + path.string());
            else
                engine.log().Warning("cannot save screenshot " + path.string() + ": " + why);
            return;
        }
    };

    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const Uint64 origin = SDL_GetPerformanceCounter();
    // The origin is subtracted while the counts are still integers, so the conversion to double
    // works on small numbers and keeps its precision.
    const auto now = [&] { return static_cast<double>(SDL_GetPerformanceCounter() - origin) / frequency; };
    DesktopLoop loop(engine, o.frames);
    bool running = true, wantShot = false, minimized = false;
    // Each pass handles the waiting events, then either redraws the paused picture or lets the
    // loop run the frames that are due, and presents if any ran. Clearing `running` does not cut
    // the pass short.
    while (running) {
        int windowW = 0, windowH = 0;
        SDL_GetWindowSize(window.get(), &windowW, &windowH);
        // Worked out anew on each pass because the window can be resized between passes.
        const zs::sdl::ScreenView screen = zs::sdl::ScreenView::Of(engine, renderer.get());
        // The order of the tests decides who gets an event: text fields, then the window and
        // quitting, a key being captured, the function keys, the settings screen, and last the
        // game. A `continue` means the event has been used up.
        for (SDL_Event e; SDL_PollEvent(&e);) {
            if (textInput.Handle(e, engine, screen, windowW, windowH)) continue;
            if (e.type == SDL_QUIT) running = false;
            if (escapeQuitsHere && e.type == SDL_KEYDOWN && e.key.keysym.scancode == SDL_SCANCODE_ESCAPE)
                running = false;
            if (e.type == SDL_WINDOWEVENT) {
                // Key releases are not delivered to a window without focus, so keys held at that
                // moment would otherwise stay pressed in the game.
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.ReleaseAll(engine);
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) minimized = true;
                if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN)
                    minimized = false;
            }
            // Repeats are filtered out so that holding F11 or F3 does not toggle over and over.
            // Events that are not a fresh key press get the unknown code, which matches none of
            // the shortcuts below.
            const bool key = e.type == SDL_KEYDOWN && !e.key.repeat;
            const SDL_Scancode code = key ? e.key.keysym.scancode : SDL_SCANCODE_UNKNOWN;
            // Comes before the shortcuts so that F1, F11 and the like reach the capture instead of
            // doing their usual work.
            if (settingsScreen.capturing() && e.type == SDL_KEYDOWN) {
                settingsScreen.Handle(e, windowW, windowH, screen);
                continue;
            }
            if (code == SDL_SCANCODE_F1) {
                help.shown = !help.shown;
                continue;
            }
            if (code == SDL_SCANCODE_F3) {
                settings.showFps = !settings.showFps;
                view.SetShowFps(settings.showFps);
                saveSettings();
                continue;
            }
            if (code == SDL_SCANCODE_F11) {
                // The new state comes from the window itself and not from the stored setting, so
                // the key toggles what is actually on screen.
                settings.fullscreen = !(SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP);
                SDL_SetWindowFullscreen(window.get(),
                                        settings.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
                saveSettings();
                continue;
            }
            if (code == SDL_SCANCODE_F12) {
                // Only noted here. The picture is taken further down, once a new frame has been
                // drawn and before it is presented. A request made while paused waits until play
                // goes on.
                wantShot = true;
                continue;
            }
            const bool start =
                e.type == SDL_CONTROLLERBUTTONDOWN && e.cbutton.button == SDL_CONTROLLER_BUTTON_START;
            if (!settingsScreen.open() && (code == SDL_SCANCODE_F10 || start)) {
                // From here on the settings screen sees events before the game does, so held keys
                // are let go first; their releases might not reach the game.
                input.ReleaseAll(engine);
                help.shown = false;
                settingsScreen.Open();
                continue;
            }
            if (settingsScreen.Handle(e, windowW, windowH, screen)) {
                // Several bits can be set at once, and each is applied on its own. Settings that
                // need no action elsewhere are already in the shared struct.
                const unsigned changes = settingsScreen.TakeChanges();
                if (changes & SettingsScreen::kAudio) volume.Apply();
                if (changes & SettingsScreen::kFullscreen)
                    SDL_SetWindowFullscreen(window.get(),
                                            settings.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
                if (changes & SettingsScreen::kVsync)
                    SDL_RenderSetVSync(renderer.get(), settings.vsync ? 1 : 0);
                if (changes & SettingsScreen::kFps) view.SetShowFps(settings.showFps);
                // The reason for a refused binding is dropped here, unlike at start-up, so the
                // game keeps running; warnings are still logged.
                if (changes & SettingsScreen::kBindings) (void)bind();
                if (changes & SettingsScreen::kQuit) running = false;
                // Closing the screen or quitting changes no setting, so those two bits alone do
                // not cause a write.
                if (changes & ~(SettingsScreen::kClose | SettingsScreen::kQuit)) saveSettings();
                continue;
            }
            input.Handle(e, engine, screen, windowW, windowH);
        }

        // Paused (settings open, window minimised): keep the picture, let real time go by.
        if (settingsScreen.open() || minimized) {
            // Tells the loop that the time passing now is not play time. No frame is stepped here,
            // so the picture is drawn by a direct call to Render().
            loop.Pause();
            view.SetDrawing(true);
            view.Render(engine);
            SDL_RenderPresent(renderer.get());
            // Without vsync, or with the window minimised, presenting may not block, so a 16 ms
            // sleep keeps this from spinning and holds it to about 60 passes a second.
            if (!settings.vsync || minimized) SDL_Delay(16);
            continue;
        }
        // When several frames are due at once, drawing is on for the last of them only: of three,
        // the first two are simulated and the third is shown. The notice is timed in simulated
        // frames, so it does not run out while the game is paused.
        const int ran = loop.Tick(now(), [&](bool last) {
            view.SetDrawing(last);
            if (engine.time().frameCount() == kNoticeFrames) view.SetNotice({});
        });
        // The pass still goes on to present the frames that just ran before the loop ends.
        if (loop.finished()) running = false;
        if (ran == 0) {
            // Nothing new to show: wait for the next frame (a vsync display simply waits less).
            const double wait = loop.SecondsToNextFrame();
            // SDL_Delay takes whole milliseconds and may oversleep, so waits of 1.5 ms or less are
            // spent looping. A wait of 0.0052 s sleeps for 5 ms, the fraction being cut off.
            if (wait > 0.0015) SDL_Delay(static_cast<Uint32>(wait * 1000));
            continue;
        }
        if (wantShot) {
            takeScreenshot();
            wantShot = false;
        }
        SDL_RenderPresent(renderer.get());
        // Called after the present, so a wait for vsync is part of the time that the shown frame
        // rate is based on.
        loop.Presented(now());
        view.SetFps(loop.presentedFps());
    }
    input.ReleaseAll(engine);
    return finish(true);
}

}  // namespace app

// The entry point that `zstreet` looks up when it loads this module (apps/zstreet/DesktopModule.h).
extern "C" __attribute__((visibility("default"))) int zstreet_run_desktop(const app::DesktopOptions* options,
                                                                          std::FILE* err) {
    // A level or cutscene is built when it is first played; content that fails then ends the game
    // with the loader's line.
    try {
        // A LoadError thrown during play leaves RunDesktop without passing through `finish`, so
        // the trace gets no end record; locals are still destroyed on the way out. `options` is
        // dereferenced at once and must point to a valid object.
        return app::RunDesktop(*options, err);
    } catch (const zs::LoadError& e) {
        std::fprintf(err, "zstreet: %s\n", e.what());
        return app::kExitFailure;
    }
}

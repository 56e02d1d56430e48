#pragma once
// The desktop's own screens over the game: the help (F1) listing every key and controller button,
// and the settings screen (Escape, or Start on a controller) with the volumes, mute, full screen,
// vsync, the frame-rate line and key bindings. The game is paused while settings are open. Both
// are presentation: they change nothing the simulation sees.
#include <SDL.h>

#include <string>
#include <vector>

#include "platform/backend/sdl/SdlRenderer.h"
#include "platform/prefs/Settings.h"

namespace zs {
class VirtualButtons;
namespace sdl {
class SdlInput;
}
}  // namespace zs

namespace app {

/// What a virtual button does, for people ("Walk left"); its name when the game has no word for it.
std::string ButtonDescription(const std::string& button);

class HelpOverlay : public zs::sdl::ScreenOverlay {
  public:
    HelpOverlay(const zs::VirtualButtons& table, const zs::sdl::SdlInput& input)
        : table_(table), input_(input) {}
    bool shown = false;
    void Draw(zs::sdl::SdlRenderer& r, const zs::sdl::ScreenView& view) override;
    /// The lines shown: a key column and what it does.
    std::vector<std::pair<std::string, std::string>> Lines() const;

  private:
    const zs::VirtualButtons& table_;
    const zs::sdl::SdlInput& input_;
};

class SettingsScreen : public zs::sdl::ScreenOverlay {
  public:
    /// What the screen changed since the last TakeChanges.
    enum Change : unsigned {
        kAudio = 1,
        kFullscreen = 2,
        kVsync = 4,
        kFps = 8,
        kBindings = 16,
        kClose = 32,
        kQuit = 64,
    };
    SettingsScreen(zs::Settings& settings, const zs::VirtualButtons& table, const zs::sdl::SdlInput& input)
        : settings_(settings), table_(table), input_(input) {}

    bool open() const { return open_; }
    void Open();
    void Close();
    /// Feeds an event while open; returns true when the screen used it.
    bool Handle(const SDL_Event& e, int windowW, int windowH, const zs::sdl::ScreenView& view);
    unsigned TakeChanges() {
        const unsigned c = changes_;
        changes_ = 0;
        return c;
    }
    /// Waiting for the key to bind to a button.
    bool capturing() const { return capturing_; }
    int selected() const { return selected_; }
    int rowCount() const { return static_cast<int>(Rows().size()); }

    void Draw(zs::sdl::SdlRenderer& r, const zs::sdl::ScreenView& view) override;

  private:
    enum class RowKind {
        Music,
        Effects,
        Voice,
        Mute,
        Fullscreen,
        Vsync,
        Fps,
        Binding,
        ResetKeys,
        Back,
        Quit
    };
    struct Row {
        RowKind kind;
        std::string button;  // for Binding
    };
    std::vector<Row> Rows() const;
    void Activate(const Row& row);
    void Adjust(const Row& row, int direction);
    std::string ValueText(const Row& row) const;
    std::string LabelText(const Row& row) const;

    zs::Settings& settings_;
    const zs::VirtualButtons& table_;
    const zs::sdl::SdlInput& input_;
    bool open_ = false;
    bool capturing_ = false;
    int selected_ = 0;
    unsigned changes_ = 0;
    struct Hit {
        float x, y, w, h;
    };
    std::vector<Hit> hits_;  // row rectangles of the last picture, for the mouse
};

}  // namespace app

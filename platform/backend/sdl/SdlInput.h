#pragma once
// Keyboard, game controllers, mouse and touch for the desktop. Keys and controller buttons hold
// virtual buttons by name, as the game's controls table binds them; a pointer on an on-screen
// VirtualButton holds it (sliding from one to another, as thumbs do); a pointer pressed and
// released on a Button clicks it. Clicks are applied at the start of the next frame, as scripted
// clicks are.
#include <SDL.h>

#include <map>
#include <string>
#include <vector>

#include "platform/backend/sdl/SdlView.h"
#include "platform/base/Object.h"

namespace zs {
class Engine;
class Button;
class VirtualButton;
class VirtualButtons;
}  // namespace zs

namespace zs::sdl {

class SdlInput {
  public:
    SdlInput() = default;
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    using Overrides = std::map<std::string, std::vector<std::string>, std::less<>>;
    /// Binds keys and controller buttons as the controls table of `buttons` says. Returns "" or
    /// one line naming the first key or controller button SDL does not know.
    std::string Bind(const VirtualButtons& buttons);
    /// The same with the player's own bindings (from the settings) in place of a button's
    /// defaults. A binding naming a key SDL does not know is not taken: the button keeps its
    /// defaults and `warnings` gets one line for it.
    std::string Bind(const VirtualButtons& buttons, const Overrides& keys, const Overrides& pads,
                     std::vector<std::string>* warnings);
    /// The key names now bound to a virtual button, in binding order (for the help screen).
    std::vector<std::string> KeysOf(const std::string& button) const;
    std::vector<std::string> PadButtonsOf(const std::string& button) const;
    /// Game controllers connected now.
    int controllerCount() const { return static_cast<int>(controllers_.size()); }
    /// Feeds one SDL event. `windowW`/`windowH` are the window's size in its own coordinates,
    /// which may differ from the view's pixels on high-density screens.
    void Handle(const SDL_Event& e, Engine& engine, const ScreenView& view, int windowW, int windowH);
    /// Runs the clicks gathered since the last frame; call from the engine's frame hook.
    void ApplyClicks();
    /// Lets go of every key and pointer (focus lost).
    void ReleaseAll(Engine& engine);

  private:
    struct Binding {
        int code;  // scancode or controller button
        std::string button;
    };
    struct Pointer {
        SDL_FingerID id;
        Ref<VirtualButton> held;
        Ref<Button> click;
        bool onControls = false;
    };
    void Down(SDL_FingerID id, float x, float y, Engine& engine, const ScreenView& view);
    void Move(SDL_FingerID id, float x, float y, Engine& engine, const ScreenView& view);
    void Up(SDL_FingerID id, float x, float y, Engine& engine, const ScreenView& view);
    Pointer* Find(SDL_FingerID id);
    void SetKey(SDL_Scancode key, bool down, Engine& engine);
    void SetPadButton(int button, bool down, Engine& engine);
    /// The left stick acts as the d-pad.
    void SetStick(int axis, int value, Engine& engine);
    /// Held while any key or controller button bound to it is down.
    void Refresh(const std::string& button, Engine& engine);

    std::vector<Binding> keys_, pads_;
    std::vector<SDL_GameController*> controllers_;
    bool keyDown_[SDL_NUM_SCANCODES] = {};
    int padDown_[SDL_CONTROLLER_BUTTON_MAX] = {};  // controllers holding each button
    int stickX_ = 0, stickY_ = 0;                  // -1, 0, 1: the d-pad direction the stick holds
    std::vector<Pointer> pointers_;
    std::vector<Ref<Button>> clicks_;
};

}  // namespace zs::sdl

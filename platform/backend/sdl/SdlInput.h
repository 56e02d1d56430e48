#pragma once
// Keyboard, mouse and touch for the desktop. Keys hold virtual buttons by name; a pointer on an
// on-screen VirtualButton holds it (sliding from one to another, as thumbs do); a pointer pressed
// and released on a Button clicks it. Clicks are applied at the start of the next frame, as
// scripted clicks are.
#include <SDL.h>

#include <vector>

#include "platform/backend/sdl/SdlView.h"
#include "platform/core/Object.h"

namespace zs {
class Engine;
class Button;
class VirtualButton;
}  // namespace zs

namespace zs::sdl {

class SdlInput {
  public:
    /// Feeds one SDL event. `windowW`/`windowH` are the window's size in its own coordinates,
    /// which may differ from the view's pixels on high-density screens.
    void Handle(const SDL_Event& e, Engine& engine, const ScreenView& view, int windowW, int windowH);
    /// Runs the clicks gathered since the last frame; call from the engine's frame hook.
    void ApplyClicks();
    /// Lets go of every key and pointer (focus lost).
    void ReleaseAll(Engine& engine);

    /// The virtual button a key holds, or null.
    static const char* ButtonForKey(SDL_Scancode key);

  private:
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

    bool keyDown_[SDL_NUM_SCANCODES] = {};
    std::vector<Pointer> pointers_;
    std::vector<Ref<Button>> clicks_;
};

}  // namespace zs::sdl

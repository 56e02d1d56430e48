#pragma once
// Text fields (TextInput) on the desktop: drawn as a frame with their text, a dot per character
// when masked, the dimmed placeholder when empty, and a caret when focused; a click focuses one,
// SDL's text input types into it, Backspace deletes, Enter submits, Tab moves to the next field and
// Escape lets go. While a field has the focus, key presses type instead of reaching the game's
// controls.
#include <SDL.h>

#include "platform/backend/sdl/SdlText.h"
#include "platform/backend/sdl/SdlView.h"

namespace zs {
class Engine;
class TextInput;
}  // namespace zs

namespace zs::sdl {

/// Draws every usable TextInput (call after the UI canvas' labels).
void DrawTextInputs(Engine& engine, SDL_Renderer* renderer, TextCache& text, const ScreenView& view);

class SdlTextInput {
  public:
    /// Feeds one SDL event before the game's input sees it. Returns true when the event belonged
    /// to a text field (it must then not reach the game's input). Sizes as for SdlInput::Handle.
    bool Handle(const SDL_Event& e, Engine& engine, const ScreenView& view, int windowW, int windowH);

  private:
    void SetFocus(Engine& engine, TextInput* field);
    bool active_ = false;  // SDL text input started
};

}  // namespace zs::sdl

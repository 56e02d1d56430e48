#pragma once
// A one-line text field: typed into on the desktop (click to focus, type, Backspace, Enter) and
// by `type` lines of sim scripts. A masked field (a password) shows a dot per character. The
// text is the player's input, never authored content: it is not a content field, so no content
// writer or dump can carry it, and nothing traces or logs it.
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Math.h"
#include "platform/core/Binding.h"
#include "platform/core/Component.h"

namespace zs {

class TextInput : public ComponentT<TextInput> {
  public:
    /// Shown, dimmed, while the field is empty.
    std::string placeholder;
    /// Shows a dot per character instead of the text.
    bool masked = false;
    /// Most characters (code points) the field takes; typing beyond it is ignored.
    int maxLength = 64;
    /// Text size in pixels of a 720-pixel-high screen, as a Text's.
    float fontSize = 28;
    /// Size of the field (its frame and clickable area) in local units, centred on the object.
    Vec2 size{6, 0.8f};
    /// Run when Enter is pressed in the focused field.
    std::vector<Binding> onSubmit;

    const std::string& text() const { return text_; }
    /// Replaces the text (invalid UTF-8 and control characters dropped, cut at maxLength).
    void SetText(std::string_view text);
    /// Adds typed text at the end, under the same rules; returns false when nothing fitted.
    bool Append(std::string_view typed);
    /// Removes the last character.
    void Backspace();
    void Clear() { SetText({}); }
    /// Code points in the text.
    int length() const;
    /// What a field shows for its text: the text, or a dot per character when masked (without
    /// the placeholder or the caret).
    std::string DisplayText() const;

    /// Enabled and on an active object.
    bool usable() const { return isActiveAndEnabled(); }
    /// Runs the onSubmit bindings.
    void Submit();

  private:
    std::string text_;
};

/// `text` with invalid UTF-8 sequences and control characters removed and cut after `maxChars`
/// code points.
std::string CleanFieldText(std::string_view text, int maxChars);

}  // namespace zs

/*
 * Holds a field's text as UTF-8 and edits it by whole code points. SetText and Append send input
 * through CleanFieldText, which drops invalid bytes and control characters and stops at the length
 * limit. Backspace and length rely on that: they find characters by their lead bytes.
 */
#include "platform/ui/TextInput.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace zs {

namespace {

// Length of the valid UTF-8 sequence at s[i], or 0 when it is not one (overlong forms,
// surrogates and values above U+10FFFF are refused).
size_t Utf8Length(std::string_view s, size_t i) {
    const auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = b(i);
    if (c < 0x80) return 1;
    size_t n = 0;
    unsigned cp = 0;
    if ((c & 0xE0) == 0xC0) {
        n = 2;
        cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        n = 3;
        cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        n = 4;
        cp = c & 0x07;
    } else {
        return 0;
    }
    if (i + n > s.size()) return 0;
    // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
    for (size_t k = 1; k < n; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b(i + k) & 0x3F);
    }
    // Indexed by length: the smallest value that needs that many bytes. C0 80 decodes to 0, below
    // 0x80, and is refused.
    static constexpr unsigned kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kLeast[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}

int CountCodePoints(std::string_view s) {
    int n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace

std::string CleanFieldText(std::string_view text, int maxChars) {
    std::string out;
    int chars = 0;
    for (size_t i = 0; i < text.size() && chars < maxChars;) {
        const size_t n = Utf8Length(text, i);
        if (n == 0) {
            // Skips one byte only, so a valid character right after a broken one is kept.
            ++i;
            continue;
        }
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (n > 1 || (c >= 0x20 && c != 0x7F)) {
            out.append(text.substr(i, n));
            ++chars;
        }
        i += n;
    }
    return out;
}

void TextInput::SetText(std::string_view text) {
    // Built before the wipe, because text may be a view of text_ itself.
    std::string next = CleanFieldText(text, std::max(0, maxLength));
    // The old text may be a password: its bytes are overwritten before the buffer is let go.
    std::fill(text_.begin(), text_.end(), '\0');
    text_ = std::move(next);
}

bool TextInput::Append(std::string_view typed) {
    // With a limit of 10 and 8 characters held, the first 2 usable ones are added. A full field
    // leaves no room, so nothing is added and the result is false.
    const std::string add = CleanFieldText(typed, std::max(0, maxLength) - length());
    if (add.empty()) return false;
    text_ += add;
    return true;
}

void TextInput::Backspace() {
    if (text_.empty()) return;
    // Steps back over continuation bytes to the lead byte. A letter followed by a separate
    // combining accent therefore takes two presses.
    size_t end = text_.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(text_[end]) & 0xC0) == 0x80) --end;
    std::fill(text_.begin() + static_cast<std::ptrdiff_t>(end), text_.end(), '\0');
    text_.erase(end);
}

int TextInput::length() const { return CountCodePoints(text_); }

std::string TextInput::DisplayText() const {
    if (!masked) return text_;
    std::string dots;
    // One bullet per code point, not per byte.
    for (int i = length(); i > 0; --i) dots += "\xE2\x80\xA2";  // U+2022 BULLET
    return dots;
}

void TextInput::Submit() {
    if (!usable()) return;
    for (size_t i = 0; i < onSubmit.size(); ++i) onSubmit[i].Invoke();
}

}  // namespace zs

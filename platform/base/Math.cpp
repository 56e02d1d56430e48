/*
 * Turns hexadecimal colour text into four floats from 0 to 1.
 */
#include "platform/base/Math.h"

namespace zs {

bool ParseColor(std::string_view text, Color& out) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    // The last entry stays 1 for the short form, which makes the colour opaque.
    float c[4] = {1, 1, 1, 1};
    for (size_t i = 1, k = 0; i < text.size(); i += 2, ++k) {
        int v = 0;
        for (size_t d = i; d < i + 2; ++d) {
            const char ch = text[d];
            int x;
            if (ch >= '0' && ch <= '9')
                x = ch - '0';
            else if (ch >= 'a' && ch <= 'f')
                x = ch - 'a' + 10;
            else if (ch >= 'A' && ch <= 'F')
                x = ch - 'A' + 10;
            else
                return false;
            v = v * 16 + x;
        }
        // The digits "80" give 128, stored as about 0.502.
        c[k] = static_cast<float>(v) / 255.f;
    }
    // The result is set only after each digit has parsed, so a refused text leaves out unchanged.
    out = {c[0], c[1], c[2], c[3]};
    return true;
}

}  // namespace zs

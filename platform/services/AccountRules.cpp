/*
 * Checks account names, passwords, cloud keys and cloud values, and folds names to a comparison
 * key. A check returns an empty string when the input is accepted and otherwise the rule as text,
 * so callers test for emptiness. The checks keep no state.
 */
#include "platform/services/AccountRules.h"

namespace zs::cloud {

namespace {

bool IsAlnum(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

}  // namespace

std::string CheckUserName(std::string_view name) {
    const std::string rule =
        "user names are 3 to 64 characters: letters, digits and . _ - @ +, starting with a letter or a digit";
    // The length tests come first so that front() is not reached for an empty name.
    if (name.size() < kMinUserNameLength || name.size() > kMaxUserNameLength || !IsAlnum(name.front()))
        return rule;
    for (char c : name)
        if (!IsAlnum(c) && c != '.' && c != '_' && c != '-' && c != '@' && c != '+') return rule;
    return {};
}

std::string CheckPassword(std::string_view password) {
    if (password.size() < kMinPasswordBytes || password.size() > kMaxPasswordBytes)
        return "passwords are 8 to 1024 bytes long";
    return {};
}

std::string CheckCloudKey(std::string_view key) {
    const std::string rule = "cloud keys are 1 to 64 characters: letters, digits and . _ -";
    if (key.empty() || key.size() > kMaxKeyLength) return rule;
    for (char c : key)
        if (!IsAlnum(c) && c != '.' && c != '_' && c != '-') return rule;
    return {};
}

std::string CheckCloudValue(std::string_view value) {
    const std::string rule = "cloud values must be UTF-8 text without NUL characters";
    for (size_t i = 0; i < value.size();) {
        const auto c = static_cast<unsigned char>(value[i]);
        if (c == 0) return rule;
        size_t n = 0;
        unsigned cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            n = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            n = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            n = 3;
            cp = c & 0x07;
        } else {
            return rule;
        }
        // i + n is the index of the last continuation byte, so a sequence cut off by the end of
        // the text is refused before it is read.
        if (i + n >= value.size()) return rule;
        for (size_t k = 1; k <= n; ++k) {
            const auto cc = static_cast<unsigned char>(value[i + k]);
            if ((cc & 0xC0) != 0x80) return rule;
            // Each continuation byte adds six bits: C3 A9 starts with 3, and 3 << 6 | 0x29 gives
            // 0xE9.
            cp = (cp << 6) | (cc & 0x3F);
        }
        // overlong forms, surrogates and code points past U+10FFFF are not UTF-8
        if ((n == 1 && cp < 0x80) || (n == 2 && cp < 0x800) || (n == 3 && cp < 0x10000) || cp > 0x10FFFF ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return rule;
        i += n + 1;
    }
    return {};
}

// Folds ASCII letters only, so "Bob" and "BOB" both give "bob". That covers every letter
// CheckUserName admits.
std::string NameKey(std::string_view name) {
    std::string key(name);
    for (char& c : key)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return key;
}

}  // namespace zs::cloud

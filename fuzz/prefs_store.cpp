// Fuzz target: the preference store's file format. Besides not crashing, whatever loads must save
// and load back to the same entries, and save to the same text again: nothing a player had is
// lost or changed by a load and a save. Seeds: fuzz/seeds/prefs/.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/prefs/Prefs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const zs::Prefs::Parsed first = zs::Prefs::Parse(text);
    if (!first.problem.empty()) {
        if (!first.values.empty() || !first.kept.empty()) __builtin_trap();
        return 0;
    }
    const std::string saved = zs::Prefs::Serialize(first.values, first.kept);
    const zs::Prefs::Parsed again = zs::Prefs::Parse(saved);
    if (!again.problem.empty() || again.values != first.values || again.kept != first.kept) __builtin_trap();
    if (zs::Prefs::Serialize(again.values, again.kept) != saved) __builtin_trap();
    return 0;
}

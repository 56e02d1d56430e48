// Fuzz target: the parser of `zstreet sim --script` files. Besides not crashing, a parse either
// fails with "FILE:LINE: reason" and no events, or gives events in frame order with names.
// Seeds: content/scripts/ and fuzz/seeds/scripts/.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "apps/zstreet/Sim.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The sim takes the names from the content's controls table; any list does for the parser.
    static const std::vector<std::string> kButtons{"L1", "R1", "C1", "J1", "LKU", "D1", "Jump", "Reload"};
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<app::ScriptEvent> events;
    const std::string error = app::ParseScript(text, "fuzz.txt", kButtons, events);
    if (!error.empty()) {
        if (!events.empty() || error.rfind("fuzz.txt:", 0) != 0) __builtin_trap();
        return 0;
    }
    for (size_t i = 0; i < events.size(); ++i) {
        const app::ScriptEvent& ev = events[i];
        if (ev.frame < 1 || ev.name.empty() || ev.line < 1) __builtin_trap();
        if (i > 0 && ev.frame < events[i - 1].frame) __builtin_trap();
    }
    return 0;
}

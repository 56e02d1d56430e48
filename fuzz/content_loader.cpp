// Fuzz target: the content loader, given the text of one content file. Every input either loads
// or is refused with a LoadError; anything else (a crash, a hang, a sanitizer report) is a bug.
// Seeds: content/ and examples/levels/.
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/GameSetup.h"
#include "platform/content/Loader.h"
#include "platform/engine/Engine.h"
#include "platform/modules/Modules.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool registered = [] {
        game::RegisterGameTypes();
        return true;
    }();
    (void)registered;
    zs::Engine engine;
    try {
        zs::ContentLoader::LoadString(engine, "fuzz.json",
                                      std::string(reinterpret_cast<const char*>(data), size));
    } catch (const zs::LoadError&) {
        // refused with its one line: the expected outcome for most inputs
    }
    return 0;
}

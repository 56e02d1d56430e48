#pragma once
// The addresses the menus open: the privacy-policy page, the terms page and the game's store
// page. Settings of the run (the command line gives them), with these defaults.
#include <string>

namespace zs {
class Engine;
}

namespace game {

struct Links {
    static constexpr const char* kDefaultPrivacy = "https://zstreet.example.org/privacy";
    static constexpr const char* kDefaultTerms = "https://zstreet.example.org/terms";
    static constexpr const char* kDefaultStore = "https://zstreet.example.org/store";

    std::string privacy = kDefaultPrivacy;
    std::string terms = kDefaultTerms;
    std::string store = kDefaultStore;

    /// The addresses of the running game (set when the game scene is built).
    static Links current;
};

/// True for an address the game may hand to the system's opener: http:// or https://, a host,
/// at most 2048 bytes, and no spaces, control characters or quotes.
bool IsOpenableUrl(const std::string& url);

/// Opens `url` through the program's host (the desktop's opener, or a trace line in headless
/// runs); an empty address opens nothing, one IsOpenableUrl refuses is logged and not opened.
void OpenAddress(zs::Engine& engine, const std::string& url);

/// Flushes the preference store, then asks the program to quit (the desktop closes, a headless
/// run ends with its final line).
void QuitGame(zs::Engine& engine);

}  // namespace game

#include "platform/json/Json.h"

#include <algorithm>
#include <string_view>

namespace zs {

namespace {

struct TooDeep {};

/// The library's "[json.exception.parse_error.101] " prefix says nothing to a person.
std::string Reason(const std::exception& e) {
    std::string what = e.what();
    const size_t cut = what.find("] ");
    if (what.rfind("[json.exception", 0) == 0 && cut != std::string::npos) what = what.substr(cut + 2);
    return what;
}

}  // namespace

bool ParseJson(std::string_view text, nlohmann::json& out, std::string& error,
               const JsonParseOptions& options) {
    const std::string tooDeep = "nested deeper than " + std::to_string(options.maxDepth) + " levels";
    // With comments, a scan that skips them as the parser does gives the exact depth. Text whose
    // comments it cannot follow gets the quick scan (which keeps the recursive parser from ever
    // seeing 100,000 levels) and then the parser's own count.
    const int exact = options.comments ? JsonNestingDepthWithComments(text, options.maxDepth) : -2;
    if (exact == -1 || (exact == -2 && JsonNestingDepth(text, options.maxDepth) < 0)) {
        error = tooDeep;
        return false;
    }
    try {
        if (options.comments && exact >= 0) {
            // The depth is known: the plain parser, much faster than one with a callback.
            out = nlohmann::json::parse(text.begin(), text.end(), nullptr, true, true);
        } else if (options.comments) {
            // Comments can hide brackets from the scan above (a quote in a comment); the parser's
            // own depth count is exact.
            const int limit = options.maxDepth;
            out = nlohmann::json::parse(
                text.begin(), text.end(),
                [limit](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
                    using E = nlohmann::json::parse_event_t;
                    const bool opens = event == E::object_start || event == E::array_start;
                    if ((opens ? depth + 1 : depth) > limit) throw TooDeep{};
                    return true;
                },
                true, true);
        } else {
            out = nlohmann::json::parse(text.begin(), text.end());
        }
        return true;
    } catch (const TooDeep&) {
        error = tooDeep;
    } catch (const nlohmann::json::exception& e) {
        error = Reason(e);
    } catch (const std::exception& e) {
        error = e.what();
    }
    out = nullptr;
    return false;
}

}  // namespace zs

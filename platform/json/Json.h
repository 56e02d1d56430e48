#pragma once
// Parsing JSON text that comes from outside (content, preferences, settings, records): the nesting
// depth is checked before the parser builds anything, and every failure of the parser becomes one
// line of text instead of an exception. The one place below content and prefs that holds
// nlohmann-json, so that every reader of JSON files can share this.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "platform/base/JsonDepth.h"

namespace zs {

struct JsonParseOptions {
    /// Accept // and /* */ comments (content files).
    bool comments = false;
    int maxDepth = kMaxJsonDepth;
};

/// Parses `text` into `out`. On failure returns false and sets `error` to one line such as
/// "parse error at line 3, column 5: syntax error ...", "number overflow parsing '1e999'" or
/// "nested deeper than 256 levels". Never throws.
[[nodiscard]] bool ParseJson(std::string_view text, nlohmann::json& out, std::string& error,
                             const JsonParseOptions& options = {});

}  // namespace zs

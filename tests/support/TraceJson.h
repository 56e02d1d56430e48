#pragma once
// Trace listeners receive an event's fields as JSON text; tests read them with nlohmann.
#include <nlohmann/json.hpp>
#include <string>

namespace zs::test {

inline nlohmann::ordered_json TraceFieldsJson(const std::string& text) {
    return nlohmann::ordered_json::parse(text);
}

}  // namespace zs::test

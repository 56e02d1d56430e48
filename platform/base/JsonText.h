#pragma once
// Pieces of JSON text, written without a JSON library: the trace and every other writer of small
// JSON lines use these, so numbers and strings look the same everywhere.
#include <string>
#include <string_view>

namespace zs {

/// Appends `s` as a JSON string: quotes, backslash escapes for '"', '\\' and control characters
/// (\b \f \n \r \t, others as \u00xx). Bytes that are not valid UTF-8 become U+FFFD.
void AppendJsonString(std::string& out, std::string_view s);

/// Integers in full.
void AppendJsonNumber(std::string& out, long long v);
void AppendJsonNumber(std::string& out, unsigned long long v);
/// The shortest text that reads back as the same double, always with a decimal point or an
/// exponent: 10.0, 0.915, 1e+20, 1.5e-07. Infinities and NaN are written as null.
void AppendJsonNumber(std::string& out, double v);

}  // namespace zs

#pragma once
// A nesting check for JSON text, run before any recursive parser sees it: a file nested 100,000
// levels deep must be refused with a message, not overflow the stack.
#include <cstddef>
#include <string_view>

namespace zs {

/// Depth allowed in every JSON file the game reads (content, preferences, settings, records).
inline constexpr int kMaxJsonDepth = 256;

/// The deepest nesting of arrays and objects in `text` (strings and escapes are skipped), or -1
/// once `limit` is exceeded, at which point the scan stops. Malformed text is not judged here: the
/// parser that runs next reports it.
int JsonNestingDepth(std::string_view text, int limit = kMaxJsonDepth);

/// The same for JSON with `//` and `/* */` comments, skipped as a parser that allows them skips
/// them; -2 when a '/' starts no comment or a block comment is not closed (the parser then
/// judges the text on its own).
int JsonNestingDepthWithComments(std::string_view text, int limit = kMaxJsonDepth);

}  // namespace zs

/*
 * Measures how deeply JSON text nests in one pass without recursion, so the check itself uses
 * constant stack. Both public functions share Scan and differ only in whether a slash may start a
 * comment.
 */
#include "platform/base/JsonDepth.h"

namespace zs {

namespace {

/// One scan for both forms: strings and escapes skipped, comments too when `comments`.
int Scan(std::string_view text, int limit, bool comments) {
    int depth = 0, deepest = 0;
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n; ++i) {
        switch (text[i]) {
            case '"':
                // Brackets inside strings must not count: ["[["] has depth 1.
                for (++i; i < n && text[i] != '"'; ++i)
                    if (text[i] == '\\') ++i;  // the escaped character cannot end the string
                break;
            case '/':
                if (!comments) break;
                if (i + 1 < n && text[i + 1] == '/') {
                    while (i < n && text[i] != '\n' && text[i] != '\r') ++i;
                } else if (i + 1 < n && text[i + 1] == '*') {
                    const std::size_t end = text.find("*/", i + 2);
                    if (end == std::string_view::npos) return -2;
                    i = end + 1;
                } else {
                    return -2;
                }
                break;
            case '[':
            case '{':
                if (++depth > limit) return -1;
                if (depth > deepest) deepest = depth;
                break;
            case ']':
            case '}':
                // A stray closing bracket leaves the depth at 0 instead of making it negative.
                if (depth > 0) --depth;
                break;
            default:
                break;
        }
    }
    return deepest;
}

}  // namespace

int JsonNestingDepth(std::string_view text, int limit) { return Scan(text, limit, false); }

int JsonNestingDepthWithComments(std::string_view text, int limit) { return Scan(text, limit, true); }

}  // namespace zs

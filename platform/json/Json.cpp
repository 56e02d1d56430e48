/*
 * Turns JSON text into an nlohmann::json value in stages: a nesting-depth check, a quick
 * hand-written parser, and the library's parser for what the quick one declines. ParseJson drives
 * them in that order, and the order matters, because FastParser recurses once per nesting level
 * and keeps no depth count of its own. Its methods share one cursor into the text: each consumes
 * what it recognises, and a false return travels up through the callers and abandons the attempt
 * as a whole. Error text comes from the depth check or from a caught exception, not from
 * FastParser.
 */
#include "platform/json/Json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace zs {

namespace {

// Thrown from the parser callback in ParseJson to stop the library mid-parse. It has no
// std::exception base, so the handlers for library and general errors cannot catch it.
struct TooDeep {};

/// The library's "[json.exception.parse_error.101] " prefix says nothing to a person.
std::string Reason(const std::exception& e) {
    std::string what = e.what();
    // "[json.exception.out_of_range.406] number overflow parsing '1e999'" becomes "number overflow
    // parsing '1e999'": the cut is at the first "] ", and both characters go. Text without the
    // prefix passes through unchanged.
    const size_t cut = what.find("] ");
    if (what.rfind("[json.exception", 0) == 0 && cut != std::string::npos) what = what.substr(cut + 2);
    return what;
}

/// A parser for the common case of well-formed text: the same values as the library's parser
/// (objects keep the last of repeated keys, positive integers are unsigned, negative ones signed,
/// anything with a fraction or exponent a double), several times faster. It gives up (false) on
/// anything it does not take on whole: malformed text, raw bytes above 127, integers beyond 64
/// bits; the library's parser then reads the text and words any fault.
class FastParser {
  public:
    FastParser(std::string_view text, bool comments) : t_(text), comments_(comments) {}

    // The cursor must end exactly at the end of the text: "1 2" stops at index 2 of 3 and fails.
    // After a false return `out` may hold a half-built value, which the caller has to overwrite.
    bool Parse(nlohmann::json& out) {
        if (!Space() || !Value(out) || !Space()) return false;
        return i_ == t_.size();
    }

  private:
    // Fails just for a block comment that is not closed. A slash that starts no accepted comment
    // is left in place with a true return, and the caller then rejects it as an unexpected
    // character.
    bool Space() {
        while (i_ < t_.size()) {
            const char c = t_[i_];
            if (c == ' ' || c == '\n' || c == '\r' || c == '\t') {
                ++i_;
            } else if (c == '/' && comments_ && i_ + 1 < t_.size() && t_[i_ + 1] == '/') {
                i_ += 2;
                while (i_ < t_.size() && t_[i_] != '\n' && t_[i_] != '\r') ++i_;
            } else if (c == '/' && comments_ && i_ + 1 < t_.size() && t_[i_ + 1] == '*') {
                const size_t end = t_.find("*/", i_ + 2);
                if (end == std::string_view::npos) return false;
                i_ = end + 2;
            } else {
                break;
            }
        }
        return true;
    }
    // Near the end of the text substr yields a shorter piece, which simply compares unequal.
    // Letters after the word, as in "truex", are left for the caller to reject.
    bool Literal(std::string_view word) {
        if (t_.substr(i_, word.size()) != word) return false;
        i_ += word.size();
        return true;
    }
    // Expects leading space to be skipped already and leaves the cursor right behind the value.
    // Containers call back into this method, so stack use grows with nesting.
    bool Value(nlohmann::json& out) {
        if (i_ >= t_.size()) return false;
        switch (t_[i_]) {
            case '{': {
                ++i_;
                out = nlohmann::json::object();
                auto& object = *out.get_ptr<nlohmann::json::object_t*>();
                if (!Space()) return false;
                if (i_ < t_.size() && t_[i_] == '}') return ++i_, true;
                std::string key;
                for (;;) {
                    if (!String(key) || !Space() || i_ >= t_.size() || t_[i_] != ':') return false;
                    ++i_;
                    if (!Space()) return false;
                    // The nested value is built directly in its slot. The reference stays good
                    // meanwhile because nothing else is inserted into this object until Value
                    // returns.
                    nlohmann::json& slot = object[key];
                    slot = nullptr;  // a repeated key: the last value counts
                    if (!Value(slot) || !Space() || i_ >= t_.size()) return false;
                    // After a comma the loop goes back to String, which insists on a quote, so the
                    // trailing comma in {"a":1,} is refused.
                    if (t_[i_] == ',') {
                        ++i_;
                        if (!Space()) return false;
                        continue;
                    }
                    if (t_[i_] != '}') return false;
                    ++i_;
                    return true;
                }
            }
            case '[': {
                ++i_;
                out = nlohmann::json::array();
                auto& array = *out.get_ptr<nlohmann::json::array_t*>();
                if (!Space()) return false;
                if (i_ < t_.size() && t_[i_] == ']') return ++i_, true;
                for (;;) {
                    // A null element is added first and then filled in place. For "[1,]" the
                    // closing bracket reaches Number through the default case and fails there.
                    array.emplace_back();
                    if (!Value(array.back()) || !Space() || i_ >= t_.size()) return false;
                    if (t_[i_] == ',') {
                        ++i_;
                        if (!Space()) return false;
                        continue;
                    }
                    if (t_[i_] != ']') return false;
                    ++i_;
                    return true;
                }
            }
            case '"': {
                std::string s;
                if (!String(s)) return false;
                out = std::move(s);
                return true;
            }
            case 't':
                // Set before the word is checked; a mismatch makes the entire parse fail, so the
                // early value is not used.
                out = true;
                return Literal("true");
            case 'f':
                out = false;
                return Literal("false");
            case 'n':
                out = nullptr;
                return Literal("null");
            default:
                return Number(out);
        }
    }
    static int Hex(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }
    // Reads exactly four hex digits, most significant first: "00e9" gives 0xE9. The cursor moves
    // only when all four are valid.
    bool Hex4(unsigned& v) {
        if (i_ + 4 > t_.size()) return false;
        v = 0;
        for (int k = 0; k < 4; ++k) {
            const int h = Hex(t_[i_ + k]);
            if (h < 0) return false;
            v = v * 16 + static_cast<unsigned>(h);
        }
        i_ += 4;
        return true;
    }
    bool String(std::string& out) {
        if (i_ >= t_.size() || t_[i_] != '"') return false;
        ++i_;
        out.clear();
        for (;;) {
            // Plain ASCII is copied a run at a time instead of byte by byte. The run ends at a
            // quote, a backslash, a control character or a byte above 127, and the code below
            // decides which of these it can handle.
            size_t run = i_;
            while (run < t_.size()) {
                const unsigned char c = static_cast<unsigned char>(t_[run]);
                if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80) break;
                ++run;
            }
            out.append(t_.data() + i_, run - i_);
            i_ = run;
            if (i_ >= t_.size()) return false;
            const char c = t_[i_];
            if (c == '"') {
                ++i_;
                return true;
            }
            if (c != '\\' || i_ + 1 >= t_.size()) return false;  // control characters, raw UTF-8
            const char e = t_[i_ + 1];
            i_ += 2;
            switch (e) {
                case '"':
                    out += '"';
                    break;
                case '\\':
                    out += '\\';
                    break;
                case '/':
                    out += '/';
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'u': {
                    unsigned cp = 0;
                    if (!Hex4(cp)) return false;
                    // A low surrogate may appear only as the second half of a pair, which the next
                    // branch consumes; on its own it is no character.
                    if (cp >= 0xDC00 && cp <= 0xDFFF) return false;
                    if (cp >= 0xD800 && cp <= 0xDBFF) {
                        unsigned low = 0;
                        if (t_.substr(i_, 2) != "\\u") return false;
                        i_ += 2;
                        if (!Hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                    }
                    if (cp < 0x80) {
                        out += static_cast<char>(cp);
                    } else if (cp < 0x800) {
                        out += static_cast<char>(0xC0 | (cp >> 6));
                        out += static_cast<char>(0x80 | (cp & 0x3F));
                    } else if (cp < 0x10000) {
                        out += static_cast<char>(0xE0 | (cp >> 12));
                        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
                        out += static_cast<char>(0x80 | (cp & 0x3F));
                    } else {
                        out += static_cast<char>(0xF0 | (cp >> 18));
                        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
                        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
                        out += static_cast<char>(0x80 | (cp & 0x3F));
                    }
                    break;
                }
                default:
                    return false;
            }
        }
    }
    static bool Digit(char c) { return c >= '0' && c <= '9'; }
    // Checks the JSON grammar by hand to find the end of the token, and converts afterwards,
    // because from_chars alone would accept forms JSON forbids, such as "01" or "1.".
    bool Number(nlohmann::json& out) {
        const size_t start = i_;
        size_t k = i_;
        const bool negative = k < t_.size() && t_[k] == '-';
        if (negative) ++k;
        if (k >= t_.size() || !Digit(t_[k])) return false;
        // A leading zero stands alone: "01" ends after the 0, and the leftover 1 makes the caller
        // fail.
        if (t_[k] == '0') {
            ++k;
        } else {
            while (k < t_.size() && Digit(t_[k])) ++k;
        }
        bool real = false;
        if (k < t_.size() && t_[k] == '.') {
            real = true;
            ++k;
            if (k >= t_.size() || !Digit(t_[k])) return false;
            while (k < t_.size() && Digit(t_[k])) ++k;
        }
        if (k < t_.size() && (t_[k] == 'e' || t_[k] == 'E')) {
            real = true;
            ++k;
            if (k < t_.size() && (t_[k] == '+' || t_[k] == '-')) ++k;
            if (k >= t_.size() || !Digit(t_[k])) return false;
            while (k < t_.size() && Digit(t_[k])) ++k;
        }
        const char* first = t_.data() + start;
        const char* last = t_.data() + k;
        i_ = k;
        if (real) {
            double d = 0;
            const auto r = std::from_chars(first, last, d);
            // An exponent out of range, as in "1e999", is reported by from_chars and turns into a
            // false return, so the library's parser gets to word the overflow.
            if (r.ec != std::errc() || r.ptr != last || !std::isfinite(d)) return false;
            out = d;
        } else if (negative) {
            std::int64_t v = 0;
            const auto r = std::from_chars(first, last, v);
            if (r.ec != std::errc() || r.ptr != last) return false;
            out = v;
        } else {
            // 18446744073709551615 still fits; one more fails here, and the library's parser then
            // stores the number as a double.
            std::uint64_t v = 0;
            const auto r = std::from_chars(first, last, v);
            if (r.ec != std::errc() || r.ptr != last) return false;
            out = v;
        }
        return true;
    }

    std::string_view t_;
    bool comments_;
    // Index of the next unread byte. It never passes t_.size(), which the substr calls rely on,
    // since substr throws for a start beyond the end.
    size_t i_ = 0;
};

}  // namespace

bool ParseJson(std::string_view text, nlohmann::json& out, std::string& error,
               const JsonParseOptions& options) {
    const std::string tooDeep = "nested deeper than " + std::to_string(options.maxDepth) + " levels";
    // With comments, a scan that skips them as the parser does gives the exact depth. Text whose
    // comments it cannot follow gets the quick scan (which keeps the recursive parser from ever
    // seeing 100,000 levels) and then the parser's own count.
    const int exact = options.comments ? JsonNestingDepthWithComments(text, options.maxDepth) : -2;
    // -1 means the limit was exceeded. -2 means there is no exact depth, either because comments
    // are off or because the scan could not follow them, and the quick scan decides.
    if (exact == -1 || (exact == -2 && JsonNestingDepth(text, options.maxDepth) < 0)) {
        error = tooDeep;
        return false;
    }
    // Depth is checked above (exactly with comments, else by the quick scan), so the recursive
    // reader never sees text deeper than the limit.
    if (exact >= 0 || !options.comments) {
        // False is not yet an error, since it does not tell malformed text from text that was
        // merely declined. With comments on and no exact depth this attempt is skipped, as the
        // quick scan may have misjudged the nesting.
        if (FastParser(text, options.comments).Parse(out)) return true;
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
                    // A start event reports the depth outside the new container, hence the + 1.
                    // With a limit of 2, the third bracket of "[[[" arrives with depth 2, and 3 >
                    // 2 throws.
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
        // The library's exceptions derive from std::exception, so this handler must stay ahead of
        // the general one, or messages would keep their prefix.
        error = Reason(e);
    } catch (const std::exception& e) {
        error = e.what();
    }
    // Reached from the handlers above; clears what FastParser may have left half-built. The early
    // depth failure returns before `out` is touched.
    out = nullptr;
    return false;
}

}  // namespace zs

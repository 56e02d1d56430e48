#include "platform/json/Json.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace zs {
namespace {

std::string Nested(int levels, const std::string& inner = "") {
    return std::string(static_cast<size_t>(levels), '[') + inner +
           std::string(static_cast<size_t>(levels), ']');
}

TEST(ParseJsonTest, RefusesWhatIsTooDeepBeforeParsingAndAtTheExactLimit) {
    nlohmann::json j;
    std::string error;
    for (bool comments : {false, true}) {
        EXPECT_TRUE(ParseJson(Nested(kMaxJsonDepth, "1"), j, error, {.comments = comments})) << error;
        EXPECT_FALSE(ParseJson(Nested(kMaxJsonDepth + 1), j, error, {.comments = comments}));
        EXPECT_EQ(error, "nested deeper than 256 levels");
        EXPECT_FALSE(ParseJson(Nested(100000), j, error, {.comments = comments}));
        EXPECT_EQ(error, "nested deeper than 256 levels");
    }
    // A quote inside a comment hides the brackets from the quick scan; the parse still counts them.
    EXPECT_FALSE(ParseJson("[ // \"\n" + Nested(300) + "]", j, error, {.comments = true}));
    EXPECT_EQ(error, "nested deeper than 256 levels");
}

// Comments are skipped as the parser skips them, so the brackets and quotes in them never count,
// and the depth limit stays exact whatever they hold.
TEST(ParseJsonTest, DepthIsCountedOutsideCommentsOnly) {
    nlohmann::json j;
    std::string error;
    const std::string deepest = Nested(kMaxJsonDepth, "1");
    struct Case {
        std::string text;
        const char* error;  // "" when it parses
    } cases[] = {
        {"// [[[[ \"\n" + deepest, ""},
        {"/* [[[[\n \" */" + deepest + "// ]]", ""},
        {"[\"// [[\", /* \" */ 1]", ""},
        {"// ok\r" + Nested(kMaxJsonDepth + 1), "nested deeper than 256 levels"},
        {"/* ]] */" + Nested(kMaxJsonDepth + 1), "nested deeper than 256 levels"},
        {"/* never closed " + deepest, "parse error"},
        {"[1] / [2]", "parse error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 24));
        error.clear();
        EXPECT_EQ(ParseJson(c.text, j, error, {.comments = true}), *c.error == '\0');
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    }
}

// Well-formed text gives exactly the value the library's own parser gives, kinds of number
// included (the game's readers tell unsigned, signed and real numbers apart).
TEST(ParseJsonTest, ValuesMatchTheLibraryParserKindForKind) {
    const char* cases[] = {
        R"({"b": [1, -2, 0, -0, 3.5, -0.0, 1e3, 2E-2, 1.5e+2], "a": {"z": true, "y": false, "x": null}})",
        R"({"k": 1, "k": "last one counts", "e": {}, "l": [], "nested": [[[]], [{}]]})",
        R"(["plain", "esc \" \\ \/ \b \f \n \r \t", "\u0041\u00e9\u20ac\ud83d\ude00", "\u0000x", ""])",
        R"([18446744073709551615, -9223372036854775808, 9223372036854775807, 0.1, 123456789.123456789])",
        "  \t\r\n[1]\n  ",
        "\"top-level string\"",
        "42",
        // beyond the fast path: the library's parser reads these
        "[18446744073709551616, -9223372036854775809]",
        "[\"raw \xc3\xa9 UTF-8\"]",
        "\xef\xbb\xbf{\"after a byte-order mark\": 1}",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        nlohmann::json mine;
        std::string error;
        ASSERT_TRUE(ParseJson(text, mine, error)) << error;
        const nlohmann::json theirs = nlohmann::json::parse(text);
        EXPECT_EQ(mine.dump(), theirs.dump());
        EXPECT_EQ(mine, theirs);
        // dump() writes 1 and 1u alike: compare the kinds of every number too.
        std::function<void(const nlohmann::json&, const nlohmann::json&)> kinds =
            [&](const nlohmann::json& a, const nlohmann::json& b) {
                ASSERT_EQ(a.type(), b.type()) << a.dump();
                if (a.is_structured())
                    for (auto ia = a.begin(), ib = b.begin(); ia != a.end() && ib != b.end(); ++ia, ++ib)
                        kinds(*ia, *ib);
            };
        kinds(mine, theirs);
    }
    // Comments, with content files' option, wherever white space may be.
    nlohmann::json j;
    std::string error;
    ASSERT_TRUE(ParseJson("// head\n{/* a */\"k\" /* b */: // c\r [1 /**/, 2]}// tail", j, error,
                          {.comments = true}));
    EXPECT_EQ(j.dump(), R"({"k":[1,2]})");
}

TEST(ParseJsonTest, EveryParserFailureIsOneLine) {
    nlohmann::json j = 5;
    std::string error;
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"{\"a\": 1e999}", "number overflow parsing '1e999'"},
        {"{\n  \"a\": }", "parse error at line 2, column 8: "},
        {"// note\n{}", "parse error at line 1, column 1: "},  // comments only when asked for
        {"", "parse error at line 1, column 1: "},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(ParseJson(c.text, j, error)) << c.text;
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
        EXPECT_TRUE(j.is_null());
    }
    ASSERT_TRUE(ParseJson("// note\n{\"a\": [1, 2]}", j, error, {.comments = true}));
    EXPECT_EQ(j["a"][1], 2);
}

}  // namespace
}  // namespace zs

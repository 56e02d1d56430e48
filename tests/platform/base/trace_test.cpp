#include "platform/base/Trace.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/base/JsonText.h"
#include "platform/base/Random.h"

namespace zs {
namespace {

std::string Number(double v) {
    std::string s;
    AppendJsonNumber(s, v);
    return s;
}

std::string Quoted(std::string_view v) {
    std::string s;
    AppendJsonString(s, v);
    return s;
}

// Traces were written by nlohmann-json before; every line must read the same as it did.
TEST(JsonText, NumbersReadAsTheyAlwaysHave) {
    const double cases[] = {0.0,
                            -0.0,
                            1.0,
                            10.0,
                            -3.0,
                            0.915,
                            9.992,
                            0.008,
                            30.0,
                            1e15,
                            1e16,
                            1e17,
                            1.5e17,
                            1e20,
                            1e-4,
                            1e-5,
                            0.00012,
                            1.5e-7,
                            1.235,
                            -1.235,
                            2.5e300,
                            5e-324,
                            0.1f,
                            1.23456f,
                            1234567.0,
                            0.1 + 0.2,
                            123456789012345.0,
                            1234567890123456.0,
                            4.35};
    for (double v : cases) EXPECT_EQ(Number(v), nlohmann::json(v).dump()) << v;
    EXPECT_EQ(Number(10.0), "10.0");
    EXPECT_EQ(Number(1e20), "1e+20");
    EXPECT_EQ(Number(1.5e-7), "1.5e-07");
}

TEST(JsonText, RandomDoublesAndMillisecondValuesReadAsTheyAlwaysHave) {
    Random r(7);
    int differ = 0;
    for (int i = 0; i < 20000; ++i) {
        uint64_t bits = r.NextU64();
        double v;
        std::memcpy(&v, &bits, sizeof v);
        if (!std::isfinite(v)) continue;
        if (Number(v) != nlohmann::json(v).dump()) ++differ;
    }
    // Both write digits that read back as the same double. For about one arbitrary bit pattern in
    // a thousand, with 17 significant digits, the library picks another last digit; the values
    // traces carry (times, rounded positions) are far from that, and checked one by one below.
    EXPECT_LE(differ, 100);
    for (int ms = -100000; ms <= 100000; ms += 7) {
        const double v = static_cast<double>(ms) / 1000.0;
        ASSERT_EQ(Number(v), nlohmann::json(v).dump()) << v;
    }
    EXPECT_EQ(Number(std::nan("")), "null");
}

TEST(JsonText, StringsAreEscapedAndKeptValidUtf8) {
    EXPECT_EQ(Quoted("plain"), "\"plain\"");
    EXPECT_EQ(Quoted("a\"b\\c/d"), R"("a\"b\\c/d")");
    EXPECT_EQ(Quoted("\b\f\n\r\t\x01\x1f"), R"("\b\f\n\r\t\u0001\u001f")");
    EXPECT_EQ(Quoted("\xE2\x96\xB6 \xC3\xA9"), "\"\xE2\x96\xB6 \xC3\xA9\"");
    for (const char* s : {"plain", "a\"b\\c", "\b\f\n\r\t\x01", "\xE2\x96\xB6 \xC3\xA9", "\x7F"})
        EXPECT_EQ(Quoted(s), nlohmann::json(s).dump()) << s;
    // Bytes that are not UTF-8 (a cut-off sequence, a lone continuation, an overlong form, a
    // surrogate) each become U+FFFD instead of breaking the line.
    EXPECT_EQ(Quoted("a\xE2\x96"), "\"a\xEF\xBF\xBD\xEF\xBF\xBD\"");
    EXPECT_EQ(Quoted("\x80z"), "\"\xEF\xBF\xBDz\"");
    EXPECT_EQ(Quoted("\xC0\xAF"), "\"\xEF\xBF\xBD\xEF\xBF\xBD\"");
    EXPECT_EQ(Quoted("\xED\xA0\x80"), "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\"");
    EXPECT_TRUE(nlohmann::json::accept(Quoted("bad \xFF\xFE bytes")));
}

TEST(TraceFieldsTest, KeepOrderReplaceInPlaceAndNest) {
    TraceFields f{{"name", "Hero"}, {"count", 3}, {"alive", true}};
    f.Set("count", 4).Set("x", 0.915);
    f.Set("hero", TraceFields{{"x", 1.0}, {"alive", false}});
    EXPECT_EQ(f.Json(), R"({"name":"Hero","count":4,"alive":true,"x":0.915,"hero":{"x":1.0,"alive":false}})");
    EXPECT_EQ(TraceFields{}.Json(), "{}");
    const char* text = "a \"quoted\" name";
    EXPECT_EQ(TraceFields({{"text", text}}).Json(), R"({"text":"a \"quoted\" name"})");
}

TEST(TraceTest, ListenerGetsTheFieldsAsJsonText) {
    Trace trace;
    std::vector<std::string> got;
    trace.SetListener(
        [&](const std::string& ev, const std::string& fields) { got.push_back(ev + " " + fields); });
    ASSERT_TRUE(trace.enabled());
    trace.Emit("ui.show", {{"name", "Intro"}, {"category", "VQG"}});
    trace.Emit("prefs.flush");
    EXPECT_EQ(got,
              (std::vector<std::string>{R"(ui.show {"name":"Intro","category":"VQG"})", "prefs.flush {}"}));
}

}  // namespace
}  // namespace zs

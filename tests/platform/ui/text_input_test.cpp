// Text fields: what typing keeps (valid UTF-8, no control characters, at most maxLength
// characters), Backspace by whole characters, the masked display, and which field a script or the
// keyboard reaches.
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/TextInput.h"
#include "platform/ui/UIManager.h"
#include "support/EngineFixture.h"

namespace zs {
namespace {

TEST(TextInputText, KeepsValidCharactersUpToTheLimit) {
    struct Case {
        std::string typed;
        int max;
        std::string kept;
    } cases[] = {
        {"ann", 64, "ann"},
        {"a\tb\nc\x7f"
         "d",
         64, "abcd"},                                                          // control characters dropped
        {"caf\xC3\xA9 \xF0\x9F\xA7\x9F", 64, "caf\xC3\xA9 \xF0\x9F\xA7\x9F"},  // é and an emoji kept
        {"ab\xC3", 64, "ab"},                                                  // a cut sequence
        {"\xC0\xAF"
         "x\xED\xA0\x80"
         "y\xFF",
         64, "xy"},                                           // overlong, surrogate, stray byte
        {"\xC3\xA9\xC3\xA9\xC3\xA9", 2, "\xC3\xA9\xC3\xA9"},  // the limit counts characters
        {"abc", 0, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(CleanFieldText(c.typed, c.max), c.kept) << c.typed;
}

TEST(TextInputText, TypesBackspacesAndMasks) {
    TextInput f;
    f.maxLength = 4;
    EXPECT_TRUE(f.Append("p\xC3\xA9"));
    EXPECT_TRUE(f.Append("ssword"));
    EXPECT_EQ(f.text(), "p\xC3\xA9ss");
    EXPECT_FALSE(f.Append("x"));  // full
    f.Backspace();
    f.Backspace();
    f.Backspace();
    EXPECT_EQ(f.text(), "p");  // the two bytes of é went in one press
    f.masked = true;
    f.Append("\xC3\xA9");
    EXPECT_EQ(f.DisplayText(), "\xE2\x80\xA2\xE2\x80\xA2");
    f.Clear();
    f.Backspace();
    EXPECT_EQ(f.text(), "");
}

class TextInputs : public test::EngineTest {};

TEST_F(TextInputs, ScriptsAndFocusReachOnlyUsableFields) {
    GameObject& hidden = eng().CreateObject("Password");
    hidden.AddComponent<TextInput>();
    hidden.SetActive(false);
    GameObject& shown = eng().CreateObject("Password");
    auto& field = shown.AddComponent<TextInput>();
    EXPECT_TRUE(eng().ui().Type("Password", "abc"));
    EXPECT_EQ(field.text(), "abc");
    EXPECT_FALSE(eng().ui().Type("Nowhere", "abc"));

    eng().ui().Focus(&field);
    EXPECT_EQ(eng().ui().focused(), &field);
    shown.SetActive(false);  // its screen closes: the keyboard no longer types into it
    EXPECT_EQ(eng().ui().focused(), nullptr);
    EXPECT_FALSE(eng().ui().Type("Password", "x"));
    Destroy(shown, 0);
    eng().Step();
    EXPECT_EQ(eng().ui().focused(), nullptr);
}

}  // namespace
}  // namespace zs

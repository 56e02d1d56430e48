// Every clip the game's content declares is made by the synthesiser into something audible: the
// right length, not silent, not clipped.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "game/GameSetup.h"
#include "platform/audio/Synth.h"
#include "platform/content/Assets.h"
#include "platform/content/Loader.h"
#include "support/EngineFixture.h"

namespace game::test {
namespace {

/// The clip names declared in content files (the files begin with // comment lines).
std::vector<std::string> DeclaredClips() {
    // Names are kept as found: a clip declared twice is tested twice, and one without a name
    // enters as an empty string, for which the lookup in the test has to succeed too.
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::recursive_directory_iterator(ZS_CONTENT_DIR)) {
        if (e.path().extension() != ".json") continue;
        std::ifstream in(e.path());
        // JSON has no comments, so lines with // in the first two columns are dropped before
        // parsing. An indented // line stays in and makes the parse fail.
        std::stringstream text;
        for (std::string line; std::getline(in, line);)
            if (line.rfind("//", 0) != 0) text << line << '\n';
        // With exceptions off, bad JSON gives a discarded value, which is no object, so the file
        // is skipped without a word.
        const auto j = nlohmann::json::parse(text.str(), nullptr, false);
        if (!j.is_object() || !j.contains("clips")) continue;
        for (const auto& c : j["clips"]) names.push_back(c.value("name", ""));
    }
    return names;
}

class ClipsTest : public zs::test::EngineTest {
  protected:
    ClipsTest() {
        RegisterGameTypes();
        zs::ContentLoader::LoadDirectory(eng(), ZS_CONTENT_DIR);
    }
};

TEST_F(ClipsTest, EveryDeclaredClipIsAudible) {
    const auto names = DeclaredClips();
    // Guards against passing on an empty or nearly empty list, in which case the loop would check
    // next to nothing.
    ASSERT_GT(names.size(), 50u);
    constexpr int kRate = 22050;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const zs::ClipRef clip = eng().assets().FindClip(name);
        ASSERT_TRUE(clip);
        std::vector<float> s;
        zs::Synthesize(*clip, kRate, s);
        // Two samples of slack for rounding: a 0.5 s clip should give 11025 samples, give or take
        // 2.
        ASSERT_NEAR(double(s.size()), clip->length * kRate, 2.0);
        double sum = 0;
        float peak = 0;
        for (float v : s) {
            // Checked per sample because std::max keeps its first argument against a NaN, so the
            // peak would not show one.
            ASSERT_TRUE(std::isfinite(v));
            sum += double(v) * v;
            peak = std::max(peak, std::fabs(v));
        }
        // The root mean square measures loudness over the whole clip, so a single click in a long
        // silence does not pass. A steady sine with a peak of 0.02 has about 0.014 and does.
        EXPECT_GT(std::sqrt(sum / double(s.size())), 0.01) << "silent";
        EXPECT_LE(peak, 1.0f);
    }
}

}  // namespace
}  // namespace game::test

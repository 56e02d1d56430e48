// The hero in the real game through `zstreet sim`: each weapon kind spawns, runs, jumps and shoots
// from a script; the spikes-and-pad level shows a pad bounce and a death by spikes.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "apps/zstreet/Sim.h"

namespace game::test {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

// Empties the directory first, so a trace or saved data from an earlier run cannot leak into this
// one. Two tests using the same name would wipe each other's files.
fs::path Scratch(const std::string& name) {
    const fs::path dir = fs::path(::testing::TempDir()) / ("zstreet-hero-" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// What one run left behind: its exit code, its error text and each trace line as parsed JSON, in
// the order written.
struct SimRun {
    int code = -1;
    std::string err;
    std::vector<json> events;
    std::vector<json> Of(const std::string& ev) const {
        std::vector<json> out;
        // Reads "ev" from a const object, which nlohmann's operator[] allows only when the key
        // exists, so each trace line must carry it.
        for (auto& e : events)
            if (e["ev"] == ev) out.push_back(e);
        return out;
    }
    int Sounds(const std::string& clip) const {
        int n = 0;
        for (auto& e : Of("sound")) n += e["clip"] == clip;
        return n;
    }
    // The result points into events and is valid only while this SimRun lives unchanged; null
    // means no match. The value under the key must be a string when present, as value() throws on
    // another type.
    const json* First(const std::string& ev, const std::string& key, const std::string& value) const {
        for (auto& e : events)
            if (e["ev"] == ev && e.value(key, "") == value) return &e;
        return nullptr;
    }
};

SimRun Sim(const std::string& name, std::vector<std::string> args, const std::string& script = "") {
    const fs::path dir = Scratch(name);
    const fs::path trace = dir / "trace.jsonl";
    if (!script.empty()) {
        // The temporary stream closes at the end of the statement, so the script is completely on
        // disk before the simulation opens it.
        std::ofstream(dir / "script.txt") << script;
        args.insert(args.end(), {"--script", (dir / "script.txt").string()});
    }
    args.insert(args.end(), {"--data-dir", (dir / "data").string(), "--trace", trace.string()});
    SimRun r;
    std::FILE* err = std::tmpfile();
    r.code = app::SimMain(args, err);
    // Moves back to the start of the temporary file; reading would otherwise begin after the text
    // SimMain has just written.
    std::rewind(err);
    // c is an int so that EOF stays distinct from every byte value.
    for (int c; (c = std::fgetc(err)) != EOF;) r.err += static_cast<char>(c);
    std::fclose(err);
    std::ifstream in(trace);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) r.events.push_back(json::parse(line));
    return r;
}

struct HeroCase {
    int hero;
    const char* shot;
};

void PrintTo(const HeroCase& c, std::ostream* os) { *os << "hero " << c.hero; }

class HeroInPlay : public ::testing::TestWithParam<HeroCase> {};

TEST_P(HeroInPlay, SpawnsRunsJumpsAndShoots) {
    const HeroCase c = GetParam();
    // Fire is held from 5.6 to 6.3 s and then tapped twice. That makes three separate presses, so
    // a weapon that fires once per press also reaches the two shots asked for. Running from 5.0 to
    // 7.5 s at 7.5 units a second covers about 18 units, well over the 10 checked.
    const SimRun r =
        Sim("hero" + std::to_string(c.hero),
            {"--level", "1", "--hero", std::to_string(c.hero), "--seconds", "7.5"},
            "5.0 press R1\n5.2 tap J1\n5.6 press Jump\n6.3 release Jump\n6.6 tap Jump\n7.0 tap Jump\n");
    ASSERT_EQ(r.code, 0) << r.err;
    ASSERT_NE(r.First("object.create", "name", "Hero " + std::to_string(c.hero) + "(Clone)"), nullptr);
    EXPECT_GE(r.Sounds("HeroJump1") + r.Sounds("HeroJump2"), 1) << "the jump's clip";
    EXPECT_GE(r.Sounds(c.shot), 2) << "every shot's sound";
    const json& end = r.events.back();
    ASSERT_EQ(end["ev"], "end");
    EXPECT_EQ(end["hero"]["alive"], true);
    EXPECT_GT(end["hero"]["x"].get<double>(), 10.0) << "ran right";
}

INSTANTIATE_TEST_SUITE_P(WeaponKinds, HeroInPlay,
                         ::testing::Values(HeroCase{0, "AKShot"}, HeroCase{1, "ShotgunShot"},
                                           HeroCase{2, "PistolShot"}, HeroCase{3, "SMGShot"}));

TEST(HeroSim, AHeroNumberWithoutATemplateIsRefusedAtStart) {
    const SimRun r = Sim("nohero", {"--level", "1", "--hero", "99", "--seconds", "1"});
    EXPECT_NE(r.code, 0);
    EXPECT_NE(r.err.find("no hero template for hero 99"), std::string::npos) << r.err;
}

TEST(HeroSim, SpikesAndPadLevelBouncesOnThePadThenDiesOnTheSpikes) {
    const fs::path level = fs::path(ZS_CONTENT_DIR).parent_path() / "examples/levels/spikes-and-pad.json";
    const SimRun r = Sim("spikes", {"--level-file", level.string(), "--level", "1", "--seconds", "13"});
    ASSERT_EQ(r.code, 0) << r.err;
    const json* bounce = r.First("sound", "clip", "PadBounce");
    const json* death = r.First("ui.show", "name", "DieSplat");
    const json* restart = r.First("ui.show", "name", "RestartMenu");
    // The three pointers are dereferenced below, so a missing event has to stop the test here.
    ASSERT_NE(bounce, nullptr);
    ASSERT_NE(death, nullptr);
    ASSERT_NE(restart, nullptr);
    EXPECT_LT((*bounce)["t"].get<double>(), (*death)["t"].get<double>());
    // The tolerance of 0.01 s is little more than one frame of 1/120 s, so the delay before the
    // menu is fixed almost to the frame.
    EXPECT_NEAR((*restart)["t"].get<double>() - (*death)["t"].get<double>(), 3.2, 0.01);
    EXPECT_EQ(r.events.back()["hero"]["alive"], false);
}

}  // namespace
}  // namespace game::test

// Direct starts of a level (the sim and the desktop command line): refused options, a level
// content file in place of the table's, and the run summary.
#include <cstdio>
#include <fstream>

#include "flow_fixture.h"
#include "game/economy/Coins.h"
#include "game/flow/EndTrigger.h"
#include "game/flow/LevelManager.h"
#include "platform/base/Trace.h"
#include "support/TraceJson.h"

namespace game::test {
namespace {

// Starts a level straight from StartOptions, without going through the menus. Start returns the
// error text, and an empty text means that the level was started.
class StartOptionsTest : public GameTest {
  protected:
    // The content is loaded first because StartGame picks the level and the hero from it. The
    // tests call Fresh() between two starts, so each load goes into a new engine.
    std::string Start(const StartOptions& o) {
        zs::ContentLoader::LoadDirectory(eng(), ZS_CONTENT_DIR);
        return app::StartErrorText(game::StartGame(eng(), o));
    }
    std::string WriteFile(const std::string& name, const std::string& text) {
        const std::string path = std::string(ZS_BINARY_DIR) + "/" + name;
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before its path is handed out. A file left by an earlier run is overwritten.
        std::ofstream(path) << text;
        return path;
    }
};

// Whole texts are compared, so a change of wording fails here. Both ends of the level range are
// allowed values, and 101 is the first number above it.
TEST_F(StartOptionsTest, RefusesWhatCannotBeStarted) {
    struct Case {
        StartOptions o;
        std::string error;
    };
    const Case cases[] = {
        {{.level = 101}, "--level must be 1 to 100"},
        {{.level = -3}, "--level must be 1 to 100"},
        {{.cutscene = true}, "--cutscene needs --level"},
        {{.level = 5, .hero = 999}, "no hero template for hero 999"},
    };
    for (const Case& c : cases) {
        Fresh();
        EXPECT_EQ(Start(c.o), c.error);
    }
}

// The message has to name the file and the unknown component type, and it must fit on one line.
// For a file that does not exist, some error text is enough.
TEST_F(StartOptionsTest, ALevelFileThatDoesNotLoadIsRefusedWithTheLoadersLine) {
    const std::string path = WriteFile(
        "bad-level.json", R"({"templates": [{"name": "Mine", "components": [{"type": "NoSuchThing"}]}]})");
    const std::string error = Start({.level = 3, .levelFile = path});
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_NE(error.find("NoSuchThing"), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);
    Fresh();
    EXPECT_NE(Start({.levelFile = std::string(ZS_BINARY_DIR) + "/no-such-file.json"}), "");
}

// The file replaces the level content only. The stage still comes from the table's row, which is
// "Stage 6" for level 4, and the created object is named after the file's own template.
TEST_F(StartOptionsTest, ALevelFilePlaysInPlaceOfTheTablesLevelOnItsStage) {
    const std::string path = WriteFile("custom-level.json", R"({"templates": [{"name": "My Street",
        "components": [{"type": "DestroyLevel"}],
        "children": [{"name": "Goal", "tag": "EndTrig", "position": [12, 5],
                      "components": [{"type": "BoxCollider2D", "isTrigger": true, "size": [2, 14]},
                                     {"type": "EndTrigger"}]}]}]})");
    ASSERT_EQ(Start({.level = 4, .levelFile = path}), "");
    Run(5);
    EXPECT_NE(Live("My Street(Clone)"), nullptr);
    EXPECT_EQ(Live("Level 4(Clone)"), nullptr);
    EXPECT_NE(Live("Stage 6(Clone)"), nullptr);

    Fresh();
    ASSERT_EQ(Start({.levelFile = path}), "");  // the row of level 1 by default
    Run(5);
    EXPECT_NE(Live("My Street(Clone)"), nullptr);
    EXPECT_NE(Live("Stage 1(Clone)"), nullptr);
}

// The coins in the summary are the banked ones plus those of the attempt, 40 + 2 = 42.
TEST_F(StartOptionsTest, TheEndLineCarriesTheLedgerAndTheCompletion) {
    ASSERT_EQ(Start({.level = 1}), "");
    Run(5);
    Coins::coinCount = 40;
    Coins::levelCoinCount = 2;
    Coins::zombieKillCount = 3;
    Coins::headStompCount = 1;
    zs::TraceFields fields;
    AddEndFields(eng(), fields);
    auto end = zs::test::TraceFieldsJson(fields.Json());
    EXPECT_EQ(end["coins"], 42);
    EXPECT_EQ(end["kills"], 3);
    EXPECT_EQ(end["stomps"], 1);
    EXPECT_EQ(end["completed"], false);
    EXPECT_TRUE(end.contains("hero"));
    // Completion is triggered directly instead of walking the hero to the goal. The sum must
    // remain 42 afterwards, so no coin is lost or counted twice when the level ends.
    eng().FindObjectOfType<EndTrigger>()->HandleLevelCompletion();
    // The same field set is filled a second time, and the values read back must be the newer ones.
    AddEndFields(eng(), fields);
    end = zs::test::TraceFieldsJson(fields.Json());
    EXPECT_EQ(end["completed"], true);
    EXPECT_EQ(end["coins"], 42);
}

}  // namespace
}  // namespace game::test

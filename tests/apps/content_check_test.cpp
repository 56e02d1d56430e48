// `zstreet content check`: the faults that loading alone lets through, each caught on a small
// fixture of its own, and the command's lines and exit codes.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "apps/zstreet/ContentCheck.h"
#include "apps/zstreet/Options.h"
#include "game/GameSetup.h"
#include "game/flow/LevelManagerScript.h"
#include "platform/content/Loader.h"
#include "platform/engine/Engine.h"
#include "support/EngineFixture.h"
#include "support/Scratch.h"

namespace app {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;
constexpr int kLevels = game::LevelManagerScript::kLevelCount;

json Named(const std::string& name) { return {{"name", name}}; }
// Refers to a template by name, where Named defines an object of that name.
json Template(const std::string& name) { return {{"template", name}}; }

/// The smallest content the checks accept: stages, level contents with DestroyLevel and an end
/// trigger, cutscenes, and a game scene whose managers list them all and whose pool names its
/// bullet template.
json CleanContent() {
    json templates = json::array();
    json stages = json::array(), levels = json::array(), cutscenes = json::array();
    // Stages count from 1 but their list from 0, so "Stage 5" sits at stages[4]. Levels and
    // cutscenes below start at 0, so their number is their index.
    for (int s = 1; s <= 12; ++s) {
        templates.push_back(Named("Stage " + std::to_string(s)));
        stages.push_back(Template("Stage " + std::to_string(s)));
    }
    // Runs through kLevels itself, which gives kLevels + 1 levels and as many cutscenes.
    for (int n = 0; n <= kLevels; ++n) {
        // The three braces before "type" are an array, an object and a key-value pair. With one
        // fewer, nlohmann::json would build a bare object instead of a list of components.
        json level = {{"name", "Level " + std::to_string(n)}, {"components", {{{"type", "DestroyLevel"}}}}};
        level["children"] = {
            {{"name", "EndTrigger"},
             {"tag", "EndTrig"},
             {"components", {{{"type", "BoxCollider2D"}, {"isTrigger", true}}, {{"type", "EndTrigger"}}}}}};
        templates.push_back(level);
        levels.push_back(Template("Level " + std::to_string(n)));
        templates.push_back(Named("Cutscene " + std::to_string(n)));
        cutscenes.push_back(Template("Cutscene " + std::to_string(n)));
    }
    templates.push_back(Named("Bullet"));
    json managers = {{"name", "Managers"},
                     {"components",
                      {{{"type", "LevelManager"}, {"Levels", levels}, {"Cutscenes", cutscenes}},
                       {{"type", "StageManager"}, {"stages", stages}}}}};
    json pools = {{"name", "Pools"},
                  {"components", {{{"type", "ObjectPoolBullet"}, {"bullet2DTemplate", Template("Bullet")}}}}};
    json game = {{"name", "Game"}, {"children", {managers, pools}}};
    return {{"templates", templates}, {"scenes", {game}}};
}

// Returns a reference into `content`, so a case can edit the template in place. The whole name is
// compared, so 7 does not match "Level 70".
json& LevelTemplate(json& content, int n) {
    for (json& t : content["templates"])
        if (t["name"] == "Level " + std::to_string(n)) return t;
    throw std::runtime_error("no level template");
}
// Relies on the order CleanContent builds: Managers is the first child of the scene, with
// LevelManager as component 0 and StageManager as component 1. Reordering them there would make
// the cases below edit the wrong component.
json& Managers(json& content) { return content["scenes"][0]["children"][0]["components"]; }

class ContentCheckTest : public zs::test::EngineTest {
  protected:
    // Content refers to game components such as LevelManager by type name, so the types are
    // registered before a test loads anything.
    ContentCheckTest() { game::RegisterGameTypes(); }
    std::vector<std::string> Check(const json& content) {
        zs::ContentLoader::LoadString(eng(), "content.json", content.dump());
        return CheckContent(eng());
    }
};

// The baseline for the fault cases: each starts from this content, so a fault here would also turn
// up in their lists.
TEST_F(ContentCheckTest, CleanContentHasNoFaults) {
    EXPECT_EQ(Check(CleanContent()), std::vector<std::string>{});
}

// Runs the same check on the content folder named by ZS_CONTENT_DIR, so an edit there that brings
// in a fault fails this test.
TEST_F(ContentCheckTest, TheGamesOwnContentHasNoFaults) {
    zs::ContentLoader::LoadDirectory(eng(), ZS_CONTENT_DIR);
    EXPECT_EQ(CheckContent(eng()), std::vector<std::string>{});
}

// Each case makes one change to clean content and compares the complete list in order, so a
// missing, extra or misplaced line fails. One change may give several lines when both the level
// table and a manager's own field are affected.
TEST_F(ContentCheckTest, EachKindOfFaultIsOneLine) {
    const std::string levelsAt = "scene 'Game': Managers/LevelManager";
    // Levels whose row names stage 5 (as their normal or their cutscene stage).
    std::vector<std::string> stage5;
    // Built from the level table, so the expected lines follow when a level moves to another
    // stage. A level that uses stage 5 for both purposes still gives one line.
    for (int n = 1; n <= kLevels; ++n) {
        const auto& row = game::LevelManagerScript::TableRow(n);
        if (row.normalStage == 5 || row.cutsceneStage == 5)
            stage5.push_back("level " + std::to_string(n) +
                             ": its stage 5 is not in scene 'Game': Managers/StageManager.stages");
    }
    // Comes last because the faults of the levels are listed before those of the fields. Stage 5
    // is index 4.
    stage5.push_back("scene 'Game': Managers/StageManager.stages[4] names no template");
    struct Case {
        const char* what;
        std::function<void(json&)> change;
        std::vector<std::string> faults;
    };
    // Erasing the last of the 101 Levels entries shortens the list, so only the level that needs
    // it is reported. Setting Cutscenes[100] to null keeps the slot, so the level and the empty
    // field each give a line. Removing the LevelManager gives a single line, not one for every
    // level.
    const std::vector<Case> cases = {
        {"a level content without DestroyLevel",
         [](json& c) { LevelTemplate(c, 7)["components"] = json::array(); },
         {"level 7: template 'Level 7' has no DestroyLevel"}},
        {"a level content without an end trigger",
         [](json& c) { LevelTemplate(c, 9).erase("children"); },
         {"level 9: template 'Level 9' has no end trigger (an EndTrigger on an object with a trigger "
          "collider)"}},
        {"an end trigger on a solid collider",
         [](json& c) { LevelTemplate(c, 8)["children"][0]["components"][0]["isTrigger"] = false; },
         {"level 8: template 'Level 8' has no end trigger (an EndTrigger on an object with a trigger "
          "collider)"}},
        {"a level the table plays missing from the list",
         [](json& c) { Managers(c)[0]["Levels"].erase(kLevels); },
         {"level 100: " + levelsAt + ".Levels[100] names no level content"}},
        {"a cutscene the table names missing",
         [](json& c) { Managers(c)[0]["Cutscenes"][100] = nullptr; },
         {"level 100: its cutscene 100 is not in " + levelsAt + ".Cutscenes",
          levelsAt + ".Cutscenes[100] names no template"}},
        {"a stage the table names missing", [](json& c) { Managers(c)[1]["stages"][4] = nullptr; }, stage5},
        {"a template field naming nothing",
         [](json& c) { c["scenes"][0]["children"][1]["components"][0]["bullet2DTemplate"] = nullptr; },
         {"scene 'Game': Pools/ObjectPoolBullet.bullet2DTemplate names no template"}},
        {"a template field naming an object of its own tree",
         [](json& c) {
             // The field is filled here, but with an object of the scene, so it gets a different
             // message from the null field in the case above.
             c["scenes"][0]["children"][1]["components"][0]["bullet2DTemplate"] = {{"ref", "Managers"}};
         },
         {"scene 'Game': Pools/ObjectPoolBullet.bullet2DTemplate names an object of a tree, not a template"}},
        {"no level loader at all",
         [](json& c) { Managers(c).erase(0); },
         {"no scene holds a LevelManager: the level table has no level contents"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Check loads into the fixture's engine; a new one keeps the templates and scene of the
        // previous case out of this one.
        engine_ = std::make_unique<zs::Engine>();
        json content = CleanContent();
        c.change(content);
        EXPECT_EQ(Check(content), c.faults);
    }
}

// ---- the command ------------------------------------------------------------------------------

struct Result {
    int code = -1;
    std::string out, err;
};

// Takes over the file: reads it from the start and closes it, which also deletes a tmpfile. The
// rewind is required because the stream was just written. A line longer than the buffer arrives in
// pieces that are joined again.
std::string ReadBack(std::FILE* f) {
    std::string text;
    std::rewind(f);
    char buf[512];
    while (std::fgets(buf, sizeof buf, f)) text += buf;
    std::fclose(f);
    return text;
}

// Runs the command inside the test process with a separate file for each stream, so a test can
// also require that one of them stayed empty.
Result RunContent(const std::vector<std::string>& args) {
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    Result r;
    r.code = ContentMain(args, out, err);
    r.out = ReadBack(out);
    r.err = ReadBack(err);
    return r;
}

fs::path ContentDir(const std::string& name, const std::string& text) {
    const fs::path dir = zs::test::ScratchDir("content-" + name);
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the command reads it.
    std::ofstream(dir / "content.json") << text;
    return dir;
}

TEST(ContentCommand, SaysCleanFaultyAndUnloadableContentApart) {
    const fs::path clean = ContentDir("clean", CleanContent().dump());
    const Result ok = RunContent({"check", "--content", clean.string()});
    EXPECT_EQ(ok.code, kExitOk);
    EXPECT_EQ(ok.err, "");
    // 215 is 12 stages, 101 levels, 101 cutscenes and the bullet.
    EXPECT_EQ(ok.out, "zstreet: content: " + clean.string() + ": 215 templates, 1 scene, no faults\n");

    // Two faults show that the check goes on after the first, lists them in level order and ends
    // with the count. All of it goes to the error stream.
    json faulty = CleanContent();
    LevelTemplate(faulty, 3)["components"] = json::array();
    LevelTemplate(faulty, 4)["components"] = json::array();
    const fs::path bad = ContentDir("faulty", faulty.dump());
    const Result f = RunContent({"check", "--content", bad.string()});
    EXPECT_EQ(f.code, kExitFailure);
    EXPECT_EQ(f.out, "");
    EXPECT_EQ(f.err,
              "zstreet: content: level 3: template 'Level 3' has no DestroyLevel\n"
              "zstreet: content: level 4: template 'Level 4' has no DestroyLevel\n"
              "zstreet: content: 2 faults in " +
                  bad.string() + "\n");

    // Well-formed JSON with a key the loader does not know. The exit code is the same as for
    // faults, so the message tells them apart: it names the file and the path to the key, with no
    // count line.
    const fs::path broken = ContentDir("broken", R"({"templates": [{"name": "A", "speed": 1}]})");
    const Result b = RunContent({"check", "--content", broken.string()});
    EXPECT_EQ(b.code, kExitFailure);
    EXPECT_EQ(b.err, "zstreet: " + (broken / "content.json").string() +
                         ": templates[0].speed: unknown key 'speed'\n");
}

TEST(ContentCommand, RefusesBadCommandLines) {
    for (const auto& [args, line] : std::vector<std::pair<std::vector<std::string>, std::string>>{
             {{}, "zstreet: content needs a command: check or dump"},
             {{"fix"}, "zstreet: unknown content command 'fix'"},
             {{"check", "--level", "3"}, "zstreet: unknown option '--level' of content check"},
             {{"check", "--content"}, "zstreet: --content needs a value"},
             {{"check", "--content", ""}, "zstreet: --content needs a folder"},
             {{"check", "--content", "a", "--content", "b"}, "zstreet: --content given twice"},
         }) {
        const Result r = RunContent(args);
        EXPECT_EQ(r.code, kExitUsage);
        // Only the first line is compared, so text printed after it does not matter; without a
        // line break the whole output is taken.
        EXPECT_EQ(r.err.substr(0, r.err.find('\n')), line);
    }
}

TEST(ContentCommand, DumpsEveryTemplateAsOneLine) {
    // Copy is an instance of Base that overrides the collider's size, which gives the dump
    // something to expand.
    const fs::path dir = ContentDir("dump", R"({"templates": [
        {"name": "Base", "components": [{"type": "BoxCollider2D", "size": [2, 3]}]},
        {"instance": "Base", "name": "Copy", "set": {"BoxCollider2D.size": [4, 5]}}]})");
    const Result r = RunContent({"dump", "--content", dir.string()});
    ASSERT_EQ(r.code, kExitOk) << r.err;
    std::vector<json> lines;
    size_t start = 0;
    // Takes only text that ends in a line break, so a last line without one would be missed and
    // fail the count below. A line that is not valid JSON makes parse throw, which fails the test.
    for (size_t end; (end = r.out.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(json::parse(r.out.substr(start, end - start)));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["template"], "Base");
    EXPECT_EQ(lines[1]["template"], "Copy");
    // The overridden size appears in the object itself, not as a reference to Base with a change.
    // nlohmann::json compares numbers by value, so 4 and 4.0 are equal here.
    EXPECT_EQ(lines[1]["object"]["components"][0]["size"], json::array({4.0, 5.0})) << "written expanded";
}

}  // namespace
}  // namespace app

// The settings file: what is saved reads back the same, a damaged file is set aside with one
// line and the defaults are used, a field of the wrong kind falls back alone, keys of later
// versions survive a save, and a file that cannot be read is never written over.
#include "platform/prefs/Settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/base/Log.h"
#include "support/Scratch.h"

namespace zs {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The temporary stream closes at the end of the statement, so the text is in the file before the
// caller goes on.
void Write(const fs::path& p, const std::string& text) { std::ofstream(p) << text; }

int Warnings(const Log& log) {
    int n = 0;
    for (const Log::Line& l : log.lines()) n += l.level == Log::Level::Warning;
    return n;
}

TEST(Settings, SavedSettingsReadBackTheSame) {
    const fs::path dir = test::ScratchDir("settings-roundtrip");
    Log log;
    SettingsFile file((dir / "settings.json").string(), &log);
    EXPECT_EQ(file.Load(), SettingsFile::LoadStatus::Missing);
    EXPECT_EQ(file.values(), Settings{});
    // A reference into the first file object: changes made through it are what Save writes, and
    // the comparison further down reads the same object.
    Settings& s = file.values();
    s.musicVolume = 0.3f;
    s.effectsVolume = 0.6f;
    // Zero is a valid volume and has to come back as 0, not be taken for a missing field.
    s.voiceVolume = 0;
    s.muted = true;
    s.fullscreen = true;
    s.vsync = false;
    s.showFps = true;
    s.keys["J1"] = {"Up", "W"};
    s.gamepad["Jump"] = {"rightshoulder"};
    s.cloudUrl = "https://cloud.example:8787";
    ASSERT_TRUE(file.Save());

    SettingsFile again((dir / "settings.json").string(), &log);
    EXPECT_EQ(again.Load(), SettingsFile::LoadStatus::Loaded);
    EXPECT_EQ(again.values(), s);
    // One log serves both objects, so this also shows that a missing file is no cause for a
    // warning.
    EXPECT_EQ(Warnings(log), 0);
    // Written whole and renamed into place: no temporary file is left beside it.
    int files = 0;
    for (auto& e : fs::directory_iterator(dir)) files += e.is_regular_file();
    EXPECT_EQ(files, 1);
}

TEST(Settings, ADamagedFileIsSetAsideAndTheDefaultsAreUsed) {
    struct Case {
        const char* what;
        std::string text;
    };
    // The cases fail at different checks: parsing, the top-level type, a missing version, an
    // unsupported version and nesting depth.
    const Case cases[] = {{"not JSON", "{\"version\": 1, \"musicVolume\": "},
                          {"not an object", "[1, 2]"},
                          {"no version", "{\"musicVolume\": 0.5}"},
                          {"another version", "{\"version\": 7, \"musicVolume\": 0.5}"},
                          {"too deep", std::string(300, '[') + std::string(300, ']')}};
    for (const Case& c : cases) {
        // Each case expects the suffix .corrupt-1, so it depends on starting without copies left
        // by the case before.
        const fs::path dir = test::ScratchDir("settings-damaged");
        const fs::path path = dir / "settings.json";
        Write(path, c.text);
        Log log;
        SettingsFile file(path.string(), &log);
        EXPECT_EQ(file.Load(), SettingsFile::LoadStatus::SetAside) << c.what;
        EXPECT_EQ(file.values(), Settings{}) << c.what;
        EXPECT_EQ(Warnings(log), 1) << c.what;
        EXPECT_EQ(file.asidePath(), path.string() + ".corrupt-1") << c.what;
        // The copy has to be read before the next step, since Save writes a new file to the
        // original path. Parsing that file then shows that the damage has not carried over.
        EXPECT_EQ(ReadAll(file.asidePath()), c.text) << c.what;  // nothing of it is lost
        EXPECT_TRUE(file.Save()) << c.what;                      // and the next save is a good file
        EXPECT_EQ(SettingsFile::Parse(ReadAll(path)).problem, "") << c.what;
    }
}

TEST(Settings, AFieldOfTheWrongKindFallsBackAlone) {
    // Parse works on text alone, so no file or log is involved and the warnings come back in the
    // result.
    const SettingsFile::Parsed p = SettingsFile::Parse(
        R"({"version": 1, "musicVolume": 1.5, "effectsVolume": 0.25, "muted": "yes", "vsync": false,
            "keys": {"J1": ["Up"], "R1": "Right", "L1": []}, "cloudUrl": 3})");
    EXPECT_EQ(p.problem, "");
    // Lists are judged entry by entry: "J1" is kept, while "R1" is a string instead of a list and
    // "L1" is empty, so those two are dropped with a warning each. The volume of 1.5 is a number
    // but out of range.
    EXPECT_EQ(p.warnings.size(), 5u);  // musicVolume, muted, keys.R1, keys.L1, cloudUrl
    // Compared with a default-constructed Settings, so the test holds even if the default changes.
    EXPECT_FLOAT_EQ(p.settings.musicVolume, Settings{}.musicVolume);
    EXPECT_FLOAT_EQ(p.settings.effectsVolume, 0.25f);
    EXPECT_FALSE(p.settings.muted);
    EXPECT_FALSE(p.settings.vsync);
    ASSERT_EQ(p.settings.keys.size(), 1u);
    EXPECT_EQ(p.settings.keys.at("J1"), std::vector<std::string>{"Up"});
}

TEST(Settings, KeysOfLaterVersionsSurviveASave) {
    const fs::path dir = test::ScratchDir("settings-unknown");
    const fs::path path = dir / "settings.json";
    Write(path, R"({"version": 1, "uiScale": 1.25, "accessibility": {"flashes": false}, "muted": true})");
    SettingsFile file(path.string(), nullptr);
    ASSERT_EQ(file.Load(), SettingsFile::LoadStatus::Loaded);
    // Changing a known field shows that the unknown ones survive a real update, not just a copy of
    // the same content.
    file.values().musicVolume = 0.5f;
    ASSERT_TRUE(file.Save());
    SettingsFile again(path.string(), nullptr);
    ASSERT_EQ(again.Load(), SettingsFile::LoadStatus::Loaded);
    EXPECT_TRUE(again.values().muted);
    EXPECT_FLOAT_EQ(again.values().musicVolume, 0.5f);
    // Unknown keys are kept as compact JSON text, which is why the object comes back without the
    // space it had after its colon.
    EXPECT_EQ(again.values().other.at("uiScale"), "1.25");
    EXPECT_EQ(again.values().other.at("accessibility"), R"({"flashes":false})");
}

TEST(Settings, AFileThatCannotBeReadIsNeverWrittenOver) {
    const fs::path dir = test::ScratchDir("settings-held");
    const fs::path path = dir / "settings.json";
    // The folder is not empty, so it cannot be replaced by a renamed file or deleted by a plain
    // remove.
    fs::create_directories(path / "inside");  // a folder where the file should be
    Log log;
    SettingsFile file(path.string(), &log);
    EXPECT_EQ(file.Load(), SettingsFile::LoadStatus::Held);
    EXPECT_EQ(Warnings(log), 1);
    std::string why;
    EXPECT_FALSE(file.Save(&why));
    EXPECT_NE(why, "");
    // The inner folder is still found under the original path, so the obstacle was neither moved
    // aside nor cleared.
    EXPECT_TRUE(fs::is_directory(path / "inside"));
}

}  // namespace
}  // namespace zs

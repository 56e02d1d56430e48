#pragma once
// Engines for the game-flow tests: the real game scene built from the content folder, with a
// record of the trace's screen and object events and their times.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "apps/zstreet/Options.h"
#include "game/GameSetup.h"
#include "game/flow/FlowTypes.h"
#include "game/frontend/MainMenuStart.h"
#include "platform/content/Loader.h"
#include "platform/core/Registry.h"
#include "platform/engine/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/UIManager.h"
#include "support/TraceJson.h"

namespace game::test {

struct TraceEvent {
    double t;
    std::string ev;
    std::string name;
};

class GameTest : public ::testing::Test {
  protected:
    GameTest() {
        game::RegisterGameTypes();
        engine_ = std::make_unique<zs::Engine>(zs::EngineConfig{});
        Listen();
    }
    /// Replaces the engine by a new empty one (for table-driven cases that each need a fresh game).
    void Fresh() {
        engine_->trace().SetListener(nullptr);
        engine_.reset();
        events_.clear();
        engine_ = std::make_unique<zs::Engine>(zs::EngineConfig{});
        Listen();
    }
    void Listen() {
        engine_->trace().SetListener([this](const std::string& ev, const std::string& fields) {
            const auto f = zs::test::TraceFieldsJson(fields);
            std::string name;
            if (f.is_object()) {
                if (f.contains("name") && f["name"].is_string())
                    name = f["name"].get<std::string>();
                else if (f.contains("clip") && f["clip"].is_string())
                    name = f["clip"].get<std::string>();
            }
            events_.push_back({engine_->time().time(), ev, name});
        });
    }

    ~GameTest() override {
        if (!engine_) return;  // a fixture that owns a service the engine uses tore it down first
        engine_->trace().SetListener(nullptr);
        engine_.reset();
    }

    zs::Engine& eng() { return *engine_; }
    /// Whether a scene built without a level boots into the menus, as the game does.
    bool bootMenus = false;

    /// Loads the content folder and builds the game scene; `o` as the command line would give it.
    void Build(const StartOptions& o = {}) {
        zs::ContentLoader::LoadDirectory(eng(), ZS_CONTENT_DIR);
        const std::string error = app::StartErrorText(game::StartGame(eng(), o));
        ASSERT_EQ(error, "");
        // The menus' boot (title, policy, progress reset) runs only in tests that ask for it.
        if (!bootMenus) MainMenuStart::bootAtStart = false;
    }
    /// Builds the scene and runs the first frame (every Start has run).
    void BuildAndStart(const StartOptions& o = {}) {
        Build(o);
        eng().Step();
    }

    void Run(double seconds) { eng().StepSeconds(seconds); }
    /// Steps frames until `pred` holds or `limit` seconds pass; returns whether it held.
    template <class P>
    bool RunUntil(P pred, double limit) {
        const double end = eng().time().time() + limit;
        while (!pred()) {
            if (eng().time().time() > end) return false;
            eng().Step();
        }
        return true;
    }

    /// Times of the recorded events of kind `ev` and name `name`.
    std::vector<double> Times(const std::string& ev, const std::string& name) const {
        std::vector<double> out;
        for (auto& e : events_)
            if (e.ev == ev && e.name == name) out.push_back(e.t);
        return out;
    }
    int Count(const std::string& ev, const std::string& name) const {
        return static_cast<int>(Times(ev, name).size());
    }
    /// The first time of an event, or -1.
    double First(const std::string& ev, const std::string& name) const {
        auto t = Times(ev, name);
        return t.empty() ? -1 : t.front();
    }
    bool Shown(const std::string& screen) { return eng().ui().IsShown(screen, "VQG"); }
    /// A live scene object of that name that is not being destroyed.
    zs::GameObject* Live(const std::string& name) {
        for (auto& o : eng().objects())
            if (o->name() == name && !o->destroyPending()) return o.get();
        return nullptr;
    }
    int LiveCount(const std::string& name) {
        int n = 0;
        for (auto& o : eng().objects())
            if (o->name() == name && !o->destroyPending()) ++n;
        return n;
    }
    void ClearEvents() { events_.clear(); }

    std::vector<TraceEvent> events_;
    std::unique_ptr<zs::Engine> engine_;
};

/// One frame at 120 frames per second, the tolerance of timings observed frame by frame.
inline constexpr double kFrame = 1.0 / 120 + 1e-6;

}  // namespace game::test

#pragma once
// The game scene booting into its menus, driven by clicks on the controls' names as a player (or
// a `zstreet sim` script) drives it.
#include <string>

#include "game/flow/flow_fixture.h"
#include "platform/core/GameObject.h"

namespace game::test {

class MenuTest : public GameTest {
  protected:
    MenuTest() { bootMenus = true; }

    /// Clicks the active control of that name; fails the test when there is none.
    void Click(const std::string& control) { EXPECT_TRUE(eng().ui().Click(control)) << control; }
    /// An object of that name is active in the scene (names repeat: every hero slot has its own
    /// unlock and go-on controls).
    bool Active(const std::string& name) {
        for (auto& o : eng().objects())
            if (o->name() == name && !o->destroyPending() && o->activeInHierarchy()) return true;
        return false;
    }
    /// Any object of that name, active or not.
    zs::GameObject* Find(const std::string& name) {
        for (auto& o : eng().objects())
            if (o->name() == name && !o->destroyPending()) return o.get();
        return nullptr;
    }
    /// Boots the menus on an accepted store and runs until the start control is active.
    void ToMainMenu() {
        eng().prefs().SetInt("gameVersion", 7);
        eng().prefs().SetInt("PolicyAccepted", 1);
        BuildAndStart();
        ASSERT_TRUE(RunUntil([&] { return Active("StartButton"); }, 10));
    }
    /// From the main menu to the hero selection.
    void ToHeroSelection() {
        ToMainMenu();
        Click("StartButton");
        eng().Step();
        ASSERT_TRUE(Shown("PlayerSelect"));
    }
};

}  // namespace game::test

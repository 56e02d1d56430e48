#pragma once
// The main menu controller. (Minimal: the menu reveal after a level or cutscene, and the
// progress reset.)
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace game {

class MainMenuStart : public zs::ComponentT<MainMenuStart> {
  public:
    static zs::Ref<MainMenuStart> instance;

    zs::Ref<zs::GameObject> speaker, menuBeat, startButton, privacyP, exitB;
    zs::Ref<zs::GameObject> menuExpl;

    void Start() override { instance = this; }

    void PlayMenuAnimation();
    void ResetMainMenuDelay();
    void ResetGameProgress();

  private:
    zs::Routine StartMenu();
    zs::Routine StartDelayMenu();
};

}  // namespace game

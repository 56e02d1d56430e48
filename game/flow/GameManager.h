#pragma once
// The flow controller: the flags that say what kind of play is going on, the camera impulses and
// layer masks others read from it, and the long timed sequences of a play (build a level, reset
// after a death, cutscene loading and ending, the completion screen delay).
#include <string>

#include "platform/camera/CameraRig.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorld.h"

namespace game {

class GameManager : public zs::ComponentT<GameManager> {
  public:
    static zs::Ref<GameManager> gameManager;
    /// The next start plays the current level's opening cutscene first.
    static bool cutsceneToPlay;

    zs::Ref<zs::ImpulseSource> screenShake1, screenShake2, screenShake3, screenShake4;
    /// Physics layer bit masks, authored; the player controller copies them when it starts.
    zs::LayerMask groundLayer, obstacleLayer, movingCarLayer, zombieLayer;
    /// The current hero's object (its transform is what zombies chase).
    zs::Ref<zs::GameObject> playerTgt;
    /// The hero died and the reset sequence has not yet finished.
    bool playerDead = false;
    static bool playForCar;
    static bool playerIsBig;

    void Awake() override;

    void FindThePlayer();
    void Shake1();
    void Shake2();
    void Shake3();
    void ShootShake();
    void WhatNeedsToHappenAtStartOfEveryLevel() {}
    void WhatGameManagerControls() {}

    void StartGame();
    void PlayerHasDied();
    void LoadPlayStageNow();
    void ShowALevelComplete();

    /// Cutscene loaders: `number` 1 is LoadCutScene (routine LoadCutsceneStage), 2..10 are
    /// LoadCutScene2..LoadCutScene10.
    void LoadCutScene() { LoadCutSceneNumber(1); }
    void LoadCutScene4() { LoadCutSceneNumber(4); }
    void LoadCutSceneNumber(int number);
    /// The cutscene end operations EndGrabber<N>Scene; false for a number that has none.
    bool EndGrabberScene(int number);
    /// Numbers that have an end operation, in order (28 of them).
    static const std::vector<int>& EndNumbers();
    /// Starts the routine that returns from a cutscene to the main menu.
    void ResetCutSceneNow();

    /// Survival rounds: round one starts from the survival screen, two and three from content.
    void StartUpSurvivalTime() { LoadSurvivalRound(1); }
    void LoadSurvivalRound(int round);

  private:
    zs::Routine LoadPlayStage();
    zs::Routine ResetGameSceneNowRoutine();
    zs::Routine LoadCutsceneStageRoutine(int number);
    zs::Routine StartEndOfCutRoutine(int number);
    zs::Routine ResetCutSceneNowRoutine();
    zs::Routine ShowLevelCompletes();
    zs::Routine LoadSurvivalRoundRoutine(int round);
};

/// The registered name of a numbered operation family member: ("EndGrabber", 1, "Scene") gives
/// "EndGrabber1Scene"; routine names drop the 1 ("StartEndOfCut", "StartEndOfCut2", ...).
std::string FamilyName(const std::string& prefix, int number, const std::string& suffix, bool dropOne);

}  // namespace game

#pragma once
// The survival screen's controller: the tickets (one per completed story level, collected from
// this screen and kept in the preference store), their labels, the round panels, the music, the
// intro, and the start of round one. After the third round it shows the survival result and goes
// back to the menu.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UIManager.h"

namespace game {

class SurvivalGamemanager : public zs::ComponentT<SurvivalGamemanager> {
  public:
    static zs::Ref<SurvivalGamemanager> instance;
    /// Tickets held; loaded from the store before the first frame.
    static int survivalCount;
    static constexpr double kResultSeconds = 4;

    /// Labels of the ticket count; any may be absent.
    zs::Ref<zs::Text> survDisplay, survDisplay2, survDisplay3, survDisplay4, survDisplay5;
    zs::Ref<zs::GameObject> svPanal1, svPanal2, svPanal3;
    zs::Ref<zs::GameObject> survivSkull1;
    zs::Ref<zs::GameObject> nextDayPanal;
    std::vector<zs::Ref<zs::GameObject>> survBeats;
    zs::Ref<zs::GameObject> survBeat1Obj, survBeat2Obj;
    zs::Ref<zs::GameObject> comingSoonPanal;
    zs::Ref<zs::GameObject> homeButton;
    /// The result screen's labels: the stopwatch and the coins of the run.
    zs::Ref<zs::Text> resultTimeText, resultCoinsText;

    void Awake() override { instance = this; }
    void Start() override;

    /// Collects the ticket of the last completed level, once per level.
    void TapToCollectTicket();
    void UpdateSurvivalCountDisplays();
    void ResetSurvivalCount();
    void StartSurvivalIntro();
    zs::Routine SurvivalOne() { return ShowPanelLater(svPanal1); }
    zs::Routine SurvivalTwo() { return ShowPanelLater(svPanal2); }
    zs::Routine SurvivalThree() { return ShowPanelLater(svPanal3); }
    zs::Routine NextDaySurvivals();
    void StartSurvivalPlay();
    void PlaySurvivalBeatss();
    void DisplayHButton() { Activate(homeButton); }
    void StopSurvivalBeatss();
    void ReturnToGameMenu();
    /// Starts round one (the flow controller's survival sequence).
    void SurvivalGamePlayGo();
    /// The end of the third round: the result screen "SurvivalResult", then the menu.
    void ShowSurvivalResult();

  private:
    zs::Routine ShowPanelLater(zs::Ref<zs::GameObject> panel);
    zs::Routine SurvivalResult();
    static void Activate(const zs::Ref<zs::GameObject>& obj) {
        if (obj) obj->SetActive(true);
    }
    static void Deactivate(const zs::Ref<zs::GameObject>& obj) {
        if (obj) obj->SetActive(false);
    }
};

}  // namespace game

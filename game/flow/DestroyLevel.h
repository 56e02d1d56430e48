#pragma once
// Carried by every level content and cutscene: lets the flow remove the current one without
// knowing what it is, and gives its timeline a way to hand control back.
#include "platform/core/Component.h"

namespace game {

class DestroyLevel : public zs::ComponentT<DestroyLevel> {
  public:
    /// The most recently started level content or cutscene.
    static zs::Ref<DestroyLevel> destroyLevel;

    void Start() override { destroyLevel = this; }

    /// Destroys the carrying object 1.5 s later; until then it keeps running.
    void TerminateLevel();
    void EndThisCutScene();
    void LoadLevelAfterCut();
    void MakeShakes1();
    void MakeShakes2();
    void MakeShakes3();
};

}  // namespace game

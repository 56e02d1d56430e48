#pragma once
// A process-wide home for routines that must outlive the component that asks for them (the hero
// selection's sequences). A second runner removes itself.
#include "platform/core/Component.h"

namespace game {

class RoutineRunner : public zs::ComponentT<RoutineRunner> {
  public:
    static zs::Ref<RoutineRunner> instance;
    void Awake() override;
    /// Starts `routine` on the runner; without a runner the routine is dropped, unstarted.
    static void RunRoutine(zs::Routine routine);
};

/// Starts loading the scene of build index 1 (the second scene content declares) when created; it
/// is added, a frame later, to what is already there. A content without such a scene logs a
/// warning.
class SceneToLoad : public zs::ComponentT<SceneToLoad> {
  public:
    static constexpr int kBuildIndex = 1;
    void Awake() override;

  private:
    zs::Routine Load();
};

}  // namespace game

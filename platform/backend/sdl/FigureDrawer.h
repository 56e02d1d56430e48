#pragma once
// Draws character figures (heroes and zombies) as layered vector shapes: legs, torso, arms,
// head with hair, headwear and a face, and the weapon in the hands. The pose comes from the
// figure's animator (state, flags and state time), its body's velocity and the firearm (muzzle
// flash, recoil, reload); the look from its FigureLook (or the defaults, tinted by the colours of
// the figure's placeholder parts). Pose memory (stride phase, when a death began) lives here,
// in a fixed table, and never reaches the simulation.
#include <SDL.h>

#include <array>
#include <vector>

#include "platform/backend/sdl/Canvas.h"
#include "platform/backend/sdl/SdlView.h"
#include "platform/base/Object.h"
#include "platform/rig/FigureLook.h"

namespace zs {
class Animator;
class Character;
class Firearm;
class GameObject;
class ParticleSystem;
class Rigidbody2D;
}  // namespace zs

namespace zs::sdl {

/// What one figure is made of this frame.
struct FigureSource {
    const GameObject* object = nullptr;
    const FigureLook* look = nullptr;  ///< null: the defaults (with `tint`)
    const Character* character = nullptr;
    const Animator* animator = nullptr;
    const Firearm* firearm = nullptr;
    const Rigidbody2D* body = nullptr;
    /// The placeholder parts (hidden while the figure is drawn); may be null.
    const GameObject* parts = nullptr;
    int order = 0;
};

/// The pose a figure is drawn in, worked out from its sources (exposed for tests).
struct FigurePose {
    enum class Action {
        Idle,
        Run,
        Dash,
        Jump,
        Fall,
        Crouch,
        LookUp,
        Reload,
        Hurt,
        Attack,
        DieBack,
        DieFront,
        DieFrontBend,
        LegBreak
    };
    Action action = Action::Idle;
    float actionTime = 0;  ///< seconds in the action (deaths: since the fall began)
    float sinceShot = 1e9f;
    bool angry = false;
    bool big = false;
};

class FigureDrawer {
  public:
    /// Reads the pose of a figure now (`time`: scaled game seconds).
    FigurePose PoseOf(const FigureSource& f, double time);
    /// Draws the figure through `view` onto `canvas`.
    void Draw(Canvas& canvas, const ScreenView& view, const FigureSource& f, double time);
    /// The look of a figure without a FigureLook: the defaults, in the colours of its placeholder
    /// parts ("Torso", "Head", "Hair", "Shin") where it has them.
    static FigureLook DefaultLook(const GameObject* parts, bool zombie);

  private:
    struct Memory {
        Ref<GameObject> object;
        Vec2 lastPos;
        float phase = 0;
        double deathStart = -1;
        int deathAction = -1;
        double lastSeen = 0;
        FigureLook look;  // for figures without a look of their own
        bool lookReady = false;
    };
    Memory& Remember(const GameObject* obj, double time);

    std::array<Memory, 256> memory_{};
    std::vector<ParticleSystem*> flashes_;
};

}  // namespace zs::sdl

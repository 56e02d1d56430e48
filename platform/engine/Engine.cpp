/*
 * Builds the services, registers them as slots on the Scene base, and runs a frame as a fixed
 * order of phases. Step makes this scene current, advances the clock, and then takes deliveries,
 * input, physics, scripts, camera, audio and rendering in turn, with destruction last. Callbacks
 * reach the engine through the current scene's Engine slot, so that slot must be set before any of
 * them asks for it.
 */
#include "platform/engine/Engine.h"

#include <cassert>
#include <cmath>

#include "platform/anim/Timeline.h"
#include "platform/anim/Tweens.h"
#include "platform/audio/Audio.h"
#include "platform/camera/CameraRig.h"
#include "platform/content/Assets.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/Services.h"
#include "platform/services/ads/AdService.h"
#include "platform/ui/UIManager.h"
#include "platform/ui/VirtualButtons.h"

namespace zs {

Engine& Engine::Current() {
    // A current scene that is not an engine has no Engine slot and gives null here, which
    // HasCurrent reports as false.
    Engine* e = Scene::HasCurrent() ? Scene::Current().Service<Engine>() : nullptr;
    assert(e && "no engine is running");
    return *e;
}

bool Engine::HasCurrent() { return Scene::HasCurrent() && Scene::Current().Service<Engine>() != nullptr; }

// The base is initialised first, so the seed is read before the config is moved from.
Engine::Engine(EngineConfig config) : Scene(config.seed), config_(std::move(config)) {
    physics_ = std::make_unique<PhysicsWorld>();
    ui_ = std::make_unique<UIManager>(*this);
    input_ = std::make_unique<VirtualButtons>();
    tweens_ = std::make_unique<Tweens>();
    timelines_ = std::make_unique<TimelineLibrary>();
    camera_ = std::make_unique<CameraRig>();
    audio_ = std::make_unique<Audio>(trace());
    prefs_ = std::make_unique<Prefs>(config_.prefsPath, &log(), &trace());
    if (config_.loadPrefs) prefs_->Load();
    assets_ = std::make_unique<Assets>();
    SetService<Engine>(this);
    SetService(physics_.get());
    SetService(ui_.get());
    SetService(input_.get());
    SetService(tweens_.get());
    SetService(timelines_.get());
    SetService(camera_.get());
    SetService(audio_.get());
    SetService(prefs_.get());
    SetService(assets_.get());
}

Engine::~Engine() {
    // The scene goes first, with its callbacks, while every service is still there.
    TearDown();
    tweens_.reset();
    physics_.reset();
    prefs_.reset();
}

void Engine::StepSeconds(double s) {
    // Rounds to whole frames: at 60 frames per second, 0.5 s runs 30 frames and 0.01 s (0.6 of a
    // frame) runs one.
    const long long frames = std::llround(s * config_.framesPerSecond);
    for (long long i = 0; i < frames; ++i) Step();
}

void Engine::Step() {
    Scene* outer = MakeCurrent();
    const double dt = 1.0 / config_.framesPerSecond;
    // Comes before the deliveries so that they are asked for by the number of the frame now
    // starting.
    time().Advance(dt, time().frameCount() + 1);
    // 0. services
    if (services_) services_->DeliverDue(time().frameCount());
    if (ads_) ads_->DeliverDue(time().frameCount());
    if (frameHook_) frameHook_(*this);

    // 1. input
    input_->BeginFrame();

    // 2. physics steps
    physicsAccumulator_ += time().deltaTime();
    const double fixed = fixedDeltaTime();
    // With a deltaTime of 1/60 and a step of 1/120 this runs twice. The 1e-9 keeps a remainder
    // that rounding left a hair short from slipping to the next frame; time short of a full step
    // is carried over.
    while (physicsAccumulator_ + 1e-9 >= fixed) {
        physicsAccumulator_ -= fixed;
        RunFixedUpdates();
        physics_->Step(fixed);
        // Contacts go out after every step, so the fixed updates of the next step already see
        // their effects.
        physics_->DispatchContacts();
    }

    // 3. starts
    RunStarts();

    // 4. updates
    RunUpdates();
    tweens_->Update(time().deltaTime());

    // 5. routines, delayed calls, delayed destroys
    scheduler().RunFramePhase();
    RunDelayedDestroys();

    // 6. late updates
    RunLateUpdates();
    camera_->LateUpdate(time().deltaTime());
    audio_->Update();

    // 7. render
    if (renderer_) renderer_->Render(*this);

    // 8. end of frame
    scheduler().RunEndOfFramePhase();

    // 9. destruction
    EndFrame();
    // Last, so that callbacks in every phase find this scene as the current one. An engine stepped
    // inside another's frame hands back to the outer one here.
    RestoreCurrent(outer);
}

}  // namespace zs

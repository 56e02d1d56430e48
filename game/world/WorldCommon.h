#pragma once
// What the world's props, vehicles and triggers share: the layer numbers they compare (looked up by
// name once, when the component is created), telling the hero and vehicle fire by tag or by
// layer, and the few things a breaking prop does: spawn a template, drop a coin, take an explosion
// from the pool, shake the screen, stop time.
#include "platform/base/Math.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace game::world {

/// The layer numbers of "Bullet", "CarBullet", "Ground" and "Player" (-1 when content has none).
struct Layers {
    int bullet = -1, carBullet = -1, ground = -1, player = -1, stopCar = -1;
    void LookUp();
};

/// Who a trigger or contact reacts to. Each member of a family has its own rule, part of its
/// contract: by tag (the other object's tag compared as text) or by layer.
enum class Who {
    TagPlayer,               ///< tag "Player"
    TagPlayerOrCarBullet,    ///< tag "Player" or "CarBullet"
    TagCarBullet,            ///< tag "CarBullet"
    LayerPlayer,             ///< layer "Player"
    LayerPlayerOrCarBullet,  ///< layer "Player" or "CarBullet"
    LayerCarBullet,          ///< layer "CarBullet"
};
bool Recognises(Who who, const zs::GameObject& other, const Layers& layers);

/// A copy of `original` at `at` with no rotation; null without a template.
zs::GameObject* Spawn(const zs::Ref<zs::GameObject>& original, zs::Vec2 at);
/// A coin from the coin pool moved to `at`; false when the pool gave none.
bool DropCoin(zs::Vec2 at);
/// An explosion from the explosion pool moved to `at`; false when the pool gave none.
bool ExplosionFromPool(zs::Vec2 at);
/// The shake manager's second source (prop explosions, car bounces, lightning).
void Shake2();
void Shake3();
/// Hit-stop: the game frozen for `seconds` of real time.
void HitStopFor(float seconds);
void SetActive(const zs::Ref<zs::GameObject>& g, bool on);
/// The in-game menu's controls operation `op` ("TakeControls", "GiveControls" ...), when one is live.
void Controls(const char* op);
/// The background beat's volume steps.
void MusicDown();
void MusicUp();
void MusicOff();
/// Shows a screen in the game's UI category.
void ShowScreen(const char* name);
void HideScreen(const char* name);

}  // namespace game::world

/*
 * Turns collisions into damage for breakable props. Each handler sorts a hit by the layer of the
 * object that struck, lowers its counter and, at its own threshold, spawns pieces, gives feedback
 * and queues its object for removal. Removal waits for the end of the frame, so more contacts can
 * still arrive; a flag, a pending-removal check or an exact test against 0 keeps the break from
 * running twice.
 */
#include "game/world/Destructibles.h"

#include <climits>

#include "game/audio/SoundManager.h"
#include "game/camera/CameraShakeManager.h"
#include "game/economy/Coins.h"
#include "platform/engine/Engine.h"

namespace game {

using namespace world;

namespace {
// A contact without an object gives -1, which the handlers' layer >= 0 tests reject even if a
// looked-up layer is negative too.
int LayerOf(const zs::Collision2D& c) { return c.gameObject ? c.gameObject->layer() : -1; }
}  // namespace

// Compares before subtracting, because signed overflow is undefined. With amount 5, a health of
// INT_MIN + 3 becomes INT_MIN. The amount must not be negative, or the comparison itself would
// overflow.
int TakeHealth(int& health, int amount) {
    // Held at the bottom of the range rather than wrapping into a large positive count.
    health = health < INT_MIN + amount ? INT_MIN : health - amount;
    return health;
}

// ---- RedBarrelBlow -----------------------------------------------------------------------------

void RedBarrelBlow::OnCollisionEnter2D(const zs::Collision2D& c) {
    if (gameObject().destroyPending()) return;  // broke earlier in this frame
    const int layer = LayerOf(c);
    if (layer == layers_.bullet && layer >= 0) {
        // From 3 the third bullet breaks it; a barrel that starts at 0 or below never breaks this
        // way.
        if (TakeHealth(health, 1) == 0) Break(true);
    } else if (layer == layers_.carBullet && layer >= 0) {
        // Steps of five can jump over 0, as 3 becomes -2, so an exact test would miss the break.
        if (TakeHealth(health, 5) <= 0) Break(false);
    }
}

void RedBarrelBlow::Break(bool coin) {
    const zs::Vec2 at = transform().position();
    Spawn(destructablePieces, at);
    if (coin) DropCoin(at);
    HitStopFor(0.05f);
    Shake2();
    zs::Destroy(gameObject());
}

// ---- Destructable ------------------------------------------------------------------------------

void Destructable::OnCollisionEnter2D(const zs::Collision2D& c) {
    const int layer = LayerOf(c);
    if (layer == layers_.carBullet && layer >= 0) {
        if (!isDestroyed) Break(false);
    } else if (layer == layers_.bullet && layer >= 0) {
        if (TakeHealth(health, 1) <= 0 && !isDestroyed) Break(true);
    }
}

void Destructable::Break(bool coin) {
    // Set before the effects, since the object still exists until the frame ends and both hit
    // paths test this flag.
    isDestroyed = true;
    const zs::Vec2 at = transform().position();
    ExplosionFromPool(at);
    Spawn(destructablePieces, at);
    if (coin) DropCoin(at);
    Shake2();
    zs::Destroy(gameObject());
}

// ---- DestructableVaries ------------------------------------------------------------------------

void DestructableVaries::OnCollisionEnter2D(const zs::Collision2D& c) {
    const int layer = LayerOf(c);
    if (layer != layers_.bullet || layer < 0) return;
    // The exact test is also the guard against a double break: from 1, a second bullet in the same
    // frame gives -1 and returns here.
    if (TakeHealth(health, 1) != 0) return;
    const zs::Vec2 at = transform().position();
    Spawn(destructablePieces, at);
    DropCoin(at);
    Shake2();
    zs::Destroy(gameObject());
}

// ---- DestructionsTrigWithHealth ----------------------------------------------------------------

void DestructionsTrigWithHealth::OnCollisionEnter2D(const zs::Collision2D& c) {
    const int layer = LayerOf(c);
    if (!isActv || layer != layers_.bullet || layer < 0) return;
    if (TakeHealth(destructionHeath, 1) != 0) return;
    isActv = false;
    if (TLinee) TLinee->Play();
    SetActive(barrelsExpl, true);
    Shake2();
    SetActive(ExplodeTimeline, true);
    SetActive(barrels, false);
    SetActive(explosionCamera, false);
    SetActive(explosionDestroyCamera, true);
    zs::Destroy(gameObject());
}

// ---- WindowBreak -------------------------------------------------------------------------------

void WindowBreak::OnCollisionEnter2D(const zs::Collision2D& c) {
    const int layer = LayerOf(c);
    if (isBroke || layer != layers_.bullet || layer < 0) return;
    // From the default 2, the first bullet leaves 1 and returns, and the second reaches 0 and
    // breaks the window.
    if (TakeHealth(winHealth, 1) > 0) return;
    isBroke = true;
    if (auto& coins = Coins::coinsScript) {
        coins->AddZombieKill();
        coins->AddZombieKill();
    }
    if (auto& csm = CameraShakeManager::cameraShakeManager) csm->Shake2();
    if (auto& sm = SoundManager::soundManager) sm->PlayGlassBreak();
    if (thisDirectorHere) thisDirectorHere->Play();
    const zs::Vec2 at = transform().position();
    Spawn(windowBurst, at);
    Spawn(windowExp, at);
    zs::Destroy(gameObject());
}

}  // namespace game

/*
 * Walks simple zombie figures towards the hero target and turns them to it. Start looks the target
 * up once through the flow controller; Update then works from that reference and does nothing
 * while it is null. The follower steps along the straight line and, once close, sets an attack
 * trigger every frame but screams only once. The flipper shares the lookup and the turn without
 * moving.
 */
#include "game/zombies/ZombieFollow.h"

#include "game/economy/Coins.h"
#include "game/flow/GameManager.h"
#include "game/player/VQCharacterController.h"
#include "game/zombies/ZombieScriptableObject.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Engine.h"

namespace game {

namespace {
zs::GameObject* HeroTarget() {
    if (!VQCharacterController::instance || !GameManager::gameManager) return nullptr;
    return GameManager::gameManager->playerTgt.get();
}

// The scale becomes exactly (1, 1) or (-1, 1), so a different size authored on the figure is lost
// at the first call.
void FaceTowards(zs::Transform& self, float targetX) {
    const zs::Vec2 want{targetX > self.position().x ? 1.f : -1.f, 1.f};
    if (self.localScale() != want) self.SetLocalScale(want);
}
}  // namespace

void ZombieFollow::Start() {
    if (VQCharacterController::instance) target = HeroTarget();
    yellAtPlayer = false;
    if (zombieScriptableObject) speed3 = static_cast<float>(zombieScriptableObject->zombieSpeedNormal);
}

void ZombieFollow::Update() {
    zs::GameObject* t = target.get();
    if (!t) return;
    zs::Transform& self = transform();
    const zs::Vec2 goal = t->transform().position();
    zs::Vec2 own = self.position();
    const float distance = zs::Vec2::Distance(own, goal);
    if (distance > stoppingDistance) {
        const float step = speed3 * static_cast<float>(engine().time().deltaTime());
        // At speed 5 and a 0.02 s frame the step is 0.1, so from 2 units away the figure covers
        // 1/20 of the gap. A gap no longer than the step ends on the goal, which prevents
        // overshoot and a division by zero.
        own = distance <= step ? goal : own + (goal - own) * (step / distance);
        self.SetPosition(own);
        FaceTowards(self, goal.x);
    }
    if (zs::Vec2::Distance(own, goal) < attackDistance) {
        if (_character && _character->animator)
            _character->animator->SetTrigger(engine().time().frameCount() % 2 == 0 ? "Slash" : "Jab");
        if (!yellAtPlayer) {
            ScreamToPlayer();
            yellAtPlayer = true;
        }
    }
}

void ZombieFollow::ScreamToPlayer() {
    if (!zfSource || zWins.empty()) return;
    const zs::ClipRef& clip = zWins[engine().random().Range(0, static_cast<int>(zWins.size()))];
    if (clip) zfSource->PlayOneShot(clip);
}

void ZombieFlip::Start() {
    if (zs::GameObject* hero = HeroTarget()) target1 = hero;
}

void ZombieFlip::Update() {
    if (zs::GameObject* t = target1.get()) FaceTowards(transform(), t->transform().position().x);
}

void ZombieManager::Update() {
    if (Coins::zombieKillCount >= zombieKillTarget && Coins::coinsScript) Coins::coinsScript->PlayTimeline(1);
}

}  // namespace game

/*
 * Sets animator flags after a random wait, and plays random taunts on request. The three flag
 * routines share SetFlag and differ in their longest wait and in what starts them.
 */
#include "game/zombies/ZombieAnimCues.h"

#include "platform/anim/Animator.h"
#include "platform/engine/Engine.h"

namespace game {

namespace {
// A missing character, a missing animator or an empty flag name makes this do nothing.
void SetFlag(const zs::Ref<zs::Character>& character, const std::string& flag) {
    if (character && character->animator && !flag.empty()) character->animator->SetBool(flag, true);
}
}  // namespace

zs::Routine ZombieSetAnyAnim::SetFlagAfterDelay() {
    co_await zs::Wait(engine().random().Range(0.f, kMaxDelay));
    SetFlag(_character, thisAnim);
}

zs::Routine ZombieSetAnyAnimOnEnable::StartAnim() {
    co_await zs::Wait(engine().random().Range(0.f, kMaxDelay));
    SetFlag(_character, thisAnim);
}

zs::Routine ZombieStandAnim::Stand() {
    co_await zs::Wait(engine().random().Range(0.f, kMaxDelay));
    SetFlag(_character, "ZombieStand");
}

void ZombieWinTalkRand::ZombieWins() {
    if (!zSourceTalk || ztalks.empty()) return;
    const zs::ClipRef& clip = ztalks[engine().random().Range(0, static_cast<int>(ztalks.size()))];
    // An empty entry can be drawn, and then this call stays silent.
    if (clip) zSourceTalk->PlayOneShot(clip);
}

}  // namespace game

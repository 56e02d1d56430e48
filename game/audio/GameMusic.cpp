/*
 * Picks and loops a random beat each time its object is enabled, and makes that component the one
 * reached through instance.
 */
#include "game/audio/GameMusic.h"

#include "platform/engine/Engine.h"

namespace game {

zs::Ref<GameMusic> GameMusic::instance;

void GameMusic::OnEnable() {
    instance = this;
    PlayRandomGameBeat();
}

void GameMusic::PlayRandomGameBeat() {
    if (!gSource || gameBeats.empty()) return;
    gSource->clip = gameBeats[engine().random().Range(0, static_cast<int>(gameBeats.size()))];
    gSource->loop = true;
    gSource->Play();
}

}  // namespace game

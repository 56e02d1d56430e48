/*
 * Plays hero voice lines by number or at random from a group, all through VoiceSource. Two static
 * tables of member pointers map numbers and names to the clips, and the type registration builds
 * its fields and operations from the same tables. Start has to run before Instance can be used.
 */
#include "game/audio/PlayPlayerVoices.h"

#include "platform/engine/Engine.h"

namespace game {

zs::Ref<PlayPlayerVoices> PlayPlayerVoices::Instance;

const std::array<PlayPlayerVoices::Group, 17>& PlayPlayerVoices::Groups() {
    using P = PlayPlayerVoices;
    // The row count is also written in the declaration and in the registration's index sequence,
    // so a new group must change all of them.
    static const std::array<Group, 17> groups{{
        {"cop1s", "Cop1Voices", &P::cop1s},
        {"cop2s", "Cop2Voices", &P::cop2s},
        {"cop3s", "Cop3Voices", &P::cop3s},
        {"b1s", "B1Voices", &P::b1s},
        {"b2s", "B2Voices", &P::b2s},
        {"b3s", "B3Voices", &P::b3s},
        {"cuh1s", "Cuh1Voices", &P::cuh1s},
        {"cuh2s", "Cuh2Voices", &P::cuh2s},
        {"cuh3s", "Cuh3Voices", &P::cuh3s},
        {"ese1s", "Ese1Voices", &P::ese1s},
        {"ese2s", "Ese2Voices", &P::ese2s},
        {"ese3s", "Ese3Voices", &P::ese3s},
        {"wheel1s", "Wheel1Voices", &P::wheel1s},
        {"wheel2s", "Wheel2Voices", &P::wheel2s},
        {"wheel3s", "Wheel3Voices", &P::wheel3s},
        {"mummy1s", "Mummy1Voices", &P::mummy1s},
        {"mummy2s", "Mummy2Voices", &P::mummy2s},
    }};
    return groups;
}

const std::array<zs::ClipRef PlayPlayerVoices::*, PlayPlayerVoices::kLines>& PlayPlayerVoices::Lines() {
    using P = PlayPlayerVoices;
    // Order is the contract: entry 0 is p1 and entry 27 is p28.
    static const std::array<zs::ClipRef P::*, kLines> lines{
        &P::p1,  &P::p2,  &P::p3,  &P::p4,  &P::p5,  &P::p6,  &P::p7,  &P::p8,  &P::p9,  &P::p10,
        &P::p11, &P::p12, &P::p13, &P::p14, &P::p15, &P::p16, &P::p17, &P::p18, &P::p19, &P::p20,
        &P::p21, &P::p22, &P::p23, &P::p24, &P::p25, &P::p26, &P::p27, &P::p28};
    return lines;
}

void PlayPlayerVoices::VoiceP(int n) {
    if (n < 1 || n > kLines || !VoiceSource) return;
    VoiceSource->PlayOneShot(this->*Lines()[static_cast<size_t>(n - 1)]);
}

void PlayPlayerVoices::PlayGroup(const std::vector<zs::ClipRef>& group) {
    if (group.empty() || !VoiceSource) return;
    // The upper bound is exclusive: three lines draw 0, 1 or 2.
    const int i = engine().random().Range(0, static_cast<int>(group.size()));
    VoiceSource->PlayOneShot(group[static_cast<size_t>(i)]);
}

}  // namespace game

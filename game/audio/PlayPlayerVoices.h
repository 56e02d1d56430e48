#pragma once
// The heroes' voice lines: 28 single lines, each with its own operation, and 17 groups of
// alternatives named after the hero families, each call playing one line of its group at random.
// Authored events (buttons, animation events, timeline signals) call them.
#include <array>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/core/Component.h"

namespace game {

class PlayPlayerVoices : public zs::ComponentT<PlayPlayerVoices> {
  public:
    static constexpr int kLines = 28;
    static zs::Ref<PlayPlayerVoices> Instance;

    zs::Ref<zs::AudioSource> VoiceSource;
    zs::ClipRef p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, p15, p16, p17, p18, p19, p20,
        p21, p22, p23, p24, p25, p26, p27, p28;
    std::vector<zs::ClipRef> cop1s, cop2s, cop3s, b1s, b2s, b3s, cuh1s, cuh2s, cuh3s, ese1s, ese2s, ese3s,
        wheel1s, wheel2s, wheel3s, mummy1s, mummy2s;

    void Start() override { Instance = this; }

    /// VoiceP1 ... VoiceP28: line `n` (1-based) once; nothing for a line left empty.
    void VoiceP(int n);
    /// One line of `group` at random, once; nothing for an empty group.
    void PlayGroup(const std::vector<zs::ClipRef>& group);

    /// The groups by their operation names, in declaration order ("Cop1Voices" plays cop1s ...).
    struct Group {
        const char* field;
        const char* op;
        std::vector<zs::ClipRef> PlayPlayerVoices::*clips;
    };
    static const std::array<Group, 17>& Groups();
    /// p1 ... p28 in order.
    static const std::array<zs::ClipRef PlayPlayerVoices::*, kLines>& Lines();
};

}  // namespace game

// Registration of the animation components: fields content may author, operations it may bind.
#include "platform/anim/AnimTypes.h"

#include "platform/anim/Animator.h"
#include "platform/anim/Skeleton.h"
#include "platform/anim/Timeline.h"
#include "platform/anim/TweenAnimation.h"
#include "platform/core/Registry.h"

namespace zs {

// Ties content names to members of the four animation components. A member or enum value without
// an entry here cannot be set from content, so an addition to one of these classes needs its line
// here too.
void RegisterAnimTypes(Registry& r) {
    // The lambdas take the `std::string` argument of a binding and pass it to methods that accept
    // a string view. Setting a bool needs a name and a value, so it is split into two operations
    // that each fix the value. Integer and float parameters have no operation and are written from
    // code.
    r.Add<Animator>("Animator")
        .Field("defaultState", &Animator::defaultState)
        .Field("states", &Animator::states)
        .Field("transitions", &Animator::transitions)
        .Field("speed", &Animator::speed)
        .Field("keepStateOnDisable", &Animator::keepStateOnDisable)
        .Op("Play", [](Animator& a, const std::string& s) { a.Play(s); })
        .Op("SetTrigger", [](Animator& a, const std::string& s) { a.SetTrigger(s); })
        .Op("ResetTrigger", [](Animator& a, const std::string& s) { a.ResetTrigger(s); })
        .Op("SetBoolTrue", [](Animator& a, const std::string& s) { a.SetBool(s, true); })
        .Op("SetBoolFalse", [](Animator& a, const std::string& s) { a.SetBool(s, false); });

    // In each pair the text is what content writes and the enumerator is what the code sees.
    r.Add<PlayableDirector>("PlayableDirector")
        .Field("playOnAwake", &PlayableDirector::playOnAwake)
        .Field("duration", &PlayableDirector::duration)
        .Enum("wrap", &PlayableDirector::wrap,
              {{"Hold", WrapMode::Hold}, {"Loop", WrapMode::Loop}, {"None", WrapMode::None}})
        .Field("activationTracks", &PlayableDirector::activationTracks)
        .Field("signals", &PlayableDirector::signals)
        .Field("assets", &PlayableDirector::assets)
        .Op("Play", &PlayableDirector::Play)
        .Op("Pause", &PlayableDirector::Pause)
        .Op("Resume", &PlayableDirector::Resume)
        .Op("Stop", &PlayableDirector::Stop)
        .Op("SetTime", &PlayableDirector::SetTime)
        .Op("SetAsset", &PlayableDirector::SetAsset)
        .Op("Evaluate", &PlayableDirector::Evaluate);

    // Content picks the first animation through `startingAnimation` and `startingLoop`; the only
    // thing an event can do here is clear the tracks.
    r.Add<SkeletonAnimation>("SkeletonAnimation")
        .Field("animations", &SkeletonAnimation::animations)
        .Field("startingAnimation", &SkeletonAnimation::startingAnimation)
        .Field("startingLoop", &SkeletonAnimation::startingLoop)
        .Field("timeScale", &SkeletonAnimation::timeScale)
        .Op("ClearTracks", &SkeletonAnimation::ClearTracks);

    // Three enums are authored as text here: what is animated, the easing curve and how loops
    // repeat. Their names must stay stable once content uses them, even if the enumerators are
    // renamed.
    r.Add<TweenAnimation>("TweenAnimation")
        .Enum("kind", &TweenAnimation::kind,
              {{"LocalMoveX", TweenAnimation::Kind::LocalMoveX},
               {"LocalMove", TweenAnimation::Kind::LocalMove},
               {"LocalScale", TweenAnimation::Kind::LocalScale}})
        .Field("to", &TweenAnimation::to)
        .Field("relative", &TweenAnimation::relative)
        .Field("duration", &TweenAnimation::duration)
        .Enum("ease", &TweenAnimation::ease,
              {{"Linear", Ease::Linear},
               {"InQuad", Ease::InQuad},
               {"OutQuad", Ease::OutQuad},
               {"InOutQuad", Ease::InOutQuad},
               {"InCubic", Ease::InCubic},
               {"OutCubic", Ease::OutCubic},
               {"InOutCubic", Ease::InOutCubic},
               {"OutBack", Ease::OutBack}})
        .Field("loops", &TweenAnimation::loops)
        .Enum("loopType", &TweenAnimation::loopType,
              {{"Restart", LoopType::Restart},
               {"Yoyo", LoopType::Yoyo},
               {"Incremental", LoopType::Incremental}})
        .Field("autoPlay", &TweenAnimation::autoPlay)
        .Op("Play", &TweenAnimation::Play)
        .Op("Rewind", &TweenAnimation::Rewind)
        .Op("Kill", &TweenAnimation::Kill);
}

}  // namespace zs

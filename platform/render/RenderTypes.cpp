// Registration of the presentation components the backend draws.
#include "platform/render/RenderTypes.h"

#include "platform/core/Registry.h"
#include "platform/render/Fade.h"
#include "platform/render/Parallax.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/StageTheme.h"

namespace zs {

// Describes seven component types to the registry, one Add chain each. A chain pairs text names
// with member pointers: Field for plain values, Enum for a member with a table of its named
// values, Op for methods. The text names are separate literals, so renaming a C++ member does not
// change its registered name, and a new member is not registered until it gets a line here.
void RegisterRenderTypes(Registry& r) {
    r.Add<ShapeRenderer>("ShapeRenderer")
        .Enum("shape", &ShapeRenderer::shape,
              {{"Box", ShapeRenderer::Shape::Box},
               {"Circle", ShapeRenderer::Shape::Circle},
               {"Capsule", ShapeRenderer::Shape::Capsule},
               {"Polygon", ShapeRenderer::Shape::Polygon}})
        .Field("size", &ShapeRenderer::size)
        .Field("points", &ShapeRenderer::points)
        .Field("color", &ShapeRenderer::color)
        .Field("cornerRadius", &ShapeRenderer::cornerRadius)
        .Field("outlineWidth", &ShapeRenderer::outlineWidth)
        .Field("outlineColor", &ShapeRenderer::outlineColor)
        .Field("gradientTo", &ShapeRenderer::gradientTo)
        .Field("sortingOrder", &ShapeRenderer::sortingOrder)
        .Field("visible", &ShapeRenderer::visible)
        .Field("flipX", &ShapeRenderer::flipX)
        .Field("flipY", &ShapeRenderer::flipY)
        .Field("trail", &ShapeRenderer::trail)
        .Field("spin", &ShapeRenderer::spin)
        .Field("sparkle", &ShapeRenderer::sparkle)
        .Op("Show", &ShapeRenderer::Show)
        .Op("Hide", &ShapeRenderer::Hide);

    // Several names repeat those of ShapeRenderer, but each is bound to Icon's own member; nothing
    // carries over from the chain above.
    r.Add<Icon>("Icon")
        .Field("icon", &Icon::icon)
        .Field("size", &Icon::size)
        .Field("color", &Icon::color)
        .Field("sortingOrder", &Icon::sortingOrder)
        .Field("visible", &Icon::visible)
        .Op("Show", &Icon::Show)
        .Op("Hide", &Icon::Hide);

    // Covers the tunable members and the three playback methods. The pool, counter and timers in
    // Runtime are left out, in keeping with its copy constructor, which starts a copy with no
    // playback state. A maxParticles value set while the system is emitting takes effect only at
    // the next Play that actually starts. The style table pairs all seven enumerators; a new style
    // needs its own entry here to have a name.
    r.Add<ParticleSystem>("ParticleSystem")
        .Field("duration", &ParticleSystem::duration)
        .Field("loop", &ParticleSystem::loop)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("rate", &ParticleSystem::rate)
        .Field("lifetime", &ParticleSystem::lifetime)
        .Field("speed", &ParticleSystem::speed)
        .Field("color", &ParticleSystem::color)
        .Field("size", &ParticleSystem::size)
        .Field("burst", &ParticleSystem::burst)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("angle", &ParticleSystem::angle)
        .Field("spread", &ParticleSystem::spread)
        .Field("gravity", &ParticleSystem::gravity)
        .Field("seed", &ParticleSystem::seed)
        .Enum("style", &ParticleSystem::style,
              {{"Square", ParticleSystem::Style::Square},
               {"Dot", ParticleSystem::Style::Dot},
               {"Spark", ParticleSystem::Style::Spark},
               {"Smoke", ParticleSystem::Style::Smoke},
               {"Fire", ParticleSystem::Style::Fire},
               {"Star", ParticleSystem::Style::Star},
               {"Chunk", ParticleSystem::Style::Chunk}})
        .Field("endColor", &ParticleSystem::endColor)
        .Field("endSize", &ParticleSystem::endSize)
        .Op("Play", &ParticleSystem::Play)
        .Op("Stop", &ParticleSystem::Stop)
        .Op("Clear", &ParticleSystem::Clear);

    using S = StageTheme::Style;
    // S stands for StageTheme's Style, not the one of ParticleSystem used above. This chain has
    // fields and one enum but no Op, so the theme is registered as data alone.
    r.Add<StageTheme>("StageTheme")
        .Enum("style", &StageTheme::style,
              {{"Suburbs", S::Suburbs},
               {"Kerb", S::Kerb},
               {"Projects", S::Projects},
               {"GasStation", S::GasStation},
               {"Graveyard", S::Graveyard},
               {"BackAlley", S::BackAlley},
               {"MainDrag", S::MainDrag},
               {"Overpass", S::Overpass},
               {"Docks", S::Docks},
               {"MallLot", S::MallLot},
               {"RailYard", S::RailYard},
               {"OldTown", S::OldTown}})
        .Field("seed", &StageTheme::seed)
        .Field("skyTop", &StageTheme::skyTop)
        .Field("skyBottom", &StageTheme::skyBottom)
        .Field("sun", &StageTheme::sun)
        .Field("stars", &StageTheme::stars)
        .Field("haze", &StageTheme::haze)
        .Field("clouds", &StageTheme::clouds)
        .Field("far", &StageTheme::far)
        .Field("mid", &StageTheme::mid)
        .Field("near", &StageTheme::near)
        .Field("light", &StageTheme::light)
        .Field("accent", &StageTheme::accent)
        .Field("ground", &StageTheme::ground)
        .Field("kerb", &StageTheme::kerb)
        .Field("road", &StageTheme::road)
        .Field("roadLine", &StageTheme::roadLine)
        .Field("groundY", &StageTheme::groundY)
        .Field("minX", &StageTheme::minX)
        .Field("maxX", &StageTheme::maxX)
        .Field("farFactor", &StageTheme::farFactor)
        .Field("midFactor", &StageTheme::midFactor)
        .Field("nearFactor", &StageTheme::nearFactor);

    r.Add<SortingGroup>("SortingGroup").Field("sortingOrder", &SortingGroup::sortingOrder);
    // The three fields feed AlphaAfter. With fadeIn 0.5, visibleFor 2 and fadeOut 1, the alpha is
    // 0.5 at 0.25 seconds, 1 from 0.5 to 2.5 seconds, and 0.5 again at 3 seconds. The time of
    // showing is not registered, because OnEnable sets it.
    r.Add<Fade>("Fade")
        .Field("fadeIn", &Fade::fadeIn)
        .Field("visibleFor", &Fade::visibleFor)
        .Field("fadeOut", &Fade::fadeOut);

    // Both fields feed DrawOffset: with factor 0.5 and anchor (10, 0), a camera at (14, 0) shifts
    // the layer by (2, 0).
    r.Add<Parallax>("Parallax").Field("factor", &Parallax::factor).Field("anchor", &Parallax::anchor);
}

}  // namespace zs

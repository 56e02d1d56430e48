// Registration of the presentation components the backend draws.
#include "platform/render/RenderTypes.h"

#include "platform/core/Registry.h"
#include "platform/render/Parallax.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ShapeRenderer.h"

namespace zs {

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
        .Op("Show", &ShapeRenderer::Show)
        .Op("Hide", &ShapeRenderer::Hide);

    r.Add<Icon>("Icon")
        .Field("icon", &Icon::icon)
        .Field("size", &Icon::size)
        .Field("color", &Icon::color)
        .Field("sortingOrder", &Icon::sortingOrder)
        .Field("visible", &Icon::visible)
        .Op("Show", &Icon::Show)
        .Op("Hide", &Icon::Hide);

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
        .Op("Play", &ParticleSystem::Play)
        .Op("Stop", &ParticleSystem::Stop)
        .Op("Clear", &ParticleSystem::Clear);

    r.Add<Parallax>("Parallax").Field("factor", &Parallax::factor).Field("anchor", &Parallax::anchor);
}

}  // namespace zs

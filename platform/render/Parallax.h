#pragma once
// A background layer that scrolls slower than the world: the backend draws its object (and its
// children) shifted by the camera position × factor. 0 moves with the world, 1 stays fixed on
// screen.
#include "platform/base/Math.h"
#include "platform/core/Component.h"

namespace zs {

class Parallax : public ComponentT<Parallax> {
  public:
    float factor = 0.5f;
    /// The camera position at which the layer sits where it was authored.
    Vec2 anchor;

    Vec2 DrawOffset(Vec2 cameraPosition) const { return (cameraPosition - anchor) * factor; }
};

}  // namespace zs

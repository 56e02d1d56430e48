#pragma once
// A vector shape drawn at its object's pose: the presentation backend reads these; game code
// toggles and recolours them.
#include <vector>

#include "platform/base/Math.h"
#include "platform/core/Component.h"

namespace zs {

class ShapeRenderer : public ComponentT<ShapeRenderer> {
  public:
    enum class Shape { Box, Circle, Capsule, Polygon };

    Shape shape = Shape::Box;
    /// Box and capsule extents; a circle uses size.x as its diameter. Local units.
    Vec2 size{1, 1};
    /// Polygon corners in local units, counter-clockwise.
    std::vector<Vec2> points;
    Color color{1, 1, 1, 1};
    /// Higher orders draw on top; ties keep scene order.
    int sortingOrder = 0;
    bool visible = true;
    /// Mirrors the shape about its object's origin.
    bool flipX = false;
    bool flipY = false;

    void Show() { visible = true; }
    void Hide() { visible = false; }
};

}  // namespace zs

#pragma once
// A vector shape drawn at its object's pose: the presentation backend reads these; game code
// toggles and recolours them.
#include <string>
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
    /// Look of panels and buttons: rounded corners of a box (local units), an outline drawn
    /// inside the edge (width 0: none), and a vertical gradient from `color` at the top to
    /// `gradientTo` at the bottom (alpha 0: none).
    float cornerRadius = 0;
    float outlineWidth = 0;
    Color outlineColor{0, 0, 0, 1};
    Color gradientTo{0, 0, 0, 0};
    /// Higher orders draw on top; ties keep scene order.
    int sortingOrder = 0;
    bool visible = true;
    /// Mirrors the shape about its object's origin.
    bool flipX = false;
    bool flipY = false;
    /// Effects: a streak behind the object along its motion, as long as the distance covered in
    /// `trail` seconds (bullet tracers); turns per second about the vertical axis (spinning
    /// coins); glints that come and go around the shape (sparkle, 0 none to 1).
    float trail = 0;
    float spin = 0;
    float sparkle = 0;

    void Show() { visible = true; }
    void Hide() { visible = false; }
};

/// A small picture drawn by code at its object's pose, for HUD counters, buttons and panels:
/// `icon` names it ("coin", "skull", "boot", "star", "clock", "lock", "ticket", "heart",
/// "speaker", "speakerOff", "play", "back", "home", "replay", "next", "gear", "cart", "diamond",
/// "trophy", "video"). A name the presentation does not know draws a plain disc.
class Icon : public ComponentT<Icon> {
  public:
    std::string icon = "coin";
    /// Width and height in local units.
    float size = 1;
    Color color{1, 1, 1, 1};
    int sortingOrder = 0;
    bool visible = true;

    void Show() { visible = true; }
    void Hide() { visible = false; }
};

}  // namespace zs

#pragma once
// How a character figure looks: palette, proportions and style. The presentation draws the figure
// (head, torso, arms, legs, weapon, face) from this and from the figure's animator state; the
// simulation never reads it. Heroes and zombie kinds differ only in these values. The figure
// stands with its feet height / 2 below its object's origin (the centre of the body collider).
#include "platform/base/Math.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace zs {

class FigureLook : public ComponentT<FigureLook> {
  public:
    /// Posture and gait: a hero stands straight; a zombie hunches, drags and reaches forward.
    enum class Kind { Hero, Zombie };
    enum class Hair { None, Short, Long, Mohawk, Afro, Ponytail, Bald };
    enum class Headwear { None, Cap, Beanie, Hood, Bandana, Helmet, Hat };
    enum class Build { Slim, Normal, Heavy, Small };

    Kind kind = Kind::Hero;
    Build build = Build::Normal;
    Hair hair = Hair::Short;
    Headwear headwear = Headwear::None;

    Color skin{0.87f, 0.69f, 0.53f, 1};
    Color hairColor{0.18f, 0.12f, 0.08f, 1};
    Color shirt{0.20f, 0.35f, 0.65f, 1};
    Color pants{0.15f, 0.15f, 0.20f, 1};
    Color shoes{0.10f, 0.10f, 0.10f, 1};
    /// Headwear, belt, stripes, sleeve bands.
    Color accent{0.85f, 0.20f, 0.20f, 1};
    /// Whites of the eyes for heroes; the glow of a zombie's eyes.
    Color eyes{1, 1, 1, 1};

    /// Figure height in world units (the body collider's height); the drawing fits it.
    float height = 1.9f;
    /// Shoulder width relative to a normal build of that height.
    float width = 1.0f;
    /// Head size relative to a normal head.
    float headScale = 1.0f;
    /// Torn clothes, missing patches and wounds, 0 (none) to 1.
    float decay = 0.0f;
    /// Sunglasses, a beard, a scar: extra face details.
    bool glasses = false;
    bool beard = false;
    bool scar = false;

    /// The part objects whose placeholder shapes the drawn figure replaces (not drawn while the
    /// figure is). Absent: the parent of the figure pose's body part, else a child named
    /// "Figure". While that object is inactive the figure is not drawn either.
    Ref<GameObject> parts;
};

}  // namespace zs

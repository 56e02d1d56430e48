#pragma once
// The look of a stage: the presentation draws its sky, two or three parallax layers of scenery,
// the street furniture and the ground (pavement, kerb and road) from these values by code. The
// `style` picks what stands in the scenery (houses and picket fences, tower blocks, tombstones ...);
// the palette colours it; `seed` varies the layout between stages of one style. The simulation
// never reads it.
#include "platform/base/Math.h"
#include "platform/core/Component.h"

namespace zs {

class StageTheme : public ComponentT<StageTheme> {
  public:
    enum class Style {
        Suburbs,
        Kerb,
        Projects,
        GasStation,
        Graveyard,
        BackAlley,
        MainDrag,
        Overpass,
        Docks,
        MallLot,
        RailYard,
        OldTown
    };

    Style style = Style::Suburbs;
    int seed = 0;

    /// Sky from the top of the screen to the horizon.
    Color skyTop{0.16f, 0.20f, 0.38f, 1};
    Color skyBottom{0.90f, 0.55f, 0.40f, 1};
    /// Sun or moon, and whether the sky shows stars.
    Color sun{1.0f, 0.92f, 0.70f, 1};
    bool stars = false;
    /// Haze between the layers (alpha 0: none), and clouds.
    Color haze{0, 0, 0, 0};
    Color clouds{1, 1, 1, 0.25f};
    /// Far skyline, middle buildings, near scenery (fences, trees, tombstones).
    Color far{0.30f, 0.28f, 0.42f, 1};
    Color mid{0.45f, 0.38f, 0.45f, 1};
    Color near{0.25f, 0.30f, 0.25f, 1};
    /// Lit windows, neon, lamps.
    Color light{1.0f, 0.85f, 0.45f, 1};
    /// Roofs, awnings, signs.
    Color accent{0.70f, 0.25f, 0.20f, 1};
    /// Pavement (the walking surface), kerb stone, road and its markings.
    Color ground{0.45f, 0.44f, 0.42f, 1};
    Color kerb{0.62f, 0.60f, 0.56f, 1};
    Color road{0.16f, 0.16f, 0.18f, 1};
    Color roadLine{0.90f, 0.85f, 0.55f, 1};

    /// Top of the walking surface in world units, and the stretch of street the stage spans.
    float groundY = 0;
    float minX = -30, maxX = 220;
    /// Parallax factors of the three scenery layers (0 moves with the world, 1 stays on screen).
    float farFactor = 0.85f, midFactor = 0.6f, nearFactor = 0.3f;
};

}  // namespace zs

#pragma once
// Draws a stage's look from its StageTheme: the sky (gradient, sun or moon, stars, clouds), far,
// middle and near scenery layers that scroll with parallax, then the street: pavement, kerb, road
// and the street furniture of the style. Element kinds, sizes and places come from a hash of the
// theme's seed and the element's slot, so the same stage always looks the same and nothing is
// stored or allocated. The one thing kept is the sky's gradient as a small texture stretched over
// the screen (where the canvas cuts shapes into rows for the software renderer, it fills the
// gradient itself).
#include "platform/backend/sdl/Canvas.h"
#include "platform/backend/sdl/SdlView.h"
#include "platform/render/StageTheme.h"

namespace zs::sdl {

class StageDrawer {
  public:
    StageDrawer() = default;
    ~StageDrawer();
    StageDrawer(const StageDrawer&) = delete;
    StageDrawer& operator=(const StageDrawer&) = delete;

    /// Sky and scenery layers: everything behind the street.
    void DrawBackdrop(Canvas& canvas, const ScreenView& view, const StageTheme& theme, double time);
    /// Pavement, kerb, road and street furniture, in the world plane.
    void DrawStreet(Canvas& canvas, const ScreenView& view, const StageTheme& theme, double time);

  private:
    /// Fills the rectangle with the gradient; false when no texture can be made (the caller
    /// draws triangles then).
    bool Sky(Canvas& canvas, float w, float h, Color top, Color bottom);
    SDL_Texture* sky_ = nullptr;
    SDL_Renderer* skyOwner_ = nullptr;
    Color skyTop_{}, skyBottom_{};
};

}  // namespace zs::sdl

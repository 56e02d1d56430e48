/*
 * Takes the frame's view from the renderer's output size and the camera, and finds UI objects by
 * walking up their parents.
 */
#include "platform/backend/sdl/SdlView.h"

#include <algorithm>

#include "platform/camera/CameraRig.h"
#include "platform/engine/Engine.h"
#include "platform/ui/UIManager.h"

namespace zs::sdl {

ScreenView ScreenView::Of(Engine& engine, SDL_Renderer* renderer) {
    ScreenView v;
    SDL_GetRendererOutputSize(renderer, &v.width, &v.height);
    v.width = std::max(v.width, 1);
    v.height = std::max(v.height, 1);
    v.camera = engine.camera().position();
    // PixelsPerUnit divides by this value, so a size near zero falls back to 6.
    v.orthoSize = engine.camera().orthoSize() > 0.01f ? engine.camera().orthoSize() : 6.f;
    return v;
}

bool OnUiCanvas(const GameObject& obj) {
    for (const GameObject* g = &obj; g; g = g->parent())
        if (g->GetComponent<UIElement>()) return true;
    return false;
}

}  // namespace zs::sdl

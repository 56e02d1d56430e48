#pragma once
// Where things land on screen. The world is seen through the camera rig (its position and
// orthographic half height). UI elements (objects under a UIElement) live on a fixed canvas:
// 12 units high, origin at the centre of the screen, x to the right and y up, whatever the camera
// does. Text sizes are in pixels of a 720-pixel-high screen, i.e. 60 pixels to the unit.
#include <SDL.h>

#include "platform/base/Math.h"

namespace zs {
class Engine;
class GameObject;
}  // namespace zs

namespace zs::sdl {

inline constexpr float kUiHalfHeight = 6;
inline constexpr float kTextPixelsPerUnit = 60;

struct ScreenView {
    int width = 1280, height = 720;
    Vec2 camera;
    float orthoSize = 6;

    static ScreenView Of(Engine& engine, SDL_Renderer* renderer);

    float PixelsPerUnit(bool ui) const { return height / (2.f * (ui ? kUiHalfHeight : orthoSize)); }
    SDL_FPoint ToScreen(Vec2 p, bool ui) const {
        const Vec2 c = ui ? Vec2{} : camera;
        const float k = PixelsPerUnit(ui);
        return {width * 0.5f + (p.x - c.x) * k, height * 0.5f - (p.y - c.y) * k};
    }
    Vec2 FromScreen(float x, float y, bool ui) const {
        const Vec2 c = ui ? Vec2{} : camera;
        const float k = PixelsPerUnit(ui);
        return {c.x + (x - width * 0.5f) / k, c.y - (y - height * 0.5f) / k};
    }
};

/// True when the object or one of its ancestors carries a UIElement.
bool OnUiCanvas(const GameObject& obj);

}  // namespace zs::sdl

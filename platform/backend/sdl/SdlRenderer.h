#pragma once
// Draws the scene with an SDL_Renderer: shapes in sorting order (world through the camera, then
// the UI canvas on top), text labels, the on-screen virtual buttons, and a small overlay with the
// frame rate, frame and time, and a notice banner when the app has one.
#include <SDL.h>

#include <string>
#include <vector>

#include "platform/backend/sdl/SdlText.h"
#include "platform/backend/sdl/SdlView.h"
#include "platform/engine/Engine.h"

namespace zs {
class ParticleSystem;
class ShapeRenderer;
class Text;
class VirtualButton;
class VirtualButtons;
}  // namespace zs

namespace zs::sdl {

class SdlRenderer : public RenderBackend {
  public:
    /// `fontFile` may be empty: the picture is then drawn without text.
    SdlRenderer(SDL_Renderer* renderer, std::string fontFile);

    /// Draws the frame into the back buffer when drawing is on (the caller presents).
    void Render(Engine& engine) override;
    /// Off for frames of a catch-up batch that nobody would see.
    void SetDrawing(bool on) { drawing_ = on; }
    /// Frames presented per second, shown in the overlay.
    void SetFps(double fps) { fps_ = fps; }
    /// A line for the player in a banner at the top of the screen; empty hides it.
    void SetNotice(std::string text) { notice_ = std::move(text); }
    bool hasFont() const { return text_.available(); }

  private:
    struct Item {
        const Component* component;  // a ShapeRenderer or a ParticleSystem
        int order;
        Vec2 offset;  // parallax shift in world units
    };
    void Collect(Engine& engine, const ScreenView& view);
    void DrawItems(std::vector<Item>& items, const ScreenView& view, bool ui);
    void DrawShape(const ShapeRenderer& shape, Vec2 offset, const ScreenView& view, bool ui);
    void DrawParticles(const ParticleSystem& system, Vec2 offset, const ScreenView& view, bool ui);
    void DrawText(const Text& text, const ScreenView& view, bool ui);
    void DrawVirtualButton(const VirtualButton& b, const ScreenView& view);
    void DrawOverlay(Engine& engine);
    /// Convex outline: a triangle fan.
    void FillPolygon(const SDL_FPoint* points, int n, Color color);
    /// Any simple outline, either winding: ear clipping.
    void FillSimplePolygon(const SDL_FPoint* points, int n, Color color);
    void DrawLabel(const std::string& s, int pixels, Color color, float x, float y, int align);

    SDL_Renderer* renderer_;
    TextCache text_;
    bool drawing_ = true;
    double fps_ = 0;
    std::string notice_;
    std::vector<Item> worldItems_, uiItems_;
    std::vector<Vec2> local_;
    std::vector<SDL_FPoint> screen_;
    std::vector<int> ring_;
    std::vector<const Text*> worldTexts_, uiTexts_;
    std::vector<const VirtualButton*> virtualButtons_;
    std::vector<SDL_Vertex> vertices_;
    const VirtualButtons* buttons_ = nullptr;  // the controls table, for the buttons' labels
};

}  // namespace zs::sdl

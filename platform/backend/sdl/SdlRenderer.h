#pragma once
// Draws the scene with an SDL_Renderer. The world is seen through the camera rig: the stage's
// backdrop and street (StageTheme), then shapes, figures, particles, icons and texts in sorting
// order; the UI canvas follows on top in its own order, with the on-screen virtual buttons. Then
// the overlays of the desktop (help, settings, the frame-rate line) and a notice banner. All
// geometry goes through one batched Canvas; a label is a cached texture.
#include <SDL.h>

#include <string>
#include <vector>

#include "platform/backend/sdl/Canvas.h"
#include "platform/backend/sdl/FigureDrawer.h"
#include "platform/backend/sdl/SdlText.h"
#include "platform/backend/sdl/SdlView.h"
#include "platform/backend/sdl/StageDrawer.h"
#include "platform/engine/Engine.h"

namespace zs {
class Icon;
class ParticleSystem;
class ShapeRenderer;
class StageTheme;
class Text;
class VirtualButton;
class VirtualButtons;
}  // namespace zs

namespace zs::sdl {

class SdlRenderer;

/// Something the desktop draws over the picture (help, settings), after the scene.
class ScreenOverlay {
  public:
    virtual ~ScreenOverlay() = default;
    virtual void Draw(SdlRenderer& renderer, const ScreenView& view) = 0;
};

class SdlRenderer : public RenderBackend {
  public:
    /// `fontFile` may be empty: the picture is then drawn without text.
    SdlRenderer(SDL_Renderer* renderer, std::string fontFile);

    /// Draws the frame into the back buffer when drawing is on (the caller presents).
    void Render(Engine& engine) override;
    /// Off for frames of a catch-up batch that nobody would see.
    void SetDrawing(bool on) { drawing_ = on; }
    /// Frames presented per second, shown by the frame-rate overlay.
    void SetFps(double fps) { fps_ = fps; }
    double fps() const { return fps_; }
    /// The frame-rate overlay (off by default).
    void SetShowFps(bool on) { showFps_ = on; }
    bool showFps() const { return showFps_; }
    /// A line for the player in a banner at the top of the screen; empty hides it.
    void SetNotice(std::string text) { notice_ = std::move(text); }
    /// Overlays drawn after the scene, in the order added (not owned; null entries are skipped).
    void AddOverlay(ScreenOverlay* overlay) { overlays_.push_back(overlay); }
    bool hasFont() const { return text_.available(); }

    // ---- for overlays ---------------------------------------------------------------------
    Canvas& canvas() { return canvas_; }
    /// Draws a label; `align` -1 left, 0 centre, 1 right of x; y is the label's middle. Returns
    /// its width in pixels (0 without a font).
    float Label(const std::string& s, int pixels, Color color, float x, float y, int align,
                bool shadow = false);
    /// Width and height a label would take.
    void Measure(const std::string& s, int pixels, int& w, int& h);

    /// What the last drawn frame held, for tests and the benchmark.
    struct Stats {
        int shapes = 0, figures = 0, particles = 0, texts = 0, icons = 0, virtualButtons = 0, stages = 0;
        long long triangles = 0;
    };
    const Stats& stats() const { return stats_; }

  private:
    enum class Kind { Backdrop, Street, Shape, Particles, Text, Icon, VirtualButton, Figure };
    struct Item {
        Kind kind;
        const void* ptr;
        int order;
        int seq;
        Vec2 offset;  // parallax shift in world units
        int figure = -1;
        float alpha = 1;  // a Fade above the object
    };
    void Collect(Engine& engine, const ScreenView& view);
    void DrawItems(std::vector<Item>& items, const ScreenView& view, bool ui);
    void DrawShape(const ShapeRenderer& shape, Vec2 offset, const ScreenView& view, bool ui);
    void DrawParticles(const ParticleSystem& system, Vec2 offset, const ScreenView& view, bool ui);
    void DrawText(const Text& text, const ScreenView& view, bool ui);
    void DrawIconItem(const Icon& icon, Vec2 offset, const ScreenView& view, bool ui);
    void DrawVirtualButton(const VirtualButton& b, const ScreenView& view);
    void DrawOverlay(Engine& engine, const ScreenView& view);

    SDL_Renderer* renderer_;
    Canvas canvas_;
    TextCache text_;
    FigureDrawer figures_;
    StageDrawer stage_;
    bool drawing_ = true;
    bool showFps_ = false;
    double fps_ = 0;
    double time_ = 0;
    float alpha_ = 1;  // of the item being drawn
    std::string notice_;
    std::vector<ScreenOverlay*> overlays_;
    std::vector<Item> worldItems_, uiItems_;
    std::vector<FigureSource> figureList_;
    std::vector<const GameObject*> partsRoots_;
    std::vector<Vec2> local_;
    std::vector<SDL_FPoint> screen_;
    const VirtualButtons* buttons_ = nullptr;  // the controls table, for the buttons' labels
    Stats stats_;
};

}  // namespace zs::sdl

#pragma once
// Filled 2D geometry in screen pixels, batched: every primitive becomes triangles in one vertex
// buffer that goes to SDL_RenderGeometry in a single call when Flush() is called (before a
// texture is drawn, and at the end of the frame). The buffers keep their capacity, so a frame
// allocates nothing once the first frames have sized them.
//
// SDL's software renderer fills a triangle by testing every pixel of its bounding box, and blends
// even opaque ones pixel by pixel; its rectangle fill without blending is a plain memory fill,
// ten times faster. With spans on (the default for a software renderer), shapes of one colour
// are cut into rows of pixels here and sent as rectangles: opaque ones unblended, see-through
// convex ones blended. Gradients stay triangles. The picture is the same either way, to a pixel
// at the edges.
#include <SDL.h>

#include <map>
#include <vector>

#include "platform/base/Math.h"

namespace zs::sdl {

inline Uint8 ToByte(float v) { return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }
inline SDL_Color ToSdl(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }
inline Color Mix(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}
inline Color WithAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }
/// Lighter (amount > 0) or darker (amount < 0) version of a colour.
inline Color Shade(Color c, float amount) {
    const Color towards = amount >= 0 ? Color{1, 1, 1, c.a} : Color{0, 0, 0, c.a};
    return Mix(c, towards, std::fabs(amount));
}

class Canvas {
  public:
    /// Spans are on when `renderer` is SDL's software renderer.
    explicit Canvas(SDL_Renderer* renderer);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    void SetSpans(bool on) { spans_ = on; }
    /// Everything drawn until the next call is seen through a haze of `haze`'s colour, with its
    /// alpha as the share (0: none): the same picture as a screen-wide see-through fill over it
    /// for opaque shapes, without filling the screen again.
    void SetHaze(Color haze) { haze_ = haze; }
    /// A colour as the haze leaves it.
    Color Hazed(Color c) const {
        return haze_.a > 0 ? Color{Lerp(c.r, haze_.r, haze_.a), Lerp(c.g, haze_.g, haze_.a),
                                   Lerp(c.b, haze_.b, haze_.a), c.a}
                           : c;
    }
    bool spans() const { return spans_; }

    SDL_Renderer* renderer() const { return renderer_; }
    /// Starts a frame of `w` × `h` pixels (drops nothing pending: call Flush first).
    void Begin(int w, int h);
    int width() const { return width_; }
    int height() const { return height_; }
    /// Sends the batched triangles to the renderer.
    void Flush();
    /// Triangles submitted since Begin (for the benchmark and tests).
    long long trianglesThisFrame() const { return triangles_; }

    void Triangle(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, SDL_Color ca, SDL_Color cb, SDL_Color cc);
    void Triangle(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, Color color);
    /// A convex outline as a fan from its first point.
    void FillConvex(const SDL_FPoint* p, int n, Color color);
    /// A convex outline whose vertices carry their own colours.
    void FillConvex(const SDL_FPoint* p, const SDL_Color* colors, int n);
    /// Any simple outline, either winding (ear clipping).
    void FillSimple(const SDL_FPoint* p, int n, Color color);
    void FillRect(float x, float y, float w, float h, Color color);
    /// Top colour to bottom colour.
    void FillRectGradient(float x, float y, float w, float h, Color top, Color bottom);
    void FillCircle(SDL_FPoint c, float r, Color color);
    /// A disc fading from `inner` at the centre to `outer` at the rim (glows, lamps).
    void FillRadial(SDL_FPoint c, float r, Color inner, Color outer);
    void FillEllipse(SDL_FPoint c, float rx, float ry, float rotationRad, Color color);
    /// A thick segment with square ends.
    void Line(SDL_FPoint a, SDL_FPoint b, float width, Color color);
    /// A thick segment with round ends.
    void Capsule(SDL_FPoint a, SDL_FPoint b, float width, Color color);
    /// A segment that tapers from `widthA` at a to `widthB` at b, with colours fading along it.
    void Taper(SDL_FPoint a, SDL_FPoint b, float widthA, float widthB, Color ca, Color cb);
    void Ring(SDL_FPoint c, float r, float width, Color color);
    /// A rounded rectangle with a vertical gradient (top → bottom) and an outline inside its edge.
    void RoundedRect(float x, float y, float w, float h, float radius, Color top, Color bottom,
                     float outlineWidth = 0, Color outline = {});
    /// Segments for a circle of radius `r` pixels: smooth without wasting triangles.
    static int Segments(float r);

  private:
    void Push(SDL_FPoint p, SDL_Color c) { vertices_.push_back({p, c, {0, 0}}); }
    SDL_Color Paint(Color c) const { return ToSdl(Hazed(c)); }
    /// Fills a convex outline of one colour as rows of pixels, when spans are on and the colour
    /// allows it (opaque, or `blendOk` for a whole shape). False: the caller makes triangles.
    bool ConvexSpans(const SDL_FPoint* p, int n, SDL_Color k, bool blendOk) {
        return ConvexSpans(p, n, k, k, 0, 1, blendOk);
    }
    /// The same with a vertical gradient from `top` at screen row `topY` to `bottom` at
    /// `bottomY`, in bands of a few rows each.
    bool ConvexSpans(const SDL_FPoint* p, int n, SDL_Color top, SDL_Color bottom, float topY, float bottomY,
                     bool blendOk);
    /// A disc fading from `centre` to transparent at the rim, as a stretched texture.
    bool GlowTexture(SDL_FPoint c, float r, SDL_Color centre);
    /// Queues the rows of `rects_` in colour `k`: rows of one colour in a row go as one call.
    void SendRects(SDL_Color k);
    void SendPending();
    /// The outline of a rounded rectangle, clockwise; `steps` points a corner (-1: by the radius).
    void RoundedOutline(float x, float y, float w, float h, float r, std::vector<SDL_FPoint>& out,
                        int steps = -1) const;

    SDL_Renderer* renderer_;
    int width_ = 1280, height_ = 720;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> ring_;
    std::vector<SDL_FPoint> scratch_;
    std::vector<SDL_Color> scratchColors_;
    std::vector<SDL_FRect> rects_;    // rows of the shape being cut
    std::vector<SDL_FRect> pending_;  // rows waiting to be sent, all of colour pendingColor_
    SDL_Color pendingColor_{};
    std::vector<SDL_FPoint> shape_;
    std::vector<SDL_FPoint> inner_;
    bool spans_ = false;
    Color haze_{0, 0, 0, 0};
    // Glow discs by diameter in pixels: copied unscaled, which a software renderer blends fast.
    std::map<int, SDL_Texture*> glows_;
    std::vector<Uint32> scratchPixels_;
    bool glowFailed_ = false;
    long long triangles_ = 0;
};

}  // namespace zs::sdl

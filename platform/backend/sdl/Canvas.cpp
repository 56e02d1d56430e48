/*
 * Turns 2D shapes into work for an SDL renderer through two queues: coloured triangles in
 * vertices_ and one-colour rectangles in pending_. Shape methods compute an outline, offer it to
 * ConvexSpans, and fall back to Triangle when it declines. Whichever queue is about to receive
 * work first sends what the other holds, so the two are not filled at the same time and shapes
 * reach the screen in call order. A frame runs from Begin through the drawing calls to Flush. The
 * scratch vectors are shared members, so a method must finish with one before calling another
 * method that refills it.
 */
#include "platform/backend/sdl/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace zs::sdl {

namespace {
constexpr float kPi = 3.14159265358979f;
}

Canvas::Canvas(SDL_Renderer* renderer) : renderer_(renderer) {
    vertices_.reserve(1 << 15);
    scratch_.reserve(256);
    scratchColors_.reserve(256);
    rects_.reserve(4096);
    shape_.reserve(128);
    inner_.reserve(128);
    // Spans stay off for a null renderer or when SDL cannot describe it, which leaves triangles as
    // the working path.
    SDL_RendererInfo info;
    if (renderer && SDL_GetRendererInfo(renderer, &info) == 0)
        spans_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0 ||
                 (info.name && std::strcmp(info.name, "software") == 0);
}

// SDL_DestroyRenderer also frees the textures made with it, so the canvas has to be destroyed
// while its renderer still exists.
Canvas::~Canvas() {
    for (auto& [d, t] : glows_) SDL_DestroyTexture(t);
}

bool Canvas::ConvexSpans(const SDL_FPoint* p, int n, SDL_Color top, SDL_Color bottom, float topY,
                         float bottomY, bool blendOk) {
    // False means that nothing was queued and the caller must draw the shape itself. True means
    // the shape is dealt with, even when it turns out to cover no pixel.
    if (!spans_ || n < 3 || ((top.a != 255 || bottom.a != 255) && !blendOk)) return false;
    constexpr int kBands = 32;  // colour steps of a gradient: no visible banding at any size
    const bool flat = std::memcmp(&top, &bottom, sizeof top) == 0;
    const float span = bottomY - topY;
    float minY = p[0].y, maxY = p[0].y;
    for (int i = 1; i < n; ++i) {
        minY = std::min(minY, p[i].y);
        maxY = std::max(maxY, p[i].y);
    }
    // Pixel rows whose centres lie inside, clipped to the screen.
    const int y0 = std::max(0, static_cast<int>(std::ceil(minY - 0.5f)));
    // The range is half open, so two shapes that meet at a horizontal edge do not both claim a
    // row. With minY 10 and maxY 12, y0 is ceil(9.5) = 10 and y1 is ceil(11.5) - 1 = 11, which
    // gives two rows.
    const int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(maxY - 0.5f)) - 1);
    if (y1 < y0) return true;  // covers no pixel centre
    rects_.clear();
    int band = -1;
    SDL_Color k = top;
    for (int y = y0; y <= y1; ++y) {
        const float yc = static_cast<float>(y) + 0.5f;
        if (!flat) {
            const float t = span != 0 ? Clamp01((yc - topY) / span) : 0.f;
            // At t = 1 the product is 32, one past the last band, so it is held at 31.
            const int b = std::min(kBands - 1, static_cast<int>(t * kBands));
            if (b != band) {
                // The rows gathered so far belong to the previous band and must leave in its
                // colour before k changes. On the first row rects_ is empty and the call does
                // nothing.
                SendRects(k);
                band = b;
                // A band takes the colour at its middle. Going from 0 to 255, the first band gets
                // 255 * 0.5 / 32, rounded to 4, and the last gets 251.
                const float m = (static_cast<float>(b) + 0.5f) / kBands;
                k = {static_cast<Uint8>(std::lround(top.r + (bottom.r - top.r) * m)),
                     static_cast<Uint8>(std::lround(top.g + (bottom.g - top.g) * m)),
                     static_cast<Uint8>(std::lround(top.b + (bottom.b - top.b) * m)),
                     static_cast<Uint8>(std::lround(top.a + (bottom.a - top.a) * m))};
            }
        }
        // The reversed start values leave hi below lo when no edge crosses the row, and the row is
        // then skipped.
        float lo = 1e30f, hi = -1e30f;
        for (int i = 0; i < n; ++i) {
            SDL_FPoint a = p[i], b = p[(i + 1) % n];
            // Comparing with <= on both ends makes a vertex lying exactly on the row centre belong
            // to one side, so the crossing is not missed or doubled. It also drops horizontal
            // edges, which keeps the division below from dividing by zero.
            if ((a.y <= yc) == (b.y <= yc)) continue;  // the edge does not cross this row
            // Each edge is computed from its upper end, so that two shapes sharing it (the
            // triangles of a fan) meet without a gap.
            if (b.y < a.y) std::swap(a, b);
            const float x = a.x + (yc - a.y) * (b.x - a.x) / (b.y - a.y);
            lo = std::min(lo, x);
            hi = std::max(hi, x);
        }
        if (hi < lo) continue;
        // Pixels whose centres lie in [lo, hi).
        const float x0 = std::max(0.f, std::ceil(lo - 0.5f));
        // The same half-open rule as for rows: lo = 2 and hi = 5 give x0 = 2 and x1 = 5, so pixels
        // 2, 3 and 4 are filled and pixel 5 is left to a neighbour.
        const float x1 = std::min(static_cast<float>(width_), std::ceil(hi - 0.5f));
        if (x1 <= x0) continue;
        const float fy = static_cast<float>(y);
        // Exact float comparison works here because x0 and x1 are whole numbers after ceil. An
        // upright rectangle of 200 rows in one colour ends up as a single entry.
        if (!rects_.empty() && rects_.back().x == x0 && rects_.back().w == x1 - x0 &&
            rects_.back().y + rects_.back().h == fy)
            rects_.back().h += 1;  // the same run as the row above: one taller rectangle
        else
            rects_.push_back({x0, fy, x1 - x0, 1});
    }
    SendRects(k);
    return true;
}

bool Canvas::GlowTexture(SDL_FPoint c, float r, SDL_Color centre) {
    // After one failure, or for a very large disc, the caller is sent to its triangle fan instead.
    if (glowFailed_ || r > 2048) return false;
    // Diameters in steps small enough not to show: 2 px up to 64, then 8.
    int d = std::max(2, static_cast<int>(std::lround(2 * r)));
    // Sizes round up so that nearby radii share a texture: 33 becomes 34, 65 becomes 72 and 100
    // becomes 104.
    d = d <= 64 ? (d + 1) / 2 * 2 : (d + 7) / 8 * 8;
    // Looking up a new size inserts a null entry, and glow refers to that entry inside the map.
    SDL_Texture*& glow = glows_[d];
    if (!glow) {
        if (glows_.size() > 48) {  // sizes come and go with the zoom: start over
            for (auto& [size, t] : glows_)
                if (t) SDL_DestroyTexture(t);
            // Clearing the map leaves glow dangling, so the work restarts with a fresh lookup. The
            // second pass finds a single entry and cannot come back here.
            glows_.clear();
            return GlowTexture(c, r, centre);
        }
        // White with the alpha falling linearly from the centre to the rim, as the fan would.
        scratchPixels_.resize(static_cast<size_t>(d) * d);
        for (int y = 0; y < d; ++y)
            for (int x = 0; x < d; ++x) {
                // Pixel centres map to the range -1 to 1 across the disc: with d = 4, column 0
                // lands on -0.75.
                const float dx = (static_cast<float>(x) + 0.5f) / static_cast<float>(d) * 2 - 1;
                const float dy = (static_cast<float>(y) + 0.5f) / static_cast<float>(d) * 2 - 1;
                // In the corners the distance exceeds 1 and the alpha would be negative, but
                // ToByte clamps it to 0.
                const Uint32 a = ToByte(1 - std::sqrt(dx * dx + dy * dy));
                scratchPixels_[static_cast<size_t>(y) * d + x] = a << 24 | 0xffffffu;
            }
        glow = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, d, d);
        if (!glow || SDL_UpdateTexture(glow, nullptr, scratchPixels_.data(), d * 4) != 0 ||
            SDL_SetTextureBlendMode(glow, SDL_BLENDMODE_BLEND) != 0) {
            // The entry is removed so that no null texture stays in the cache, and the flag stops
            // further attempts for the life of this canvas.
            if (glow) SDL_DestroyTexture(glow);
            glows_.erase(d);
            glowFailed_ = true;
            return false;
        }
    }
    // The copy below goes straight to the renderer, so queued shapes must be sent first or they
    // would land on top of the glow.
    Flush();
    // The texture is white, so multiplying by the colour and alpha tints it, and one texture per
    // size serves all colours.
    SDL_SetTextureColorMod(glow, centre.r, centre.g, centre.b);
    SDL_SetTextureAlphaMod(glow, centre.a);
    const float half = static_cast<float>(d) / 2;
    // The corner is rounded to whole pixels and the size equals the texture's, so the copy needs
    // no scaling.
    const SDL_FRect dst{std::round(c.x - half), std::round(c.y - half), static_cast<float>(d),
                        static_cast<float>(d)};
    return SDL_RenderCopyF(renderer_, glow, nullptr, &dst) == 0;
}

void Canvas::SendRects(SDL_Color k) {
    if (rects_.empty()) return;
    if (!vertices_.empty()) Flush();  // the triangles that came before stay below
    // pending_ holds a single colour, so a change of colour sends the old rows first. Shapes of
    // the same colour drawn in a row keep adding to one call.
    if (!pending_.empty() && std::memcmp(&k, &pendingColor_, sizeof k) != 0) SendPending();
    pendingColor_ = k;
    pending_.insert(pending_.end(), rects_.begin(), rects_.end());
    rects_.clear();
}

void Canvas::SendPending() {
    if (pending_.empty()) return;
    const SDL_Color k = pendingColor_;
    SDL_SetRenderDrawBlendMode(renderer_, k.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, k.r, k.g, k.b, k.a);
    SDL_RenderFillRectsF(renderer_, pending_.data(), static_cast<int>(pending_.size()));
    // SDL_RenderGeometry without a texture uses the draw blend mode, so it must be put back or
    // later see-through triangles would be drawn as opaque.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    pending_.clear();
}

// Both queues are emptied without being drawn, so the previous frame has to be flushed before this
// call. Sizes are raised to at least 1.
void Canvas::Begin(int w, int h) {
    width_ = std::max(w, 1);
    height_ = std::max(h, 1);
    vertices_.clear();
    pending_.clear();
    triangles_ = 0;
}

void Canvas::Flush() {
    SendPending();
    if (vertices_.empty()) return;
    // There is no index list, so each group of three vertices is one triangle. The counter grows
    // here, at sending time, and shapes that went out as rectangles are not in it.
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
    triangles_ += static_cast<long long>(vertices_.size() / 3);
    vertices_.clear();
}

// The count grows with the square root of the radius: 25 pixels give 16 segments, 4 pixels are
// raised to 8, and from 400 pixels on it stays at 64.
int Canvas::Segments(float r) { return std::clamp(static_cast<int>(std::sqrt(std::fabs(r)) * 3.2f), 8, 64); }

void Canvas::Triangle(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, SDL_Color ca, SDL_Color cb, SDL_Color cc) {
    // Only an opaque triangle with three equal corner colours may become rows. The others need
    // blending or interpolation and join the vertex queue.
    if (spans_ && ca.a == 255 && std::memcmp(&ca, &cb, sizeof ca) == 0 &&
        std::memcmp(&ca, &cc, sizeof ca) == 0) {
        const SDL_FPoint t[3] = {a, b, c};
        if (ConvexSpans(t, 3, ca, false)) return;
    }
    if (!pending_.empty()) SendPending();  // the rows that came before stay below
    Push(a, ca);
    Push(b, cb);
    Push(c, cc);
}

void Canvas::Triangle(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, Color color) {
    if (color.a <= 0) return;
    const SDL_Color k = Paint(color);
    Triangle(a, b, c, k, k, k);
}

void Canvas::FillConvex(const SDL_FPoint* p, int n, Color color) {
    if (n < 3 || color.a <= 0) return;
    const SDL_Color k = Paint(color);
    // The whole outline is offered first because a see-through shape is accepted only in one
    // piece; the triangles of the fan would be refused.
    if (ConvexSpans(p, n, k, true)) return;
    for (int i = 1; i + 1 < n; ++i) Triangle(p[0], p[i], p[i + 1], k, k, k);
}

// The colours are used as given, without the haze, so a caller that wants haze must apply it
// beforehand.
void Canvas::FillConvex(const SDL_FPoint* p, const SDL_Color* colors, int n) {
    for (int i = 1; i + 1 < n; ++i) Triangle(p[0], p[i], p[i + 1], colors[0], colors[i], colors[i + 1]);
}

void Canvas::FillSimple(const SDL_FPoint* p, int n, Color color) {
    if (n < 3 || color.a <= 0) return;
    const auto cross = [](SDL_FPoint a, SDL_FPoint b, SDL_FPoint c) {
        return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    };
    // This is twice the signed area, of which only the sign matters. Multiplying later cross
    // products by winding makes a convex corner positive for either direction of the outline.
    float area = 0;
    for (int i = 0; i < n; ++i) area += p[i].x * p[(i + 1) % n].y - p[(i + 1) % n].x * p[i].y;
    const float winding = area >= 0 ? 1.f : -1.f;
    // ring_ lists the indices of the corners still to be cut. A complete run makes n - 2
    // triangles: a square loses one ear in the loop and its last three corners are drawn after it.
    ring_.resize(n);
    for (int i = 0; i < n; ++i) ring_[i] = i;
    const SDL_Color k = Paint(color);
    while (ring_.size() > 3) {
        const int m = static_cast<int>(ring_.size());
        bool clipped = false;
        for (int i = 0; i < m && !clipped; ++i) {
            const int a = ring_[(i + m - 1) % m], b = ring_[i], d = ring_[(i + 1) % m];
            // Corners on a straight line give 0 and are passed over too, since they would cut a
            // triangle without area.
            if (cross(p[a], p[b], p[d]) * winding <= 0) continue;  // reflex corner: not an ear
            bool empty = true;
            for (int j : ring_) {
                if (j == a || j == b || j == d) continue;
                // A point on the edge of the candidate counts as inside, so such an ear is put off
                // rather than cut across a touching corner.
                if (cross(p[a], p[b], p[j]) * winding >= 0 && cross(p[b], p[d], p[j]) * winding >= 0 &&
                    cross(p[d], p[a], p[j]) * winding >= 0) {
                    empty = false;
                    break;
                }
            }
            if (!empty) continue;
            Triangle(p[a], p[b], p[d], k, k, k);
            ring_.erase(ring_.begin() + i);
            clipped = true;
        }
        if (!clipped) break;  // self-touching outline: fan what is left
    }
    for (size_t i = 1; i + 1 < ring_.size(); ++i)
        Triangle(p[ring_[0]], p[ring_[i]], p[ring_[i + 1]], k, k, k);
}

void Canvas::FillRect(float x, float y, float w, float h, Color color) {
    FillRectGradient(x, y, w, h, color, color);
}

void Canvas::FillRectGradient(float x, float y, float w, float h, Color top, Color bottom) {
    if (top.a <= 0 && bottom.a <= 0) return;
    const SDL_Color t = Paint(top), b = Paint(bottom);
    const SDL_FPoint p0{x, y}, p1{x + w, y}, p2{x + w, y + h}, p3{x, y + h};
    {
        const SDL_FPoint q[4] = {p0, p1, p2, p3};
        if (ConvexSpans(q, 4, t, b, std::min(y, y + h), std::max(y, y + h), true)) return;
    }
    // Both triangles share the diagonal from p0 to p2 with equal colours at its ends, so the
    // gradient continues across it.
    Triangle(p0, p1, p2, t, t, b);
    Triangle(p0, p2, p3, t, b, b);
}

void Canvas::FillCircle(SDL_FPoint c, float r, Color color) { FillRadial(c, r, color, color); }

void Canvas::FillRadial(SDL_FPoint c, float r, Color inner, Color outer) {
    if (r <= 0.25f || (inner.a <= 0 && outer.a <= 0)) return;
    const int n = Segments(r);
    const SDL_Color ci = Paint(inner), co = Paint(outer);
    // With equal colours the disc is an ordinary convex polygon and can go out as rows.
    if (spans_ && std::memcmp(&ci, &co, sizeof ci) == 0) {
        shape_.clear();
        for (int i = 0; i < n; ++i) {
            const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
            shape_.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
        }
        if (ConvexSpans(shape_.data(), n, ci, true)) return;
    }
    // The texture can stand in only for a fade to full transparency within one colour, because it
    // varies in alpha alone. Other fades use the fan.
    if (spans_ && co.a == 0 && ci.r == co.r && ci.g == co.g && ci.b == co.b && GlowTexture(c, r, ci)) return;
    SDL_FPoint prev{c.x + r, c.y};
    for (int i = 1; i <= n; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
        const SDL_FPoint next{c.x + r * std::cos(a), c.y + r * std::sin(a)};
        Triangle(c, prev, next, ci, co, co);
        prev = next;
    }
}

void Canvas::FillEllipse(SDL_FPoint c, float rx, float ry, float rot, Color color) {
    // An ellipse that is thin in one direction is still drawn; it is skipped only when both radii
    // are below a quarter pixel.
    if (color.a <= 0 || (std::fabs(rx) < 0.25f && std::fabs(ry) < 0.25f)) return;
    const int n = Segments(std::max(std::fabs(rx), std::fabs(ry)));
    const float cr = std::cos(rot), sr = std::sin(rot);
    const SDL_Color k = Paint(color);
    const auto at = [&](int i) {
        const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
        const float x = rx * std::cos(a), y = ry * std::sin(a);
        return SDL_FPoint{c.x + x * cr - y * sr, c.y + x * sr + y * cr};
    };
    if (spans_) {
        shape_.clear();
        for (int i = 0; i < n; ++i) shape_.push_back(at(i));
        if (ConvexSpans(shape_.data(), n, k, true)) return;
    }
    SDL_FPoint prev = at(0);
    for (int i = 1; i <= n; ++i) {
        const SDL_FPoint next = at(i);
        Triangle(c, prev, next, k, k, k);
        prev = next;
    }
}

void Canvas::Line(SDL_FPoint a, SDL_FPoint b, float width, Color color) {
    Taper(a, b, width, width, color, color);
}

void Canvas::Taper(SDL_FPoint a, SDL_FPoint b, float wa, float wb, Color ca, Color cb) {
    if (ca.a <= 0 && cb.a <= 0) return;
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float len = std::sqrt(dx * dx + dy * dy);
    // Without a length there is no direction to set the width across, so nothing is drawn. Capsule
    // still shows a dot in that case, from its two end discs.
    if (len < 1e-4f) return;
    const float nx = -dy / len, ny = dx / len;
    const SDL_Color ka = Paint(ca), kb = Paint(cb);
    // The four corners run around the outline in order, as the convex fill needs: both sides of a,
    // then both sides of b.
    const SDL_FPoint p0{a.x + nx * wa / 2, a.y + ny * wa / 2}, p1{a.x - nx * wa / 2, a.y - ny * wa / 2};
    const SDL_FPoint p2{b.x - nx * wb / 2, b.y - ny * wb / 2}, p3{b.x + nx * wb / 2, b.y + ny * wb / 2};
    if (std::memcmp(&ka, &kb, sizeof ka) == 0) {
        const SDL_FPoint q[4] = {p0, p1, p2, p3};
        if (ConvexSpans(q, 4, ka, true)) return;
    }
    Triangle(p0, p1, p2, ka, ka, kb);
    Triangle(p0, p2, p3, ka, kb, kb);
}

void Canvas::Capsule(SDL_FPoint a, SDL_FPoint b, float width, Color color) {
    Line(a, b, width, color);
    FillCircle(a, width / 2, color);
    FillCircle(b, width / 2, color);
}

void Canvas::Ring(SDL_FPoint c, float r, float width, Color color) {
    if (color.a <= 0 || r <= 0) return;
    const int n = Segments(r);
    // The band lies inside r, and a width of r or more closes the hole and gives a full disc.
    const float ri = std::max(0.f, r - width);
    const SDL_Color k = Paint(color);
    for (int i = 0; i < n; ++i) {
        const float a0 = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
        const float a1 = 2 * kPi * static_cast<float>(i + 1) / static_cast<float>(n);
        const SDL_FPoint o0{c.x + r * std::cos(a0), c.y + r * std::sin(a0)};
        const SDL_FPoint o1{c.x + r * std::cos(a1), c.y + r * std::sin(a1)};
        const SDL_FPoint i0{c.x + ri * std::cos(a0), c.y + ri * std::sin(a0)};
        const SDL_FPoint i1{c.x + ri * std::cos(a1), c.y + ri * std::sin(a1)};
        Triangle(o0, o1, i1, k, k, k);
        Triangle(o0, i1, i0, k, k, k);
    }
}

void Canvas::RoundedOutline(float x, float y, float w, float h, float r, std::vector<SDL_FPoint>& out,
                            int steps) const {
    out.clear();
    r = std::clamp(r, 0.f, std::min(w, h) / 2);
    // The four-corner shortcut applies only when the count is left open. A caller that passes
    // steps relies on getting exactly 4 * (steps + 1) points.
    if (r < 0.5f && steps < 0) {
        out = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
        return;
    }
    // A radius of 25 has 16 segments for the circle, so each corner gets 4 steps and the outline
    // has 20 points.
    if (steps < 0) steps = std::clamp(Segments(r) / 4, 2, 16);
    const SDL_FPoint centres[4] = {
        {x + w - r, y + r}, {x + w - r, y + h - r}, {x + r, y + h - r}, {x + r, y + r}};
    for (int k = 0; k < 4; ++k) {
        const float from = -kPi / 2 + k * kPi / 2;  // top-right corner first, clockwise on screen
        for (int i = 0; i <= steps; ++i) {
            const float a = from + (kPi / 2) * static_cast<float>(i) / static_cast<float>(steps);
            out.push_back({centres[k].x + r * std::cos(a), centres[k].y + r * std::sin(a)});
        }
    }
}

void Canvas::RoundedRect(float x, float y, float w, float h, float radius, Color top, Color bottom,
                         float outlineWidth, Color outline) {
    if (w <= 0 || h <= 0) return;
    // Uses scratch_ and scratchColors_ as working space, so an outline kept in scratch_ does not
    // survive a call.
    const auto fill = [&](float fx, float fy, float fw, float fh, float fr, Color t, Color b) {
        RoundedOutline(fx, fy, fw, fh, fr, scratch_);
        if (ConvexSpans(scratch_.data(), static_cast<int>(scratch_.size()), Paint(t), Paint(b), fy, fy + fh,
                        true))
            return;
        scratchColors_.clear();
        for (const SDL_FPoint& p : scratch_)
            scratchColors_.push_back(Paint(Mix(t, b, Clamp01((p.y - fy) / fh))));
        // A fan from the centre keeps the gradient straight.
        const SDL_FPoint c{fx + fw / 2, fy + fh / 2};
        const SDL_Color cc = Paint(Mix(t, b, 0.5f));
        const int n = static_cast<int>(scratch_.size());
        for (int i = 0; i < n; ++i) {
            const int j = (i + 1) % n;
            Triangle(c, scratch_[i], scratch_[j], cc, scratchColors_[i], scratchColors_[j]);
        }
    };
    const float ow = std::min(outlineWidth, std::min(w, h) / 2);
    if (ow > 0.2f && outline.a > 0 && (top.a < 1 || bottom.a < 1)) {
        // Under a see-through fill the outline is a frame: a whole plate of the outline's colour
        // would show through it.
        const int steps = std::clamp(Segments(radius) / 4, 2, 16);
        // Both outlines get the same number of steps, taken from the outer radius, so that point i
        // of one faces point i of the other and the frame can be built from quads.
        RoundedOutline(x, y, w, h, radius, scratch_, steps);
        RoundedOutline(x + ow, y + ow, w - 2 * ow, h - 2 * ow, std::max(0.f, radius - ow), inner_, steps);
        const int n = static_cast<int>(std::min(scratch_.size(), inner_.size()));
        for (int i = 0; i < n; ++i) {
            const int j = (i + 1) % n;
            const SDL_FPoint q[4] = {scratch_[i], scratch_[j], inner_[j], inner_[i]};
            FillConvex(q, 4, outline);
        }
        fill(x + ow, y + ow, w - 2 * ow, h - 2 * ow, std::max(0.f, radius - ow), top, bottom);
    } else if (ow > 0.2f && outline.a > 0) {
        // With opaque colours it is enough to lay down a full plate in the outline's colour and
        // cover its middle with the fill.
        fill(x, y, w, h, radius, outline, outline);
        fill(x + ow, y + ow, w - 2 * ow, h - 2 * ow, std::max(0.f, radius - ow), top, bottom);
    } else {
        fill(x, y, w, h, radius, top, bottom);
    }
}

}  // namespace zs::sdl

/*
 * Paints a stage out of plain shapes: sky, stars, sun or moon, clouds, three scenery layers that
 * follow the camera at their own rates, and the street in the world plane. The scenery is not
 * stored. On each draw a layer works out its visible x range and walks it in cells of fixed width,
 * and a hash of the theme's seed and the cell number chooses shapes, sizes and tints, so a place
 * looks the same when it scrolls back in. Depth comes from paint order alone, and the haze set on
 * the canvas must be changed between layers.
 */
#include "platform/backend/sdl/StageDrawer.h"

#include <cmath>
#include <cstdint>

namespace zs::sdl {

namespace {

using Style = StageTheme::Style;
constexpr float kPi = 3.14159265358979f;

// Mixes three numbers with wrapping unsigned arithmetic and keeps no state, so equal inputs give
// equal scenery in every frame. The constants added to b and c make them count even when they are
// 0. Changing any constant here rearranges the stages of all existing seeds.
uint32_t Hash(uint32_t a, uint32_t b, uint32_t c) {
    uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u ^ (c + 0x165667B1u) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}
/// A number in [0, 1) from a hash and a salt.
float Unit(uint32_t h, uint32_t salt) { return static_cast<float>(Hash(h, salt, 77) >> 8) / 16777216.f; }

/// One scenery layer: layer-space units to pixels, with its parallax shift.
/// Layers further back are drawn smaller (`scale`) about the ground line, as distance would.
struct Layer {
    const ScreenView* view;
    Canvas* c;
    // At 0 the layer moves with the world, at 1 it stands still on screen.
    float factor;   // horizontal parallax
    // The share of the camera's height above the ground line that the layer follows. At 0 its base
    // stays on the ground line; larger values make it sink less as the camera rises.
    float yFactor;  // vertical parallax
    float ppu;      // pixels per world unit
    float scale = 1;
    float groundY = 0;

    // Scales about the layer point under the camera, then moves the result into world space. With
    // the camera at x 20, factor 0.5 and scale 0.5, that point is 20 * 0.5 = 10; a shape at x 14
    // lands at world x 20 + 4 * 0.5 = 22.
    SDL_FPoint P(float x, float y) const {
        const float cx = view->camera.x * (1 - factor);
        const Vec2 world{view->camera.x + (x - cx) * scale,
                         groundY + (y - groundY) * scale + (view->camera.y - groundY) * yFactor};
        return view->ToScreen(world, false);
    }
    /// The layer-space x range on screen.
    void Visible(float& x0, float& x1) const {
        // A layer drawn smaller shows more of itself, hence the division by scale: 1280 pixels at
        // 60 to the unit give a half width of 10.7 units at scale 1 and 21.3 at scale 0.5. The one
        // unit added at both ends suits narrow shapes; loops over wider ones add a cell of their
        // own.
        const float half = view->width * 0.5f / ppu / scale;
        const float centre = view->camera.x * (1 - factor);
        x0 = centre - half - 1;
        x1 = centre + half + 1;
    }
    // x and y name the lower left corner in layer space, where y points up. The canvas wants the
    // upper left corner in pixels, so the point at y + h is converted.
    void Rect(float x, float y, float w, float h, Color col) const {
        const SDL_FPoint a = P(x, y + h);
        c->FillRect(a.x, a.y, w * ppu * scale, h * ppu * scale, col);
    }
    void RectGrad(float x, float y, float w, float h, Color top, Color bottom) const {
        const SDL_FPoint a = P(x, y + h);
        c->FillRectGradient(a.x, a.y, w * ppu * scale, h * ppu * scale, top, bottom);
    }
    void Tri(float ax, float ay, float bx, float by, float cx, float cy, Color col) const {
        c->Triangle(P(ax, ay), P(bx, by), P(cx, cy), col);
    }
    // The corners must follow the outline in order, as they go to the canvas as one convex
    // polygon.
    void Quad(float ax, float ay, float bx, float by, float cx, float cy, float dx, float dy,
              Color col) const {
        const SDL_FPoint q[4] = {P(ax, ay), P(bx, by), P(cx, cy), P(dx, dy)};
        c->FillConvex(q, 4, col);
    }
    void Disc(float x, float y, float r, Color col) const { c->FillCircle(P(x, y), r * ppu * scale, col); }
    void Glow(float x, float y, float r, Color col) const {
        // Fading to the same colour at alpha 0, and not to black, keeps the rim of the glow from
        // darkening.
        c->FillRadial(P(x, y), r * ppu * scale, col, WithAlpha(col, 0));
    }
    void Ellipse(float x, float y, float rx, float ry, Color col) const {
        c->FillEllipse(P(x, y), rx * ppu * scale, ry * ppu * scale, 0, col);
    }
    void Line(float ax, float ay, float bx, float by, float w, Color col) const {
        // Thin lines are held at one pixel so that they do not fade out: a width of 0.025 at 30
        // pixels to the unit and scale 0.9 would be 0.68 pixels.
        c->Line(P(ax, ay), P(bx, by), std::max(1.f, w * ppu * scale), col);
    }
};

// ---- scenery elements (x: left edge or centre as named, y: the base they stand on) -----------

void Windows(const Layer& L, float x, float y, float w, float h, float cell, Color dark, Color lit,
             uint32_t h0, float litShare) {
    // Whole cells are fitted and the rest is split between the sides: a wall 6.2 wide with cells
    // of 0.9 gets 6 columns and a margin of 0.4 left and right. A wall narrower than a cell still
    // gets one column, centred. Rows start at y and leave their remainder at the top.
    const int cols = std::max(1, static_cast<int>(w / cell));
    const int rows = std::max(1, static_cast<int>(h / cell));
    const float mx = (w - cols * cell) / 2;
    for (int r = 0; r < rows; ++r)
        for (int k = 0; k < cols; ++k) {
            // The salt differs for each window as long as a wall has no more than 31 columns; with
            // more, windows of neighbouring rows would share their light.
            const bool on = Unit(h0, static_cast<uint32_t>(r * 31 + k)) < litShare;
            L.Rect(x + mx + k * cell + cell * 0.22f, y + r * cell + cell * 0.2f, cell * 0.56f, cell * 0.6f,
                   on ? lit : dark);
        }
}

void House(const Layer& L, float x, float y, float w, float h, Color wall, Color roof, Color lit,
           uint32_t hh) {
    // The wall runs on 2 units below its base, so no gap opens under it when the layers shift
    // apart vertically.
    L.Rect(x, y - 2, w, h + 2, wall);
    L.Tri(x - 0.4f, y + h, x + w + 0.4f, y + h, x + w / 2, y + h + w * 0.42f, roof);
    // Painted over the roof, it starts within the slope and ends just above the ridge: for a width
    // of 6 it spans 0.6 to 2.7 above the eaves, with the ridge at 2.52.
    if (Unit(hh, 1) < 0.6f) L.Rect(x + w * 0.7f, y + h + w * 0.1f, w * 0.12f, w * 0.35f, Shade(roof, -0.2f));
    const Color dark = Shade(wall, -0.35f);
    L.Rect(x + w * 0.42f, y, w * 0.18f, h * 0.5f, Shade(wall, -0.5f));
    for (int i = 0; i < 2; ++i) {
        const bool on = Unit(hh, 10 + i) < 0.55f;
        const float wx = x + w * (i == 0 ? 0.1f : 0.68f);
        L.Rect(wx, y + h * 0.45f, w * 0.22f, h * 0.3f, on ? lit : dark);
        L.Rect(wx + w * 0.1f, y + h * 0.45f, w * 0.02f, h * 0.3f, Shade(wall, -0.2f));
    }
}

void Tower(const Layer& L, float x, float y, float w, float h, Color wall, Color lit, uint32_t hh,
           float litShare) {
    // Carried 3 units below the base, for the same reason as a house's wall.
    L.Rect(x, y - 3, w, h + 3, wall);
    L.Rect(x - 0.15f, y + h, w + 0.3f, 0.3f, Shade(wall, -0.15f));
    Windows(L, x, y + 0.6f, w, h - 1.2f, 0.9f, Shade(wall, -0.3f), lit, hh, litShare);
    if (Unit(hh, 3) < 0.4f)
        L.Line(x + w * 0.7f, y + h, x + w * 0.7f, y + h + 1.6f, 0.08f, Shade(wall, -0.2f));
}

void Tree(const Layer& L, float x, float y, float h, Color foliage, Color trunk, uint32_t hh) {
    L.Rect(x - 0.15f, y, 0.3f, h * 0.5f, trunk);
    // The crown overlaps the trunk, so no gap shows between them: at height 5 the trunk ends at
    // 2.5, while the main disc is centred at 3.1 with a radius of 1.4 and so begins at 1.7.
    const float r = h * 0.28f;
    L.Disc(x, y + h * 0.62f, r, foliage);
    L.Disc(x - r * 0.7f, y + h * 0.5f, r * 0.75f, Shade(foliage, -0.08f));
    L.Disc(x + r * 0.7f, y + h * 0.52f, r * 0.8f, Shade(foliage, 0.06f));
    if (Unit(hh, 5) < 0.5f) L.Disc(x + r * 0.2f, y + h * 0.85f, r * 0.6f, Shade(foliage, 0.12f));
}

void DeadTree(const Layer& L, float x, float y, float h, Color col, uint32_t hh) {
    L.Line(x, y, x + 0.1f, y + h, 0.28f, col);
    for (int i = 0; i < 4; ++i) {
        const float by = y + h * (0.45f + i * 0.14f);
        // The sign alternates, so the four branches leave to the left and right in turn, with a
        // reach of 0.8 to 1.8 times the base length. The twig drawn with each one leaves it about
        // two thirds of the way out.
        const float dir = (i % 2 ? 1.f : -1.f) * (0.8f + Unit(hh, 20 + i));
        L.Line(x + 0.05f, by, x + dir * h * 0.22f, by + h * 0.16f, 0.12f, col);
        L.Line(x + dir * h * 0.15f, by + h * 0.1f, x + dir * h * 0.2f, by + h * 0.25f, 0.07f, col);
    }
}

void Tombstone(const Layer& L, float x, float y, Color stone, uint32_t hh) {
    // Unit stays below 1, so the product stays below 3 and the cast gives 0, 1 or 2: 0.2 makes 0,
    // 0.5 makes 1 and 0.9 makes 2.
    const int kind = static_cast<int>(Unit(hh, 2) * 3);
    const float h = 0.9f + Unit(hh, 3) * 0.6f;
    // Runs from -0.125 to 0.125 and shifts the top of the rounded stone; the other two kinds stand
    // straight.
    const float tilt = (Unit(hh, 4) - 0.5f) * 0.25f;
    if (kind == 0) {
        L.Quad(x - 0.35f, y, x + 0.35f, y, x + 0.35f + tilt, y + h, x - 0.35f + tilt, y + h, stone);
        L.Disc(x + tilt, y + h, 0.35f, stone);
        L.Line(x - 0.18f + tilt, y + h * 0.7f, x + 0.18f + tilt, y + h * 0.7f, 0.05f, Shade(stone, -0.3f));
    } else if (kind == 1) {
        L.Rect(x - 0.09f, y, 0.18f, h + 0.4f, stone);
        L.Rect(x - 0.35f, y + h * 0.75f, 0.7f, 0.16f, stone);
    } else {
        L.Quad(x - 0.3f, y, x + 0.3f, y, x + 0.18f, y + h + 0.5f, x - 0.18f, y + h + 0.5f, stone);
        L.Tri(x - 0.18f, y + h + 0.5f, x + 0.18f, y + h + 0.5f, x, y + h + 0.8f, stone);
    }
    L.Rect(x - 0.5f, y, 1.0f, 0.12f, Shade(stone, -0.25f));
}

enum class FenceKind { Picket, Iron, Chain, Brick, Rail, Barrier };

// Draws the stretch from x0 to x1, which the caller takes from Visible. Rails look alike
// everywhere and can begin right at x0, but posts, slats and joints have to begin at a multiple of
// their spacing.
void Fence(const Layer& L, float x0, float x1, float y, FenceKind kind, Color col, Color dark) {
    switch (kind) {
        case FenceKind::Picket:
            L.Rect(x0, y + 0.45f, x1 - x0, 0.1f, col);
            L.Rect(x0, y + 0.95f, x1 - x0, 0.1f, col);
            // Rounding down to the grid ties the slats to the layer: x0 = 10.2 gives floor(22.67)
            // * 0.45 = 9.9. Counted from x0 itself, they would stay put on screen while the
            // scenery moves past. The other repeating loops start this way for the same reason.
            for (float x = std::floor(x0 / 0.45f) * 0.45f; x < x1; x += 0.45f) {
                L.Rect(x, y, 0.26f, 1.3f, col);
                L.Tri(x, y + 1.3f, x + 0.26f, y + 1.3f, x + 0.13f, y + 1.5f, col);
            }
            break;
        case FenceKind::Iron:
            L.Rect(x0, y + 1.45f, x1 - x0, 0.07f, dark);
            L.Rect(x0, y + 0.25f, x1 - x0, 0.07f, dark);
            for (float x = std::floor(x0 / 0.3f) * 0.3f; x < x1; x += 0.3f) {
                L.Rect(x, y, 0.06f, 1.7f, dark);
                L.Tri(x - 0.06f, y + 1.7f, x + 0.12f, y + 1.7f, x + 0.03f, y + 1.9f, dark);
            }
            break;
        case FenceKind::Chain:
            for (float x = std::floor(x0 / 3.f) * 3.f; x < x1; x += 3.f) L.Rect(x, y, 0.1f, 2.4f, dark);
            L.Rect(x0, y + 2.3f, x1 - x0, 0.06f, dark);
            // Each pair of crossing wires is 0.7 wide but the step is 0.35, so neighbours overlap
            // by half and form a mesh.
            for (float x = std::floor(x0 / 0.35f) * 0.35f; x < x1; x += 0.35f) {
                L.Line(x, y, x + 0.7f, y + 2.3f, 0.025f, WithAlpha(col, 0.55f));
                L.Line(x + 0.7f, y, x, y + 2.3f, 0.025f, WithAlpha(col, 0.55f));
            }
            break;
        case FenceKind::Brick:
            L.Rect(x0, y, x1 - x0, 1.2f, col);
            L.Rect(x0, y + 1.2f, x1 - x0, 0.15f, Shade(col, 0.15f));
            // Three courses of 0.4 fill the wall's height of 1.2. Odd courses are shifted by 0.4,
            // half a brick, so the upright joints do not line up.
            for (int row = 0; row < 3; ++row) {
                L.Rect(x0, y + 0.4f * row + 0.38f, x1 - x0, 0.03f, dark);
                const float off = row % 2 ? 0.4f : 0.f;
                for (float x = std::floor(x0 / 0.8f) * 0.8f + off; x < x1; x += 0.8f)
                    L.Rect(x, y + 0.4f * row, 0.03f, 0.4f, dark);
            }
            break;
        case FenceKind::Rail:
            L.Rect(x0, y + 1.0f, x1 - x0, 0.08f, dark);
            for (float x = std::floor(x0 / 0.5f) * 0.5f; x < x1; x += 0.5f) L.Rect(x, y, 0.05f, 1.0f, dark);
            // A knob every 2 units over posts every 0.5 tops each fourth post.
            for (float x = std::floor(x0 / 2.f) * 2.f; x < x1; x += 2.f) L.Disc(x, y + 1.1f, 0.1f, dark);
            break;
        case FenceKind::Barrier:
            // Blocks 2.1 wide at a step of 2.2 leave a gap of 0.1 between them.
            for (float x = std::floor(x0 / 2.2f) * 2.2f; x < x1; x += 2.2f) {
                L.Quad(x, y, x + 2.1f, y, x + 1.85f, y + 0.9f, x + 0.25f, y + 0.9f, col);
                L.Rect(x + 0.25f, y + 0.6f, 1.6f, 0.08f, dark);
            }
            break;
    }
}

// With `lantern` the light sits on top of the post; without it an arm reaches to the right, and
// the lit part is centred 0.95 beside x. In both cases the glow comes last, so it also brightens
// the post and the housing.
void Lamp(const Layer& L, float x, float y, Color post, Color light, bool lantern) {
    const float h = lantern ? 3.2f : 4.4f;
    L.Rect(x - 0.07f, y, 0.14f, h, post);
    L.Rect(x - 0.2f, y, 0.4f, 0.25f, post);
    if (lantern) {
        L.Quad(x - 0.25f, y + h, x + 0.25f, y + h, x + 0.32f, y + h + 0.5f, x - 0.32f, y + h + 0.5f, post);
        L.Rect(x - 0.18f, y + h + 0.05f, 0.36f, 0.38f, light);
        L.Tri(x - 0.36f, y + h + 0.5f, x + 0.36f, y + h + 0.5f, x, y + h + 0.8f, post);
        L.Glow(x, y + h + 0.25f, 1.4f, WithAlpha(light, 0.3f));
    } else {
        L.Line(x, y + h, x + 0.9f, y + h + 0.25f, 0.1f, post);
        L.Quad(x + 0.6f, y + h + 0.3f, x + 1.3f, y + h + 0.3f, x + 1.2f, y + h + 0.1f, x + 0.7f, y + h + 0.1f,
               post);
        L.Rect(x + 0.72f, y + h + 0.04f, 0.46f, 0.08f, light);
        L.Glow(x + 0.95f, y + h, 1.8f, WithAlpha(light, 0.25f));
    }
}

void Hydrant(const Layer& L, float x, float y, Color col) {
    L.Rect(x - 0.18f, y, 0.36f, 0.55f, col);
    L.Disc(x, y + 0.6f, 0.2f, col);
    L.Rect(x - 0.28f, y + 0.3f, 0.56f, 0.12f, Shade(col, -0.2f));
    L.Rect(x - 0.24f, y, 0.48f, 0.08f, Shade(col, -0.3f));
}

void Bin(const Layer& L, float x, float y, Color col) {
    L.Quad(x - 0.32f, y, x + 0.32f, y, x + 0.38f, y + 0.85f, x - 0.38f, y + 0.85f, col);
    L.Rect(x - 0.42f, y + 0.85f, 0.84f, 0.1f, Shade(col, -0.25f));
    L.Rect(x - 0.2f, y + 0.2f, 0.04f, 0.5f, Shade(col, -0.2f));
    L.Rect(x + 0.16f, y + 0.2f, 0.04f, 0.5f, Shade(col, -0.2f));
}

void Bench(const Layer& L, float x, float y, Color wood, Color metal) {
    L.Rect(x - 0.9f, y + 0.4f, 1.8f, 0.1f, wood);
    L.Rect(x - 0.9f, y + 0.7f, 1.8f, 0.1f, wood);
    L.Rect(x - 0.8f, y, 0.08f, 0.8f, metal);
    L.Rect(x + 0.72f, y, 0.08f, 0.8f, metal);
}

void Barrel(const Layer& L, float x, float y, Color col) {
    L.Rect(x - 0.3f, y, 0.6f, 0.85f, col);
    L.Rect(x - 0.3f, y + 0.2f, 0.6f, 0.05f, Shade(col, -0.3f));
    L.Rect(x - 0.3f, y + 0.6f, 0.6f, 0.05f, Shade(col, -0.3f));
}

void Cone(const Layer& L, float x, float y) {
    L.Tri(x - 0.22f, y, x + 0.22f, y, x, y + 0.7f, {0.95f, 0.45f, 0.1f, 1});
    L.Quad(x - 0.13f, y + 0.3f, x + 0.13f, y + 0.3f, x + 0.09f, y + 0.42f, x - 0.09f, y + 0.42f,
           {1, 1, 1, 1});
    L.Rect(x - 0.3f, y, 0.6f, 0.06f, {0.6f, 0.3f, 0.05f, 1});
}

// x is the centre and y the base, so a second crate rests on this one when it is drawn at y + s.
void Crate(const Layer& L, float x, float y, float s, Color col) {
    L.Rect(x - s / 2, y, s, s, col);
    L.Line(x - s / 2, y, x + s / 2, y + s, 0.06f, Shade(col, -0.3f));
    L.Line(x - s / 2, y + s, x + s / 2, y, 0.06f, Shade(col, -0.3f));
}

void Pump(const Layer& L, float x, float y, Color body, Color accent, Color light) {
    L.Rect(x - 0.4f, y, 0.8f, 1.7f, body);
    L.Rect(x - 0.4f, y + 1.5f, 0.8f, 0.3f, accent);
    L.Rect(x - 0.25f, y + 0.9f, 0.5f, 0.35f, light);
    L.Line(x + 0.4f, y + 1.1f, x + 0.65f, y + 0.5f, 0.06f, Shade(body, -0.5f));
}

void Car(const Layer& L, float x, float y, Color col) {
    L.Quad(x - 1.9f, y + 0.35f, x + 1.9f, y + 0.35f, x + 1.85f, y + 0.95f, x - 1.9f, y + 0.95f, col);
    L.Quad(x - 1.1f, y + 0.95f, x + 0.9f, y + 0.95f, x + 0.5f, y + 1.5f, x - 0.8f, y + 1.5f, col);
    L.Quad(x - 0.95f, y + 1.0f, x + 0.75f, y + 1.0f, x + 0.42f, y + 1.42f, x - 0.7f, y + 1.42f,
           Shade(col, 0.25f));
    // The wheels come after the body, whose lower edge is at axle height. With a radius of 0.35
    // and centres 0.35 up, they just touch y.
    L.Disc(x - 1.2f, y + 0.35f, 0.35f, {0.08f, 0.08f, 0.08f, 1});
    L.Disc(x + 1.2f, y + 0.35f, 0.35f, {0.08f, 0.08f, 0.08f, 1});
}

// ---- layers ----------------------------------------------------------------------------------

/// Far skyline: silhouettes of the style against the sky.
void FarLayer(const Layer& L, const StageTheme& th) {
    // The silhouettes mostly share one flat colour, so neighbours that overlap merge into a single
    // outline and need no careful joining.
    float x0, x1;
    L.Visible(x0, x1);
    const float base = th.groundY + 1.0f;
    const uint32_t seed = static_cast<uint32_t>(th.seed);
    const Color col = th.far;
    const Color lit = Mix(th.far, th.light, 0.55f);
    switch (th.style) {
        case Style::Suburbs:
        case Style::GasStation:
        case Style::Graveyard: {
            // Rolling hills or mesas.
            const float cell = th.style == Style::GasStation ? 14.f : 9.f;
            // Begins a cell before the view and ends a cell after it, since a hill is wider than
            // its cell and would otherwise pop in at the edge. With cells of 9 an ellipse is 13.5
            // wide and overlaps the next by 4.5.
            for (float x = std::floor(x0 / cell) * cell - cell; x < x1 + cell; x += cell) {
                // The second argument stands for the kind of scenery, so that hills, ships,
                // buildings, street furniture and clouds with the same cell number do not share
                // their numbers. The offset keeps cells left of the origin positive: cell -3 is
                // hashed as 99997.
                const uint32_t h = Hash(seed, 1, static_cast<uint32_t>(static_cast<int>(x / cell) + 100000));
                const float top = 2.0f + Unit(h, 1) * 3.0f;
                if (th.style == Style::GasStation) {
                    L.Quad(x, base - 2, x + cell, base - 2, x + cell * 0.8f, base + top, x + cell * 0.25f,
                           base + top, col);
                } else {
                    // The centre lies 1 below the base and the radius is 1 larger than `top`, so
                    // the summit ends at base + top: with top 3, a radius of 4 from base - 1
                    // reaches base + 3.
                    L.Ellipse(x + cell / 2, base - 1, cell * 0.75f, top + 1, col);
                }
                if (th.style == Style::Graveyard && Unit(h, 2) < 0.25f) {
                    // A church on the hill.
                    const float cx = x + cell / 2;
                    // Starts half a unit below the summit, as the hill falls away to both sides of
                    // it.
                    L.Rect(cx - 1.2f, base + top - 0.5f, 2.4f, 2.0f, Shade(col, -0.15f));
                    L.Rect(cx + 0.5f, base + top - 0.5f, 0.8f, 4.0f, Shade(col, -0.15f));
                    L.Tri(cx + 0.4f, base + top + 3.5f, cx + 1.4f, base + top + 3.5f, cx + 0.9f,
                          base + top + 5.2f, Shade(col, -0.15f));
                }
            }
            break;
        }
        case Style::Docks: {
            // The sea, and ships on it.
            L.RectGrad(x0 - 2, base - 3, x1 - x0 + 4, 3.2f, Shade(col, 0.1f), Shade(col, -0.2f));
            for (float x = std::floor(x0 / 26.f) * 26.f; x < x1 + 26; x += 26.f) {
                const uint32_t h = Hash(seed, 2, static_cast<uint32_t>(static_cast<int>(x / 26.f) + 100000));
                // The shift of up to 14 plus a hull of 9 stays under the spacing of 26, so ships
                // do not touch each other. A hull hangs below `base`, in front of the sea, which
                // reaches up to base + 0.2.
                const float sx = x + Unit(h, 1) * 14;
                L.Quad(sx, base, sx + 9, base, sx + 8, base - 1.1f, sx + 1, base - 1.1f, Shade(col, -0.3f));
                L.Rect(sx + 5.5f, base, 2.5f, 1.6f, Shade(col, -0.3f));
                L.Rect(sx + 6.5f, base + 1.6f, 0.5f, 1.0f, Shade(col, -0.3f));
            }
            break;
        }
        default: {
            // City skyline.
            for (float x = std::floor(x0 / 3.f) * 3.f - 3; x < x1 + 3; x += 3.f) {
                const uint32_t h = Hash(seed, 3, static_cast<uint32_t>(static_cast<int>(x / 3.f) + 100000));
                // Widths run from 2.4 to 4.6 on a grid of 3: narrow buildings leave a gap of up to
                // 0.6, wide ones run into the next.
                const float w = 2.4f + Unit(h, 1) * 2.2f;
                const float top = 4.f + Unit(h, 2) * (th.style == Style::MainDrag ? 12.f : 8.f);
                L.Rect(x, base - 3, w, top + 3, col);
                if (Unit(h, 3) < 0.3f)
                    L.Tri(x, base + top, x + w, base + top, x + w / 2, base + top + 1.5f, col);
                if (Unit(h, 4) < 0.25f)
                    L.Line(x + w / 2, base + top, x + w / 2, base + top + 2.5f, 0.08f, col);
                if (th.style == Style::RailYard && Unit(h, 5) < 0.3f) {
                    L.Rect(x + w * 0.4f, base + top, 0.6f, 4.f, col);
                }
                // Starry themes get lit windows in any city style, the two named styles by day as
                // well. The salts 10 to 15 and 20 to 25 place six of them apart from the numbers
                // used above. The next building is painted later and can cover some of them.
                if (th.stars || th.style == Style::MainDrag || th.style == Style::Projects) {
                    for (int k = 0; k < 6; ++k) {
                        const float wx = x + 0.3f + Unit(h, 10 + k) * (w - 0.6f);
                        const float wy = base + Unit(h, 20 + k) * top;
                        L.Rect(wx, wy, 0.18f, 0.22f, lit);
                    }
                }
            }
            if (th.style == Style::OldTown) {
                // These spires stand every 40 units and reach 18, clear of the skyline, which ends
                // at 14.5 at most with its masts. No extra cell is needed on the left, because a
                // spire lies well inside its own cell.
                for (float x = std::floor(x0 / 40.f) * 40.f; x < x1 + 40; x += 40.f) {
                    L.Rect(x + 10, base, 2.0f, 12.f, Shade(col, -0.1f));
                    L.Tri(x + 9.6f, base + 12, x + 12.4f, base + 12, x + 11, base + 18, Shade(col, -0.1f));
                }
            }
            break;
        }
    }
}

/// Middle layer: the buildings of the style.
void MidLayer(const Layer& L, const StageTheme& th) {
    float x0, x1;
    L.Visible(x0, x1);
    // Raised 0.4 above the ground line, so the bases sit a little higher than those of the near
    // layer.
    const float y = th.groundY + 0.4f;
    const uint32_t seed = static_cast<uint32_t>(th.seed);
    const Color wall = th.mid;
    const Color lit = th.light;
    // Hands `draw` the left edge of each cell, the cell's hash and its index, with one spare cell
    // on both sides. For a view from -5 to 20 and cells of 9 it visits -18, -9, 0, 9, 18 and 27.
    // Whatever `draw` picks must come from the hash, or the buildings would change from frame to
    // frame.
    const auto cellLoop = [&](float cell, auto&& draw) {
        for (float x = std::floor(x0 / cell) * cell - cell; x < x1 + cell; x += cell) {
            const int i = static_cast<int>(std::floor(x / cell));
            draw(x, Hash(seed, 10, static_cast<uint32_t>(i + 100000)), i);
        }
    };
    switch (th.style) {
        case Style::Suburbs:
            cellLoop(9.f, [&](float x, uint32_t h, int) {
                const Color wc = Mix(wall, Shade(wall, Unit(h, 1) * 0.3f - 0.15f), 1);
                // The ranges keep houses apart: the right eave ends at most at 0.8 + 1 + 7 + 0.4 =
                // 9.2, while the left eave of the next house begins at 9.4 or later.
                House(L, x + 0.8f + Unit(h, 2), y, 5.5f + Unit(h, 3) * 1.5f, 3.5f + Unit(h, 4), wc, th.accent,
                      lit, h);
            });
            break;
        case Style::OldTown:
            cellLoop(4.2f, [&](float x, uint32_t h, int) {
                const float hh = 6.f + Unit(h, 1) * 4.f;
                const Color wc = Shade(wall, Unit(h, 2) * 0.3f - 0.15f);
                // As wide as the cell, so the houses form a closed row; only their heights and
                // tints differ.
                L.Rect(x, y - 2, 4.2f, hh + 2, wc);
                L.Tri(x - 0.1f, y + hh, x + 4.3f, y + hh, x + 2.1f, y + hh + 2.2f, th.accent);
                Windows(L, x + 0.2f, y + 1.2f, 3.8f, hh - 1.6f, 1.3f, Shade(wc, -0.35f), lit, h, 0.45f);
                L.Rect(x + 1.6f, y, 1.0f, 1.6f, Shade(wc, -0.5f));
            });
            break;
        case Style::Kerb:
        case Style::MallLot:
            cellLoop(th.style == Style::MallLot ? 24.f : 7.f, [&](float x, uint32_t h, int) {
                const bool mall = th.style == Style::MallLot;
                // A shop fills 6.6 of its 7 units and a mall 23 of 24, which leaves a narrow gap
                // between buildings.
                const float w = mall ? 23.f : 6.6f, hh = mall ? 6.f : 4.5f + Unit(h, 1) * 3.f;
                const Color wc = Shade(wall, Unit(h, 2) * 0.25f - 0.1f);
                L.Rect(x, y - 2, w, hh + 2, wc);
                L.Rect(x + 0.5f, y, w - 1.f, 2.2f, Mix(lit, wc, 0.35f));
                // Whole stripes only: a shop gets 6.6 / 1.6 = 4 of them and a mall 14, in
                // alternating colours.
                for (int k = 0; k < static_cast<int>(w / 1.6f); ++k) {
                    const Color stripe = k % 2 ? th.accent : Shade(th.accent, 0.5f);
                    L.Quad(x + 0.3f + k * 1.6f, y + 2.5f, x + 1.9f + k * 1.6f, y + 2.5f, x + 1.9f + k * 1.6f,
                           y + 3.0f, x + 0.3f + k * 1.6f, y + 3.0f, stripe);
                }
                L.Rect(x + w * 0.2f, y + hh - 1.1f, w * 0.6f, 0.8f, Shade(th.accent, -0.3f));
                if (!mall) Windows(L, x, y + 3.4f, w, hh - 3.6f, 1.2f, Shade(wc, -0.3f), lit, h, 0.4f);
                if (mall) {
                    // The four lit blocks lie on the sign board painted before them, which spans
                    // 4.6 to 18.4 on a mall; they cover 7 to 15.8.
                    for (int k = 0; k < 4; ++k) L.Rect(x + 7 + k * 2.4f, y + hh - 0.95f, 1.6f, 0.5f, lit);
                }
            });
            break;
        case Style::Projects:
            cellLoop(8.f, [&](float x, uint32_t h, int) {
                Tower(L, x + 0.5f, y, 6.5f, 10.f + Unit(h, 1) * 6.f, Shade(wall, Unit(h, 2) * 0.2f - 0.1f),
                      lit, h, 0.3f);
            });
            break;
        case Style::MainDrag:
            cellLoop(7.f, [&](float x, uint32_t h, int) {
                const float hh = 8.f + Unit(h, 1) * 9.f;
                Tower(L, x + 0.3f, y, 6.2f, hh, Shade(wall, Unit(h, 2) * 0.2f - 0.1f), lit, h, 0.55f);
                if (Unit(h, 3) < 0.6f) {
                    // A neon sign.
                    const Color neon = Unit(h, 4) < 0.5f ? th.accent : Mix(th.light, {0.3f, 1, 1, 1}, 0.6f);
                    // Glow first, then the dark box, then the bright face, so that the glow does
                    // not wash out the sign.
                    L.Glow(x + 3.4f, y + 3.2f, 2.6f, WithAlpha(neon, 0.35f));
                    L.Rect(x + 1.6f, y + 2.6f, 3.6f, 1.1f, Shade(neon, -0.6f));
                    L.Rect(x + 1.8f, y + 2.8f, 3.2f, 0.7f, neon);
                }
            });
            break;
        case Style::BackAlley:
            cellLoop(6.f, [&](float x, uint32_t h, int) {
                const float hh = 9.f + Unit(h, 1) * 5.f;
                const Color brick = Shade(wall, Unit(h, 2) * 0.2f - 0.1f);
                L.Rect(x, y - 2, 6.f, hh + 2, brick);
                for (float by = y; by < y + hh; by += 0.5f) L.Rect(x, by, 6.f, 0.04f, Shade(brick, -0.2f));
                Windows(L, x, y + 2.f, 6.f, hh - 2.5f, 2.f, Shade(brick, -0.45f), lit, h, 0.25f);
                // Fire escape.
                const Color iron = Shade(th.near, -0.3f);
                // Each stair climbs 2 units, exactly to the next landing. The loop ends 1 unit
                // below the roof: on a wall 9 high the landings are at 3, 5 and 7, and the last
                // stair ends at the roof edge.
                for (float fy = y + 3.f; fy < y + hh - 1; fy += 2.f) {
                    L.Rect(x + 1.f, fy, 3.f, 0.12f, iron);
                    L.Line(x + 1.f, fy, x + 4.f, fy + 2.f, 0.07f, iron);
                    L.Rect(x + 1.f, fy + 0.12f, 0.06f, 0.8f, iron);
                    L.Rect(x + 3.94f, fy + 0.12f, 0.06f, 0.8f, iron);
                }
            });
            break;
        case Style::GasStation:
            // The layout is the same in each cell, which is why the hash goes unused. The price
            // sign ends at 29.2, inside the cell of 30.
            cellLoop(30.f, [&](float x, uint32_t h, int) {
                // Shop, canopy on posts, pumps, price sign.
                L.Rect(x + 1, y - 2, 9, 5.5f, wall);
                L.Rect(x + 2, y, 7, 2.4f, Mix(lit, wall, 0.3f));
                L.Rect(x + 1, y + 3.5f, 9, 0.6f, th.accent);
                L.Rect(x + 13, y + 5.2f, 12, 0.9f, th.accent);
                L.Rect(x + 13, y + 5.0f, 12, 0.25f, Shade(th.accent, -0.4f));
                L.Rect(x + 14, y - 1, 0.4f, 6.3f, Shade(wall, -0.2f));
                L.Rect(x + 23.6f, y - 1, 0.4f, 6.3f, Shade(wall, -0.2f));
                L.Rect(x + 13, y + 4.9f, 12, 0.12f, WithAlpha(lit, 0.9f));
                Pump(L, x + 16.5f, y, Shade(wall, 0.2f), th.accent, lit);
                Pump(L, x + 20.5f, y, Shade(wall, 0.2f), th.accent, lit);
                L.Rect(x + 27.5f, y, 0.35f, 8.f, Shade(wall, -0.3f));
                L.Rect(x + 26.2f, y + 6.f, 3.f, 2.6f, th.accent);
                L.Rect(x + 26.5f, y + 6.3f, 2.4f, 0.7f, lit);
                L.Rect(x + 26.5f, y + 7.3f, 2.4f, 0.7f, lit);
                (void)h;
            });
            break;
        case Style::Graveyard:
            cellLoop(12.f, [&](float x, uint32_t h, int) {
                if (Unit(h, 1) < 0.5f) {
                    DeadTree(L, x + 3 + Unit(h, 2) * 5, y - 0.4f, 5.f + Unit(h, 3) * 3, wall, h);
                } else {
                    // A mausoleum.
                    const float mx = x + 2 + Unit(h, 2) * 4;
                    L.Rect(mx, y - 1, 4, 3.6f, wall);
                    L.Tri(mx - 0.4f, y + 2.6f, mx + 4.4f, y + 2.6f, mx + 2, y + 4.f, wall);
                    L.Rect(mx + 1.4f, y - 0.4f, 1.2f, 2.f, Shade(wall, -0.5f));
                    // The columns come last because the middle one, from 1.7 to 2.0, stands in
                    // front of the door, which spans 1.4 to 2.6.
                    for (int k = 0; k < 3; ++k)
                        L.Rect(mx + 0.3f + k * 1.4f, y - 0.4f, 0.3f, 2.9f, Shade(wall, 0.12f));
                }
            });
            break;
        case Style::Overpass:
            cellLoop(14.f, [&](float x, uint32_t, int) {
                L.Rect(x + 5, y - 2, 2.2f, 9.f, wall);
                L.Rect(x + 4.6f, y + 6.5f, 3.f, 0.6f, Shade(wall, -0.1f));
            });
            // The deck has no joints, so it is drawn once across the view and not cell by cell. It
            // follows the pillars in order to cover their heads, which reach y + 7.1 while the
            // deck starts at y + 7.
            L.Rect(x0 - 2, y + 7.f, x1 - x0 + 4, 1.6f, Shade(wall, 0.08f));
            L.Rect(x0 - 2, y + 8.6f, x1 - x0 + 4, 0.5f, Shade(wall, -0.15f));
            for (float x = std::floor(x0 / 1.5f) * 1.5f; x < x1; x += 1.5f)
                L.Rect(x, y + 9.1f, 0.12f, 0.7f, Shade(wall, -0.15f));
            L.Rect(x0 - 2, y + 9.7f, x1 - x0 + 4, 0.12f, Shade(wall, -0.15f));
            break;
        case Style::Docks:
            cellLoop(20.f, [&](float x, uint32_t h, int) {
                // A crane and a stack of containers.
                const Color crane = th.accent;
                L.Rect(x + 2, y - 1, 0.5f, 11.f, crane);
                L.Rect(x + 5, y - 1, 0.5f, 11.f, crane);
                L.Line(x + 2, y + 3, x + 5.5f, y + 6, 0.15f, crane);
                L.Line(x + 5.5f, y + 3, x + 2, y + 6, 0.15f, crane);
                L.Rect(x - 1, y + 10, 12, 0.7f, crane);
                L.Line(x + 9, y + 10, x + 9, y + 7, 0.05f, Shade(crane, -0.4f));
                // Each of the three stacks holds 1 to 3 boxes, as Unit * 3 is cut to 0, 1 or 2.
                // With j below 3, the salt 20 + k * 3 + j is different for each box, from 20 to
                // 28. The last stack ends at 19.6, within the cell of 20.
                for (int k = 0; k < 3; ++k)
                    for (int j = 0; j < 1 + static_cast<int>(Unit(h, 10 + k) * 3); ++j) {
                        const Color box = Mix(wall, th.accent, Unit(h, 20 + k * 3 + j));
                        L.Rect(x + 8 + k * 3.9f, y - 0.4f + j * 1.5f, 3.8f, 1.45f, box);
                        for (int r = 1; r < 6; ++r)
                            L.Rect(x + 8 + k * 3.9f + r * 0.63f, y - 0.3f + j * 1.5f, 0.05f, 1.25f,
                                   Shade(box, -0.25f));
                    }
            });
            break;
        case Style::RailYard:
            cellLoop(11.f, [&](float x, uint32_t h, int) {
                const Color car = Shade(wall, Unit(h, 1) * 0.3f - 0.15f);
                L.Rect(x + 0.5f, y + 0.6f, 10.f, 3.2f, car);
                for (int k = 0; k < 8; ++k)
                    L.Rect(x + 0.9f + k * 1.25f, y + 0.8f, 0.08f, 2.8f, Shade(car, -0.2f));
                L.Disc(x + 2, y + 0.5f, 0.5f, Shade(th.near, -0.4f));
                L.Disc(x + 9, y + 0.5f, 0.5f, Shade(th.near, -0.4f));
                L.Rect(x + 10.5f, y - 1, 0.25f, 7.5f, Shade(wall, -0.35f));
                L.Rect(x + 9.8f, y + 6.2f, 1.6f, 0.15f, Shade(wall, -0.35f));
            });
            // One wire across the whole view at y + 6.5, the height where the masts of the cells
            // end.
            L.Line(x0 - 2, y + 6.5f, x1 + 2, y + 6.5f, 0.04f, Shade(wall, -0.4f));
            break;
    }
}

/// Near layer: fences, trees, tombstones and the like just behind the pavement.
void NearLayer(const Layer& L, const StageTheme& th) {
    float x0, x1;
    L.Visible(x0, x1);
    const float y = th.groundY;
    const uint32_t seed = static_cast<uint32_t>(th.seed);
    const Color col = th.near, dark = Shade(th.near, -0.45f);
    // Moves each object right by up to 0.6 of a cell, so the row looks uneven but keeps its order:
    // with cells of 7, two neighbours are at least 2.8 apart. The hash is taken from the cell and
    // not from the shifted x, which keeps an object in place as the camera moves.
    const auto scatter = [&](float cell, auto&& draw) {
        for (float x = std::floor(x0 / cell) * cell - cell; x < x1 + cell; x += cell) {
            const uint32_t h =
                Hash(seed, 20, static_cast<uint32_t>(static_cast<int>(std::floor(x / cell)) + 100000));
            draw(x + Unit(h, 0) * cell * 0.6f, h);
        }
    };
    const Color trunk = Shade(col, -0.5f);
    switch (th.style) {
        case Style::Suburbs:
            scatter(7.f, [&](float x, uint32_t h) {
                // Just over half of the cells get a tree. Trees are painted before the fence, so
                // they stand behind it.
                if (Unit(h, 1) < 0.55f) Tree(L, x, y, 4.f + Unit(h, 2) * 2.f, col, trunk, h);
            });
            Fence(L, x0, x1, y, FenceKind::Picket, Mix(th.light, {1, 1, 1, 1}, 0.7f), dark);
            break;
        case Style::Kerb:
            Fence(L, x0, x1, y, FenceKind::Brick, col, dark);
            break;
        case Style::Projects:
            Fence(L, x0, x1, y, FenceKind::Chain, Shade(col, 0.4f), dark);
            break;
        case Style::GasStation:
            scatter(16.f, [&](float x, uint32_t h) {
                if (Unit(h, 1) < 0.6f) {
                    // A cactus.
                    L.Rect(x - 0.25f, y, 0.5f, 2.4f, col);
                    L.Rect(x - 0.9f, y + 1.0f, 0.7f, 0.3f, col);
                    L.Rect(x - 0.9f, y + 1.0f, 0.3f, 0.9f, col);
                    L.Rect(x + 0.2f, y + 1.4f, 0.6f, 0.3f, col);
                    L.Rect(x + 0.5f, y + 1.4f, 0.3f, 0.8f, col);
                }
            });
            Fence(L, x0, x1, y, FenceKind::Rail, col, dark);
            break;
        case Style::Graveyard:
            scatter(2.3f, [&](float x, uint32_t h) {
                // Three cells in four hold a stone. The gaps, and the iron fence drawn over the
                // stones, keep the row from looking regular.
                if (Unit(h, 1) < 0.75f) Tombstone(L, x, y + 0.1f, Mix(col, {0.7f, 0.72f, 0.7f, 1}, 0.4f), h);
            });
            Fence(L, x0, x1, y, FenceKind::Iron, col, dark);
            break;
        case Style::BackAlley:
            scatter(6.f, [&](float x, uint32_t h) {
                if (Unit(h, 1) < 0.5f) {
                    L.Rect(x, y, 2.6f, 1.5f, Shade(th.accent, -0.3f));
                    L.Quad(x - 0.1f, y + 1.5f, x + 2.7f, y + 1.5f, x + 2.5f, y + 1.8f, x + 0.1f, y + 1.8f,
                           dark);
                } else {
                    Crate(L, x + 1, y, 1.1f, col);
                    // Rests on the crate below, whose size is 1.1, and is set 0.3 to the right.
                    Crate(L, x + 1.3f, y + 1.1f, 0.9f, Shade(col, 0.1f));
                }
            });
            break;
        case Style::MainDrag:
            scatter(5.f, [&](float x, uint32_t h) {
                if (Unit(h, 1) < 0.5f) {
                    L.Rect(x - 0.5f, y, 1.f, 0.7f, dark);
                    L.Disc(x, y + 1.2f, 0.7f, col);
                }
            });
            break;
        case Style::Overpass:
            Fence(L, x0, x1, y, FenceKind::Barrier, Shade(col, 0.3f), dark);
            break;
        case Style::Docks:
            scatter(4.f, [&](float x, uint32_t h) {
                if (Unit(h, 1) < 0.5f) {
                    L.Rect(x - 0.25f, y, 0.5f, 0.8f, dark);
                    L.Ellipse(x, y + 0.8f, 0.35f, 0.12f, dark);
                }
            });
            // The rope runs through the whole view, also past cells that got no bollard, at 0.55
            // and so below the bollard tops at 0.8.
            L.Line(x0, y + 0.55f, x1, y + 0.55f, 0.05f, Shade(col, -0.2f));
            break;
        case Style::MallLot:
            scatter(9.f, [&](float x, uint32_t h) {
                if (Unit(h, 1) < 0.6f) Car(L, x, y, Mix(col, th.accent, Unit(h, 2)));
            });
            break;
        case Style::RailYard:
            scatter(13.f, [&](float x, uint32_t h) {
                L.Rect(x, y, 0.15f, 3.2f, dark);
                L.Rect(x - 0.25f, y + 3.2f, 0.65f, 1.1f, dark);
                // The hash decides between red and green, so a signal keeps its colour for good;
                // the lower lens stays dark.
                L.Disc(x + 0.07f, y + 3.95f, 0.16f,
                       Unit(h, 1) < 0.5f ? Color{1, 0.2f, 0.15f, 1} : Color{0.2f, 1, 0.4f, 1});
                L.Disc(x + 0.07f, y + 3.5f, 0.16f, {0.15f, 0.15f, 0.15f, 1});
            });
            Fence(L, x0, x1, y, FenceKind::Chain, Shade(col, 0.3f), dark);
            break;
        case Style::OldTown:
            scatter(10.f, [&](float x, uint32_t h) {
                if (Unit(h, 1) < 0.5f) Tree(L, x, y, 3.5f + Unit(h, 2) * 2.f, col, trunk, h);
            });
            Fence(L, x0, x1, y, FenceKind::Rail, col, dark);
            break;
    }
}

}  // namespace

// The texture exists only once Sky has made one. As it belongs to a renderer, this drawer has to
// be destroyed before that renderer is.
StageDrawer::~StageDrawer() {
    if (sky_) SDL_DestroyTexture(sky_);
}

// Stretches a column of 256 colours over the sky with one copy. False means that nothing was drawn
// and the caller has to paint the gradient. The colours must arrive with the haze already mixed
// in, since the copy does not pass through the canvas's fills.
bool StageDrawer::Sky(Canvas& canvas, float w, float h, Color top, Color bottom) {
    constexpr int kSteps = 256;
    if (canvas.spans()) return false;  // the canvas fills bands of rows faster than a stretch
    SDL_Renderer* r = canvas.renderer();
    // A texture can be used only with the renderer that made it, so a change of renderer discards
    // it and, through the null pointer, forces a refill below.
    if (sky_ && skyOwner_ != r) {
        SDL_DestroyTexture(sky_);
        sky_ = nullptr;
    }
    // The comparison is exact: an unchanged theme gives the same colours in each frame and skips
    // the upload, while any difference refills the column.
    const bool same = sky_ && top.r == skyTop_.r && top.g == skyTop_.g && top.b == skyTop_.b &&
                      top.a == skyTop_.a && bottom.r == skyBottom_.r && bottom.g == skyBottom_.g &&
                      bottom.b == skyBottom_.b && bottom.a == skyBottom_.a;
    if (!same) {
        if (!sky_) {
            sky_ = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, kSteps);
            if (!sky_) return false;
            skyOwner_ = r;
            SDL_SetTextureScaleMode(sky_, SDL_ScaleModeLinear);
        }
        Uint32 px[kSteps];
        bool opaque = true;
        for (int i = 0; i < kSteps; ++i) {
            // Each entry takes the colour at the middle of its step: the first at 0.5 / 256 and
            // the last at 255.5 / 256.
            const SDL_Color c = ToSdl(Mix(top, bottom, (static_cast<float>(i) + 0.5f) / kSteps));
            opaque = opaque && c.a == 255;
            px[i] = static_cast<Uint32>(c.a) << 24 | static_cast<Uint32>(c.r) << 16 |
                    static_cast<Uint32>(c.g) << 8 | c.b;
        }
        // The pitch is the size of one pixel, as the texture is a single pixel wide.
        if (SDL_UpdateTexture(sky_, nullptr, px, sizeof(Uint32)) != 0) return false;
        // Blending can be left out only when all 256 entries are fully opaque.
        SDL_SetTextureBlendMode(sky_, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        skyTop_ = top;
        skyBottom_ = bottom;
    }
    // The canvas collects its geometry; without sending it first, shapes queued earlier would land
    // on top of the sky.
    canvas.Flush();
    const SDL_FRect dst{0, 0, w, h};
    return SDL_RenderCopyF(r, sky_, nullptr, &dst) == 0;
}

// Paints strictly from back to front, so moving a step changes what covers what. `time` affects
// the twinkling and the clouds; the rest follows from the theme and the camera.
void StageDrawer::DrawBackdrop(Canvas& canvas, const ScreenView& view, const StageTheme& th, double time) {
    const float ppu = view.PixelsPerUnit(false);
    const float w = static_cast<float>(view.width), h = static_cast<float>(view.height);
    // The sky fills the screen down to the horizon's screen height, then holds its last colour.
    const float horizon = view.ToScreen({0, th.groundY + 1}, false).y;
    // Keeps the sky between a fifth of the screen and all of it, wherever the camera looks: at
    // height 720 a horizon at 100 gives 144, and one at 900 gives 720.
    const float skyH = std::clamp(horizon, h * 0.2f, h);
    // The haze lies over the sky and the far layer, and half of it again over the middle one.
    const float hazeA = th.haze.a > 0 ? th.haze.a : 0.f;
    // Both veils are combined into one alpha for the sky and the far layer: a haze of 0.4 gives 1
    // - 0.6 * 0.8 = 0.52. The middle layer later gets the 0.2 alone.
    canvas.SetHaze(WithAlpha(th.haze, 1 - (1 - hazeA) * (1 - hazeA * 0.5f)));
    // The texture path needs hazed colours, while the fallback passes the plain ones because the
    // canvas applies its haze to its own fills; hazed colours there would be tinted twice.
    if (!Sky(canvas, w, skyH, canvas.Hazed(th.skyTop), canvas.Hazed(th.skyBottom)))
        canvas.FillRectGradient(0, 0, w, skyH, th.skyTop, th.skyBottom);
    if (skyH < h) canvas.FillRect(0, skyH, w, h - skyH, th.skyBottom);

    const float t = static_cast<float>(time);
    if (th.stars) {
        for (uint32_t i = 0; i < 90; ++i) {
            // Seed and index alone fix a star's place, as a share of the screen, so stars ignore
            // the camera and keep to the upper 80 percent of the sky.
            const float sx = Unit(Hash(static_cast<uint32_t>(th.seed), 50, i), 1) * w;
            const float sy = Unit(Hash(static_cast<uint32_t>(th.seed), 50, i), 2) * skyH * 0.8f;
            // Swings between 0.1 and 1, so a star dims but does not go out. Adding the index gives
            // each one its own phase.
            const float tw = 0.55f + 0.45f * std::sin(t * 2.f + static_cast<float>(i));
            // Stars grow with the output height: 0.8 to 1.8 pixels at 720 and twice that at 1440,
            // but not below one pixel.
            const float r = std::max(1.f, h / 720.f * (0.8f + Unit(i, 3)));
            canvas.FillRect(sx, sy, r, r, {1, 1, 0.95f, 0.8f * tw});
        }
    }
    // Sun or moon, nearly fixed on screen.
    const SDL_FPoint sun{w * 0.78f - view.camera.x * ppu * 0.02f, h * 0.2f};
    const float sunR = h * 0.07f;
    canvas.FillRadial(sun, sunR * 3.2f, WithAlpha(th.sun, 0.28f), WithAlpha(th.sun, 0));
    canvas.FillCircle(sun, sunR, th.sun);
    // Under stars the disc serves as a moon and gets two darker spots.
    if (th.stars) {
        canvas.FillCircle({sun.x - sunR * 0.3f, sun.y - sunR * 0.2f}, sunR * 0.22f, Shade(th.sun, -0.12f));
        canvas.FillCircle({sun.x + sunR * 0.35f, sun.y + sunR * 0.3f}, sunR * 0.15f, Shade(th.sun, -0.12f));
    }
    // Clouds drift slowly.
    if (th.clouds.a > 0) {
        Layer cl{&view, &canvas, 0.93f, 0.9f, ppu, 0.8f, th.groundY};
        float x0, x1;
        cl.Visible(x0, x1);
        const float drift = t * 0.3f;
        // Walks the cells as they were before drifting and adds the drift when drawing, so a cloud
        // keeps its cell, and with it its shape, while it moves. The range is moved back by the
        // same amount: at time 100 the drift is 30, and a view from 0 to 40 is covered by the
        // cells from -48 to 16.
        for (float x = std::floor((x0 - drift) / 16.f) * 16.f - 16; x < x1 - drift + 16; x += 16.f) {
            const uint32_t hh = Hash(static_cast<uint32_t>(th.seed), 60,
                                     static_cast<uint32_t>(static_cast<int>(x / 16) + 100000));
            // About a third of the cells stay empty, which breaks up the row.
            if (Unit(hh, 1) < 0.35f) continue;
            const float cx = x + drift + Unit(hh, 2) * 8, cy = th.groundY + 8.5f + Unit(hh, 3) * 3.5f;
            const float s = 0.8f + Unit(hh, 4) * 0.8f;
            cl.Ellipse(cx, cy, 2.2f * s, 0.7f * s, th.clouds);
            cl.Ellipse(cx + 1.3f * s, cy + 0.4f * s, 1.4f * s, 0.8f * s, th.clouds);
            cl.Ellipse(cx - 1.2f * s, cy + 0.2f * s, 1.2f * s, 0.6f * s, th.clouds);
        }
    }
    const Layer far{&view, &canvas, th.farFactor, th.farFactor * 0.6f, ppu, 0.55f, th.groundY};
    FarLayer(far, th);
    canvas.SetHaze(WithAlpha(th.haze, hazeA * 0.5f));
    const Layer mid{&view, &canvas, th.midFactor, th.midFactor * 0.4f, ppu, 0.72f, th.groundY};
    MidLayer(mid, th);
    // The canvas keeps its haze until told otherwise; left on, it would tint the near layer and
    // whatever is drawn after the backdrop.
    canvas.SetHaze({0, 0, 0, 0});
    // A vertical factor of 0 keeps the feet of this layer on the ground line at any camera height,
    // so its fences do not lift off the pavement.
    const Layer nearL{&view, &canvas, th.nearFactor, 0, ppu, 0.9f, th.groundY};
    NearLayer(nearL, th);
}

void StageDrawer::DrawStreet(Canvas& canvas, const ScreenView& view, const StageTheme& th, double) {
    const float ppu = view.PixelsPerUnit(false);
    // With factors of 0 and a scale of 1 layer coordinates equal world coordinates, so the street
    // stays fixed under whatever stands in the world.
    const Layer L{&view, &canvas, 0, 0, ppu, 1, th.groundY};
    float x0, x1;
    L.Visible(x0, x1);
    const float y = th.groundY;
    // The world height 2 pixels below the screen, less one unit to spare. At height 720 with 60
    // pixels to the unit and the camera at 0, that is -6.03 - 1 = -7.03.
    const float bottomY = view.FromScreen(0, static_cast<float>(view.height) + 2, false).y - 1;
    // Road from the kerb down to the bottom of the screen, with lane markings.
    const float roadTop = y - 0.85f;
    // When the camera is so high that the road lies below the screen, its height would be zero or
    // negative.
    if (roadTop > bottomY) {
        L.RectGrad(x0, bottomY, x1 - x0, roadTop - bottomY, th.road, Shade(th.road, -0.3f));
        for (float x = std::floor(x0 / 4.f) * 4.f; x < x1; x += 4.f)
            L.Rect(x, y - 2.6f, 2.f, 0.14f, th.roadLine);
    }
    // Kerb stone and the pavement.
    L.Rect(x0, y - 0.85f, x1 - x0, 0.3f, th.kerb);
    L.Rect(x0, y - 0.85f, x1 - x0, 0.05f, Shade(th.kerb, -0.35f));
    for (float x = std::floor(x0 / 2.5f) * 2.5f; x < x1; x += 2.5f)
        L.Rect(x, y - 0.85f, 0.05f, 0.3f, Shade(th.kerb, -0.3f));
    // Kerb and pavement fill the strip above the road without a gap: the kerb from -0.85 to -0.55
    // and the pavement from there up to the ground line.
    L.RectGrad(x0, y - 0.55f, x1 - x0, 0.55f, Shade(th.ground, 0.08f), Shade(th.ground, -0.12f));
    L.Rect(x0, y - 0.04f, x1 - x0, 0.04f, Shade(th.ground, 0.3f));
    for (float x = std::floor(x0 / 1.6f) * 1.6f; x < x1; x += 1.6f)
        L.Rect(x, y - 0.55f, 0.04f, 0.55f, Shade(th.ground, -0.25f));

    // Street furniture stands on the back edge of the pavement, in the world plane.
    const uint32_t seed = static_cast<uint32_t>(th.seed);
    const Color post = Shade(th.near, -0.55f);
    for (float x = std::floor(x0 / 11.f) * 11.f - 11; x < x1 + 11; x += 11.f) {
        const int i = static_cast<int>(std::floor(x / 11.f));
        const uint32_t h = Hash(seed, 30, static_cast<uint32_t>(i + 100000));
        // Furniture stops 5 units beyond the ends of the stage, while the road and pavement run on
        // across the view.
        if (x < th.minX - 5 || x > th.maxX + 5) continue;
        // Sits 1 to 7 units into its cell of 11, so neighbouring pieces are at least 5 units
        // apart.
        const float fx = x + 1 + Unit(h, 0) * 6;
        const float pick = Unit(h, 1);
        switch (th.style) {
            case Style::Graveyard:
            case Style::OldTown:
                // Even cells hold the lamps, which spaces them about 22 units apart. Comparing
                // with 0 also works left of the origin, where -3 % 2 is -1. Of the odd cells, four
                // in ten get a bench and the others stay bare.
                if (i % 2 == 0)
                    Lamp(L, fx, y, post, th.light, true);
                else if (pick < 0.4f)
                    Bench(L, fx, y, Shade(th.accent, -0.2f), post);
                break;
            case Style::GasStation:
                // Each cell gets something here: below 0.4 a barrel, below 0.7 a pair of dark
                // ellipses, one above the other, and otherwise a lamp. A pick of 0.5 gives the
                // ellipses.
                if (pick < 0.4f)
                    Barrel(L, fx, y, th.accent);
                else if (pick < 0.7f) {
                    L.Ellipse(fx, y + 0.3f, 0.45f, 0.3f, {0.08f, 0.08f, 0.08f, 1});
                    L.Ellipse(fx + 0.3f, y + 0.55f, 0.45f, 0.3f, {0.1f, 0.1f, 0.1f, 1});
                } else
                    Lamp(L, fx, y, post, th.light, false);
                break;
            case Style::Overpass:
            case Style::RailYard:
                if (pick < 0.5f) {
                    Cone(L, fx, y);
                    Cone(L, fx + 0.9f, y);
                } else
                    Barrel(L, fx, y, Shade(th.accent, -0.1f));
                break;
            case Style::Docks:
                if (pick < 0.5f)
                    Crate(L, fx, y, 1.2f, Shade(th.accent, -0.2f));
                else
                    Barrel(L, fx, y, th.accent);
                break;
            default:
                // Lamps in even cells again, but no odd cell is left bare: a pick of 0.2 gives a
                // hydrant, 0.5 a bin and 0.8 a bench.
                if (i % 2 == 0)
                    Lamp(L, fx, y, post, th.light, false);
                else if (pick < 0.35f)
                    Hydrant(L, fx, y, {0.8f, 0.15f, 0.12f, 1});
                else if (pick < 0.7f)
                    Bin(L, fx, y, Shade(th.near, -0.2f));
                else
                    Bench(L, fx, y, Shade(th.accent, -0.25f), post);
                break;
        }
    }
}

}  // namespace zs::sdl

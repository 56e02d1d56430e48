/*
 * Draws one of twenty named pictures out of discs, rings, capsules and polygons, and tells whether
 * a name is among them. DrawIcon builds a Pen from the centre, size and turn, then runs the branch
 * for the name; the pen maps its unit coordinates to canvas pixels. Later shapes paint over
 * earlier ones, so the order inside a branch decides what shows. Nothing is kept between calls.
 */
#include "platform/backend/sdl/IconDrawer.h"

#include <array>
#include <cmath>

namespace zs::sdl {

namespace {

constexpr float kPi = 3.14159265358979f;
// Read by IsKnownIcon alone, so it has to change together with the branches of DrawIcon: a name
// added only here counts as known yet draws the plain disc, and a branch added only there draws
// but is reported unknown. The array size is written out and has to grow with the list.
constexpr std::array<std::string_view, 20> kIcons = {
    "coin", "skull", "boot", "star",   "clock", "lock", "ticket", "heart",   "speaker", "speakerOff",
    "play", "back",  "home", "replay", "next",  "gear", "cart",   "diamond", "trophy",  "video"};

/// Icon space: x right, y up, the icon within [-0.5, 0.5]².
struct Pen {
    // Held by reference, so a pen must not outlive its canvas; DrawIcon makes one per call.
    Canvas& c;
    SDL_FPoint centre;
    float size;
    float cr, sr;

    // Turns the point about the icon's centre, counter-clockwise for a positive angle, then scales
    // it and flips y, because canvas y grows downwards. With centre (200, 200) and size 100, (0,
    // 0.5) lands on (200, 150) unrotated and on (150, 200) after a quarter turn.
    SDL_FPoint P(float x, float y) const {
        const float rx = x * cr - y * sr, ry = x * sr + y * cr;
        return {centre.x + rx * size, centre.y - ry * size};
    }
    // Radii and widths are fractions of the icon size as well: 0.42 at size 100 is 42 pixels.
    void Disc(float x, float y, float r, Color col) const { c.FillCircle(P(x, y), r * size, col); }
    void Ring(float x, float y, float r, float w, Color col) const {
        c.Ring(P(x, y), r * size, w * size, col);
    }
    void Line(float ax, float ay, float bx, float by, float w, Color col) const {
        c.Capsule(P(ax, ay), P(bx, by), w * size, col);
    }
    // Points past the 24th are dropped so that the local buffer cannot overflow; the longest
    // outline drawn here, the ticket, has 10.
    void Poly(std::initializer_list<SDL_FPoint> pts, Color col) const {
        SDL_FPoint s[24];
        int n = 0;
        for (SDL_FPoint p : pts)
            if (n < 24) s[n++] = P(p.x, p.y);
        c.FillSimple(s, n, col);
    }
    // Passed on as four separate corners rather than as a box, so that it turns with the icon.
    void Rect(float x0, float y0, float x1, float y1, Color col) const {
        Poly({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, col);
    }
    void Star(float x, float y, float r, Color col) const {
        SDL_FPoint s[10];
        for (int i = 0; i < 10; ++i) {
            // Corners start at the top and step 36 degrees; even ones lie on the radius, odd ones
            // at 0.45 of it. For r = 0.44 the inner corners are at 0.198.
            const float a = kPi / 2 + i * kPi / 5;
            const float rr = i % 2 == 0 ? r : r * 0.45f;
            s[i] = P(x + rr * std::cos(a), y + rr * std::sin(a));
        }
        c.FillSimple(s, 10, col);
    }
};

// Darkens a colour for details drawn on top of it, keeping its alpha. Blue is cut the most, so a
// white comes out as a warm dark brown (0.25, 0.2, 0.15).
Color Ink(Color c) { return {c.r * 0.25f, c.g * 0.2f, c.b * 0.15f, c.a}; }

}  // namespace

bool IsKnownIcon(std::string_view name) {
    for (std::string_view n : kIcons)
        if (n == name) return true;
    return false;
}

void DrawIcon(Canvas& canvas, std::string_view name, SDL_FPoint c, float size, Color tint, float rotation) {
    if (size < 2 || tint.a <= 0) return;
    const Pen p{canvas, c, size, std::cos(rotation), std::sin(rotation)};
    // The margin below 1 lets a tint that is white but for rounding still count as white.
    const bool white = tint.r > 0.99f && tint.g > 0.99f && tint.b > 0.99f;
    // A white tint gives the base colour faded by the tint's alpha; any other tint replaces the
    // base outright. Shade and Ink are applied to the result, so highlights and dark details
    // follow the tint too.
    const auto own = [&](Color base) { return white ? WithAlpha(base, base.a * tint.a) : tint; };

    if (name == "coin") {
        const Color gold = own({1, 0.8f, 0.15f, 1});
        // The smaller disc on top leaves a dark rim 0.06 wide.
        p.Disc(0, 0, 0.48f, Shade(gold, -0.45f));
        p.Disc(0, 0, 0.42f, gold);
        p.Ring(0, 0, 0.32f, 0.05f, Shade(gold, -0.25f));
        p.Rect(-0.06f, -0.18f, 0.06f, 0.18f, Shade(gold, -0.3f));
        p.Disc(-0.16f, 0.16f, 0.07f, Shade(gold, 0.6f));
    } else if (name == "skull") {
        const Color bone = own({0.95f, 0.93f, 0.85f, 1});
        p.Disc(0, 0.08f, 0.38f, bone);
        p.Rect(-0.2f, -0.42f, 0.2f, -0.1f, bone);
        p.Disc(-0.15f, 0.05f, 0.1f, Ink(bone));
        p.Disc(0.15f, 0.05f, 0.1f, Ink(bone));
        p.Poly({{0, -0.08f}, {-0.05f, -0.18f}, {0.05f, -0.18f}}, Ink(bone));
        // Three teeth, at x = -0.1, 0 and 0.1.
        for (int i = 0; i < 3; ++i)
            p.Line(-0.1f + i * 0.1f, -0.28f, -0.1f + i * 0.1f, -0.4f, 0.03f, Ink(bone));
    } else if (name == "boot") {
        const Color leather = own({0.55f, 0.33f, 0.18f, 1});
        p.Poly({{-0.3f, 0.45f},
                {0.05f, 0.45f},
                {0.05f, -0.05f},
                {0.42f, -0.15f},
                {0.45f, -0.38f},
                {-0.3f, -0.38f}},
               leather);
        // The sole reaches 0.02 above the bottom of the upper, so no gap shows between them.
        p.Rect(-0.34f, -0.46f, 0.47f, -0.36f, Shade(leather, -0.5f));
        p.Line(-0.3f, 0.3f, 0.05f, 0.3f, 0.05f, Shade(leather, -0.3f));
    } else if (name == "star") {
        const Color gold = own({1, 0.85f, 0.2f, 1});
        p.Star(0, -0.02f, 0.52f, Shade(gold, -0.45f));
        p.Star(0, -0.02f, 0.44f, gold);
        p.Star(-0.04f, 0.03f, 0.18f, Shade(gold, 0.45f));
    } else if (name == "clock") {
        const Color face = own({0.95f, 0.95f, 0.92f, 1});
        p.Disc(0, 0, 0.46f, Ink(face));
        p.Disc(0, 0, 0.39f, face);
        p.Line(0, 0, 0, 0.28f, 0.06f, Ink(face));
        p.Line(0, 0, 0.2f, -0.08f, 0.06f, Ink(face));
        p.Rect(-0.08f, 0.44f, 0.08f, 0.52f, Ink(face));
    } else if (name == "lock") {
        const Color body = own({0.95f, 0.75f, 0.2f, 1});
        // The whole ring is drawn first; the body then hides its lower part and leaves the arch of
        // the shackle.
        p.Ring(0, 0.12f, 0.27f, 0.09f, Shade(body, -0.3f));
        p.Rect(-0.36f, -0.45f, 0.36f, 0.1f, body);
        p.Disc(0, -0.12f, 0.08f, Ink(body));
        p.Rect(-0.03f, -0.3f, 0.03f, -0.12f, Ink(body));
    } else if (name == "ticket") {
        const Color paper = own({0.95f, 0.35f, 0.4f, 1});
        // The points at x = 0.4 and -0.4 pull the middle of each short side inwards, which makes
        // the notches.
        p.Poly({{-0.48f, 0.25f},
                {0.48f, 0.25f},
                {0.48f, 0.08f},
                {0.4f, 0},
                {0.48f, -0.08f},
                {0.48f, -0.25f},
                {-0.48f, -0.25f},
                {-0.48f, -0.08f},
                {-0.4f, 0},
                {-0.48f, 0.08f}},
               paper);
        // Four perforation marks, each 0.06 tall with gaps of 0.05, starting at y = -0.19, -0.08,
        // 0.03 and 0.14.
        for (int i = 0; i < 4; ++i)
            p.Rect(0.14f, -0.19f + i * 0.11f, 0.18f, -0.13f + i * 0.11f, Shade(paper, 0.5f));
        p.Star(-0.12f, 0, 0.16f, Shade(paper, 0.6f));
    } else if (name == "heart") {
        const Color red = own({0.92f, 0.15f, 0.2f, 1});
        p.Disc(-0.2f, 0.12f, 0.24f, red);
        p.Disc(0.2f, 0.12f, 0.24f, red);
        // Joins the two lobes into one outline: its upper corners lie practically on the discs'
        // edges, 0.2404 from their centres against a radius of 0.24.
        p.Poly({{-0.43f, 0.05f}, {0.43f, 0.05f}, {0, -0.45f}}, red);
        p.Disc(-0.24f, 0.2f, 0.07f, Shade(red, 0.6f));
    } else if (name == "speaker" || name == "speakerOff") {
        const Color body = own({0.92f, 0.92f, 0.95f, 1});
        p.Rect(-0.42f, -0.14f, -0.22f, 0.14f, body);
        p.Poly({{-0.24f, 0.14f}, {0.05f, 0.38f}, {0.05f, -0.38f}, {-0.24f, -0.14f}}, body);
        if (name == "speaker") {
            // Each sound wave is a pair of lines meeting at y = 0.
            p.Line(0.18f, 0.14f, 0.24f, 0, 0.05f, body);
            p.Line(0.24f, 0, 0.18f, -0.14f, 0.05f, body);
            p.Line(0.3f, 0.26f, 0.4f, 0, 0.05f, body);
            p.Line(0.4f, 0, 0.3f, -0.26f, 0.05f, body);
        } else {
            // The cross is red only beside the icon's own colours; under a tint it takes the tint
            // like the rest.
            const Color x = white ? Color{0.95f, 0.25f, 0.25f, tint.a} : tint;
            p.Line(0.16f, 0.18f, 0.44f, -0.18f, 0.08f, x);
            p.Line(0.16f, -0.18f, 0.44f, 0.18f, 0.08f, x);
        }
    } else if (name == "play") {
        const Color col = own({0.3f, 0.9f, 0.4f, 1});
        p.Poly({{-0.28f, 0.4f}, {0.42f, 0}, {-0.28f, -0.4f}}, col);
    } else if (name == "back") {
        const Color col = own({0.95f, 0.95f, 0.95f, 1});
        p.Poly({{-0.42f, 0},
                {0.02f, 0.38f},
                {0.02f, 0.14f},
                {0.42f, 0.14f},
                {0.42f, -0.14f},
                {0.02f, -0.14f},
                {0.02f, -0.38f}},
               col);
    } else if (name == "next") {
        const Color col = own({0.95f, 0.95f, 0.95f, 1});
        // The "back" arrow with both coordinates of each point negated, so a change to one shape
        // has to be mirrored in the other.
        p.Poly({{0.42f, 0},
                {-0.02f, -0.38f},
                {-0.02f, -0.14f},
                {-0.42f, -0.14f},
                {-0.42f, 0.14f},
                {-0.02f, 0.14f},
                {-0.02f, 0.38f}},
               col);
    } else if (name == "home") {
        const Color col = own({0.95f, 0.95f, 0.95f, 1});
        p.Poly({{-0.46f, 0.02f}, {0, 0.44f}, {0.46f, 0.02f}}, col);
        // The walls rise to 0.04, just past the roof's lower edge at 0.02, to close the seam.
        p.Rect(-0.32f, -0.42f, 0.32f, 0.04f, col);
        p.Rect(-0.09f, -0.42f, 0.09f, -0.12f, Ink(col));
    } else if (name == "replay") {
        const Color col = own({0.95f, 0.95f, 0.95f, 1});
        for (int i = 0; i < 10; ++i) {
            // Ten chords of 27 degrees run from 108 to 378 degrees, an arc of 270 that leaves the
            // upper right quarter open.
            const float a0 = kPi * 0.6f + i * kPi * 0.15f, a1 = a0 + kPi * 0.15f;
            p.Line(0.32f * std::cos(a0), 0.32f * std::sin(a0), 0.32f * std::cos(a1), 0.32f * std::sin(a1),
                   0.1f, col);
        }
        const float a = kPi * 0.6f;
        const float ex = 0.32f * std::cos(a), ey = 0.32f * std::sin(a);
        // The arrow head sits on the arc's first point, so its angle has to match the start angle
        // used in the loop.
        p.Poly({{ex - 0.2f, ey + 0.05f}, {ex + 0.12f, ey + 0.2f}, {ex + 0.08f, ey - 0.18f}}, col);
    } else if (name == "gear") {
        const Color col = own({0.8f, 0.82f, 0.86f, 1});
        for (int i = 0; i < 8; ++i) {
            const float a = i * kPi / 4;
            // Teeth start at radius 0.2, inside the 0.33 disc drawn next, which hides their inner
            // ends.
            p.Line(0.2f * std::cos(a), 0.2f * std::sin(a), 0.44f * std::cos(a), 0.44f * std::sin(a), 0.14f,
                   col);
        }
        p.Disc(0, 0, 0.33f, col);
        p.Disc(0, 0, 0.13f, Ink(col));
    } else if (name == "cart") {
        const Color col = own({0.95f, 0.95f, 0.95f, 1});
        p.Line(-0.46f, 0.36f, -0.32f, 0.36f, 0.06f, col);
        p.Poly({{-0.32f, 0.3f}, {0.44f, 0.3f}, {0.34f, -0.12f}, {-0.24f, -0.12f}}, col);
        p.Line(-0.24f, -0.12f, -0.2f, -0.24f, 0.06f, col);
        p.Line(-0.2f, -0.24f, 0.32f, -0.24f, 0.06f, col);
        p.Disc(-0.14f, -0.38f, 0.08f, col);
        p.Disc(0.26f, -0.38f, 0.08f, col);
    } else if (name == "diamond") {
        const Color gem = own({0.4f, 0.85f, 1, 1});
        p.Poly({{-0.44f, 0.12f}, {-0.22f, 0.38f}, {0.22f, 0.38f}, {0.44f, 0.12f}, {0, -0.44f}}, gem);
        // The lighter top facet and the darker middle one cover only part of the gem; the sides
        // keep the base colour.
        p.Poly({{-0.22f, 0.38f}, {0.22f, 0.38f}, {0.12f, 0.12f}, {-0.12f, 0.12f}}, Shade(gem, 0.45f));
        p.Poly({{-0.12f, 0.12f}, {0.12f, 0.12f}, {0, -0.44f}}, Shade(gem, -0.2f));
    } else if (name == "trophy") {
        const Color gold = own({1, 0.78f, 0.15f, 1});
        p.Poly({{-0.3f, 0.42f}, {0.3f, 0.42f}, {0.22f, 0.02f}, {0, -0.1f}, {-0.22f, 0.02f}}, gold);
        p.Ring(-0.3f, 0.22f, 0.16f, 0.05f, gold);
        p.Ring(0.3f, 0.22f, 0.16f, 0.05f, gold);
        p.Rect(-0.05f, -0.3f, 0.05f, -0.08f, gold);
        p.Rect(-0.24f, -0.44f, 0.24f, -0.3f, Shade(gold, -0.3f));
        p.Star(0, 0.22f, 0.1f, Shade(gold, 0.5f));
    } else if (name == "video") {
        const Color col = own({0.95f, 0.95f, 0.95f, 1});
        p.Rect(-0.46f, -0.26f, 0.18f, 0.26f, col);
        p.Poly({{0.18f, 0.06f}, {0.46f, 0.26f}, {0.46f, -0.26f}, {0.18f, -0.06f}}, col);
        p.Poly({{-0.22f, 0.14f}, {0.02f, 0}, {-0.22f, -0.14f}}, Ink(col));
    } else {
        // Unknown names end here, so a misspelt icon still shows as something.
        p.Disc(0, 0, 0.42f, own({0.8f, 0.8f, 0.8f, 1}));
    }
}

}  // namespace zs::sdl

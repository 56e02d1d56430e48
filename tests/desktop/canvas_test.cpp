// The canvas draws the same picture whether it cuts shapes into rows of pixels (the fast path of
// the software renderer) or sends triangles, and its haze matches a see-through fill laid over
// the shapes. Pictures are compared pixel by pixel, allowing the edges to differ.
#include "platform/backend/sdl/Canvas.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/desktop/RenderFixture.h"

namespace zs::test {
namespace {

constexpr int kW = 320, kH = 200;

// Gives each test its own hidden window and software renderer. TearDown checks for null because it
// also runs after a failed assertion in SetUp, when one or both may not exist.
class CanvasPicture : public ::testing::Test {
  protected:
    void SetUp() override {
        InitOffscreenSdl();
        window_ = SDL_CreateWindow("canvas test", 0, 0, kW, kH, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window_, nullptr) << SDL_GetError();
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        ASSERT_NE(renderer_, nullptr) << SDL_GetError();
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }
    void TearDown() override {
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
    }

    // Draws one picture from a cleared background with a new canvas, so nothing carries over
    // between the two modes. The pixels are read after Flush, or shapes the canvas still held
    // would be missing, and without a present, after which SDL no longer guarantees the contents.
    Picture Draw(bool spans, const std::function<void(sdl::Canvas&)>& draw) {
        sdl::Canvas canvas(renderer_);
        canvas.SetSpans(spans);
        SDL_SetRenderDrawColor(renderer_, 20, 30, 200, 255);  // a background no shape uses
        SDL_RenderClear(renderer_);
        canvas.Begin(kW, kH);
        draw(canvas);
        canvas.Flush();
        Picture p;
        p.w = kW;
        p.h = kH;
        p.px.resize(static_cast<size_t>(kW) * kH);
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, p.px.data(), kW * 4);
        return p;
    }

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

/// Pixels whose colours differ by more than `tolerance` (sum over the channels).
int Differing(const Picture& a, const Picture& b, int tolerance) {
    // Both pictures must have the same size: the loop follows `a`, and At clamps, so a smaller `b`
    // would silently repeat its edge pixels.
    int n = 0;
    for (int y = 0; y < a.h; ++y)
        for (int x = 0; x < a.w; ++x) {
            const Rgb p = a.At(x, y), q = b.At(x, y);
            if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > tolerance) ++n;
        }
    return n;
}

TEST_F(CanvasPicture, RowsAndTrianglesGiveTheSamePicture) {
    const Color red{0.9f, 0.1f, 0.1f, 1}, green{0.1f, 0.8f, 0.2f, 1}, see{1, 1, 1, 0.4f};
    struct Case {
        const char* name;
        std::function<void(sdl::Canvas&)> draw;
        int edgePixels;  // what may differ: a share of the outlines' length
    } cases[] = {
        {"rectangles, one partly off screen",
         [&](sdl::Canvas& c) {
             // Fractional corners make the edges fall inside pixels, where the two ways of drawing
             // may round differently.
             c.FillRect(10.3f, 12.7f, 120.4f, 60.2f, red);
             // Ends at x = 350 and starts at y = -20, so clipping at the right and top edges is
             // compared as well.
             c.FillRect(250, -20, 100, 90, green);
             c.FillRect(40, 40, 120, 80, see);
         },
         500},  // triangles of a see-through rectangle also blend their shared diagonal twice
        {"vertical gradient",
         [&](sdl::Canvas& c) {
             c.FillRectGradient(20, 20, 200, 150, red, Color{0.1f, 0.2f, 0.9f, 1});
         },
         100},
        {"circles, ellipses and a glow",
         [&](sdl::Canvas& c) {
             c.FillCircle({80, 90}, 55, green);
             c.FillEllipse({200, 100}, 70, 30, 0.6f, red);
             c.FillCircle({150, 100}, 40, see);
             c.FillRadial({260, 60}, 50, Color{1, 0.9f, 0.3f, 0.8f}, Color{1, 0.9f, 0.3f, 0});
         },
         700},
        {"a concave outline, a ring, lines and capsules",
         [&](sdl::Canvas& c) {
             // Five tips alternate with five notches, starting at the tip (160, 10), so a fill
             // that assumed a convex outline would spill into the notches.
             const SDL_FPoint star[] = {{160, 10},  {180, 80},  {250, 90},  {190, 120}, {210, 190},
                                        {160, 140}, {110, 190}, {130, 120}, {70, 90},   {140, 80}};
             c.FillSimple(star, 10, red);
             c.Ring({60, 60}, 45, 8, green);
             c.Line({10, 190}, {310, 120}, 6, green);
             c.Capsule({230, 20}, {300, 60}, 14, see);
         },
         1100},
        {"rounded panels with outlines, opaque and see-through",
         [&](sdl::Canvas& c) {
             c.RoundedRect(20, 20, 180, 90, 20, red, sdl::Shade(red, -0.4f), 4, green);
             c.RoundedRect(120, 80, 180, 100, 30, see, sdl::WithAlpha(see, 0.1f), 3, Color{1, 1, 1, 0.8f});
         },
         250},
    };
    for (const Case& k : cases) {
        const Picture rows = Draw(true, k.draw), triangles = Draw(false, k.draw);
        EXPECT_LT(Differing(rows, triangles, 60), k.edgePixels) << k.name;
        // Shapes were drawn at all, and no gap lets the background through inside them.
        EXPECT_LT(rows.Count(0, 0, kW, kH, {20, 30, 200}, 4), kW * kH * 9 / 10) << k.name;
        // Rows may leave at most 400 more background pixels than triangles do, which catches gaps
        // between rows that the looser edge allowance could hide.
        EXPECT_LE(rows.Count(0, 0, kW, kH, {20, 30, 200}, 4),
                  triangles.Count(0, 0, kW, kH, {20, 30, 200}, 4) + 400)
            << k.name;
    }
}

// Both fills are fully transparent, so an outline made by filling the whole panel and covering its
// middle would show up as a solid block.
TEST_F(CanvasPicture, ASeeThroughPanelShowsItsOutlineAsAFrame) {
    for (bool spans : {true, false}) {
        const Picture p = Draw(spans, [](sdl::Canvas& c) {
            c.RoundedRect(40, 40, 240, 120, 20, Color{0, 0, 0, 0}, Color{0, 0, 0, 0}, 6,
                          Color{1, 0.8f, 0.2f, 1});
        });
        const char* mode = spans ? "rows" : "triangles";
        // This region starts 30 pixels inside the panel, clear of the 6 pixel outline and the
        // corners of radius 20. Of its 10800 pixels, more than 10260 must still be background.
        EXPECT_GT(p.Count(70, 70, 250, 130, {20, 30, 200}, 4), 180 * 60 * 95 / 100) << mode;  // the inside
        // The strip is 200 by 6 pixels and more than 1000 must have the outline's colour, so one
        // of the six rows may be blended.
        EXPECT_GT(p.Count(60, 40, 260, 46, {255, 204, 51}, 8), 200 * 5) << mode;              // the top edge
    }
}

TEST_F(CanvasPicture, AHazeLooksLikeASeeThroughFillOverTheShapes) {
    // Strong enough to measure: over the dark backdrop it shifts the channels by about 35, 55 and
    // 37, a sum of 127 against the limit of 30 in the last check.
    const Color haze{0.56f, 0.82f, 0.63f, 0.3f};
    const auto shapes = [](sdl::Canvas& c) {
        // Covers the cleared background with an opaque shape, so every compared pixel comes from a
        // shape that the haze can tint.
        c.FillRect(0, 0, kW, kH, Color{0.1f, 0.1f, 0.15f, 1});
        c.FillCircle({100, 100}, 60, Color{0.8f, 0.2f, 0.2f, 1});
        c.FillRectGradient(180, 20, 120, 160, Color{0.9f, 0.9f, 0.2f, 1}, Color{0.2f, 0.2f, 0.9f, 1});
    };
    for (bool spans : {true, false}) {
        const Picture filled = Draw(spans, [&](sdl::Canvas& c) {
            shapes(c);
            c.FillRect(0, 0, kW, kH, haze);
        });
        const Picture hazed = Draw(spans, [&](sdl::Canvas& c) {
            c.SetHaze(haze);
            shapes(c);
            // Draw flushes only after this reset, so the test also needs the haze to stick to each
            // shape as it is drawn.
            c.SetHaze({0, 0, 0, 0});
        });
        // The sum of 12 leaves room for rounding in each channel, and fewer than 640 of the 64000
        // pixels may exceed it.
        EXPECT_LT(Differing(filled, hazed, 12), kW * kH / 100) << (spans ? "rows" : "triangles");
        // And it did change the picture.
        EXPECT_GT(Differing(hazed, Draw(spans, shapes), 30), kW * kH / 2);
    }
}

}  // namespace
}  // namespace zs::test

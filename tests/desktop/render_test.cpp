// The picture of the real game, rendered through the offscreen driver: the HUD carries its text,
// the hero stands where the camera puts it and wears its own colours, stages look different, a
// shot shows a muzzle flash, the touch controls come and go with the screen, UI scales with the
// window, flashes fade.
#include <gtest/gtest.h>

#include "platform/camera/CameraRig.h"
#include "platform/core/GameObject.h"
#include "platform/render/Fade.h"
#include "platform/rig/Character.h"
#include "platform/rig/Firearm.h"
#include "platform/ui/UIManager.h"
#include "platform/ui/VirtualButtons.h"
#include "tests/desktop/RenderFixture.h"

namespace zs::test {
namespace {

// Frames until the play sequence has shown the HUD and the hero stands on the street.
constexpr int kPlayFrames = 6 * 120;

GameObject* FindHero(Engine& e) {
    for (auto& o : e.objects())
        if (o->activeInHierarchy() && !o->destroyPending() && o->GetComponent<Character>()) return o.get();
    return nullptr;
}

GameObject* FindByPath(Engine& e, const std::vector<std::string>& path) {
    GameObject* at = nullptr;
    for (auto& o : e.objects())
        if (!o->parent() && o->name() == path[0]) at = o.get();
    for (size_t i = 1; at && i < path.size(); ++i) {
        GameObject* next = nullptr;
        for (Transform* c : at->transform().children())
            if (c->gameObject().name() == path[i]) next = &c->gameObject();
        at = next;
    }
    return at;
}

Rgb Hex(uint32_t v) {
    return {static_cast<int>(v >> 16 & 255), static_cast<int>(v >> 8 & 255), static_cast<int>(v & 255)};
}

TEST(DesktopPicture, HudCarriesTextAndIcons) {
    Screen s;
    ASSERT_TRUE(s.ok());
    ASSERT_EQ(s.Start(1), "");
    s.Run(kPlayFrames);
    ASSERT_TRUE(s.engine().ui().IsShown("InGame", "VQG"));
    const Picture p = s.Read();
    // The coins counter at the top left: its number in the counter's yellow, its coin icon in gold.
    EXPECT_GT(p.Count(150, 20, 320, 70, Hex(0xffe27a), 40), 20);
    EXPECT_GT(p.Count(120, 20, 190, 70, Hex(0xffcc26), 45), 40);
    // The stopwatch in white further right, on its dark plate.
    EXPECT_GT(p.Count(840, 20, 980, 70, Hex(0xffffff), 30), 40);
    EXPECT_GT(s.view().stats().texts, 8);
    EXPECT_GE(s.view().stats().icons, 5);  // coin, skull, boot, clock, trophy
}

TEST(DesktopPicture, HeroIsDrawnWhereTheCameraPutsItInItsOwnColours) {
    // Hero 0 wears red (#c0392b), hero 1 green (#27ae60): told apart at a glance.
    for (auto [hero, shirt, other] :
         {std::tuple{0, 0xc0392bu, 0x27ae60u}, std::tuple{1, 0x27ae60u, 0xc0392bu}}) {
        Screen s;
        ASSERT_TRUE(s.ok());
        ASSERT_EQ(s.Start(1, hero), "");
        s.Run(kPlayFrames);
        GameObject* h = FindHero(s.engine());
        ASSERT_NE(h, nullptr);
        const sdl::ScreenView view = s.View();
        const SDL_FPoint torso = view.ToScreen(h->transform().position() + Vec2{0, 0.25f}, false);
        const Picture p = s.Read();
        const int x = static_cast<int>(torso.x), y = static_cast<int>(torso.y);
        EXPECT_GT(p.Count(x - 30, y - 30, x + 30, y + 30, Hex(shirt), 12), 150) << "hero " << hero;
        EXPECT_LT(p.Count(x - 30, y - 30, x + 30, y + 30, Hex(other), 12), 10) << "hero " << hero;
        // Nowhere else on screen: the figure is drawn once, where the camera says.
        EXPECT_LT(p.Count(x + 200, y - 30, x + 260, y + 30, Hex(shirt), 12), 10);
        EXPECT_EQ(s.view().stats().figures, 1);
    }
}

TEST(DesktopPicture, TwoStagesHaveClearlyDifferentBackdrops) {
    // Level 1 plays on stage 1 (suburbs at dusk), level 3 on stage 5 (the graveyard at night).
    Rgb sky[2];
    int i = 0;
    for (int level : {1, 3}) {
        Screen s;
        ASSERT_TRUE(s.ok());
        ASSERT_EQ(s.Start(level), "");
        s.Run(kPlayFrames);
        EXPECT_EQ(s.view().stats().stages, 1);
        sky[i++] = s.Read().Mean(0, 100, 1280, 420);
    }
    const int distance =
        std::abs(sky[0].r - sky[1].r) + std::abs(sky[0].g - sky[1].g) + std::abs(sky[0].b - sky[1].b);
    EXPECT_GT(distance, 80);
}

TEST(DesktopPicture, AShotShowsAMuzzleFlashInTheNextFrame) {
    Screen s;
    ASSERT_TRUE(s.ok());
    ASSERT_EQ(s.Start(1), "");
    s.Run(kPlayFrames);
    GameObject* h = FindHero(s.engine());
    ASSERT_NE(h, nullptr);
    const Firearm* gun = h->GetComponent<Character>()->firearm.get();
    ASSERT_NE(gun, nullptr);
    const auto flashPixels = [&] {
        const SDL_FPoint m = s.View().ToScreen(gun->FireTransform->transform().position(), false);
        const Picture p = s.Read();
        return p.CountIf(static_cast<int>(m.x) - 10, static_cast<int>(m.y) - 40, static_cast<int>(m.x) + 70,
                         static_cast<int>(m.y) + 40,
                         [](Rgb c) { return c.r > 235 && c.g > 120 && c.g < 235 && c.b < 120; });
    };
    const int before = flashPixels();
    s.engine().input().SetHeld("Jump", true);
    s.Run(2);  // latched at the next frame's input, fired in that frame, drawn in it
    const int after = flashPixels();
    EXPECT_LT(before, 15);
    EXPECT_GT(after, before + 40);
}

TEST(DesktopPicture, TouchControlsComeWithInGameAndGoWhenTakenAway) {
    Screen s;
    ASSERT_TRUE(s.ok());
    ASSERT_EQ(s.Start(1), "");
    s.Run(60);
    EXPECT_EQ(s.view().stats().virtualButtons, 0);  // the intro: no controls yet
    s.Run(kPlayFrames - 60);
    GameObject* controls = FindByPath(s.engine(), {"Game", "Screens", "InGame", "Controls"});
    ASSERT_NE(controls, nullptr);
    EXPECT_EQ(s.view().stats().virtualButtons, static_cast<int>(controls->transform().children().size()));
    const Picture shown = s.Read();

    // Pressed, the button lights up in yellow.
    GameObject* left = FindByPath(s.engine(), {"Game", "Screens", "InGame", "Controls", "LeftButton"});
    ASSERT_NE(left, nullptr);
    left->GetComponent<VirtualButton>()->SetPressed(true);
    s.Draw();
    EXPECT_GT(s.Read().Count(120, 560, 240, 690, Hex(0xf7d27f), 60), 200);
    left->GetComponent<VirtualButton>()->SetPressed(false);

    // Taking the controls away hides their objects; nothing of them is drawn.
    for (Transform* c : left->parent()->transform().children()) c->gameObject().SetActive(false);
    s.Draw();
    EXPECT_EQ(s.view().stats().virtualButtons, 0);
    const Picture hidden = s.Read();
    const auto changed = [&](int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const Rgb a = shown.At(x, y), b = hidden.At(x, y);
                if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 40) ++n;
            }
        return n;
    };
    EXPECT_GT(changed(120, 560, 240, 690), 400);    // the left walk button was there
    EXPECT_GT(changed(1040, 620, 1240, 720), 400);  // and the jump button
    EXPECT_LT(changed(500, 250, 800, 400), 5);      // the rest of the picture is the same
}

TEST(DesktopPicture, UiScalesWithTheWindowAndStaysReadable) {
    // The coins number is about three times as tall at 3840x2160 as at 1280x720.
    int heights[2] = {0, 0};
    int k = 0;
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{3840, 2160}}) {
        Screen s(w, h);
        ASSERT_TRUE(s.ok());
        ASSERT_EQ(s.Start(1), "");
        s.Run(kPlayFrames);
        const Picture p = s.Read();
        const float u = h / 720.f;
        int top = p.h, bottom = -1;
        for (int y = 0; y < static_cast<int>(80 * u); ++y)
            for (int x = static_cast<int>(150 * u); x < static_cast<int>(320 * u); ++x) {
                const Rgb c = p.At(x, y);
                if (std::abs(c.r - 255) < 40 && std::abs(c.g - 226) < 40 && std::abs(c.b - 122) < 40) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        ASSERT_GE(bottom, top) << w << "x" << h;
        heights[k++] = bottom - top + 1;
    }
    EXPECT_NEAR(static_cast<double>(heights[1]) / heights[0], 3.0, 0.45);
    EXPECT_GE(heights[0], 14);  // readable at 720 lines
}

TEST(DesktopPicture, AStageLooksTheSameInRowsAndInTriangles) {
    // The software renderer's fast path against the triangles (and sky texture) that an
    // accelerated renderer gets: the graveyard has haze, glows and a gradient sky.
    Screen s;
    ASSERT_TRUE(s.ok());
    ASSERT_EQ(s.Start(3), "");
    s.Run(kPlayFrames);
    ASSERT_TRUE(s.view().canvas().spans());
    s.Draw();
    const Picture rows = s.Read();
    s.view().canvas().SetSpans(false);
    s.Draw();
    const Picture triangles = s.Read();
    // Edges of thin bars may move by a pixel; what an area looks like may not.
    int differing = 0;
    for (int y = 0; y + 48 <= rows.h; y += 48)
        for (int x = 0; x + 64 <= rows.w; x += 64) {
            const Rgb a = rows.Mean(x, y, x + 64, y + 48), b = triangles.Mean(x, y, x + 64, y + 48);
            if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 15) ++differing;
        }
    EXPECT_LE(differing, 2);
}

TEST(DesktopPicture, ALineOverABandIsDrawnAboveIt) {
    // "GET READY!" lies over a dark see-through band and must not be dimmed by it.
    Screen s;
    ASSERT_TRUE(s.ok());
    ASSERT_EQ(s.Start(1), "");
    s.Run(620);
    ASSERT_TRUE(s.engine().ui().IsShown("GetReady", "VQG"));
    EXPECT_GT(s.Read().Count(420, 290, 860, 380, Hex(0xffcf3a), 40), 1500);
}

TEST(DesktopPicture, FlashesFadeOut) {
    Screen s;
    ASSERT_TRUE(s.ok());
    ASSERT_EQ(s.Start(1), "");
    s.Run(kPlayFrames);
    const Rgb calm = s.Read().Mean(0, 200, 1280, 500);
    s.engine().ui().Show("WhiteFlash", "VQG");
    s.Run(1);
    const Rgb flash = s.Read().Mean(0, 200, 1280, 500);
    s.Run(12);  // 0.1 s: half faded
    const Rgb fading = s.Read().Mean(0, 200, 1280, 500);
    const auto sum = [](Rgb c) { return c.r + c.g + c.b; };
    EXPECT_GT(sum(flash), sum(calm) + 150);
    EXPECT_LT(sum(fading), sum(flash) - 40);
    EXPECT_GT(sum(fading), sum(calm) + 20);
}

TEST(Fade, AlphaRisesHoldsAndFalls) {
    Fade f;
    f.fadeIn = 0.2f;
    f.visibleFor = 1;
    f.fadeOut = 0.5f;
    EXPECT_FLOAT_EQ(f.AlphaAfter(0), 0);
    EXPECT_FLOAT_EQ(f.AlphaAfter(0.1), 0.5f);
    EXPECT_FLOAT_EQ(f.AlphaAfter(0.7), 1);
    EXPECT_FLOAT_EQ(f.AlphaAfter(1.45), 0.5f);
    EXPECT_FLOAT_EQ(f.AlphaAfter(2), 0);
    f.visibleFor = -1;
    EXPECT_FLOAT_EQ(f.AlphaAfter(100), 1);
}

}  // namespace
}  // namespace zs::test

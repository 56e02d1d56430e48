#include "platform/backend/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/backend/sdl/SdlTextInput.h"
#include "platform/camera/CameraRig.h"
#include "platform/render/Parallax.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/ui/UIManager.h"
#include "platform/ui/VirtualButtons.h"

namespace zs::sdl {

namespace {

Uint8 Byte(float v) { return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }
SDL_Color ToSdl(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

// Counts UTF-8 code points so that a reveal shows whole characters.
std::string FirstCharacters(const std::string& s, int n) {
    if (n < 0) return s;
    size_t i = 0;
    for (int k = 0; k < n && i < s.size(); ++k) {
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    }
    return s.substr(0, i);
}

/// The label the controls table gives the button, else its name.
const std::string& ButtonLabel(const VirtualButtons* buttons, const std::string& name) {
    const ButtonInfo* info = buttons ? buttons->FindDeclared(name) : nullptr;
    return info && !info->label.empty() ? info->label : name;
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, std::string fontFile)
    : renderer_(renderer), text_(renderer, std::move(fontFile)) {
    worldItems_.reserve(1024);
    uiItems_.reserve(256);
    vertices_.reserve(256);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlRenderer::Render(Engine& engine) {
    if (!drawing_) return;
    const ScreenView view = ScreenView::Of(engine, renderer_);
    buttons_ = &engine.input();
    SDL_SetRenderDrawColor(renderer_, 24, 26, 34, 255);
    SDL_RenderClear(renderer_);

    Collect(engine, view);
    DrawItems(worldItems_, view, false);
    for (const Text* t : worldTexts_) DrawText(*t, view, false);
    DrawItems(uiItems_, view, true);
    for (const VirtualButton* b : virtualButtons_) DrawVirtualButton(*b, view);
    for (const Text* t : uiTexts_) DrawText(*t, view, true);
    DrawTextInputs(engine, renderer_, text_, view);
    DrawOverlay(engine);
    text_.EndFrame();
}

void SdlRenderer::Collect(Engine& engine, const ScreenView& view) {
    // Particles without a shape of their own draw above the usual world orders: they are effects.
    constexpr int kParticleOrder = 1000;
    worldItems_.clear();
    uiItems_.clear();
    worldTexts_.clear();
    uiTexts_.clear();
    virtualButtons_.clear();
    for (auto& o : engine.objects()) {
        if (!o->activeInHierarchy() || o->destroyPending()) continue;
        bool ui = false;
        Vec2 offset;
        bool placed = false;  // ui and offset are worked out once per object, when needed
        auto place = [&] {
            if (placed) return;
            placed = true;
            ui = OnUiCanvas(*o);
            if (ui) return;  // the canvas does not scroll
            if (const Parallax* p = o->GetComponentInParent<Parallax>(); p && p->isActiveAndEnabled())
                offset = p->DrawOffset(view.camera);
        };
        const ShapeRenderer* ownShape = nullptr;
        for (auto& c : o->components()) {
            const Component* comp = c.get();
            if (!comp->isActiveAndEnabled()) continue;
            if (auto* s = dynamic_cast<const ShapeRenderer*>(comp)) {
                if (!ownShape) ownShape = s;
                if (!s->visible || s->color.a <= 0) continue;
                place();
                (ui ? uiItems_ : worldItems_).push_back({s, s->sortingOrder, offset});
            } else if (auto* p = dynamic_cast<const ParticleSystem*>(comp)) {
                if (p->particleCount() == 0) continue;
                place();
                (ui ? uiItems_ : worldItems_)
                    .push_back({p, ownShape ? ownShape->sortingOrder : kParticleOrder, offset});
            } else if (auto* t = dynamic_cast<const Text*>(comp)) {
                place();
                (ui ? uiTexts_ : worldTexts_).push_back(t);
            } else if (auto* b = dynamic_cast<const VirtualButton*>(comp)) {
                virtualButtons_.push_back(b);
            }
        }
    }
}

void SdlRenderer::DrawItems(std::vector<Item>& items, const ScreenView& view, bool ui) {
    std::stable_sort(items.begin(), items.end(),
                     [](const Item& a, const Item& b) { return a.order < b.order; });
    for (const Item& it : items) {
        if (auto* s = dynamic_cast<const ShapeRenderer*>(it.component))
            DrawShape(*s, it.offset, view, ui);
        else
            DrawParticles(*static_cast<const ParticleSystem*>(it.component), it.offset, view, ui);
    }
}

void SdlRenderer::DrawShape(const ShapeRenderer& s, Vec2 offset, const ScreenView& view, bool ui) {
    using Shape = ShapeRenderer::Shape;
    local_.clear();
    const Vec2 half = s.size * 0.5f;
    const auto arc = [&](Vec2 centre, float radius, float fromDeg, float toDeg, int steps) {
        for (int i = 0; i <= steps; ++i) {
            const float a =
                (fromDeg + (toDeg - fromDeg) * static_cast<float>(i) / steps) * 3.14159265f / 180.f;
            local_.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
        }
    };
    switch (s.shape) {
        case Shape::Box:
            local_ = {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
            break;
        case Shape::Circle:
            arc({0, 0}, std::fabs(half.x), 0, 360, 32);
            local_.pop_back();
            break;
        case Shape::Capsule:
            if (std::fabs(half.x) >= std::fabs(half.y)) {
                const float r = std::fabs(half.y), d = std::fabs(half.x) - r;
                arc({d, 0}, r, -90, 90, 12);
                arc({-d, 0}, r, 90, 270, 12);
            } else {
                const float r = std::fabs(half.x), d = std::fabs(half.y) - r;
                arc({0, d}, r, 0, 180, 12);
                arc({0, -d}, r, 180, 360, 12);
            }
            break;
        case Shape::Polygon:
            local_.assign(s.points.begin(), s.points.end());
            break;
    }
    if (local_.size() < 3) return;
    const Pose pose = s.transform().worldPose();
    screen_.clear();
    for (Vec2 p : local_) {
        if (s.flipX) p.x = -p.x;
        if (s.flipY) p.y = -p.y;
        screen_.push_back(view.ToScreen(pose.Apply(p) + offset, ui));
    }
    if (s.shape == Shape::Polygon)
        FillSimplePolygon(screen_.data(), static_cast<int>(screen_.size()), s.color);
    else
        FillPolygon(screen_.data(), static_cast<int>(screen_.size()), s.color);
}

void SdlRenderer::DrawParticles(const ParticleSystem& system, Vec2 offset, const ScreenView& view, bool ui) {
    const float half = std::max(system.size * 0.5f * view.PixelsPerUnit(ui), 0.75f);
    for (const Particle& p : system.particles()) {
        // Fade out over the particle's life.
        Color c = system.color;
        if (p.lifetime > 0) c.a *= Clamp01(1.f - p.age / p.lifetime);
        const SDL_FPoint centre = view.ToScreen(p.position + offset, ui);
        const SDL_FPoint quad[4] = {{centre.x - half, centre.y - half},
                                    {centre.x + half, centre.y - half},
                                    {centre.x + half, centre.y + half},
                                    {centre.x - half, centre.y + half}};
        FillPolygon(quad, 4, c);
    }
}

void SdlRenderer::FillPolygon(const SDL_FPoint* points, int n, Color color) {
    if (n < 3 || color.a <= 0) return;
    vertices_.clear();
    const SDL_Color c = ToSdl(color);
    // A convex fan from the first point.
    for (int i = 1; i + 1 < n; ++i) {
        vertices_.push_back({points[0], c, {0, 0}});
        vertices_.push_back({points[i], c, {0, 0}});
        vertices_.push_back({points[i + 1], c, {0, 0}});
    }
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
}

void SdlRenderer::FillSimplePolygon(const SDL_FPoint* p, int n, Color color) {
    if (n < 3 || color.a <= 0) return;
    const auto cross = [](SDL_FPoint a, SDL_FPoint b, SDL_FPoint c) {
        return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    };
    float area = 0;
    for (int i = 0; i < n; ++i) area += p[i].x * p[(i + 1) % n].y - p[(i + 1) % n].x * p[i].y;
    const float winding = area >= 0 ? 1.f : -1.f;
    ring_.resize(n);
    for (int i = 0; i < n; ++i) ring_[i] = i;
    vertices_.clear();
    const SDL_Color c = ToSdl(color);
    const auto emit = [&](int a, int b, int d) {
        vertices_.push_back({p[a], c, {0, 0}});
        vertices_.push_back({p[b], c, {0, 0}});
        vertices_.push_back({p[d], c, {0, 0}});
    };
    while (ring_.size() > 3) {
        const int m = static_cast<int>(ring_.size());
        bool clipped = false;
        for (int i = 0; i < m && !clipped; ++i) {
            const int a = ring_[(i + m - 1) % m], b = ring_[i], d = ring_[(i + 1) % m];
            if (cross(p[a], p[b], p[d]) * winding <= 0) continue;  // reflex corner: not an ear
            bool empty = true;
            for (int k : ring_) {
                if (k == a || k == b || k == d) continue;
                if (cross(p[a], p[b], p[k]) * winding >= 0 && cross(p[b], p[d], p[k]) * winding >= 0 &&
                    cross(p[d], p[a], p[k]) * winding >= 0) {
                    empty = false;
                    break;
                }
            }
            if (!empty) continue;
            emit(a, b, d);
            ring_.erase(ring_.begin() + i);
            clipped = true;
        }
        if (!clipped) break;  // self-touching outline: fan what is left
    }
    for (size_t i = 1; i + 1 < ring_.size(); ++i) emit(ring_[0], ring_[i], ring_[i + 1]);
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
}

void SdlRenderer::DrawLabel(const std::string& s, int pixels, Color color, float x, float y, int align) {
    int w = 0, h = 0;
    SDL_Texture* tex = text_.Get(s, pixels, color, w, h);
    if (!tex) return;
    float left = x - w * 0.5f;
    if (align < 0) left = x;
    if (align > 0) left = x - w;
    const SDL_FRect dst{left, y - h * 0.5f, static_cast<float>(w), static_cast<float>(h)};
    SDL_RenderCopyF(renderer_, tex, nullptr, &dst);
}

void SdlRenderer::DrawText(const Text& t, const ScreenView& view, bool ui) {
    if (t.text.empty() || t.color.a <= 0) return;
    const Pose pose = t.transform().worldPose();
    const float scale = std::fabs(pose.scale.y);
    const int pixels =
        static_cast<int>(std::lround(t.fontSize * scale * view.PixelsPerUnit(ui) / kTextPixelsPerUnit));
    if (pixels < 4) return;
    const SDL_FPoint p = view.ToScreen(pose.position, ui);
    DrawLabel(FirstCharacters(t.text, t.visibleCharacters), pixels, t.color, p.x, p.y, t.align);
}

void SdlRenderer::DrawVirtualButton(const VirtualButton& b, const ScreenView& view) {
    const bool ui = OnUiCanvas(b.gameObject());
    const Pose pose = b.transform().worldPose();
    const Vec2 half{std::fabs(b.size.x * pose.scale.x) / 2, std::fabs(b.size.y * pose.scale.y) / 2};
    const SDL_FPoint a = view.ToScreen(pose.position - half, ui);
    const SDL_FPoint c = view.ToScreen(pose.position + half, ui);
    const SDL_FPoint quad[4] = {{a.x, a.y}, {c.x, a.y}, {c.x, c.y}, {a.x, c.y}};
    FillPolygon(quad, 4, Color{1, 1, 1, b.pressed() ? 0.35f : 0.15f});
    const SDL_FRect frame{std::min(a.x, c.x), std::min(a.y, c.y), std::fabs(c.x - a.x), std::fabs(c.y - a.y)};
    SDL_SetRenderDrawColor(renderer_, 255, 255, 255, 110);
    SDL_RenderDrawRectF(renderer_, &frame);
    const int pixels = static_cast<int>(std::min(frame.h * 0.45f, frame.w * 0.3f));
    DrawLabel(ButtonLabel(buttons_, b.buttonName), pixels, Color{1, 1, 1, 0.8f}, frame.x + frame.w / 2,
              frame.y + frame.h / 2, 0);
}

void SdlRenderer::DrawOverlay(Engine& engine) {
    const long long ms = std::llround(engine.time().unscaledTime() * 1000.0);
    char line[96];
    std::snprintf(line, sizeof line, "FPS %d  frame %lld  t %lld.%03lld", static_cast<int>(std::lround(fps_)),
                  engine.time().frameCount(), ms / 1000, ms % 1000);
    int w = 0, h = 0;
    SDL_Texture* tex = text_.Get(line, 16, Color{1, 1, 1, 1}, w, h);
    const SDL_FRect box{4, 4, static_cast<float>(tex ? w + 12 : 240), static_cast<float>(tex ? h + 6 : 22)};
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 150);
    SDL_RenderFillRectF(renderer_, &box);
    if (tex) {
        const SDL_FRect dst{10, 7, static_cast<float>(w), static_cast<float>(h)};
        SDL_RenderCopyF(renderer_, tex, nullptr, &dst);
    }

    if (notice_.empty()) return;
    int screenW = 0, screenH = 0;
    SDL_GetRendererOutputSize(renderer_, &screenW, &screenH);
    SDL_Texture* note = text_.Get(notice_, 20, Color{1, 0.92f, 0.6f, 1}, w, h);
    if (!note) return;
    // A line wider than the screen is shrunk to fit rather than cut.
    const float fit = std::min(1.0f, (screenW - 40.0f) / std::max(w, 1));
    const float nw = w * fit, nh = h * fit;
    const SDL_FRect band{(screenW - nw) / 2 - 12, 40, nw + 24, nh + 14};
    SDL_SetRenderDrawColor(renderer_, 90, 20, 20, 220);
    SDL_RenderFillRectF(renderer_, &band);
    const SDL_FRect at{(screenW - nw) / 2, 47, nw, nh};
    SDL_RenderCopyF(renderer_, note, nullptr, &at);
}

}  // namespace zs::sdl

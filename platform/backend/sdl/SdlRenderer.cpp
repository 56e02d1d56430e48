/*
 * Draws a frame of the engine's objects with SDL. Collect sorts what is visible into two lists,
 * world and screen, and DrawItems orders each list and hands its items to the drawing method for
 * their kind; text fields, overlays, the FPS line and the notice follow on top. The items point
 * straight at components and at figureList_, so they hold just for the frame that gathered them.
 * Shapes wait in canvas_ until Flush while text is copied to the renderer at once, so the canvas
 * must be flushed before text. time_, buttons_ and alpha_ are set before the methods that read
 * them.
 */
#include "platform/backend/sdl/SdlRenderer.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <typeinfo>

#include "platform/anim/Animator.h"
#include "platform/backend/sdl/IconDrawer.h"
#include "platform/backend/sdl/SdlTextInput.h"
#include "platform/camera/CameraRig.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Fade.h"
#include "platform/render/Parallax.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/StageTheme.h"
#include "platform/rig/Character.h"
#include "platform/rig/CharacterPose.h"
#include "platform/rig/FigureLook.h"
#include "platform/ui/UIManager.h"
#include "platform/ui/VirtualButtons.h"

namespace zs::sdl {

namespace {

constexpr float kPi = 3.14159265358979f;
// Particles without a shape of their own draw above the usual world orders: they are effects.
constexpr int kParticleOrder = 1000;
// On-screen controls sit above the HUD and below the full-screen covers and flashes.
constexpr int kVirtualButtonOrder = 60;
// Figures without a Character to give them an order.
constexpr int kFigureOrder = 10;

// Counts UTF-8 code points so that a reveal shows whole characters.
std::string FirstCharacters(const std::string& s, int n) {
    // A negative count means the whole string and 0 gives an empty one. Bytes of the form 10xxxxxx
    // continue a character, so they are taken along with the byte before them: for "aéb" (four
    // bytes) and n = 2, i goes to 1, then to 2, then past the continuation byte to 3. A count
    // beyond the end gives the whole string.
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
    // The result refers either to the table's label or to `name` itself, so `name` must outlive
    // it; do not pass a temporary. A missing table, an undeclared button and an empty label all
    // fall back to the name.
    const ButtonInfo* info = buttons ? buttons->FindDeclared(name) : nullptr;
    return info && !info->label.empty() ? info->label : name;
}

// Scrambles a number without keeping any state: the same input gives the same output, so glints
// and tumbling chunks look random yet stay steady from frame to frame. Neighbouring inputs such as
// id and id + 1 give unrelated results.
uint32_t Mix32(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7FEB352Du;
    x ^= x >> 15;
    x *= 0x846CA68Bu;
    x ^= x >> 16;
    return x;
}

/// The object whose shapes a figure replaces.
const GameObject* PartsOf(const GameObject& obj, const FigureLook* look) {
    // An explicit choice in the look wins, then the parent of the pose's body, then a direct child
    // named "Figure". Null means that the figure has no placeholder parts: it is still drawn, and
    // no shapes are held back for it.
    if (look && look->parts) return look->parts.get();
    if (const auto* pose = obj.GetComponent<CharacterPose>(); pose && pose->body)
        if (const GameObject* parent = pose->body->parent()) return parent;
    for (const Transform* c : obj.transform().children())
        if (c->gameObject().name() == "Figure") return &c->gameObject();
    return nullptr;
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, std::string fontFile)
    : renderer_(renderer), canvas_(renderer), text_(renderer, std::move(fontFile)) {
    worldItems_.reserve(2048);
    uiItems_.reserve(512);
    figureList_.reserve(128);
    partsRoots_.reserve(128);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// With drawing switched off this returns before touching anything, so stats_ keeps the numbers of
// the last frame drawn. The time is read once here, so that everything in the frame animates from
// the same instant.
void SdlRenderer::Render(Engine& engine) {
    if (!drawing_) return;
    const ScreenView view = ScreenView::Of(engine, renderer_);
    buttons_ = &engine.input();
    time_ = engine.time().time();
    stats_ = {};
    canvas_.Begin(view.width, view.height);
    SDL_SetRenderDrawColor(renderer_, 24, 26, 34, 255);
    SDL_RenderClear(renderer_);

    Collect(engine, view);
    DrawItems(worldItems_, view, false);
    DrawItems(uiItems_, view, true);
    // The text fields are drawn with the renderer directly, so the shapes gathered so far must
    // reach it first or they would later be painted over the fields.
    canvas_.Flush();
    DrawTextInputs(engine, renderer_, text_, view);
    for (ScreenOverlay* o : overlays_)
        if (o) o->Draw(*this, view);
    DrawOverlay(engine, view);
    // Sends out what the overlays left in the canvas; without it their last shapes would be
    // missing from this frame.
    canvas_.Flush();
    stats_.triangles = canvas_.trianglesThisFrame();
    text_.EndFrame();
}

// Works in two passes over the same objects. The first finds the figures and fills partsRoots_;
// the second needs that list complete, because a placeholder part may come earlier in the object
// list than the figure that replaces it.
void SdlRenderer::Collect(Engine& engine, const ScreenView& view) {
    worldItems_.clear();
    uiItems_.clear();
    figureList_.clear();
    partsRoots_.clear();
    const auto& objects = engine.objects();

    // Figures first: their placeholder parts are not drawn while the figure is.
    for (auto& o : objects) {
        if (!o->activeInHierarchy() || o->destroyPending()) continue;
        const FigureLook* look = nullptr;
        const Character* character = nullptr;
        for (auto& c : o->components()) {
            if (!c->isActiveAndEnabled()) continue;
            // The typeid test matches the exact class, so a class derived from FigureLook or
            // Character is passed over here. The same holds for the types tested in the second
            // pass: a new drawable subclass needs its own branch.
            if (typeid(*c) == typeid(FigureLook)) look = static_cast<const FigureLook*>(c.get());
            if (typeid(*c) == typeid(Character)) character = static_cast<const Character*>(c.get());
        }
        if (!look && !character) continue;
        const GameObject* parts = PartsOf(*o, look);
        if (parts && !parts->activeInHierarchy()) continue;  // the figure is hidden
        FigureSource f;
        f.object = o.get();
        f.look = look;
        f.character = character;
        // The animator and firearm named by the character come first. Without a named animator the
        // object's own is used, which may be null; a firearm has no such fallback.
        f.animator =
            character && character->animator ? character->animator.get() : o->GetComponent<Animator>();
        f.firearm = character && character->firearm ? character->firearm.get() : nullptr;
        f.body = o->GetComponent<Rigidbody2D>();
        f.parts = parts;
        f.order = character ? character->sortingOrder : kFigureOrder;
        if (parts) partsRoots_.push_back(parts);
        figureList_.push_back(f);
    }

    // Each object owns four consecutive places in the drawing order: shape +0, particles +1, icon
    // or virtual button +2, text +3. The third object has 12 to 15, so at equal sorting order its
    // text lies over its own shape, and all of it lies over the second object's 8 to 11.
    int seq = 0;
    for (auto& o : objects) {
        ++seq;
        if (!o->activeInHierarchy() || o->destroyPending()) continue;
        bool ui = false, placed = false, suppressed = false;
        Vec2 offset;
        int panelOrder = 0;
        bool ordered = false;
        float alpha = 1;
        // Works out what depends on the object's ancestors: canvas, suppression, text order, fade
        // and parallax. It runs when the first drawable component asks for it and once per object,
        // so objects with nothing to draw skip the walk up the hierarchy.
        auto place = [&] {
            if (placed) return;
            placed = true;
            ui = OnUiCanvas(*o);
            for (const GameObject* g = o.get(); g; g = g->parent()) {
                if (std::find(partsRoots_.begin(), partsRoots_.end(), g) != partsRoots_.end())
                    suppressed = true;
                // The nearest shape or sorting group above gives texts their order.
                if (!ordered) {
                    // A shape with order 0 does not settle the matter and the search goes on
                    // upwards: a text whose own shape has order 0, under a panel with order 20,
                    // gets 20. If nothing is found, the text keeps order 0.
                    if (const auto* s = g->GetComponent<ShapeRenderer>();
                        s && s->visible && s->sortingOrder != 0) {
                        panelOrder = s->sortingOrder;
                        ordered = true;
                    } else if (const auto* sg = g->GetComponent<SortingGroup>();
                               sg && sg->isActiveAndEnabled()) {
                        panelOrder = sg->sortingOrder;
                        ordered = true;
                    }
                }
                // Fades multiply along the whole chain of parents, so a half-faded icon in a
                // half-faded panel is drawn at a quarter of its alpha.
                if (const auto* f = g->GetComponent<Fade>(); f && f->isActiveAndEnabled())
                    alpha *= f->AlphaAfter(time_ - f->shownAt());
            }
            if (ui) return;  // the canvas does not scroll
            if (const Parallax* p = o->GetComponentInParent<Parallax>(); p && p->isActiveAndEnabled())
                offset = p->DrawOffset(view.camera);
        };
        const ShapeRenderer* ownShape = nullptr;
        for (auto& c : o->components()) {
            const Component* comp = c.get();
            if (!comp->isActiveAndEnabled()) continue;
            const std::type_info& type = typeid(*comp);
            if (type == typeid(ShapeRenderer)) {
                auto* s = static_cast<const ShapeRenderer*>(comp);
                // Remembered even if the shape itself is not drawn, so that particles can take
                // their order from an invisible shape. The components are visited in order: a
                // particle system that stands before the shape does not see it and gets
                // kParticleOrder.
                if (!ownShape) ownShape = s;
                if (!s->visible || (s->color.a <= 0 && s->outlineWidth <= 0)) continue;
                place();
                // Suppression covers shapes alone. Particles, texts and icons attached below a
                // figure's placeholder parts are still drawn.
                if (suppressed) continue;
                (ui ? uiItems_ : worldItems_)
                    .push_back({Kind::Shape, s, s->sortingOrder, seq * 4, offset, -1, alpha});
            } else if (type == typeid(ParticleSystem)) {
                auto* p = static_cast<const ParticleSystem*>(comp);
                if (p->particleCount() == 0) continue;
                place();
                (ui ? uiItems_ : worldItems_)
                    .push_back({Kind::Particles, p, ownShape ? ownShape->sortingOrder : kParticleOrder,
                                seq * 4 + 1, offset, -1, alpha});
            } else if (type == typeid(Text)) {
                place();
                (ui ? uiItems_ : worldItems_)
                    .push_back({Kind::Text, comp, panelOrder, seq * 4 + 3, offset, -1, alpha});
            } else if (type == typeid(Icon)) {
                auto* icon = static_cast<const Icon*>(comp);
                if (!icon->visible) continue;
                place();
                (ui ? uiItems_ : worldItems_)
                    .push_back({Kind::Icon, icon, icon->sortingOrder, seq * 4 + 2, offset, -1, alpha});
            } else if (type == typeid(VirtualButton)) {
                place();
                // A virtual button goes into the screen list even if it stands in the world, which
                // keeps it above the world; DrawVirtualButton chooses the matching projection
                // itself.
                uiItems_.push_back({Kind::VirtualButton, comp, kVirtualButtonOrder, seq * 4 + 2, {}});
            } else if (type == typeid(StageTheme)) {
                // The two orders lie far below ordinary sorting orders, so the stage is drawn
                // before the rest of the world, the street right after the backdrop.
                worldItems_.push_back({Kind::Backdrop, comp, INT_MIN / 2, seq * 4, {}});
                worldItems_.push_back({Kind::Street, comp, INT_MIN / 2 + 1, seq * 4, {}});
            }
        }
    }
    // Pointers into figureList_ are taken only now that it is complete, since growing the vector
    // would move its elements. With sequence 0 a figure is drawn before other items of the same
    // order, whose sequences start at 4.
    for (size_t i = 0; i < figureList_.size(); ++i) {
        const FigureSource& f = figureList_[i];
        worldItems_.push_back({Kind::Figure, &f, f.order, 0, {}, static_cast<int>(i)});
    }
}

void SdlRenderer::DrawItems(std::vector<Item>& items, const ScreenView& view, bool ui) {
    // Lower orders are drawn first and so end up underneath; the sequence breaks ties. Items equal
    // in both, such as two shapes on one object, keep the order of their components because the
    // sort is stable.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        return a.order != b.order ? a.order < b.order : a.seq < b.seq;
    });
    for (const Item& it : items) {
        // Passed to the drawing methods through the member, which they multiply into their
        // colours. It must be set for each item, or an item would inherit the fade of the one
        // before.
        alpha_ = it.alpha;
        if (alpha_ <= 0.001f) continue;
        switch (it.kind) {
            case Kind::Backdrop:
                stage_.DrawBackdrop(canvas_, view, *static_cast<const StageTheme*>(it.ptr), time_);
                ++stats_.stages;
                break;
            case Kind::Street:
                stage_.DrawStreet(canvas_, view, *static_cast<const StageTheme*>(it.ptr), time_);
                break;
            case Kind::Shape:
                DrawShape(*static_cast<const ShapeRenderer*>(it.ptr), it.offset, view, ui);
                ++stats_.shapes;
                break;
            case Kind::Particles:
                DrawParticles(*static_cast<const ParticleSystem*>(it.ptr), it.offset, view, ui);
                ++stats_.particles;
                break;
            case Kind::Text:
                DrawText(*static_cast<const Text*>(it.ptr), view, ui);
                break;
            case Kind::Icon:
                DrawIconItem(*static_cast<const Icon*>(it.ptr), it.offset, view, ui);
                ++stats_.icons;
                break;
            case Kind::VirtualButton:
                DrawVirtualButton(*static_cast<const VirtualButton*>(it.ptr), view);
                ++stats_.virtualButtons;
                break;
            case Kind::Figure:
                figures_.Draw(canvas_, view, figureList_[static_cast<size_t>(it.figure)], time_);
                ++stats_.figures;
                break;
        }
    }
}

void SdlRenderer::DrawShape(const ShapeRenderer& s, Vec2 offset, const ScreenView& view, bool ui) {
    using Shape = ShapeRenderer::Shape;
    Pose pose = s.transform().worldPose();
    pose.position += offset;
    const float t = static_cast<float>(time_);
    // `spin` counts turns per second, shown as a change of width: at 0.5, the shape is edge-on
    // after half a second and mirrored after one. The horizontal scale can therefore be negative,
    // which is why sizes below use absolute values.
    if (s.spin != 0) pose.scale.x *= std::cos(2 * kPi * s.spin * t);
    const float ppu = view.PixelsPerUnit(ui);
    const Vec2 half = s.size * 0.5f;
    // Flips act in the shape's own space, before rotation and position, so a flipped shape mirrors
    // about its own centre and not about the world's.
    const auto map = [&](Vec2 p) {
        if (s.flipX) p.x = -p.x;
        if (s.flipY) p.y = -p.y;
        return view.ToScreen(pose.Apply(p), ui);
    };

    // A tracer first, under the shape: a streak back along the motion.
    if (s.trail > 0 && !ui)
        if (const auto* body = s.gameObject().GetComponent<Rigidbody2D>()) {
            // `trail` is a time in seconds: at speed 20 and trail 0.05 the streak reaches back one
            // unit. Speeds of 1 or less leave none, so a resting body has no stub behind it.
            const Vec2 v = body->velocity();
            if (v.Length() > 1) {
                const SDL_FPoint head = view.ToScreen(pose.position, false);
                const SDL_FPoint tail = view.ToScreen(pose.position - v * s.trail, false);
                const float w = std::max(1.5f, std::fabs(s.size.y * pose.scale.y) * ppu);
                canvas_.Taper(head, tail, w, 0.5f, WithAlpha(s.color, s.color.a * 0.85f),
                              WithAlpha(s.color, 0));
            }
        }

    const auto faded = [this](Color c) { return WithAlpha(c, c.a * alpha_); };
    const Color top = faded(s.color);
    const Color bottom = faded(s.gradientTo.a > 0 ? s.gradientTo : s.color);
    const Color outlineColor = faded(s.outlineColor);
    const bool gradient = s.gradientTo.a > 0;
    switch (s.shape) {
        case Shape::Box: {
            // Rotations of 0, 360 or 720 degrees count as upright; 90 and 180 do not. Rounded
            // corners and outlines are drawn for upright boxes, while a turned box becomes a plain
            // four-cornered fill.
            const bool axisAligned = std::fmod(std::fabs(pose.rotation), 360.f) < 0.01f;
            if (axisAligned && (s.cornerRadius > 0 || s.outlineWidth > 0 || gradient)) {
                const SDL_FPoint a = map({-half.x, half.y}), b = map({half.x, -half.y});
                // A flip or a negative scale can swap the mapped corners, so the top left corner
                // and the size are worked out from both points.
                const float x = std::min(a.x, b.x), y = std::min(a.y, b.y);
                const float w = std::fabs(b.x - a.x), h = std::fabs(b.y - a.y);
                const float k = ppu * std::fabs(pose.scale.y);
                canvas_.RoundedRect(x, y, w, h, s.cornerRadius * k, top, bottom, s.outlineWidth * k,
                                    outlineColor);
                break;
            }
            const SDL_FPoint q[4] = {map({-half.x, -half.y}), map({half.x, -half.y}), map({half.x, half.y}),
                                     map({-half.x, half.y})};
            if (gradient) {
                const SDL_Color cs[4] = {ToSdl(bottom), ToSdl(bottom), ToSdl(top), ToSdl(top)};
                canvas_.FillConvex(q, cs, 4);
            } else {
                canvas_.FillConvex(q, 4, top);
            }
            break;
        }
        case Shape::Circle: {
            const SDL_FPoint c = map({0, 0});
            // Both radii come from the width, so size.y has no effect on a circle; it becomes an
            // ellipse through unequal scale, as when it spins.
            const float rx = std::fabs(half.x * pose.scale.x) * ppu,
                        ry = std::fabs(half.x * pose.scale.y) * ppu;
            const float ow = s.outlineWidth * ppu * std::fabs(pose.scale.y);
            const float rot = -pose.rotation * kPi / 180.f;
            // The outline is a full-size ellipse with a smaller fill on top, so it grows inwards:
            // radius 20 with an outline of 3 leaves a fill of radius 17. An outlined circle is
            // filled with a single colour, even if a gradient is set.
            if (ow > 0.3f) {
                canvas_.FillEllipse(c, rx, ry, rot, outlineColor);
                canvas_.FillEllipse(c, std::max(0.f, rx - ow), std::max(0.f, ry - ow), rot, top);
            } else if (gradient && std::fabs(rx - ry) < 0.5f) {
                canvas_.FillRadial(c, rx, top, bottom);
            } else {
                canvas_.FillEllipse(c, rx, ry, rot, top);
            }
            // A spinning coin shows its rim when turned edge-on.
            if (s.spin != 0) canvas_.FillEllipse(c, rx * 0.6f, ry * 0.6f, rot, Shade(top, -0.18f));
            break;
        }
        case Shape::Capsule:
        case Shape::Polygon: {
            local_.clear();
            if (s.shape == Shape::Capsule) {
                const auto arc = [&](Vec2 centre, float radius, float fromDeg, float toDeg, int steps) {
                    for (int i = 0; i <= steps; ++i) {
                        const float a =
                            (fromDeg + (toDeg - fromDeg) * static_cast<float>(i) / steps) * kPi / 180.f;
                        local_.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
                    }
                };
                // The caps go on the ends of the longer axis. Half sizes of 2 and 0.5 give radius
                // 0.5 with centres 1.5 from the middle, so the ends reach exactly 2. The straight
                // sides come from joining the last point of one arc to the first of the other.
                if (std::fabs(half.x) >= std::fabs(half.y)) {
                    const float r = std::fabs(half.y), d = std::fabs(half.x) - r;
                    arc({d, 0}, r, -90, 90, 10);
                    arc({-d, 0}, r, 90, 270, 10);
                } else {
                    const float r = std::fabs(half.x), d = std::fabs(half.y) - r;
                    arc({0, d}, r, 0, 180, 10);
                    arc({0, -d}, r, 180, 360, 10);
                }
            } else {
                local_.assign(s.points.begin(), s.points.end());
            }
            // Fewer than three points enclose no area. The break leaves the switch only, so the
            // glints below are still drawn.
            if (local_.size() < 3) break;
            screen_.clear();
            for (Vec2 p : local_) screen_.push_back(map(p));
            const int n = static_cast<int>(screen_.size());
            if (s.outlineWidth > 0) {
                const float ow = s.outlineWidth * ppu * std::fabs(pose.scale.y);
                // Each edge gets a band twice the outline's width, centred on it. The fill drawn
                // afterwards covers the inner half, leaving the outline outside the shape. The
                // modulo joins the last point to the first.
                for (int i = 0; i < n; ++i)
                    canvas_.Capsule(screen_[i], screen_[(i + 1) % n], 2 * ow, outlineColor);
            }
            if (s.shape == Shape::Polygon)
                canvas_.FillSimple(screen_.data(), n, top);
            else
                canvas_.FillConvex(screen_.data(), n, top);
            break;
        }
    }

    // Glints that come and go around the shape.
    if (s.sparkle > 0) {
        // The address serves as a seed, so each shape glints in its own rhythm without storing
        // anything; the shift drops low bits that alignment tends to make equal.
        const uint32_t id = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(&s) >> 4);
        const float r = std::max(std::fabs(half.x), std::fabs(half.y)) * ppu * std::fabs(pose.scale.y);
        const SDL_FPoint c = view.ToScreen(pose.position, ui);
        for (uint32_t k = 0; k < 3; ++k) {
            // Each glint goes through 1.7 cycles a second, starting at its own offset. The
            // fraction of the phase drives a sine that rises from nothing and falls back to it.
            const float phase = t * 1.7f + static_cast<float>(Mix32(id + k) % 1000) / 159.f;
            const float life = phase - std::floor(phase);
            const float a = std::sin(life * kPi) * s.sparkle;
            if (a < 0.05f) continue;
            // The whole part of the phase numbers the appearances, so each one gets a new place.
            // The jump happens when the glint has faded to nothing and is not seen. Distances run
            // from 0.5 to 1.16 times the radius.
            const uint32_t cycle = Mix32(id * 31 + k * 7 + static_cast<uint32_t>(std::floor(phase)));
            const float ang = static_cast<float>(cycle % 628) / 100.f;
            const float dist = r * (0.5f + static_cast<float>((cycle >> 10) % 100) / 150.f);
            const SDL_FPoint g{c.x + std::cos(ang) * dist, c.y + std::sin(ang) * dist};
            const float len = std::max(2.f, r * 0.55f * a);
            const Color glint{1, 1, 0.9f, a};
            canvas_.Taper({g.x - len, g.y}, {g.x + len, g.y}, len * 0.22f, len * 0.22f, WithAlpha(glint, 0),
                          glint);
            canvas_.Line({g.x - len, g.y}, {g.x + len, g.y}, std::max(1.f, len * 0.15f), glint);
            canvas_.Line({g.x, g.y - len}, {g.x, g.y + len}, std::max(1.f, len * 0.15f), glint);
        }
    }
}

void SdlRenderer::DrawParticles(const ParticleSystem& ps, Vec2 offset, const ScreenView& view, bool ui) {
    using Style = ParticleSystem::Style;
    const float ppu = view.PixelsPerUnit(ui);
    // An end colour with zero alpha means that the colour does not change. For the end size the
    // mark is a negative value, since 0 is a real target: the particle shrinks away.
    const bool toEnd = ps.endColor.a > 0;
    uint32_t index = 0;
    for (const Particle& p : ps.particles()) {
        ++index;
        const float life = p.lifetime > 0 ? Clamp01(p.age / p.lifetime) : 0;
        Color c = toEnd ? Mix(ps.color, ps.endColor, life) : ps.color;
        c.a *= alpha_;
        const float size = ps.endSize >= 0 ? Lerp(ps.size, ps.endSize, life) : ps.size;
        // Keeps tiny or distant particles at least 1.5 pixels across, so they do not vanish
        // between pixels.
        const float half = std::max(size * 0.5f * ppu, 0.75f);
        const SDL_FPoint centre = view.ToScreen(p.position + offset, ui);
        switch (ps.style) {
            case Style::Square: {
                c.a *= 1 - life;
                const SDL_FPoint quad[4] = {{centre.x - half, centre.y - half},
                                            {centre.x + half, centre.y - half},
                                            {centre.x + half, centre.y + half},
                                            {centre.x - half, centre.y + half}};
                canvas_.FillConvex(quad, 4, c);
                break;
            }
            case Style::Dot:
                // Holds its brightness longer than the linear fade of the other styles: at half
                // its life a dot still has 75 percent of its alpha, a square 50.
                c.a *= 1 - life * life;
                canvas_.FillCircle(centre, half, c);
                break;
            case Style::Spark: {
                c.a *= 1 - life;
                // The tail lies where the particle was 0.035 seconds ago, so faster sparks are
                // longer: speed 10 gives 0.35 units.
                const Vec2 tail = p.position + offset - p.velocity * 0.035f;
                canvas_.Taper(centre, view.ToScreen(tail, ui), half * 1.2f, 0.5f, c, WithAlpha(c, 0));
                break;
            }
            case Style::Smoke:
                c.a *= (1 - life) * 0.7f;
                canvas_.FillRadial(centre, half * (1 + 1.5f * life), c, WithAlpha(c, 0));
                break;
            case Style::Fire: {
                const float a = c.a * (1 - life);
                canvas_.FillRadial(centre, half * 1.6f, WithAlpha(c, a * 0.6f), WithAlpha(c, 0));
                canvas_.FillCircle(centre, half * 0.6f * (1 - life * 0.5f), WithAlpha(Shade(c, 0.5f), a));
                break;
            }
            case Style::Star: {
                // The list position shifts the phase, so that stars born together do not twinkle
                // in step.
                const float tw = 0.5f + 0.5f * std::sin(p.age * 25 + static_cast<float>(index));
                c.a *= (1 - life) * tw;
                const float len = half * 2;
                canvas_.Line({centre.x - len, centre.y}, {centre.x + len, centre.y},
                             std::max(1.f, half * 0.35f), c);
                canvas_.Line({centre.x, centre.y - len}, {centre.x, centre.y + len},
                             std::max(1.f, half * 0.35f), c);
                canvas_.FillCircle(centre, half * 0.45f, c);
                break;
            }
            case Style::Chunk: {
                // Opaque for the first 70 percent of its life, then fading evenly: at 0.85 half of
                // the alpha is left.
                c.a *= life > 0.7f ? (1 - life) / 0.3f : 1.f;
                const float ang =
                    p.age * (4 + static_cast<float>(Mix32(index) % 7)) + static_cast<float>(index);
                // The two values are the rotated half-width; the corners add 0.6 of the same
                // vector turned by a right angle, which makes a tumbling rectangle with sides in
                // the ratio 10 to 6.
                const float ca = std::cos(ang) * half, sa = std::sin(ang) * half;
                const SDL_FPoint quad[4] = {{centre.x - ca + sa * 0.6f, centre.y - sa - ca * 0.6f},
                                            {centre.x + ca + sa * 0.6f, centre.y + sa - ca * 0.6f},
                                            {centre.x + ca - sa * 0.6f, centre.y + sa + ca * 0.6f},
                                            {centre.x - ca - sa * 0.6f, centre.y - sa + ca * 0.6f}};
                canvas_.FillConvex(quad, 4, c);
                break;
            }
        }
    }
}

void SdlRenderer::Measure(const std::string& s, int pixels, int& w, int& h) {
    // Zeroed first, so that callers can take a width of 0 as a sign that no text could be made.
    w = h = 0;
    text_.Get(s, pixels, Color{1, 1, 1, 1}, w, h);
}

// Draws one line and returns its width, or 0 if there is no texture. A negative `align` starts the
// line at x, 0 centres it there and a positive one ends it there; y is the middle of the line's
// height.
float SdlRenderer::Label(const std::string& s, int pixels, Color color, float x, float y, int align,
                         bool shadow) {
    int w = 0, h = 0;
    SDL_Texture* tex = text_.Get(s, pixels, color, w, h);
    if (!tex) return 0;
    // The text goes straight to the renderer, so waiting shapes must be drawn first; otherwise a
    // panel queued earlier would end up covering its own label.
    canvas_.Flush();
    float left = x - w * 0.5f;
    if (align < 0) left = x;
    if (align > 0) left = x - w;
    if (shadow) {
        int sw = 0, sh = 0;
        if (SDL_Texture* st = text_.Get(s, pixels, Color{0, 0, 0, color.a * 0.7f}, sw, sh)) {
            const float d = std::max(1.f, pixels / 14.f);
            const SDL_FRect dst{left + d, y - h * 0.5f + d, static_cast<float>(sw), static_cast<float>(sh)};
            SDL_RenderCopyF(renderer_, st, nullptr, &dst);
        }
        tex = text_.Get(s, pixels, color, w, h);  // the shadow's entry may have pushed it out
        if (!tex) return 0;
    }
    const SDL_FRect dst{left, y - h * 0.5f, static_cast<float>(w), static_cast<float>(h)};
    SDL_RenderCopyF(renderer_, tex, nullptr, &dst);
    ++stats_.texts;
    return static_cast<float>(w);
}

void SdlRenderer::DrawText(const Text& t, const ScreenView& view, bool ui) {
    if (t.text.empty() || t.color.a <= 0 || t.visibleCharacters == 0) return;
    const Pose pose = t.transform().worldPose();
    const float scale = std::fabs(pose.scale.y);
    // The size is rounded to whole pixels before the limit is tested: 3.6 becomes 4 and is drawn,
    // 3.4 becomes 3 and is dropped as too small to read.
    const int pixels =
        static_cast<int>(std::lround(t.fontSize * scale * view.PixelsPerUnit(ui) / kTextPixelsPerUnit));
    if (pixels < 4) return;
    const SDL_FPoint p = view.ToScreen(pose.position, ui);
    // The shown part alone is measured and aligned, so during a reveal a centred text spreads from
    // its middle, while a left-aligned one keeps its start in place.
    Label(FirstCharacters(t.text, t.visibleCharacters), pixels, WithAlpha(t.color, t.color.a * alpha_), p.x,
          p.y, t.align, true);
}

void SdlRenderer::DrawIconItem(const Icon& icon, Vec2 offset, const ScreenView& view, bool ui) {
    const Pose pose = icon.transform().worldPose();
    const float size = icon.size * std::fabs(pose.scale.y) * view.PixelsPerUnit(ui);
    DrawIcon(canvas_, icon.icon, view.ToScreen(pose.position + offset, ui), size,
             WithAlpha(icon.color, icon.color.a * alpha_), -pose.rotation * kPi / 180.f);
}

void SdlRenderer::DrawVirtualButton(const VirtualButton& b, const ScreenView& view) {
    const bool ui = OnUiCanvas(b.gameObject());
    const Pose pose = b.transform().worldPose();
    const Vec2 half{std::fabs(b.size.x * pose.scale.x) / 2, std::fabs(b.size.y * pose.scale.y) / 2};
    const SDL_FPoint a = view.ToScreen(pose.position - half, ui);
    const SDL_FPoint c = view.ToScreen(pose.position + half, ui);
    const SDL_FPoint centre{(a.x + c.x) / 2, (a.y + c.y) / 2};
    const float w = std::fabs(c.x - a.x), h = std::fabs(c.y - a.y);
    // Half the shorter side: an 80 by 80 button becomes a disc and a 160 by 80 one a pill with
    // ends of radius 40.
    const float r = std::min(w, h) / 2;
    // The second test lights the button up when a key or controller button holds the same virtual
    // button, not just when a pointer is on it.
    const bool down = b.pressed() || (buttons_ && buttons_->GetButton(b.buttonName));
    // A translucent disc (or pill) with a ring; pressed, it lights up and sinks a little.
    const float sink = down ? r * 0.06f : 0;
    const Color fill = down ? Color{1, 0.82f, 0.3f, 0.5f} : Color{1, 1, 1, 0.1f};
    const Color ring = down ? Color{1, 0.95f, 0.7f, 0.95f} : Color{1, 1, 1, 0.42f};
    canvas_.RoundedRect(centre.x - w / 2, centre.y - h / 2 + sink, w, h, r, {0, 0, 0, 0.16f},
                        {0, 0, 0, 0.26f});
    canvas_.RoundedRect(centre.x - w / 2 + r * 0.08f, centre.y - h / 2 + r * 0.08f + sink, w - r * 0.16f,
                        h - r * 0.16f, r * 0.92f, fill, WithAlpha(fill, fill.a * 0.5f),
                        std::max(1.5f, r * 0.07f), ring);
    // The label fits inside the ring.
    const std::string& label = ButtonLabel(buttons_, b.buttonName);
    int pixels = std::max(6, static_cast<int>(h * 0.36f));
    int lw = 0, lh = 0;
    Measure(label, pixels, lw, lh);
    // Starts at 36 percent of the height and shrinks in proportion if wider than 72 percent of the
    // button: 36 pixels with a label 90 wide on a button 100 wide gives 28. An unmeasurable label
    // has width 0 and never reaches the division.
    if (lw > w * 0.72f) pixels = std::max(6, static_cast<int>(pixels * w * 0.72f / lw));
    Label(label, pixels, Color{1, 1, 1, down ? 1.f : 0.8f}, centre.x, centre.y + sink, 0, true);
}

void SdlRenderer::DrawOverlay(Engine& engine, const ScreenView& view) {
    // Sizes are given for a screen 720 pixels high and scaled from there: at 1080 the factor is
    // 1.5 and the 16-pixel line becomes 24.
    const float ui = view.height / 720.f;
    if (showFps_) {
        // Rounded to whole milliseconds before splitting, so that seconds and fraction agree:
        // 1.9996 shows as 2.000 and not as 1.1000.
        const long long ms = std::llround(engine.time().unscaledTime() * 1000.0);
        char line[96];
        std::snprintf(line, sizeof line, "FPS %d  frame %lld  t %lld.%03lld",
                      static_cast<int>(std::lround(fps_)), engine.time().frameCount(), ms / 1000, ms % 1000);
        const int px = static_cast<int>(16 * ui);
        int w = 0, h = 0;
        Measure(line, px, w, h);
        canvas_.FillRect(4 * ui, 4 * ui, w > 0 ? w + 12 * ui : 240 * ui, h > 0 ? h + 6 * ui : 22 * ui,
                         {0, 0, 0, 0.6f});
        Label(line, px, Color{1, 1, 1, 1}, 10 * ui, 4 * ui + (h + 6 * ui) / 2, -1);
    }
    if (notice_.empty()) return;
    const int px = static_cast<int>(20 * ui);
    int w = 0, h = 0;
    Measure(notice_, px, w, h);
    if (w <= 0) return;
    // A line wider than the screen is shrunk to fit rather than cut.
    const float fit = std::min(1.0f, (view.width - 40.0f * ui) / std::max(w, 1));
    // On a 1280 by 720 screen a notice 2000 wide gets the factor 0.62, so 20 pixels become 12. It
    // is measured again because the box is built from the size the text really has; below 6 pixels
    // it shrinks no further and may still overrun.
    const int fitPx = std::max(6, static_cast<int>(px * fit));
    Measure(notice_, fitPx, w, h);
    canvas_.RoundedRect((view.width - w) / 2.f - 12 * ui, 40 * ui, w + 24 * ui, h + 14 * ui, 8 * ui,
                        {0.45f, 0.08f, 0.08f, 0.9f}, {0.3f, 0.05f, 0.05f, 0.9f});
    Label(notice_, fitPx, Color{1, 0.92f, 0.6f, 1}, view.width / 2.f, 40 * ui + (h + 14 * ui) / 2, 0);
}

}  // namespace zs::sdl

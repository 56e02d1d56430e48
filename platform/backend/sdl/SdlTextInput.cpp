/*
 * Draws the text fields and feeds them clicks and keys. Drawing, hit testing and Tab order walk
 * the same list of usable fields, and the first two share one frame calculation, so a click lands
 * on what was drawn. Which field is focused is known to the engine's UI manager; SdlTextInput
 * remembers just whether it has started SDL's text input, and SetFocus changes both together.
 */
#include "platform/backend/sdl/SdlTextInput.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/UIManager.h"

namespace zs::sdl {

namespace {

struct Frame {
    SDL_FRect rect;
    bool ui;
};

// A mirrored object has a negative scale, hence the absolute sizes. World y points up and screen y
// down, so `a` is the lower left corner on screen; the minimum of the two picks the top left one
// that SDL wants.
Frame FrameOf(const TextInput& field, const ScreenView& view) {
    const bool ui = OnUiCanvas(field.gameObject());
    const Pose pose = field.transform().worldPose();
    const Vec2 half{std::fabs(field.size.x * pose.scale.x) / 2, std::fabs(field.size.y * pose.scale.y) / 2};
    const SDL_FPoint a = view.ToScreen(pose.position - half, ui);
    const SDL_FPoint c = view.ToScreen(pose.position + half, ui);
    return {{std::min(a.x, c.x), std::min(a.y, c.y), std::fabs(c.x - a.x), std::fabs(c.y - a.y)}, ui};
}

template <class Fn>
void ForEachField(Engine& engine, Fn fn) {
    for (auto& o : engine.objects()) {
        if (!o->activeInHierarchy() || o->destroyPending()) continue;
        for (auto& c : o->components())
            if (auto* t = dynamic_cast<TextInput*>(c.get()); t && t->usable()) fn(*t);
    }
}

// The top-most (last drawn) field under a screen point.
TextInput* FieldAt(Engine& engine, const ScreenView& view, float x, float y) {
    TextInput* found = nullptr;
    ForEachField(engine, [&](TextInput& t) {
        const SDL_FRect r = FrameOf(t, view).rect;
        if (x >= r.x && x <= r.x + r.w && y >= r.y && y <= r.y + r.h) found = &t;
    });
    return found;
}

// The order wraps: with three fields and the last one focused, (2 + 1) % 3 leads back to the
// first. When `after` is no longer among the usable fields, the first one is taken.
TextInput* NextField(Engine& engine, const TextInput* after) {
    std::vector<TextInput*> fields;
    ForEachField(engine, [&](TextInput& t) { fields.push_back(&t); });
    if (fields.empty()) return nullptr;
    for (size_t i = 0; i < fields.size(); ++i)
        if (fields[i] == after) return fields[(i + 1) % fields.size()];
    return fields.front();
}

// Draws `s` from `left`, or ending at `limit` when it is wider (the end, where typing goes, stays
// in sight); returns where it ends.
float Label(SDL_Renderer* renderer, TextCache& cache, const std::string& s, int pixels, Color color,
            float left, float limit, float midY) {
    int w = 0, h = 0;
    SDL_Texture* tex = cache.Get(s, pixels, color, w, h);
    // Without a texture the start is returned, so the caret still has a place.
    if (!tex) return left;
    // With left 10, limit 110 and a label 130 wide, x becomes -20: the beginning falls outside the
    // clip rectangle and the end sits at 110.
    const float x = std::min(left, limit - static_cast<float>(w));
    const SDL_FRect dst{x, midY - h * 0.5f, static_cast<float>(w), static_cast<float>(h)};
    SDL_RenderCopyF(renderer, tex, nullptr, &dst);
    return x + w;
}

}  // namespace

void DrawTextInputs(Engine& engine, SDL_Renderer* renderer, TextCache& text, const ScreenView& view) {
    const TextInput* focused = engine.ui().focused();
    ForEachField(engine, [&](TextInput& field) {
        const Frame f = FrameOf(field, view);
        const bool hasFocus = &field == focused;
        SDL_SetRenderDrawColor(renderer, 255, 255, 255, hasFocus ? 230 : 120);
        SDL_RenderDrawRectF(renderer, &f.rect);
        const float scale = std::fabs(field.transform().worldPose().scale.y);
        // Font sizes count pixels of a 720-pixel-high screen. Size 24 on the UI canvas of a
        // 1080-pixel-high output, with 90 pixels to the unit, gives 24 * 90 / 60 = 36.
        const int pixels = static_cast<int>(
            std::lround(field.fontSize * scale * view.PixelsPerUnit(f.ui) / kTextPixelsPerUnit));
        // Leaves this one field with its bare frame. It has to come before the clip rectangle is
        // set, or the clip would stay on.
        if (pixels < 4) return;
        const float pad = pixels * 0.4f;
        const float left = f.rect.x + pad, limit = f.rect.x + f.rect.w - pad;
        const float mid = f.rect.y + f.rect.h / 2;
        // Nothing is drawn outside the frame.
        const SDL_Rect clip{static_cast<int>(f.rect.x), static_cast<int>(f.rect.y),
                            static_cast<int>(f.rect.w), static_cast<int>(f.rect.h)};
        SDL_RenderSetClipRect(renderer, &clip);
        float right = left;
        if (!field.text().empty())
            right = Label(renderer, text, field.DisplayText(), pixels, Color{1, 1, 1, 1}, left, limit, mid);
        else if (!hasFocus)
            Label(renderer, text, field.placeholder, pixels, Color{1, 1, 1, 0.45f}, left, limit, mid);
        // `right` is the end of the typed text, or still `left` in an empty field, whose
        // placeholder is hidden while it has the focus.
        if (hasFocus) {
            const SDL_FRect caret{right + 2, mid - pixels * 0.5f, 2, static_cast<float>(pixels)};
            SDL_SetRenderDrawColor(renderer, 255, 255, 255, 230);
            SDL_RenderFillRectF(renderer, &caret);
        }
        // The clip belongs to the renderer and would cut everything drawn afterwards.
        SDL_RenderSetClipRect(renderer, nullptr);
    });
}

// SDL's text input is switched just when focus is gained from nothing or lost altogether; moving
// from field to field leaves it running.
void SdlTextInput::SetFocus(Engine& engine, TextInput* field) {
    engine.ui().Focus(field);
    if (field && !active_) SDL_StartTextInput();
    if (!field && active_) SDL_StopTextInput();
    active_ = field != nullptr;
}

bool SdlTextInput::Handle(const SDL_Event& e, Engine& engine, const ScreenView& view, int windowW,
                          int windowH) {
    TextInput* focused = engine.ui().focused();
    if (!focused && active_) SetFocus(engine, nullptr);  // its screen was closed
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN: {
            if (e.button.button != SDL_BUTTON_LEFT) return false;
            // Mouse positions are in window units and the view is in output pixels, which differ
            // on high-density displays: a window 1280 wide with 2560 output pixels gives a factor
            // of 2, so a click at 100 is tested at 200.
            const float sx = windowW > 0 ? static_cast<float>(view.width) / windowW : 1.f;
            const float sy = windowH > 0 ? static_cast<float>(view.height) / windowH : 1.f;
            TextInput* hit = FieldAt(engine, view, e.button.x * sx, e.button.y * sy);
            // A click beside the fields passes null, which drops the focus, and the false result
            // lets the game have the click.
            SetFocus(engine, hit);
            return hit != nullptr;
        }
        case SDL_TEXTINPUT:
            if (!focused) return false;
            focused->Append(e.text.text);
            return true;
        case SDL_KEYDOWN:
            if (!focused) return false;
            switch (e.key.keysym.scancode) {
                case SDL_SCANCODE_BACKSPACE:
                    focused->Backspace();
                    break;
                case SDL_SCANCODE_RETURN:
                case SDL_SCANCODE_KP_ENTER:
                    // Holding Enter sends repeated key events; one press submits once.
                    if (!e.key.repeat) focused->Submit();
                    break;
                case SDL_SCANCODE_TAB:
                    SetFocus(engine, NextField(engine, focused));
                    break;
                case SDL_SCANCODE_ESCAPE:
                    SetFocus(engine, nullptr);
                    break;
                default:
                    break;
            }
            return true;  // typing, not playing; key releases still reach the game's input
        default:
            return false;
    }
}

}  // namespace zs::sdl

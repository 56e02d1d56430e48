#include "platform/backend/sdl/SdlInput.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/core/Engine.h"
#include "platform/ui/UIManager.h"
#include "platform/ui/VirtualButtons.h"

namespace zs::sdl {

namespace {

constexpr SDL_FingerID kMouse = -1;

struct KeyBinding {
    SDL_Scancode key;
    const char* button;
};
// Physical key positions, so WASD stays where it is on any layout.
constexpr KeyBinding kKeys[] = {
    {SDL_SCANCODE_LEFT, "L1"},  {SDL_SCANCODE_A, "L1"},      {SDL_SCANCODE_RIGHT, "R1"},
    {SDL_SCANCODE_D, "R1"},     {SDL_SCANCODE_DOWN, "C1"},   {SDL_SCANCODE_S, "C1"},
    {SDL_SCANCODE_UP, "LKU"},   {SDL_SCANCODE_W, "LKU"},     {SDL_SCANCODE_SPACE, "J1"},
    {SDL_SCANCODE_Z, "Jump"},   {SDL_SCANCODE_J, "Jump"},    {SDL_SCANCODE_LCTRL, "Jump"},
    {SDL_SCANCODE_R, "Reload"}, {SDL_SCANCODE_LSHIFT, "D1"},
};

bool Inside(const GameObject& obj, Vec2 size, Vec2 p) {
    const Pose pose = obj.transform().worldPose();
    return std::fabs(p.x - pose.position.x) <= std::fabs(size.x * pose.scale.x) / 2 &&
           std::fabs(p.y - pose.position.y) <= std::fabs(size.y * pose.scale.y) / 2;
}

// The top-most (last drawn) control of type T under a screen point.
template <class T, class Hit>
T* ControlAt(Engine& engine, const ScreenView& view, float x, float y, Hit hit) {
    T* found = nullptr;
    for (auto& o : engine.objects()) {
        if (!o->activeInHierarchy() || o->destroyPending()) continue;
        for (auto& c : o->components())
            if (auto* t = dynamic_cast<T*>(c.get()); t && t->isActiveAndEnabled())
                if (hit(*t, view.FromScreen(x, y, OnUiCanvas(*o)))) found = t;
    }
    return found;
}

VirtualButton* VirtualButtonAt(Engine& engine, const ScreenView& view, float x, float y) {
    return ControlAt<VirtualButton>(engine, view, x, y,
                                    [](VirtualButton& b, Vec2 p) { return b.Contains(p); });
}

Button* ButtonAt(Engine& engine, const ScreenView& view, float x, float y) {
    return ControlAt<Button>(engine, view, x, y, [](Button& b, Vec2 p) {
        return b.clickable() && Inside(b.gameObject(), b.size, p);
    });
}

}  // namespace

const char* SdlInput::ButtonForKey(SDL_Scancode key) {
    for (const KeyBinding& k : kKeys)
        if (k.key == key) return k.button;
    return nullptr;
}

void SdlInput::SetKey(SDL_Scancode key, bool down, Engine& engine) {
    const char* button = ButtonForKey(key);
    if (!button || key < 0 || key >= SDL_NUM_SCANCODES) return;
    keyDown_[key] = down;
    // Held while any key bound to it is down.
    bool held = false;
    for (const KeyBinding& k : kKeys)
        if (std::strcmp(k.button, button) == 0 && keyDown_[k.key]) held = true;
    engine.input().SetHeld(button, held);
}

SdlInput::Pointer* SdlInput::Find(SDL_FingerID id) {
    for (Pointer& p : pointers_)
        if (p.id == id) return &p;
    return nullptr;
}

void SdlInput::Down(SDL_FingerID id, float x, float y, Engine& engine, const ScreenView& view) {
    if (Find(id)) Up(id, x, y, engine, view);
    Pointer p{id, nullptr, nullptr};
    if (VirtualButton* b = VirtualButtonAt(engine, view, x, y)) {
        b->SetPressed(true);
        p.held = b;
        p.onControls = true;
    } else if (Button* b = ButtonAt(engine, view, x, y)) {
        p.click = b;
    }
    pointers_.push_back(p);
}

void SdlInput::Move(SDL_FingerID id, float x, float y, Engine& engine, const ScreenView& view) {
    Pointer* p = Find(id);
    if (!p || !p->onControls) return;
    VirtualButton* now = VirtualButtonAt(engine, view, x, y);
    if (p->held.get() == now) return;
    if (VirtualButton* old = p->held.get()) old->SetPressed(false);
    if (now) now->SetPressed(true);
    p->held = now;
}

void SdlInput::Up(SDL_FingerID id, float x, float y, Engine& engine, const ScreenView& view) {
    Pointer* p = Find(id);
    if (!p) return;
    if (VirtualButton* b = p->held.get()) b->SetPressed(false);
    if (Button* b = p->click.get(); b && ButtonAt(engine, view, x, y) == b) clicks_.push_back(b);
    pointers_.erase(pointers_.begin() + (p - pointers_.data()));
}

void SdlInput::ApplyClicks() {
    auto pending = std::move(clicks_);
    clicks_.clear();
    for (auto& b : pending)
        if (Button* button = b.get(); button && button->clickable()) button->Click();
}

void SdlInput::ReleaseAll(Engine& engine) {
    for (int k = 0; k < SDL_NUM_SCANCODES; ++k)
        if (keyDown_[k]) SetKey(static_cast<SDL_Scancode>(k), false, engine);
    for (Pointer& p : pointers_)
        if (VirtualButton* b = p.held.get()) b->SetPressed(false);
    pointers_.clear();
}

void SdlInput::Handle(const SDL_Event& e, Engine& engine, const ScreenView& view, int windowW, int windowH) {
    const float sx = windowW > 0 ? static_cast<float>(view.width) / windowW : 1.f;
    const float sy = windowH > 0 ? static_cast<float>(view.height) / windowH : 1.f;
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (!e.key.repeat) SetKey(e.key.keysym.scancode, e.type == SDL_KEYDOWN, engine);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                Down(kMouse, e.button.x * sx, e.button.y * sy, engine, view);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                Move(kMouse, e.motion.x * sx, e.motion.y * sy, engine, view);
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                Up(kMouse, e.button.x * sx, e.button.y * sy, engine, view);
            break;
        case SDL_FINGERDOWN:
            Down(e.tfinger.fingerId, e.tfinger.x * view.width, e.tfinger.y * view.height, engine, view);
            break;
        case SDL_FINGERMOTION:
            Move(e.tfinger.fingerId, e.tfinger.x * view.width, e.tfinger.y * view.height, engine, view);
            break;
        case SDL_FINGERUP:
            Up(e.tfinger.fingerId, e.tfinger.x * view.width, e.tfinger.y * view.height, engine, view);
            break;
        default:
            break;
    }
}

}  // namespace zs::sdl

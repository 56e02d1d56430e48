/*
 * Looks up UI elements, buttons and text fields by name in a linear scan of the scene's objects
 * and acts on the match. For an element that exists, Show and Hide go through SetShown, which
 * traces first and then switches the object. Click and Type search again on each call and hand
 * over to Button::Click and TextInput::Append. Only the keyboard focus is kept between calls.
 */
#include "platform/ui/UIManager.h"

#include "platform/core/Scene.h"
#include "platform/ui/TextInput.h"

namespace zs {

void Button::Click() {
    if (!clickable()) return;
    // Index loops: a binding may add listeners or bindings while we run them.
    for (size_t i = 0; i < onClick.size(); ++i) onClick[i].Invoke();
    for (size_t i = 0; i < listeners_.size(); ++i) {
        // Called through a copy: a listener that calls AddListener can make the vector reallocate,
        // which would destroy the stored function while it is still running.
        auto fn = listeners_[i];
        fn();
    }
}

// The first live match wins. One waiting for destruction is kept only as a fallback, so a
// replacement of the same name is found even when the old element comes earlier in the scene.
UIElement* UIManager::Find(std::string_view name, std::string_view category) const {
    UIElement* doomed = nullptr;
    for (auto& o : scene_.objects())
        for (auto& c : o->components())
            if (auto* e = dynamic_cast<UIElement*>(c.get());
                e && e->elementName == name && e->category == category) {
                if (!o->destroyPending()) return e;
                if (!doomed) doomed = e;
            }
    return doomed;
}

void UIManager::Trace(bool shown, std::string_view name, std::string_view category) {
    auto& tr = scene_.trace();
    if (tr.enabled()) tr.Emit(shown ? "ui.show" : "ui.hide", {{"name", name}, {"category", category}});
}

void UIManager::SetShown(UIElement& element, bool shown) {
    Trace(shown, element.elementName, element.category);
    element.gameObject().SetActive(shown);
}

void UIManager::Show(std::string_view name, std::string_view category) {
    if (UIElement* e = Find(name, category)) return SetShown(*e, true);
    // SetShown has its own trace, so only the missing element is traced here and a call never
    // emits two events.
    Trace(true, name, category);
    scene_.log().Error("UI element not found: " + std::string(name) + " (" + std::string(category) + ")");
}

void UIManager::Hide(std::string_view name, std::string_view category) {
    if (UIElement* e = Find(name, category)) return SetShown(*e, false);
    Trace(false, name, category);
    scene_.log().Error("UI element not found: " + std::string(name) + " (" + std::string(category) + ")");
}

bool UIManager::IsShown(std::string_view name, std::string_view category) const {
    const UIElement* e = Find(name, category);
    return e && e->gameObject().activeInHierarchy();
}

Button* UIManager::FindButton(std::string_view controlName) const {
    for (auto& o : scene_.objects()) {
        if (o->destroyPending() || !o->activeInHierarchy() || o->name() != controlName) continue;
        for (auto& c : o->components())
            if (auto* b = dynamic_cast<Button*>(c.get()); b && b->isActiveAndEnabled()) return b;
    }
    return nullptr;
}

bool UIManager::Click(std::string_view controlName) {
    Button* b = FindButton(controlName);
    // FindButton ignores `interactable`, so a button that is found may still refuse the click.
    if (!b || !b->clickable()) return false;
    b->Click();
    return true;
}

TextInput* UIManager::FindTextInput(std::string_view controlName) const {
    for (auto& o : scene_.objects()) {
        if (o->destroyPending() || !o->activeInHierarchy() || o->name() != controlName) continue;
        for (auto& c : o->components())
            if (auto* t = dynamic_cast<TextInput*>(c.get()); t && t->usable()) return t;
    }
    return nullptr;
}

bool UIManager::Type(std::string_view controlName, std::string_view text) {
    TextInput* field = FindTextInput(controlName);
    if (!field) return false;
    // Append's result is dropped: true means the field was found, even if it was full.
    field->Append(text);
    return true;
}

TextInput* UIManager::focused() const {
    // Checked on each read without clearing focused_, so a field that is disabled and enabled
    // again has the focus back.
    TextInput* f = focused_.get();
    return f && f->usable() ? f : nullptr;
}

void UIManager::Focus(TextInput* field) { focused_ = field; }

}  // namespace zs

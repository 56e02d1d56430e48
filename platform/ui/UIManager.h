#pragma once
// Screens and labels. A UI element is a scene object carrying a UIElement with a name and a
// category (the game passes its own); showing one activates its object, hiding it deactivates
// it. Every show and hide is traced as ui.show / ui.hide {name, category}.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Math.h"
#include "platform/core/Binding.h"
#include "platform/core/Component.h"

namespace zs {

class Scene;
class TextInput;

class UIElement : public ComponentT<UIElement> {
  public:
    std::string elementName;
    std::string category;
};

/// A text label.
class Text : public ComponentT<Text> {
  public:
    std::string text;
    float fontSize = 32;
    Color color{1, 1, 1, 1};
    /// -1 left, 0 centre, 1 right.
    int align = 0;
    /// Characters shown (for reveal tweens); -1 shows all.
    int visibleCharacters = -1;
};

/// A clickable control. Content binds operations to `onClick`; code may add listeners.
class Button : public ComponentT<Button> {
  public:
    Button() = default;
    /// A copy keeps the authored bindings; code listeners belong to the original.
    Button(const Button& o)
        : ComponentT<Button>(o), onClick(o.onClick), interactable(o.interactable), size(o.size) {}

    std::vector<Binding> onClick;
    bool interactable = true;
    /// Size of the clickable area in local units, centred on the object.
    Vec2 size{2, 1};

    /// Runs the bindings, then the code listeners; ignored when not interactable or inactive.
    void Click();
    /// Interactable, enabled and on an active scene object.
    bool clickable() const { return interactable && isActiveAndEnabled(); }
    void AddListener(std::function<void()> fn) { listeners_.push_back(std::move(fn)); }

  private:
    std::vector<std::function<void()>> listeners_;
};

class UIManager {
  public:
    explicit UIManager(Scene& scene) : scene_(scene) {}

    /// Activates the element's object. Logs an error when no such element exists. Traced on
    /// every call, also when the element is missing or already shown.
    void Show(std::string_view name, std::string_view category);
    void Hide(std::string_view name, std::string_view category);
    /// Shows or hides this very element (content bindings use it), traced like Show / Hide.
    void SetShown(UIElement& element, bool shown);
    /// The element exists and its object is active in the hierarchy.
    bool IsShown(std::string_view name, std::string_view category) const;
    /// Searches active and inactive scene objects; one not marked for destruction comes first.
    UIElement* Find(std::string_view name, std::string_view category) const;
    /// The active button on an active object of that name; null if none.
    Button* FindButton(std::string_view controlName) const;
    /// Clicks a control by its object name; false when no active button has that name.
    bool Click(std::string_view controlName);

    /// The usable text field on an active object of that name; null if none.
    TextInput* FindTextInput(std::string_view controlName) const;
    /// Types `text` at the end of that field, as the keyboard would; false when there is none.
    bool Type(std::string_view controlName, std::string_view text);
    /// The field that takes the keyboard's text (one at a time); null for none, or once it is
    /// gone or no longer usable.
    TextInput* focused() const;
    void Focus(TextInput* field);

  private:
    void Trace(bool shown, std::string_view name, std::string_view category);
    Scene& scene_;
    Ref<TextInput> focused_;
};

}  // namespace zs

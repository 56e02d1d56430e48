#pragma once
// Screens and labels. A UI element is a scene object carrying a UIElement with a name and a
// category; showing one activates its object, hiding it deactivates it. Every show and hide is
// traced as ui.show / ui.hide {name, category}.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/Registry.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace zs {

class Engine;

class UIElement : public ComponentT<UIElement> {
public:
    std::string elementName;
    std::string category = "VQG";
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
    std::vector<Binding> onClick;
    bool interactable = true;
    /// Size of the clickable area in local units, centred on the object.
    Vec2 size{2, 1};

    /// Runs the bindings, then the code listeners; ignored when not interactable or inactive.
    void Click();
    void AddListener(std::function<void()> fn) { listeners_.push_back(std::move(fn)); }

private:
    std::vector<std::function<void()>> listeners_;
};

class UIManager {
public:
    explicit UIManager(Engine& engine) : engine_(engine) {}

    /// Activates the element's object. Logs an error when no such element exists.
    void Show(std::string_view name, std::string_view category = "VQG");
    void Hide(std::string_view name, std::string_view category = "VQG");
    bool IsShown(std::string_view name, std::string_view category = "VQG") const;
    /// Searches active and inactive scene objects.
    UIElement* Find(std::string_view name, std::string_view category = "VQG") const;
    /// The active button on an active object of that name; null if none.
    Button* FindButton(std::string_view controlName) const;
    /// Clicks a control by its object name; false when no active button has that name.
    bool Click(std::string_view controlName);

private:
    Engine& engine_;
};

}  // namespace zs

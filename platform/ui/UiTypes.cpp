// Content names of the UI components.
#include "platform/content/PlatformTypes.h"
#include "platform/content/Registry.h"
#include "platform/core/Engine.h"
#include "platform/ui/UIManager.h"
#include "platform/ui/VirtualButtons.h"

namespace zs {

void RegisterUiTypes(Registry& r) {
    r.Add<UIElement>("UIElement")
        .Field("elementName", &UIElement::elementName)
        .Field("category", &UIElement::category)
        .Op("Show", [](UIElement& e) { e.engine().ui().SetShown(e, true); })
        .Op("Hide", [](UIElement& e) { e.engine().ui().SetShown(e, false); });
    r.Add<Text>("Text")
        .Field("text", &Text::text)
        .Field("fontSize", &Text::fontSize)
        .Field("color", &Text::color)
        .Field("align", &Text::align)
        .Field("visibleCharacters", &Text::visibleCharacters);
    r.Add<Button>("Button")
        .Field("onClick", &Button::onClick)
        .Field("interactable", &Button::interactable)
        .Field("size", &Button::size)
        .Op("Click", &Button::Click);
    r.Add<VirtualButton>("VirtualButton")
        .Field("buttonName", &VirtualButton::buttonName)
        .Field("size", &VirtualButton::size);
}

}  // namespace zs

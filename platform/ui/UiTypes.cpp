// Content names of the UI components, and the controls table's record.
#include "platform/ui/UiTypes.h"

#include "platform/core/Registry.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/UIManager.h"
#include "platform/ui/VirtualButtons.h"

namespace zs {

void RecordTraits<ButtonInfo>::Describe(RecordBuilder<ButtonInfo>& r) {
    r.What("a button")
        .Required("name", &ButtonInfo::name)
        .Field("label", &ButtonInfo::label)
        .Field("keys", &ButtonInfo::keys)
        .Field("gamepad", &ButtonInfo::gamepad)
        .Check([](const ButtonInfo& b) {
            // The empty string is the passing result: a button named "Jump" yields "", while one
            // named "" yields the message.
            return b.name.empty() ? std::string("a button needs a name") : std::string();
        });
}

// Binds the names used in content to members and operations. Show and Hide pass the element itself
// to SetShown instead of searching by name, so with two elements of the same name and category the
// bound one is switched, and the change is still traced.
void RegisterUiTypes(Registry& r) {
    r.Add<UIElement>("UIElement")
        .Field("elementName", &UIElement::elementName)
        .Field("category", &UIElement::category)
        .Op("Show", [](UIElement& e) { e.service<UIManager>().SetShown(e, true); })
        .Op("Hide", [](UIElement& e) { e.service<UIManager>().SetShown(e, false); });
    r.Add<Text>("Text")
        .Field("text", &Text::text)
        .Field("fontSize", &Text::fontSize)
        .Field("color", &Text::color)
        .Field("align", &Text::align)
        .Field("visibleCharacters", &Text::visibleCharacters);
    // Code listeners are not a content field. The Click operation runs the same method as a real
    // click, so it does nothing on a button that is not clickable.
    r.Add<Button>("Button")
        .Field("onClick", &Button::onClick)
        .Field("interactable", &Button::interactable)
        .Field("size", &Button::size)
        .Op("Click", &Button::Click);
    // The text itself is the player's input, not a field: see TextInput.h.
    r.Add<TextInput>("TextInput")
        .Field("placeholder", &TextInput::placeholder)
        .Field("masked", &TextInput::masked)
        .Field("maxLength", &TextInput::maxLength)
        .Field("fontSize", &TextInput::fontSize)
        .Field("size", &TextInput::size)
        .Field("onSubmit", &TextInput::onSubmit)
        .Op("Clear", &TextInput::Clear)
        .Op("Submit", &TextInput::Submit);
    // The pressed state is left out because it belongs to the pointer at run time.
    r.Add<VirtualButton>("VirtualButton")
        .Field("buttonName", &VirtualButton::buttonName)
        .Field("size", &VirtualButton::size);
}

}  // namespace zs

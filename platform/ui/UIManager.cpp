// Placeholder until the UI module lands.
#include "platform/ui/UIManager.h"
#include "platform/ui/VirtualButtons.h"
namespace zs {
void UIManager::Show(std::string_view, std::string_view) {}
void UIManager::Hide(std::string_view, std::string_view) {}
void VirtualButtons::BeginFrame() {}
void RegisterUiTypes(Registry&) {}
}  // namespace zs

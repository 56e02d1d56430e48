#pragma once
// The category of every UI element of the game's screens (content names it on each UIElement).
namespace game {
inline constexpr const char* kUiCategory = "VQG";
}  // namespace game

#pragma once
// Content names of the audio components.
namespace zs {
class Registry;
void RegisterAudioTypes(Registry& r);
}  // namespace zs

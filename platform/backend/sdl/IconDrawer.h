#pragma once
// The small pictures of the Icon component, drawn by code in a square of `size` pixels around a
// centre: coin, skull, boot, star, clock, lock, ticket, heart, speaker, speakerOff, play, back,
// home, replay, next, gear, cart, diamond, trophy, video. An unknown name draws a plain disc.
#include <string_view>

#include "platform/backend/sdl/Canvas.h"

namespace zs::sdl {

/// Whether `name` is one of the icons drawn (else a disc stands in).
bool IsKnownIcon(std::string_view name);

/// Draws icon `name` centred on `c`, `size` pixels across, tinted by `color` (white keeps the
/// icon's own colours; any other colour replaces its main colour), turned by `rotationRad`.
void DrawIcon(Canvas& canvas, std::string_view name, SDL_FPoint c, float size, Color color,
              float rotationRad = 0);

}  // namespace zs::sdl

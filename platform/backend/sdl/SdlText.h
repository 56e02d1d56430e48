#pragma once
// Text for the SDL presentation: finds a TrueType font at run time and keeps rendered labels as
// textures, so that an unchanged label costs one copy per frame.
#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>

#include "platform/base/Math.h"

namespace zs::sdl {

/// The font file to use: $ZSTREET_FONT, else fontconfig's match for DejaVu Sans, else the usual
/// Debian path. Empty when none exists.
std::string FindFontFile();

class TextCache {
  public:
    /// `fontFile` may be empty: then nothing is drawn.
    TextCache(SDL_Renderer* renderer, std::string fontFile);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    bool available() const { return !fontFile_.empty(); }
    /// A texture of `text` (UTF-8) at `pixels` height; null for empty text or without a font.
    /// The texture stays valid until the next EndFrame.
    SDL_Texture* Get(const std::string& text, int pixels, Color color, int& w, int& h);
    /// Drops labels unused for a while.
    void EndFrame();

  private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        long long lastUsed = 0;
    };
    TTF_Font* Font(int pixels);

    SDL_Renderer* renderer_;
    std::string fontFile_;
    std::map<int, TTF_Font*> fonts_;
    std::map<std::string, Entry> entries_;
    long long frame_ = 0;
};

}  // namespace zs::sdl

/*
 * Looks for a font file in the environment, then through fontconfig, then at fixed paths, and
 * turns strings into textures kept across frames. A request passes through two maps: fonts by
 * pixel size, and finished labels by size, colour and text. Each lookup stamps its label with the
 * current frame number, and EndFrame advances that number and drops labels left unused for long.
 * The cache owns the fonts and textures until its destructor, so it has to go before the renderer
 * and SDL_ttf are shut down.
 */
#include "platform/backend/sdl/SdlText.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace zs::sdl {

namespace {

bool IsFile(const std::string& p) {
    std::error_code ec;
    // With an error code passed in, an unreadable path gives false here and does not throw.
    return !p.empty() && std::filesystem::is_regular_file(p, ec);
}

std::string AskFontconfig() {
    std::string out;
    if (std::FILE* f = popen("fc-match -f '%{file}' DejaVuSans 2>/dev/null", "r")) {
        char buf[512];
        while (size_t n = std::fread(buf, 1, sizeof buf, f)) out.append(buf, n);
        pclose(f);
    }
    return out;
}

Uint8 Byte(float v) { return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }

}  // namespace

std::string FindFontFile() {
    // A set variable decides alone: when its path is no regular file the result is empty, and the
    // other sources are not tried.
    if (const char* env = std::getenv("ZSTREET_FONT"); env && *env) return IsFile(env) ? env : "";
    if (std::string fc = AskFontconfig(); IsFile(fc)) return fc;
    for (const char* p : {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                          "/usr/share/fonts/TTF/DejaVuSans.ttf", "/usr/share/fonts/dejavu/DejaVuSans.ttf"})
        if (IsFile(p)) return p;
    return {};
}

TextCache::TextCache(SDL_Renderer* renderer, std::string fontFile)
    : renderer_(renderer), fontFile_(std::move(fontFile)) {}

TextCache::~TextCache() {
    for (auto& [key, e] : entries_) SDL_DestroyTexture(e.texture);
    for (auto& [px, f] : fonts_)
        if (f) TTF_CloseFont(f);
}

TTF_Font* TextCache::Font(int pixels) {
    auto it = fonts_.find(pixels);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(fontFile_.c_str(), pixels);
    if (!f) {
        std::fprintf(stderr, "zstreet: cannot open font %s: %s\n", fontFile_.c_str(), TTF_GetError());
        fontFile_.clear();  // one message, then no text
    }
    fonts_[pixels] = f;
    return f;
}

SDL_Texture* TextCache::Get(const std::string& text, int pixels, Color color, int& w, int& h) {
    if (text.empty() || fontFile_.empty()) return nullptr;
    pixels = std::clamp(pixels, 4, 400);
    const SDL_Color c{Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
    // The text comes last, so spaces or commas in it cannot be mistaken for the numbers: white
    // "Hi" at 20 pixels has the key "20 255,255,255,255 Hi".
    std::string key = std::to_string(pixels) + ' ' + std::to_string(c.r) + ',' + std::to_string(c.g) + ',' +
                      std::to_string(c.b) + ',' + std::to_string(c.a) + ' ' + text;
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        TTF_Font* font = Font(pixels);
        if (!font) return nullptr;
        SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), c);
        if (!s) return nullptr;
        Entry e;
        e.texture = SDL_CreateTextureFromSurface(renderer_, s);
        e.w = s->w;
        e.h = s->h;
        SDL_FreeSurface(s);
        if (!e.texture) return nullptr;
        SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
        it = entries_.emplace(std::move(key), e).first;
    }
    it->second.lastUsed = frame_;
    w = it->second.w;
    h = it->second.h;
    return it->second.texture;
}

void TextCache::EndFrame() {
    ++frame_;
    constexpr long long kKeepFrames = 240;
    // Sweeping on every 60th frame means a label goes 241 to 300 frames after its last use.
    if (frame_ % 60 != 0) return;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace zs::sdl

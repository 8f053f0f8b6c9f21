#include "shell/ttf_text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>

namespace shell {

TtfText::TtfText(const stage::AssetSource& assets) : assets_(assets) {
    if (TTF_WasInit() == 0) TTF_Init();
}

TtfText::~TtfText() {
    for (auto& [key, f] : fonts_)
        if (f != nullptr) TTF_CloseFont(f);
}

TTF_Font* TtfText::font(const std::string& file, int pixelSize) {
    const auto key = std::make_pair(file, pixelSize);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* f = nullptr;
    auto data = files_.find(file);
    if (data == files_.end()) {
        if (auto bytes = assets_.read(file)) data = files_.emplace(file, std::move(*bytes)).first;
    }
    if (data != files_.end()) {
        SDL_RWops* rw = SDL_RWFromConstMem(data->second.data(), static_cast<int>(data->second.size()));
        f = TTF_OpenFontRW(rw, 1, pixelSize);
    }
    if (f == nullptr) stage::reportMissing(file);
    fonts_.emplace(key, f);
    return f;
}

stage::Size TtfText::measure(const stage::TextStyle& style, std::string_view text) {
    SDL_Surface* s = render(style, text, 1.0f);
    if (s == nullptr) return {};
    const stage::Size size{static_cast<float>(s->w), static_cast<float>(s->h)};
    SDL_FreeSurface(s);
    return size;
}

SDL_Surface* TtfText::render(const stage::TextStyle& style, std::string_view text, float pixelScale) {
    TTF_Font* f = font(style.font, static_cast<int>(std::lround(style.size * pixelScale)));
    if (f == nullptr || text.empty()) return nullptr;
    const std::string s(text);
    const SDL_Color white{255, 255, 255, 255};
    if (style.boxWidth > 0) {
        switch (style.align) {
            case stage::TextStyle::Align::Left:
                TTF_SetFontWrappedAlign(f, TTF_WRAPPED_ALIGN_LEFT);
                break;
            case stage::TextStyle::Align::Center:
                TTF_SetFontWrappedAlign(f, TTF_WRAPPED_ALIGN_CENTER);
                break;
            case stage::TextStyle::Align::Right:
                TTF_SetFontWrappedAlign(f, TTF_WRAPPED_ALIGN_RIGHT);
                break;
        }
        return TTF_RenderUTF8_Blended_Wrapped(f, s.c_str(), white,
                                              static_cast<Uint32>(std::lround(style.boxWidth * pixelScale)));
    }
    return TTF_RenderUTF8_Blended(f, s.c_str(), white);
}

}  // namespace shell

/*
 * Opens faces on demand and draws text with them; measure takes the same path through render, so
 * layout and drawing agree at scale 1. Two maps work together: files_ holds the bytes of each font
 * file, and the faces in fonts_ read from those bytes. So bytes go only after the faces on them
 * are closed, and closed faces open again at the next request.
 */
#include "shell/ttf_text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace shell {

TtfText::TtfText(const stage::AssetSource& assets) : assets_(assets) {
    if (TTF_WasInit() == 0) TTF_Init();
}

TtfText::~TtfText() { closeFonts(); }

TTF_Font* TtfText::font(const std::string& file, int pixelSize) {
    // The entry is made before the font opens, so a failed one stays with a null font and is not
    // tried again.
    auto [it, fresh] = fonts_.try_emplace(std::make_pair(file, pixelSize));
    it->second.usedIn = scenes_;
    if (!fresh) return it->second.font;
    auto data = files_.find(file);
    if (data == files_.end()) {
        if (auto bytes = assets_.read(file)) data = files_.emplace(file, std::move(*bytes)).first;
    }
    if (data != files_.end()) {
        // SDL reads these bytes in place, without a copy, so they must stay in files_ while the
        // face is open.
        SDL_RWops* rw = SDL_RWFromConstMem(data->second.data(), static_cast<int>(data->second.size()));
        // The 1 hands rw over to SDL_ttf, which closes it.
        it->second.font = TTF_OpenFontRW(rw, 1, pixelSize);
    }
    if (it->second.font == nullptr) stage::reportMissing(file);
    return it->second.font;
}

void TtfText::sceneChanged() {
    ++scenes_;
    // A face last used at count 3 stays at 4 and closes at 5.
    close([](const Face& f, unsigned scenes) { return f.usedIn + 1 < scenes; });
}

void TtfText::closeFonts() {
    close([](const Face&, unsigned) { return true; });
}

std::size_t TtfText::openFonts() const {
    return static_cast<std::size_t>(
        std::count_if(fonts_.begin(), fonts_.end(), [](const auto& f) { return f.second.font != nullptr; }));
}

void TtfText::close(bool (*closing)(const Face&, unsigned scenes)) {
    // A missing font's entry stays, so that it is reported once.
    std::erase_if(fonts_, [&](auto& entry) {
        const Face& f = entry.second;
        if (f.font == nullptr || !closing(f, scenes_)) return false;
        TTF_CloseFont(f.font);
        return true;
    });
    // Runs after the faces are closed, as it looks for files without an open face.
    std::erase_if(files_, [this](const auto& file) {
        return std::none_of(fonts_.begin(), fonts_.end(), [&file](const auto& f) {
            return f.first.first == file.first && f.second.font != nullptr;
        });
    });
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
    // SDL_ttf needs a terminating zero, which a string_view does not promise.
    const std::string s(text);
    const SDL_Color white{255, 255, 255, 255};
    // The alignment is stored in the face, which styles can share, so it is set before each
    // wrapped drawing.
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

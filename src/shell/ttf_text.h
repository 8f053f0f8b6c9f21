#pragma once
// Text through SDL2_ttf: measuring for layout (no display needed) and rasterising for the renderer.
#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "stage/images.h"
#include "stage/services.h"

namespace shell {

class TtfText final : public stage::TextEngine {
public:
    explicit TtfText(const stage::AssetSource& assets);
    ~TtfText() override;
    stage::Size measure(const stage::TextStyle& style, std::string_view text) override;
    // The text drawn in white at pixelScale pixels a point; the caller frees it. None if the font is missing.
    SDL_Surface* render(const stage::TextStyle& style, std::string_view text, float pixelScale);

private:
    TTF_Font* font(const std::string& file, int pixelSize);
    const stage::AssetSource& assets_;
    std::map<std::string, std::vector<std::uint8_t>> files_;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
};

}  // namespace shell

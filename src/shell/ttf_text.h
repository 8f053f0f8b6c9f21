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

    // A new scene is on screen: closes the faces that neither it nor the scene before used, with the
    // font files that no face still reads. A face holds its glyphs' cache, and every size of every font
    // that the scenes use would otherwise stay open for good.
    void sceneChanged();
    // Closes every face; they open again as text needs them.
    void closeFonts();
    // How many faces are open.
    std::size_t openFonts() const;

private:
    struct Face {
        TTF_Font* font = nullptr;  // none: the font is missing, and was reported once
        unsigned usedIn = 0;       // scenes_ at its last use
    };
    TTF_Font* font(const std::string& file, int pixelSize);
    void close(bool (*closing)(const Face&, unsigned scenes));
    const stage::AssetSource& assets_;
    std::map<std::string, std::vector<std::uint8_t>> files_;
    std::map<std::pair<std::string, int>, Face> fonts_;
    unsigned scenes_ = 0;
};

}  // namespace shell

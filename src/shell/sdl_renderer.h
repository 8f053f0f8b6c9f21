#pragma once
// Draws the stage's draw list with SDL_RenderGeometry. Pictures are decoded on worker threads as soon
// as a node asks for them, premultiplied, and freed when no frame has used them for a while.
#include <SDL.h>

#include <future>
#include <map>
#include <memory>
#include <string>

#include "shell/file_assets.h"
#include "shell/ttf_text.h"
#include "stage/draw_list.h"
#include "stage/render_target.h"

namespace shell {

class SdlRenderer {
public:
    // highDensity: take the pictures drawn at two pixels a point.
    SdlRenderer(SDL_Renderer* renderer, const FileAssets& assets, TtfText& text, bool highDensity);
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Starts decoding a picture on a worker thread.
    void prefetch(std::string_view image);
    // Paints the queued off-screen passes, then one frame into the current target, sized in pixels.
    void drawFrame(const stage::DrawList& list, int widthPx, int heightPx);
    // Paints off-screen passes into their targets and writes the files they ask for.
    void paint(const std::vector<stage::TargetPass>& passes);
    // Frees textures that no frame drew in the last few seconds, or every one not drawn this frame.
    void evictUnused(bool allButCurrent = false);
    SDL_Renderer* sdl() const { return renderer_; }

private:
    void draw(const stage::DrawList& list, int widthPx, int heightPx, stage::Size logical);
    SDL_Texture* targetTexture(const std::string& id, stage::Size size);
    bool save(SDL_Texture* target, const std::string& file);
    struct Picture {
        std::shared_future<SDL_Surface*> pixels;
        SDL_Texture* texture = nullptr;
        unsigned lastUsed = 0;
    };
    SDL_Texture* texture(const stage::DrawItem& item);
    SDL_Texture* textTexture(const stage::DrawItem& item, float pixelScale);
    SDL_BlendMode blendMode(stage::BlendFunc f);

    SDL_Renderer* renderer_;
    const FileAssets& assets_;
    TtfText& text_;
    bool highDensity_;
    std::map<std::string, Picture, std::less<>> pictures_;
    std::map<std::string, Picture, std::less<>> texts_;
    std::map<std::string, SDL_Texture*, std::less<>> targets_;
    std::vector<SDL_Vertex> scratch_;
    unsigned frame_ = 0;
};

// A decoded PNG, premultiplied, in RGBA byte order; none if it cannot be read.
SDL_Surface* decodePremultiplied(const std::vector<std::uint8_t>& png);

}  // namespace shell

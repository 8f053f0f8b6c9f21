#pragma once
// Pictures share a few large textures, the pages, so that consecutive sprites of different pictures
// are one draw: software OpenGL and phones' drivers pay for every draw of another texture. A picture
// is copied onto a page as it is uploaded, with a border of its own edge pixels, so that a point at
// its edge reads what it read in a texture of its own. A page goes when its last picture does, and
// the place a picture leaves is taken by the next that fits it: the same rooms come back with the
// same pictures.
#include <SDL.h>

#include <memory>
#include <optional>
#include <vector>

namespace shell {

class TexturePages {
public:
    static constexpr int kSide = 2048;  // 16 MiB a page, every driver's textures reach that size
    // A picture's place: its pixels are `pixels` of the page's texture, inside `slot`.
    struct Place {
        SDL_Texture* page = nullptr;
        SDL_Rect pixels{}, slot{};
    };

    explicit TexturePages(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TexturePages();
    TexturePages(const TexturePages&) = delete;
    TexturePages& operator=(const TexturePages&) = delete;

    // Whether a picture this many pixels across goes on a page: backgrounds keep textures of their own.
    static bool fits(int w, int h);
    // Copies premultiplied RGBA pixels onto a page; none if they do not fit or no page can be made.
    std::optional<Place> add(const SDL_Surface* pixels);
    void remove(const Place& place);
    std::size_t pages() const { return pages_.size(); }

private:
    struct Page {
        SDL_Texture* texture = nullptr;
        std::vector<SDL_Rect> left;  // places that pictures left, taken again whole
        int shelfY = 0, shelfH = 0, x = 0;
        int pictures = 0;
    };
    // A free place of this size on the page, or none.
    static std::optional<SDL_Rect> take(Page& page, int w, int h);

    SDL_Renderer* renderer_;
    std::vector<std::unique_ptr<Page>> pages_;
};

}  // namespace shell

/*
 * Decodes a PNG into one fixed 32-bit layout, so that each later read is four bytes at a computed
 * address. The design-point lookups scale a point to a column and row and end in the same clamped
 * read, so a point on the picture's edge still gives a pixel.
 */
#include "driver/pixels.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

namespace driver {

Pixels::Pixels(const std::filesystem::path& png) : surface(nullptr) {
    SDL_Surface* loaded = IMG_Load(png.c_str());
    if (loaded == nullptr) throw std::runtime_error("can't read " + png.string());
    // The format names a packed 32-bit value; on a little-endian machine its bytes lie in memory
    // as red, green, blue, alpha, the order at() reads them in.
    surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    if (surface == nullptr) throw std::runtime_error("can't convert " + png.string());
}

Pixels::~Pixels() { SDL_FreeSurface(surface); }

int Pixels::width() const { return surface->w; }
int Pixels::height() const { return surface->h; }

Rgba Pixels::at(int x, int y) const {
    x = std::clamp(x, 0, surface->w - 1);
    y = std::clamp(y, 0, surface->h - 1);
    // Rows are stepped by pitch, in bytes, since SDL may pad a row beyond width * 4.
    const auto* p = static_cast<const std::uint8_t*>(surface->pixels) +
                    static_cast<std::ptrdiff_t>(y) * surface->pitch + static_cast<std::ptrdiff_t>(x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

Rgba Pixels::screen(stage::Point p) const { return under({0, 0, 1024, 768}, p); }

Rgba Pixels::under(const stage::Rect& box, stage::Point p) const {
    // Design y runs up and rows run down, hence the 1 - y. On a 2048 x 1536 shot, screen({512,
    // 192}) reads column 0.5 * 2048 = 1024 and row 0.75 * 1536 = 1152.
    return at(static_cast<int>((p.x - box.x) / box.width * static_cast<float>(surface->w)),
              static_cast<int>((1 - (p.y - box.y) / box.height) * static_cast<float>(surface->h)));
}

int colourDistance(const Rgba& a, const Rgba& b) {
    int d = 0;
    for (int c = 0; c < 3; ++c) d = std::max(d, std::abs(a[c] - b[c]));
    return d;
}

}  // namespace driver

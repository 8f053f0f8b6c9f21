#pragma once
// A PNG's pixels as straight red, green, blue and alpha, for checking what was really drawn: a shot of
// the screen, a saved render target, a built picture.
#include <array>
#include <filesystem>

#include "stage/geometry.h"

struct SDL_Surface;

namespace driver {

using Rgba = std::array<int, 4>;

class Pixels {
public:
    explicit Pixels(const std::filesystem::path& png);  // throws when the file can't be read
    ~Pixels();
    Pixels(const Pixels&) = delete;
    Pixels& operator=(const Pixels&) = delete;

    int width() const;
    int height() const;
    // Column x, row y from the top.
    Rgba at(int x, int y) const;
    // Under a design point, for a picture of the whole 1024 x 768 screen at any size.
    Rgba screen(stage::Point p) const;
    // Under a design point, for a picture shown in `box` (design points, origin bottom left).
    Rgba under(const stage::Rect& box, stage::Point p) const;

private:
    SDL_Surface* surface;
};

// The largest difference of red, green and blue.
int colourDistance(const Rgba& a, const Rgba& b);

}  // namespace driver

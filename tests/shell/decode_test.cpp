// A decoded picture is the PNG's pixels in RGBA byte order, each colour multiplied by its alpha,
// whether the file is decoded in that order already (every picture the build makes) or needs
// converting (a file without an alpha channel).
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "driver/driver.h"
#include "shell/sdl_renderer.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

Bytes readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The decoder as the straightforward way would write it: a converted copy, then premultiplied.
Bytes expected(const Bytes& png, int& w, int& h) {
    SDL_RWops* rw = SDL_RWFromConstMem(png.data(), static_cast<int>(png.size()));
    SDL_Surface* loaded = IMG_LoadPNG_RW(rw);
    SDL_RWclose(rw);
    if (loaded == nullptr) return {};
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    w = rgba->w, h = rgba->h;
    Bytes out(static_cast<std::size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        const auto* row =
            static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        for (int x = 0; x < w * 4; x += 4) {
            std::uint8_t* p = out.data() + (static_cast<std::size_t>(y) * w * 4) + x;
            const unsigned a = row[x + 3];
            for (int c = 0; c < 3; ++c) p[c] = static_cast<std::uint8_t>(row[x + c] * a / 255);
            p[3] = static_cast<std::uint8_t>(a);
        }
    }
    SDL_FreeSurface(rgba);
    return out;
}

Bytes decoded(const Bytes& png, int& w, int& h) {
    SDL_Surface* s = shell::decodePremultiplied(png);
    if (s == nullptr) return {};
    EXPECT_EQ(s->format->format, SDL_PIXELFORMAT_ABGR8888);
    w = s->w, h = s->h;
    Bytes out(static_cast<std::size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        std::memcpy(out.data() + static_cast<std::size_t>(y) * w * 4,
                    static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch,
                    static_cast<std::size_t>(w) * 4);
    SDL_FreeSurface(s);
    return out;
}

// A PNG of three bytes a pixel, no alpha: a gradient.
Bytes rgbPng() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 37, 11, 24, SDL_PIXELFORMAT_RGB24);
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w * 3; ++x)
            static_cast<std::uint8_t*>(s->pixels)[y * s->pitch + x] =
                static_cast<std::uint8_t>(x * 7 + y * 13);
    Bytes out(std::size_t{64} * 1024);
    SDL_RWops* rw = SDL_RWFromMem(out.data(), static_cast<int>(out.size()));
    EXPECT_EQ(IMG_SavePNG_RW(s, rw, 0), 0);
    out.resize(static_cast<std::size_t>(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    SDL_FreeSurface(s);
    return out;
}

TEST(PictureDecoder, GivesTheConvertedPremultipliedPixelsOfEveryKindOfFile) {
    const auto built = driver::builtAssets();
    ASSERT_TRUE(built);
    // The widest pictures, pictures with half-clear edges, and one in every thirty of the rest.
    std::vector<fs::path> files = {*built / "LevelScreen_BG1.png", *built / "MS_Play.png",
                                   *built / "RC_Hint.png"};
    std::vector<fs::path> all;
    for (const auto& entry : fs::directory_iterator(*built))
        if (entry.path().extension() == ".png") all.push_back(entry.path());
    std::ranges::sort(all);
    for (std::size_t i = 0; i < all.size(); i += 30) files.push_back(all[i]);

    std::vector<std::pair<std::string, Bytes>> cases;
    cases.reserve(files.size() + 1);
    for (const fs::path& f : files) cases.emplace_back(f.filename().string(), readFile(f));
    cases.emplace_back("three bytes a pixel", rgbPng());
    for (const auto& [name, png] : cases) {
        int w = 0, h = 0, ew = 0, eh = 0;
        const Bytes got = decoded(png, w, h), want = expected(png, ew, eh);
        ASSERT_FALSE(want.empty()) << name;
        EXPECT_EQ(w, ew) << name;
        EXPECT_EQ(h, eh) << name;
        EXPECT_TRUE(got == want) << name << ": the pixels differ";
    }
}

}  // namespace

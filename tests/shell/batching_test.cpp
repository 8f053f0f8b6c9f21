// Consecutive sprites of one texture go to SDL as one draw, small pictures share textures, and what
// draws nothing goes not at all; the pixels are those of one draw a sprite.
#include <gtest/gtest.h>

#include <SDL.h>

#include "driver/driver.h"
#include "shell/file_assets.h"
#include "shell/sdl_renderer.h"
#include "shell/texture_pages.h"
#include "shell/ttf_text.h"

namespace {

struct Sprite {
    const char* image;
    stage::Point at;  // bottom left, in design points
    float size;       // 0: a node at scale 0
    unsigned char opacity = 255;
};

TEST(Batching, ConsecutiveSpritesOfSmallPicturesAreOneDrawAndEmptyOnesNone) {
    const driver::HiddenWindow window(256, 192);
    SDL_Renderer* sdl = window.renderer;
    ASSERT_NE(sdl, nullptr) << SDL_GetError();
    {
        const shell::FileAssets assets(driver::builtAssets().value());
        shell::TtfText text(assets);
        shell::SdlRenderer renderer(sdl, assets, text, false);
        const auto listOf = [](std::initializer_list<Sprite> sprites) {
            stage::DrawList list;
            for (const Sprite& s : sprites) {
                const stage::Point c[4] = {s.at,
                                           {s.at.x + s.size, s.at.y},
                                           {s.at.x + s.size, s.at.y + s.size},
                                           {s.at.x, s.at.y + s.size}};
                list.quad({stage::DrawItem::Source::Image, s.image, std::nullopt, stage::blend::normal}, c, 0,
                          0, 1, 1, stage::vertexColor(stage::kWhite, s.opacity));
            }
            return list;
        };
        const struct {
            const char* name;
            stage::DrawList list;
            int draws;
        } cases[] = {
            {"three dots in a row",
             listOf({{"dot.png", {0, 0}, 200}, {"dot.png", {300, 0}, 200}, {"dot.png", {600, 0}, 200}}), 1},
            {"at scale 0 and clear between them",
             listOf({{"dot.png", {0, 0}, 200},
                     {"MainScreen_Bg.png", {500, 500}, 0},
                     {"MainScreen_Bg.png", {0, 0}, 300, 0},
                     {"dot.png", {600, 0}, 200}}),
             1},
            {"another small picture between them, on the same page",
             listOf({{"dot.png", {0, 0}, 200}, {"MS_Play.png", {300, 0}, 200}, {"dot.png", {600, 0}, 200}}),
             1},
            {"a background between them, with a texture of its own",
             listOf({{"dot.png", {0, 0}, 200},
                     {"MainScreen_Bg.png", {300, 0}, 200},
                     {"dot.png", {600, 0}, 200}}),
             3},
        };
        for (const auto& c : cases) {
            renderer.drawFrame(c.list, 256, 192, true);
            EXPECT_EQ(renderer.drawCalls(), c.draws) << c.name;
        }
        // The dots of one draw are each where they would be alone.
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        renderer.drawFrame(cases[0].list, 256, 192, true);
        SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, 256, 192, 32, SDL_PIXELFORMAT_ABGR8888);
        ASSERT_EQ(SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_ABGR8888, out->pixels, out->pitch), 0);
        const auto* px = static_cast<const Uint8*>(out->pixels);
        const auto red = [&](int x, int yFromBottom) { return px[(191 - yFromBottom) * out->pitch + x * 4]; };
        for (const int x : {25, 100, 175}) EXPECT_EQ(red(x, 25), 255) << "a dot's centre at " << x;
        for (const int x : {62, 137}) EXPECT_EQ(red(x, 25), 0) << "between the dots at " << x;
        SDL_FreeSurface(out);
    }
}

}  // namespace

namespace {

// The places that pictures leave are taken again by pictures of their size, and a page goes with its
// last picture: the same rooms visited again need no more pages.
TEST(Batching, PagesTakeBackThePlacesPicturesLeaveAndGoWithTheLast) {
    const driver::HiddenWindow window(64, 64);
    ASSERT_NE(window.renderer, nullptr) << SDL_GetError();
    shell::TexturePages pages(window.renderer);
    SDL_Surface* chair = SDL_CreateRGBSurfaceWithFormat(0, 300, 200, 32, SDL_PIXELFORMAT_ABGR8888);
    SDL_Surface* background = SDL_CreateRGBSurfaceWithFormat(0, 1024, 768, 32, SDL_PIXELFORMAT_ABGR8888);
    EXPECT_FALSE(pages.add(background)) << "a background keeps a texture of its own";
    std::vector<shell::TexturePages::Place> room;
    for (int i = 0; i < 80; ++i) room.push_back(pages.add(chair).value());
    const std::size_t used = pages.pages();
    EXPECT_GT(used, 1u) << "eighty chairs fill more than one page";
    for (int tour = 0; tour < 3; ++tour) {
        for (int i = 0; i < 40; ++i) pages.remove(room[static_cast<std::size_t>(i)]);
        for (int i = 0; i < 40; ++i) room[static_cast<std::size_t>(i)] = pages.add(chair).value();
        EXPECT_EQ(pages.pages(), used) << "tour " << tour;
    }
    for (const auto& place : room) {
        EXPECT_EQ(place.pixels.w, 300);
        EXPECT_GE(place.pixels.x, place.slot.x + 1) << "a border all round";
        EXPECT_LE(place.pixels.x + place.pixels.w, place.slot.x + place.slot.w - 1);
    }
    for (const auto& place : room) pages.remove(place);
    EXPECT_EQ(pages.pages(), 0u);
    SDL_FreeSurface(chair);
    SDL_FreeSurface(background);
}

}  // namespace

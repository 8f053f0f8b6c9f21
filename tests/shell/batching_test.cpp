// Consecutive sprites of one picture go to SDL as one draw, and what draws nothing goes not at all;
// the pixels are those of one draw a sprite.
#include <gtest/gtest.h>

#include <SDL.h>

#include "driver/driver.h"
#include "shell/file_assets.h"
#include "shell/sdl_renderer.h"
#include "shell/ttf_text.h"

namespace {

struct Sprite {
    const char* image;
    stage::Point at;  // bottom left, in design points
    float size;       // 0: a node at scale 0
    unsigned char opacity = 255;
};

TEST(Batching, ConsecutiveSpritesOfOnePictureAreOneDrawAndEmptyOnesNone) {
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
            {"another picture between them",
             listOf({{"dot.png", {0, 0}, 200}, {"MS_Play.png", {300, 0}, 200}, {"dot.png", {600, 0}, 200}}),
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

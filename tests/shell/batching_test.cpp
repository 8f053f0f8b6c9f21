// Consecutive sprites of one picture go to SDL as one draw, and what draws nothing goes not at all;
// the pixels are those of one draw a sprite. Calls that stay the same from frame to frame are drawn
// once, into the underlay, and each frame after shows the same pixels as if drawn again.
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "driver/driver.h"
#include "shell/file_assets.h"
#include "shell/sdl_renderer.h"
#include "shell/ttf_text.h"

namespace {

// Positions and sizes are in the 1024 by 768 design space with y going up. One size serves for
// both width and height, so every sprite is a square whatever the proportions of its picture.
struct Sprite {
    const char* image;
    stage::Point at;  // bottom left, in design points
    float size;       // 0: a node at scale 0
    unsigned char opacity = 255;
    stage::DrawItem::Source source = stage::DrawItem::Source::Image;
};

stage::DrawList listOf(std::initializer_list<Sprite> sprites) {
    stage::DrawList list;
    for (const Sprite& s : sprites) {
        // Corners run bottom left, bottom right, top right, top left: a sprite at {300, 0} of size
        // 200 gives (300, 0), (500, 0), (500, 200), (300, 200). Size 0 puts all four on one point.
        const stage::Point c[4] = {
            s.at, {s.at.x + s.size, s.at.y}, {s.at.x + s.size, s.at.y + s.size}, {s.at.x, s.at.y + s.size}};
        // Sprites of size 0 or opacity 0 are handed on like the rest, so that the draw count tests
        // how they are treated further on.
        list.quad({s.source, s.image, std::nullopt, stage::blend::normal}, c, 0, 0, 1, 1,
                  stage::vertexColor(stage::kWhite, s.opacity));
    }
    return list;
}

// The frame as the screen shows it: cleared, then drawn.
std::vector<Uint8> drawn(SDL_Renderer* sdl, shell::SdlRenderer& renderer, const stage::DrawList& list,
                         int width, int height) {
    // SDL clears with the current draw colour, which is state of the shared SDL renderer, so it is
    // set anew before each clear. Without the clear, pixels of the frame before would show through
    // wherever this list draws nothing.
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
    SDL_RenderClear(sdl);
    renderer.drawFrame(list, width, height, true);
    std::vector<Uint8> pixels(static_cast<std::size_t>(width) * height * 4);
    // Rows are packed at width * 4 bytes with no padding, so two results of the same size can be
    // compared byte by byte.
    SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_ABGR8888, pixels.data(), width * 4);
    return pixels;
}

TEST(Batching, ConsecutiveSpritesOfOnePictureAreOneDrawAndEmptyOnesNone) {
    const driver::HiddenWindow window(256, 192);
    SDL_Renderer* sdl = window.renderer;
    ASSERT_NE(sdl, nullptr) << SDL_GetError();
    {
        const shell::FileAssets assets(driver::builtAssets().value());
        shell::TtfText text(assets);
        shell::SdlRenderer renderer(sdl, assets, text, false);
        // The middle sprite ends a run only if it puts something on the screen. Where MS_Play.png
        // is visible the count is 3, although it overlaps neither dot: the draws keep the order of
        // the list.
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
            {"another picture between them, off the screen",
             listOf({{"dot.png", {0, 0}, 200}, {"MS_Play.png", {1030, 0}, 200}, {"dot.png", {600, 0}, 200}}),
             1},
            {"another picture between them",
             listOf({{"dot.png", {0, 0}, 200}, {"MS_Play.png", {300, 0}, 200}, {"dot.png", {600, 0}, 200}}),
             3},
            {"a canvas that nothing has painted yet between them",
             listOf({{"dot.png", {0, 0}, 200},
                     {"canvas", {0, 0}, 1024, 255, stage::DrawItem::Source::Target},
                     {"dot.png", {600, 0}, 200}}),
             1},
        };
        // The last case draws from this target, so it has to be set up before the loop: clear
        // colour, nothing painted on it.
        renderer.paint({{"canvas", {1024, 768}, true, {0, 0, 0, 0}, {}, {}, {}}}, true);
        for (const auto& c : cases) {
            renderer.drawFrame(c.list, 256, 192, true);
            EXPECT_EQ(renderer.drawCalls(), c.draws) << c.name;
        }
        // The dots of one draw are each where they would be alone.
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        // The loop draws its cases over one another without clearing, and what they left between
        // the dots would spoil the checks for black below.
        SDL_RenderClear(sdl);
        renderer.drawFrame(cases[0].list, 256, 192, true);
        SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, 256, 192, 32, SDL_PIXELFORMAT_ABGR8888);
        ASSERT_EQ(SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_ABGR8888, out->pixels, out->pitch), 0);
        const auto* px = static_cast<const Uint8*>(out->pixels);
        // SDL's rows start at the top, so height 25 is row 166. In ABGR8888 on a little-endian
        // machine the first byte of a pixel is red.
        const auto red = [&](int x, int yFromBottom) { return px[(191 - yFromBottom) * out->pitch + x * 4]; };
        // 1024 design points on 256 pixels is a quarter: the dots cover 0 to 50, 75 to 125 and 150
        // to 200, with centres at 25, 100 and 175, and 62 and 137 fall in the gaps.
        for (const int x : {25, 100, 175}) EXPECT_EQ(red(x, 25), 255) << "a dot's centre at " << x;
        for (const int x : {62, 137}) EXPECT_EQ(red(x, 25), 0) << "between the dots at " << x;
        SDL_FreeSurface(out);
    }
}

TEST(Underlay, FramesThatKeepTheirLowerCallsShowWhatDrawingThemAgainWould) {
    constexpr int kWidth = 1024, kHeight = 768;
    const driver::HiddenWindow window(kWidth, kHeight);
    SDL_Renderer* sdl = window.renderer;
    ASSERT_NE(sdl, nullptr) << SDL_GetError();
    const shell::FileAssets assets(driver::builtAssets().value());
    shell::TtfText text(assets);
    shell::SdlRenderer renderer(sdl, assets, text, false), fresh(sdl, assets, text, false);
    // This renderer is the reference: it draws every call of every frame.
    fresh.keepUnderlays(false);
    // A room with a painted picture on its wall, under a popup's shade, and the popup with the hand.
    const auto room = [](stage::Point chair, stage::Point hand) {
        // The order is from back to front. Moving the hand changes only the last call and leaves
        // the six below it alike; moving the chair changes the second, beneath the shade and the
        // popup.
        return listOf({{"PalaceHall_Bg.png", {0, 0}, 1024},
                       {"PH_Chair2.png", chair, 240},
                       {"PH_CeilDust.png", {238, 564}, 530},
                       {"painting", {600, 300}, 200, 255, stage::DrawItem::Source::Target},
                       {"TransparentBG.png", {-100, -100}, 1300, 140},
                       {"Popup_Box.png", {113, 122}, 440},
                       {"HandHint.png", hand, 120}});
    };
    // The draw list names the target but not its content, so a repaint leaves the list equal to
    // the last one. The renderer has to notice the change from the paint call.
    const auto paintTarget = [](shell::SdlRenderer& r, stage::Color colour) {
        stage::TargetPass pass{"painting", {200, 200}, true, colour, {}, {}, {}};
        r.paint({pass}, true);
    };
    for (shell::SdlRenderer* r : {&renderer, &fresh}) paintTarget(*r, {200, 30, 30, 255});
    // The steps build on each other and their order matters: three equal frames are drawn in full
    // and the fourth uses the underlay. A moved chair or a repainted target starts that count
    // again, a moved hand does not.
    const struct {
        const char* name;
        stage::DrawList list;
        std::optional<stage::Color> painted;  // the target repainted before the frame
        bool underlaid;                       // the frame takes some of its calls from the underlay
    } steps[] = {
        {"the first frame", room({380, 200}, {300, 300}), {}, false},
        {"the same again", room({380, 200}, {300, 300}), {}, false},
        {"and again", room({380, 200}, {300, 300}), {}, false},
        {"and a third time: settled", room({380, 200}, {300, 300}), {}, true},
        {"the hand moved", room({380, 200}, {330, 290}), {}, true},
        {"the chair under the shade moved", room({390, 200}, {330, 290}), {}, false},
        {"the same again", room({390, 200}, {330, 290}), {}, false},
        {"and again", room({390, 200}, {330, 290}), {}, false},
        {"and a third time", room({390, 200}, {330, 290}), {}, true},
        {"the painting repainted", room({390, 200}, {330, 290}), stage::Color{30, 30, 200, 255}, false},
        {"the same again", room({390, 200}, {330, 290}), {}, false},
        {"and again", room({390, 200}, {330, 290}), {}, false},
        {"and a third time", room({390, 200}, {330, 290}), {}, true},
        {"and on", room({390, 200}, {330, 290}), {}, true},
    };
    for (const auto& step : steps) {
        if (step.painted)
            for (shell::SdlRenderer* r : {&renderer, &fresh}) paintTarget(*r, *step.painted);
        // Both renderers draw to the same window, so the first frame is read back before the
        // second clears it.
        const std::vector<Uint8> got = drawn(sdl, renderer, step.list, kWidth, kHeight);
        EXPECT_EQ(renderer.underlaidCalls() > 0, step.underlaid) << step.name;
        const std::vector<Uint8> want = drawn(sdl, fresh, step.list, kWidth, kHeight);
        // Guards the comparison: a reference that used an underlay itself could hide the same
        // mistake in both frames.
        EXPECT_EQ(fresh.underlaidCalls(), 0U);
        std::size_t differ = 0;
        // Every channel of every pixel must match exactly, with no tolerance for rounding.
        for (std::size_t i = 0; i < got.size(); ++i) differ += got[i] != want[i];
        EXPECT_EQ(differ, 0U) << step.name << ": channels that differ from drawing every call";
    }
}

}  // namespace

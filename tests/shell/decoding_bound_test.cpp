// Decoded pictures waiting to become textures hold no more than the renderer's bound, however far
// the decoders run ahead of the frames; a frame that waits for every picture still gets them all,
// and so do frames that are always late while pictures no frame draws fill the bound, each making
// one texture at most. Fonts that
// two scenes in a row did not use are closed, and open again when text needs them.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "driver/driver.h"
#include "shell/file_assets.h"
#include "shell/sdl_renderer.h"
#include "shell/ttf_text.h"

namespace {

constexpr int kSide = 1024;                                       // 4 MiB decoded
constexpr std::size_t kBound = 8u << 20;                          // the renderer's
constexpr std::size_t kPicture = std::size_t{kSide} * kSide * 4;  // one decoded picture

// A folder of large opaque pictures that are neither one colour nor clear at the edges, so that each
// keeps its whole size once decoded.
std::filesystem::path largePictures(int count) {
    const auto folder = driver::scratchFile("large-pictures");
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ABGR8888);
    for (int i = 0; i < count; ++i) {
        for (int y = 0; y < kSide; ++y) {
            auto* row = static_cast<Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch;
            for (int x = 0; x < kSide; ++x) {
                Uint8* p = row + static_cast<std::ptrdiff_t>(x) * 4;
                p[0] = static_cast<Uint8>(x + i * 40), p[1] = static_cast<Uint8>(y),
                p[2] = static_cast<Uint8>(x ^ y);
                p[3] = 255;
            }
        }
        IMG_SavePNG(s, (folder / ("large" + std::to_string(i) + ".png")).c_str());
    }
    SDL_FreeSurface(s);
    return folder;
}

std::string nameOf(int i) { return "large" + std::to_string(i) + ".png"; }

// The pictures side by side, each a small square on the screen.
stage::DrawList showing(std::initializer_list<int> pictures) {
    stage::DrawList list;
    for (const int i : pictures) {
        const float x = static_cast<float>(i) * 100;
        const stage::Point c[4] = {{x, 0}, {x + 100, 0}, {x + 100, 100}, {x, 100}};
        list.quad({stage::DrawItem::Source::Image, nameOf(i), std::nullopt, stage::blend::normal}, c, 0, 0, 1,
                  1, stage::kWhite);
    }
    return list;
}

// A renderer over a folder of `count` large pictures.
struct LargePictures {
    explicit LargePictures(int count) : folder(largePictures(count)), assets(folder), text(assets) {}
    ~LargePictures() {
        renderer.reset();
        std::filesystem::remove_all(folder);
    }
    const std::filesystem::path folder;
    const driver::HiddenWindow window{64, 48};
    const shell::FileAssets assets;
    shell::TtfText text;
    std::unique_ptr<shell::SdlRenderer> renderer =
        window.renderer == nullptr
            ? nullptr
            : std::make_unique<shell::SdlRenderer>(window.renderer, assets, text, false);
};

TEST(DecodingBound, PicturesWaitingForTexturesStayWithinItAndAWholeFrameStillGetsThemAll) {
    LargePictures large(6);
    ASSERT_NE(large.renderer, nullptr) << SDL_GetError();
    shell::SdlRenderer& renderer = *large.renderer;
    // Asked for at once, as a scene opening asks, and no frame for a while to make textures.
    for (int i = 0; i < 6; ++i) renderer.prefetch(nameOf(i));
    SDL_Delay(400);
    EXPECT_LE(renderer.decodedBytesAtMost(), kBound) << "the decoders ran ahead of the bound";
    EXPECT_GE(renderer.decodedBytesAtMost(), 2 * kPicture) << "two pictures fit in the bound at once";
    renderer.drawFrame(showing({0, 1, 2, 3, 4, 5}), 64, 48, true);
    EXPECT_TRUE(renderer.frameComplete());
    EXPECT_LE(renderer.decodedBytesAtMost(), kBound);
    EXPECT_GE(renderer.textureBytes(), 6 * kPicture);
}

TEST(DecodingBound, APictureBehindItArrivesWhenEveryFrameIsLate) {
    LargePictures large(4);
    ASSERT_NE(large.renderer, nullptr) << SDL_GetError();
    shell::SdlRenderer& renderer = *large.renderer;
    // Three pictures that no frame draws yet (a popup's) fill the bound; the frames want a fourth.
    for (int i = 0; i < 3; ++i) renderer.prefetch(nameOf(i));
    SDL_Delay(300);
    const stage::DrawList wanted = showing({3});
    bool arrived = false;
    for (int frame = 0; frame < 60 && !arrived; ++frame) {
        const std::size_t before = renderer.textureBytes();
        renderer.prepare(wanted, 0);  // no time left in the interval
        SDL_Delay(2);                 // and the frame's patience spent before it draws
        renderer.drawFrame(wanted, 64, 48);
        arrived = renderer.frameComplete();
        EXPECT_LE(renderer.textureBytes() - before, kPicture) << "a late frame makes one texture, no more";
        SDL_Delay(10);
    }
    EXPECT_TRUE(arrived) << "the wanted picture waited for ever behind pictures no frame drew";
}

TEST(Fonts, FacesThatTwoScenesInARowDidNotUseAreClosedAndOpenAgainWhenNeeded) {
    const shell::FileAssets assets(driver::builtAssets().value());
    shell::TtfText text(assets);
    const stage::TextStyle small{"ARIAL.TTF", 20}, large{"ARIAL.TTF", 40}, other{"ARLRDBD.TTF", 30};
    const stage::Size word = text.measure(small, "castle");
    text.measure(large, "castle");
    text.measure(other, "castle");
    EXPECT_EQ(text.openFonts(), 3u);
    text.sceneChanged();  // the next scene uses one of them
    text.measure(small, "castle");
    EXPECT_EQ(text.openFonts(), 3u) << "the scene before may still be on the screen";
    text.sceneChanged();
    EXPECT_EQ(text.openFonts(), 1u) << "only the face that the last scene used";
    text.sceneChanged();
    EXPECT_EQ(text.openFonts(), 0u) << "nothing used it since";
    const stage::Size again = text.measure(small, "castle");
    EXPECT_EQ(again.width, word.width);
    EXPECT_EQ(again.height, word.height);
    EXPECT_GT(again.width, 0);
    text.closeFonts();
    EXPECT_EQ(text.openFonts(), 0u);
}

}  // namespace

// Off-screen pictures through the real renderer (OpenGL without a window): the erase and clip blends
// give the right pixels, a target writes itself as a PNG, and a pass waits for a picture still being read.
#include <gtest/gtest.h>

#include <SDL.h>
#include <sys/stat.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <filesystem>
#include <fstream>
#include <optional>

#include "driver/driver.h"
#include "driver/pixels.h"
#include "shell/file_assets.h"
#include "shell/sdl_renderer.h"
#include "shell/ttf_text.h"
#include "stage/application.h"
#include "stage/render_target.h"
#include "stage/sprite.h"

namespace {

TEST(RenderTarget, EraseAndClipBlendsAndSavingGiveTheRightPixels) {
    driver::Driver d({.renders = true});
    auto scene = std::make_unique<stage::Scene>();
    auto& target = scene->make<stage::RenderTarget>(0, stage::Size{400, 200});
    target.setPosition({200, 100});  // its bottom left at (0, 0)
    // Brushes: drawn into the target only, never shown themselves.
    auto brush = std::make_unique<stage::Sprite>("dot.png");  // 72 across, white
    auto play = std::make_unique<stage::Sprite>("MS_Play.png");
    stage::Sprite &shape = *brush, &picture = *play;
    stage::Scene* shown = scene.get();
    stage::director().replaceScene([&scene] { return std::move(scene); }, stage::Transition::None);
    d.frame();
    ASSERT_EQ(stage::director().runningScene(), shown);

    // A disc, with a second disc cut out of its right side.
    target.begin();
    shape.setPosition({50, 50});
    target.draw(shape);
    target.end();
    target.beginKeep();
    shape.setPosition({86, 50});
    target.draw(shape, stage::blend::erase);
    target.end();
    // A picture kept only inside a disc drawn first.
    target.beginKeep();
    shape.setPosition({300, 100});
    target.draw(shape);
    picture.setPosition({300, 100});
    target.draw(picture, stage::blend::clipToShape);
    target.end();
    bool written = false;
    target.saveToFile(stage::platform().writableFolder + "/target.png",
                      [&written](bool ok) { written = ok; });
    d.frame();
    const auto shot = driver::scratchFile("target-test.png");
    ASSERT_TRUE(d.shot(shot)) << d.error();
    EXPECT_TRUE(written);
    EXPECT_TRUE(std::filesystem::exists(stage::platform().writableFolder + "/target.png"));

    const driver::Pixels px(shot);
    EXPECT_EQ(px.screen({30, 50}), (std::array<int, 4>{255, 255, 255, 255}));  // the disc's kept left side
    EXPECT_EQ(px.screen({70, 50})[0], 0);                                      // cut away
    EXPECT_EQ(px.screen({110, 50})[0], 0);     // erasing nothing leaves nothing
    EXPECT_LT(px.screen({270, 100})[0], 200);  // the picture's green, inside the disc
    EXPECT_GT(px.screen({270, 100})[1], 150);
    EXPECT_EQ(px.screen({300, 150})[1], 0);  // outside the disc the picture is clipped away
}

}  // namespace

namespace {

// A target whose node is gone gives its picture back: jigsaw after jigsaw must not grow.
TEST(RenderTarget, AGoneTargetIsReleasedAndItsQueuedPassesDropped) {
    std::string id;
    {
        auto target = std::make_unique<stage::RenderTarget>(stage::Size{64, 64});
        id = target->id();
        target->begin();
        target->end();
        EXPECT_TRUE(stage::targetPassesPending());
    }
    EXPECT_FALSE(stage::targetPassesPending());
    const auto released = stage::takeReleasedTargets();
    EXPECT_NE(std::find(released.begin(), released.end(), id), released.end());
}

}  // namespace

namespace {

// A pass that draws a picture still being read waits for it, with the passes after it, while frames go
// on; once the picture is there the passes are painted in their order.
TEST(RenderTarget, APassWaitsForItsPictureWithoutHoldingTheFrames) {
    driver::Driver d;
    const auto folder = driver::scratchFile("slow-picture");
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // Reading a pipe blocks until something writes to it: the picture is "being decoded" until then.
    ASSERT_EQ(mkfifo((folder / "slow.png").c_str(), 0600), 0);
    const driver::HiddenWindow window(64, 64);
    SDL_Renderer* sdl = window.renderer;
    ASSERT_NE(sdl, nullptr) << SDL_GetError();
    {
        const shell::FileAssets assets(folder);
        shell::TtfText text(assets);
        shell::SdlRenderer renderer(sdl, assets, text, false);

        stage::DrawList picture;
        const stage::Point corners[4] = {{0, 0}, {64, 0}, {64, 64}, {0, 64}};
        picture.quad({stage::DrawItem::Source::Image, "slow.png", std::nullopt, stage::blend::normal},
                     corners, 0, 0, 1, 1, stage::kWhite);
        const std::string saved = (folder / "target.png").string();
        std::optional<bool> written;
        std::vector<stage::TargetPass> passes;
        passes.push_back({"target:slow", {64, 64}, true, {0, 0, 0, 0}, picture, {}, {}});
        passes.push_back(
            {"target:slow", {64, 64}, false, {}, {}, saved, [&written](bool ok) { written = ok; }});
        renderer.paint(std::move(passes));
        EXPECT_TRUE(renderer.passesWaiting());
        EXPECT_FALSE(written) << "the save waits for the pass before it";
        EXPECT_FALSE(renderer.prepare(picture)) << "a frame with the picture still being read";
        renderer.drawFrame({}, 64, 64);
        EXPECT_FALSE(renderer.frameComplete()) << "a target not yet painted";

        const auto bytes = shell::FileAssets(driver::builtAssets().value()).read("dot.png");
        ASSERT_TRUE(bytes);
        std::ofstream(folder / "slow.png", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
        for (int i = 0; i < 400 && renderer.passesWaiting(); ++i) {
            SDL_Delay(5);
            renderer.paint({});
        }
        EXPECT_FALSE(renderer.passesWaiting());
        EXPECT_EQ(written, std::optional<bool>(true));
        EXPECT_TRUE(renderer.prepare(picture));
        const driver::Pixels px(saved);
        EXPECT_EQ(px.at(32, 32), (driver::Rgba{255, 255, 255, 255})) << "the picture painted before the save";
    }
    std::filesystem::remove_all(folder);
}

}  // namespace

#ifdef __GLIBC__
namespace {

// SDL gives every size of target a framebuffer of its own and leaves in it the last texture drawn
// into, which the driver then keeps after the texture is destroyed: targets of many sizes, drawn
// into and released, must give their memory back.
TEST(RenderTarget, ReleasedTargetsOfManySizesGiveTheirMemoryBack) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizer's allocator tells glibc's nothing";
#endif
    driver::Driver d({.renders = true});
    stage::director().replaceScene([] { return std::make_unique<stage::Scene>(); }, stage::Transition::None);
    d.frame();
    const auto held = [] {
        const struct mallinfo2 m = mallinfo2();
        return static_cast<double>(m.uordblks + m.hblkhd) / (1024 * 1024);
    };
    const auto drawAndRelease = [&d](float width) {
        {
            stage::RenderTarget target({width, 1000});
            target.begin({255, 255, 255, 255});
            target.end();
            d.frame();  // painted
        }
        d.frame();  // released
    };
    drawAndRelease(1000);
    const double before = held();
    for (int i = 1; i <= 16; ++i) drawAndRelease(1000.0f + static_cast<float>(i));  // 3.8 MiB each
    // The driver keeps the last few frames' work in flight, more of it on a busy machine (4 to 12.4
    // MiB seen), and its bookkeeping grows by a few blocks: six targets' worth at most, not one a
    // target (61 MiB).
    EXPECT_LT(held() - before, 24.0) << "MiB still held after sixteen targets were released";
}

}  // namespace
#endif

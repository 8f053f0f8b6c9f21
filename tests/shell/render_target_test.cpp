// Off-screen pictures through the real renderer (OpenGL without a window): the erase and clip blends
// give the right pixels, and a target writes itself as a PNG.
#include <gtest/gtest.h>

#include <filesystem>

#include "driver/driver.h"
#include "driver/pixels.h"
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

// A target whose node is gone gives its picture back: a long session of jigsaws must not grow.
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

// The device flags from the frame size, and what a launch leaves behind.
#include <gtest/gtest.h>

#include "app/game_app.h"
#include "app/globals.h"
#include "driver/driver.h"

namespace {

// One row of expected values. The flag is a pointer to the global itself, so the test can check
// that the right one is set and not just how many.
struct FrameCase {
    stage::Size frame;
    bool* flag;  // the one that is set, or none
    int edge;
    float scaleY, backgroundY;
};

TEST(StartUp, TheFrameSizeSetsOneDeviceFlagAndTheNotchedScales) {
    const FrameCase cases[] = {
        {{1920, 1080}, nullptr, 0, 0, 0},
        {{2436, 1125}, &isIphoneX, 130, 0.9f, 1.14f},
        {{1125, 2436}, &isIphoneX, 0, 0.75f, 1.34f},
        {{1792, 828}, &isIphoneXR, 130, 0.9f, 1.14f},
        {{1242, 2688}, &isIphoneXSMax, 0, 0.75f, 1.34f},
        {{1920, 320}, &isIphone5, 0, 0, 0},
        {{320, 1920}, &isIphone5, 0, 0, 0},
        {{2208, 1242}, &isIphone5, 0, 0, 0},
        {{1000, 1000}, nullptr, 0, 0, 0},
    };
    for (const FrameCase& c : cases) {
        // The flags are globals, so each row starts from a reset; a flag left from an earlier row
        // could raise the sum above 1.
        resetGlobals();
        setDeviceFlags(c.frame);
        const int flags = isIphone5 + isIphoneX + isIphoneXR + isIphoneXSMax;
        EXPECT_EQ(flags, c.flag ? 1 : 0) << c.frame.width << "x" << c.frame.height;
        if (c.flag) {
            EXPECT_TRUE(*c.flag);
        }
        EXPECT_EQ(i5_Width, c.edge);
        EXPECT_FLOAT_EQ(thisScaleY, c.scaleY);
        EXPECT_FLOAT_EQ(bgScaleY, c.backgroundY);
        // The sideways scale needs no column, as it follows from scaleY: 0.9 and 0.75 both go with
        // 0.75, and 0 goes with 0.
        EXPECT_FLOAT_EQ(thisScaleX, c.scaleY > 0 ? 0.75f : 0);
    }
}

TEST(StartUp, ALayerOnANotchedScreenShowsItsScaleForItsFirstSecondOnly) {
    driver::Driver d({.frame = {2436, 1125}});
    const stage::Node* layer = d.find("MainScreen_Bg_x.png")->node->parent();
    ASSERT_NE(layer, nullptr);
    EXPECT_FLOAT_EQ(layer->scaleX(), 0.75f);
    EXPECT_FLOAT_EQ(layer->scaleY(), 0.9f);
    // Just past the first second the upright scale has gone from 0.9 to 1, while the sideways one
    // keeps its 0.75.
    d.wait(1.1);
    EXPECT_FLOAT_EQ(layer->scaleY(), 1.0f);
    EXPECT_FLOAT_EQ(layer->scaleX(), 0.75f);
}

}  // namespace

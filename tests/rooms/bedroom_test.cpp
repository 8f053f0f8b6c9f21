// The bedroom played by touches alone, from its intro to the level-complete panel and back to the
// map, and the faults mended in its steps.
#include "app/globals.h"
#include "room_play.h"

namespace {

using namespace rooms_test;

void cleanAndTidy(Driver& d) {
    d.wait(1.5);
    // The spray bottle wets both wall stains.
    for (const char* stain : {"RC_WallDust1.png", "RC_WallDust2.png"}) {
        const auto bottle = shown(d, "RC_DustTool1.png");
        ASSERT_TRUE(bottle);
        d.drag(bottle->center(), shown(d, stain)->center());
        d.wait(0.6);
    }
    d.wait(2.5);
    // The washing tool and the wiping tool rub each patch off.
    const std::vector<std::pair<const char*, std::vector<const char*>>> rubs = {
        {"RC_DustTool2.png", {"RC_WallDust1.png", "RC_WallDust2.png"}},
        {"RC_DustTool3.png", {"RC_BedDust1.png", "RC_BedDust2.png", "RC_BedDust3.png"}},
    };
    for (const auto& [tool, patches] : rubs) {
        for (const char* patch : patches) {
            const auto at = shown(d, tool);
            ASSERT_TRUE(at) << tool;
            const auto dirt = shown(d, patch);
            if (!dirt) continue;  // rubbed off along the way
            driver::rub(d, at->center(), dirt->center(), 60);
            d.wait(0.6);
        }
        d.wait(1.5);
    }
    // The vacuum's nozzle is its working end, down and to the right of the hand.
    const auto vacuum = shown(d, "RC_DustTool4.png");
    ASSERT_TRUE(vacuum);
    const auto carpet = shown(d, "RC_CarpetDust.png");
    ASSERT_TRUE(carpet);
    driver::rub(d, vacuum->center(), carpet->center() + stage::Point{-120, 120}, 60);
    d.wait(1.0);
    for (const char* thing : {"RC_Gift1.png", "RC_SmallPillow1.png", "RC_Gift2.png", "RC_SmallPillow2.png"}) {
        const auto t = shown(d, thing);
        ASSERT_TRUE(t) << thing;
        d.tap(t->center());
        d.wait(0.3);
    }
}

TEST(Bedroom, PlaysFromTheIntroToThePanelAndBackToTheMap) {
    Driver d;
    driver::Journal j;
    startRoom(d, "RoomClean");
    repairEverything(d, 9);
    EXPECT_EQ(markersLeft(d), 0);
    cleanAndTidy(d);
    d.wait(1.2);
    EXPECT_TRUE(islevecomplete);
    d.tap({500, 200});
    d.frame();
    EXPECT_EQ(d.scene(), "StartScreen");
    d.wait(4.2);
    EXPECT_EQ(d.scene(), "LevelScreen");
    j.take(d);
    EXPECT_EQ(j.missing(), "");
}

}  // namespace

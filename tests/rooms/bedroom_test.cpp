// The bedroom played by touches alone, from its intro to the level-complete panel and back to the
// map, and the faults mended in its steps.
#include "app/globals.h"
#include "room_play.h"

namespace {

using namespace rooms_test;

TEST(Bedroom, PlaysFromTheIntroToThePanelAndBackToTheMap) {
    Driver d;
    driver::Journal j;
    startRoom(d, "RoomClean");
    repairEverything(d, 9);
    EXPECT_EQ(markersLeft(d), 0);
    finishBedroom(d);
    d.wait(1.2);
    EXPECT_TRUE(islevecomplete);
    const auto panelButton = shown(d, "Setting_3.png");
    ASSERT_TRUE(panelButton);
    d.tap(panelButton->center());
    d.frame();
    EXPECT_EQ(d.scene(), "StartScreen");
    d.wait(4.2);
    EXPECT_EQ(d.scene(), "LevelScreen");
    j.take(d);
    EXPECT_EQ(j.missing(), "");
}

}  // namespace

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
    leaveThroughThePanel(d);
    j.take(d);
    EXPECT_EQ(j.missing(), "");
}

}  // namespace

// The bathroom played by touches alone, from its map icon (or opened by name) to the level-complete panel and
// back to the map, in two orders of its tasks.
#include "app/globals.h"
#include "bathroom_play.h"

namespace {

using namespace rooms_test;

void endOnThePanelAndGoBackToTheMap(Driver& d, driver::Journal& j) {
    leaveThroughThePanel(d);
    j.take(d);
    EXPECT_EQ(j.missing(), "");
    EXPECT_GE(j.count("effect", "flush.mp3"), 1);
    EXPECT_GE(j.count("effect", "sink water.mp3"), 1);
}

TEST(Bathroom, PlaysFromTheMapToThePanelAndBackToTheMap) {
    for (bool lastMarkerFirst : {false, true}) {
        SCOPED_TRACE(lastMarkerFirst ? "last task first, opened by name" : "first task first, from the map");
        Driver d;
        driver::Journal j;
        if (lastMarkerFirst)
            startRoom(d, "Bathroom");
        else
            startFromMap(d, 6, "Bathroom");
        repairBathroom(d, lastMarkerFirst);
        ASSERT_EQ(repairsLeft(d), 0);
        finishBathroom(d);
        endOnThePanelAndGoBackToTheMap(d, j);
    }
}

}  // namespace

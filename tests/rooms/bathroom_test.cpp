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

// From the castle map: the bathroom's icon, then the intro's start button.
void openFromTheMap(Driver& d) {
    ASSERT_TRUE(d.open("LevelScreen"));
    d.wait(1.0);
    const auto icon = shown(d, "LS_Lvl6.png");
    ASSERT_TRUE(icon);
    d.tap(icon->center());
    d.wait(1.5);
    ASSERT_EQ(d.scene(), "Bathroom");
    d.wait(3.0);
    const auto go = shown(d, "Popup_Go.png");
    ASSERT_TRUE(go);
    d.tap(go->center());
    d.wait(2.7);
}

TEST(Bathroom, PlaysFromTheMapToThePanelAndBackToTheMap) {
    for (bool lastMarkerFirst : {false, true}) {
        SCOPED_TRACE(lastMarkerFirst ? "last task first, opened by name" : "first task first, from the map");
        Driver d;
        driver::Journal j;
        if (lastMarkerFirst)
            startRoom(d, "Bathroom");
        else
            openFromTheMap(d);
        repairBathroom(d, lastMarkerFirst);
        ASSERT_EQ(repairsLeft(d), 0);
        finishBathroom(d);
        endOnThePanelAndGoBackToTheMap(d, j);
    }
}

}  // namespace

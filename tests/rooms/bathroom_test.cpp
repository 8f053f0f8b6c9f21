// The bathroom played by touches alone, from its map icon to the level-complete panel and back to
// the map, in two orders of its tasks.
#include "app/globals.h"
#include "bathroom_play.h"

namespace {

using namespace rooms_test;

void endOnThePanelAndGoBackToTheMap(Driver& d, driver::Journal& j) {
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
    EXPECT_GE(j.count("effect", "flush.mp3"), 1);
    EXPECT_GE(j.count("effect", "sink water.mp3"), 1);
}

TEST(Bathroom, PlaysFromTheIntroToThePanelAndBackToTheMap) {
    for (bool lastMarkerFirst : {false, true}) {
        SCOPED_TRACE(lastMarkerFirst ? "last task first" : "first task first");
        Driver d;
        driver::Journal j;
        startRoom(d, "Bathroom");
        repairBathroom(d, lastMarkerFirst);
        ASSERT_EQ(repairsLeft(d), 0);
        finishBathroom(d);
        endOnThePanelAndGoBackToTheMap(d, j);
    }
}

}  // namespace

// The living room played by touches alone, from its intro to the level-complete panel and back to
// the map, in two orders of its tasks, the first time from its icon on the castle map.
#include "app/globals.h"
#include "drawingroom_play.h"

namespace {

using namespace rooms_test;

TEST(LivingRoom, PlaysFromItsMapIconToThePanelAndBackToTheMapInAnyOrder) {
    const std::array<int, 7> forwards = {1, 2, 3, 4, 5, 6, 7}, backwards = {7, 6, 5, 4, 3, 2, 1};
    bool fromTheMap = true;
    for (const auto& order : {forwards, backwards}) {
        Driver d;
        driver::Journal j;
        if (fromTheMap) {
            startFromMap(d, 5, "DrawingRoom");
            fromTheMap = false;
        } else {
            startRoom(d, "DrawingRoom");
        }
        for (int task : order) {
            const int before = markersLeft(d);
            repairLivingRoomTask(d, task);
            // After the last one the six things to tidy are marked.
            ASSERT_EQ(markersLeft(d), before == 1 ? 6 : before - 1) << "task " << task;
        }
        finishLivingRoom(d);
        leaveThroughThePanel(d);
        j.take(d);
        EXPECT_EQ(j.missing(), "");
    }
}

}  // namespace

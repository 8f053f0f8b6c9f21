// The palace hall played by touches alone, from its icon on the castle map to the level-complete
// panel and back to the map, in two orders of its tasks.
#include <algorithm>

#include "app/globals.h"
#include "palace_hall_play.h"

namespace {

using namespace rooms_test;

TEST(PalaceHall, PlaysFromItsMapIconToThePanelAndBackToTheMapInAnyOrder) {
    auto backwards = kHallTasks;
    std::reverse(backwards.begin(), backwards.end());
    bool fromTheMap = true;  // the first visit comes by its icon on the castle map
    for (const auto& order : {kHallTasks, backwards}) {
        Driver d;
        driver::Journal j;
        if (fromTheMap) {
            startFromMap(d, 4, "PalaceHall");
            fromTheMap = false;
        } else {
            startRoom(d, "PalaceHall");
        }
        for (HallTask t : order) {
            const int before = markersLeft(d);
            repairHallTask(d, t);
            // After the last one the ceiling's dust is marked.
            EXPECT_EQ(markersLeft(d), before == 1 ? 1 : before - 1) << "task " << static_cast<int>(t);
        }
        finishPalaceHall(d);
        leaveThroughThePanel(d);
        j.take(d);
        EXPECT_EQ(j.missing(), "");
    }
}

}  // namespace

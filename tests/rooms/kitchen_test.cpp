// The kitchen played by touches alone, from its intro to the level-complete panel and back to the
// map, in two orders of its tasks, the first time from its icon on the castle map.
#include "app/globals.h"
#include "kitchen_play.h"

namespace {

using namespace rooms_test;

TEST(Kitchen, PlaysFromItsMapIconToThePanelAndBackToTheMapInAnyOrder) {
    auto backwards = kKitchenTasks;
    std::reverse(backwards.begin(), backwards.end());
    bool fromTheMap = true;  // the first visit comes by its icon on the castle map
    for (const auto& order : {kKitchenTasks, backwards}) {
        Driver d;
        driver::Journal j;
        if (fromTheMap) {
            startFromMap(d, 2, "Kitchen");
            fromTheMap = false;
        } else {
            startRoom(d, "Kitchen");
        }
        for (KitchenTask t : order) {
            const int before = markersLeft(d);
            repairKitchenTask(d, t);
            // After the last one the seven pieces of rubbish are marked.
            EXPECT_EQ(markersLeft(d), before == 1 ? 7 : before - 1) << "task " << static_cast<int>(t);
        }
        finishKitchen(d);
        leaveThroughThePanel(d);
        j.take(d);
        EXPECT_EQ(j.missing(), "");
    }
}

}  // namespace

// The kitchen played by touches alone, from its intro to the level-complete panel and back to the
// map, in two orders of its tasks, the first time from its icon on the castle map.
#include "kitchen_play.h"

namespace {

using namespace rooms_test;

TEST(Kitchen, PlaysFromItsMapIconToThePanelAndBackToTheMapInAnyOrder) {
    // After the last task the seven pieces of rubbish are marked.
    playBothWays(2, "Kitchen", kKitchenTasks, 7, repairKitchenTask, finishKitchen);
}

}  // namespace

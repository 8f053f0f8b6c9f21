// The palace hall played by touches alone, from its icon on the castle map to the level-complete
// panel and back to the map, in two orders of its tasks.
#include "palace_hall_play.h"

namespace {

using namespace rooms_test;

TEST(PalaceHall, PlaysFromItsMapIconToThePanelAndBackToTheMapInAnyOrder) {
    // After the last task the ceiling's dust is marked.
    playBothWays(4, "PalaceHall", kHallTasks, 1, repairHallTask, finishPalaceHall);
}

}  // namespace

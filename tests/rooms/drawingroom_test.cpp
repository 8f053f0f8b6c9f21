// The living room played by touches alone, from its intro to the level-complete panel and back to
// the map, in two orders of its tasks, the first time from its icon on the castle map.
#include <array>

#include "drawingroom_play.h"

namespace {

using namespace rooms_test;

TEST(LivingRoom, PlaysFromItsMapIconToThePanelAndBackToTheMapInAnyOrder) {
    // After the last task the six things to tidy are marked.
    playBothWays(5, "DrawingRoom", std::array<int, 7>{1, 2, 3, 4, 5, 6, 7}, 6, repairLivingRoomTask,
                 finishLivingRoom);
}

}  // namespace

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
            d.open("LevelScreen");
            d.wait(0.5);
            d.tap(shown(d, "LS_Lvl2.png")->center());
            d.wait(1.5);
            ASSERT_EQ(d.scene(), "Kitchen");
            d.wait(3.0);
            d.tap(shown(d, "Popup_Go.png")->center());
            d.wait(2.7);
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
        d.wait(1.2);
        EXPECT_TRUE(islevecomplete);
        d.tap({500, 200});
        d.frame();
        EXPECT_EQ(d.scene(), "StartScreen");
        d.wait(4.2);
        EXPECT_EQ(d.scene(), "LevelScreen");
        j.take(d);
        EXPECT_EQ(j.missing(), "");
    }
}

}  // namespace

// The store room played by touches alone, from its map icon to the level-complete panel and back
// to the map, and the faults mended in its steps.
#include <fmt/format.h>

#include "app/globals.h"
#include "storeroom_play.h"

namespace {

using namespace rooms_test;
using stage::Point;

TEST(StoreRoom, PlaysFromItsMapIconToThePanelAndBackToTheMap) {
    Driver d;
    driver::Journal j;
    startFromMap(d, 3, "StoreRoom");
    EXPECT_EQ(markersLeft(d), 5);
    repairStoreRoom(d, {5, 3, 1, 4, 2});  // any order will do
    EXPECT_EQ(markersLeft(d), 8) << "each thing on the floor shows where it lies";
    finishStoreRoom(d);
    leaveThroughThePanel(d);
    j.take(d);
    EXPECT_EQ(j.missing(), "");
    for (const char* sound : {"machineDoorClose.mp3", "add_flour.mp3", "washing_machine_fill_01.mp3",
                              "washing machine.mp3", "put.mp3", "vacuum cleaner.mp3"})
        EXPECT_GT(j.count("effect", sound), 0) << sound;
}

struct StoreRoomSteps : ::testing::Test {
    Driver d;
    void SetUp() override { startRoom(d, "StoreRoom"); }
    Shown find(const std::string& image) {
        auto s = shown(d, image);
        EXPECT_TRUE(s) << image;
        return s.value_or(Shown{});
    }
    void openWashing() {
        d.tap(find("SR_Clothes1.png").center());
        d.wait(0.6);
    }
    void allClothesIn() {
        const Point drum = find("SR_PopWashingMachine.png").center();
        for (int i = 1; i <= 7; ++i) {
            d.drag(find(fmt::format("SR_PopDirtCloth{}.png", i)).center(), drum);
            d.wait(0.5);
        }
    }
};

// With every cloth in the drum only the door answers: the close button waits for it.
TEST_F(StoreRoomSteps, WithTheClothesInOnlyTheDoorAnswers) {
    openWashing();
    allClothesIn();
    d.tap(kPopupClose);
    d.wait(0.8);
    EXPECT_EQ(find("RC_Popup.png").box.width, 652) << "the popup stayed open";
    d.tap(d.find("SR_Popup1Drawer.png")->box.center());  // the shut drawer does not open yet
    d.wait(0.3);
    EXPECT_FALSE(d.find("SR_Popup1Drawer.png")->visible);
    d.tap(find("SR_PopMachineDoor1.png").center());
    d.wait(0.3);
    EXPECT_TRUE(shown(d, "SR_PopMachineDoor2.png"));
    d.tap(kPopupClose);
    d.wait(0.8);
    EXPECT_FALSE(shown(d, "RC_Popup.png")) << "once the door is shut the popup closes again";
}

// A popup closed half-way starts afresh; the pieces already placed come out again.
TEST_F(StoreRoomSteps, AReopenedPopupStartsAfresh) {
    d.tap(find("SR_Object7_Repair.png").center());
    d.wait(0.6);
    const auto g = driver::watchHand(d);
    ASSERT_TRUE(g);
    driver::perform(d, *g);
    d.wait(1.0);
    EXPECT_EQ(shownAll(d, "SR_Pop2_Item2.png").size(), 1u);  // in its place, no longer lying apart
    d.tap(kPopupClose);
    d.wait(1.0);
    d.tap(find("SR_Object7_Repair.png").center());
    d.wait(0.6);
    const auto piece = find("SR_Pop2_Item2.png");
    EXPECT_EQ(piece.opacity, 255);
    EXPECT_NEAR(piece.center().x, 589, 1);
    EXPECT_NEAR(piece.center().y, 380, 1);
}

// A thing tapped where it already stands on its shelf, and let go: the next drag is the vacuum's,
// and the vacuum follows the finger.
TEST_F(StoreRoomSteps, AfterAThingIsLetGoTheVacuumFollowsTheFinger) {
    repairStoreRoom(d);
    for (int object : {1, 2, 4, 5, 6, 14, 15, 20}) {
        const auto thing = find(fmt::format("SR_Object{}.png", object));
        d.drag(thing.center(), find(fmt::format("SR_Object{}_2.png", object)).center());
        d.wait(0.5);
    }
    d.wait(1.2);
    // The put-back teddy bear's spot on the shelf: its picture's centre is where the bear went.
    d.tap(find("SR_Object1.png").center());
    d.wait(0.6);
    const Shown vacuum = find("KV_CleanTool3.png");
    d.drag(vacuum.center(), vacuum.center() + Point{-150, -40});
    d.wait(0.2);
    EXPECT_NEAR(find("KV_CleanTool3.png").center().x, vacuum.center().x - 150 - 80, 2);
}

// A thing let go away from its outline goes back to the floor, and its marker shows again.
TEST_F(StoreRoomSteps, AThingMissingItsOutlineGoesBackToTheFloor) {
    repairStoreRoom(d);
    const Shown bear = find("SR_Object1.png");
    d.drag(bear.center(), find("SR_Object20_2.png").center());  // the basket's place, not the bear's
    d.wait(0.7);
    const Shown back = find("SR_Object1.png");
    EXPECT_NEAR(back.center().x, bear.center().x, 1);
    EXPECT_NEAR(back.center().y, bear.center().y, 1);
    EXPECT_EQ(markersLeft(d), 8);
    EXPECT_NEAR(find("SR_Object1_2.png").box.width, bear.box.width, 1) << "the outline stops pulsing";
}

}  // namespace

namespace {

// The vacuum caught while it rolls in stays in the hand, and the dirt is marked all the same.
TEST_F(StoreRoomSteps, TheVacuumCaughtRollingInStaysInTheHand) {
    repairStoreRoom(d);
    for (int object : {1, 2, 4, 5, 6, 14, 15}) {
        d.drag(find(fmt::format("SR_Object{}.png", object)).center(),
               find(fmt::format("SR_Object{}_2.png", object)).center());
        d.wait(0.1);
    }
    d.down(find("SR_Object20.png").center());
    d.move(find("SR_Object20_2.png").center());  // the last one is back: the vacuum sets off
    d.up();
    d.wait(0.55);  // halfway in, its back still beyond the screen's edge
    const Shown rolling = find("KV_CleanTool3.png");
    ASSERT_GT(rolling.box.x + rolling.box.width, 1024);
    d.down({rolling.box.x + 60, rolling.center().y});
    d.move({600, 300});
    d.wait(1.0);
    const Shown held = find("KV_CleanTool3.png");
    EXPECT_NEAR(held.center().x, 600 - 80, 2);
    EXPECT_NEAR(held.center().y, 300 + 90, 2);
    d.up();
    EXPECT_EQ(markersLeft(d), 1) << "the dirt's marker";
}

}  // namespace

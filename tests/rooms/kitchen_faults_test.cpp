// The faults mended in the kitchen, each shown once.
#include "app/globals.h"
#include "kitchen_play.h"

namespace {

using namespace rooms_test;

constexpr stage::Point kFingertip = driver::kFingertip;

struct KitchenFault : ::testing::Test {
    Driver d;
    void SetUp() override { startRoom(d, "Kitchen"); }
    Shown find(const std::string& image) {
        auto s = shown(d, image);
        EXPECT_TRUE(s) << image;
        return s.value_or(Shown{});
    }
    // Carries a dirty plate to the sink and waits until the sink view is open.
    void sendPlateToSink() {
        ASSERT_TRUE(carryWhereTheHandShows(d, find("KV_DirtyPlate.png").center()));
        d.wait(1.8);
    }
    int cleanPlates() { return static_cast<int>(shownAll(d, "KV_CleanPlate.png").size()); }
    int dirtyPlates() { return static_cast<int>(shownAll(d, "KV_DirtyPlate.png").size()); }
};

// The cupboard's completion counts the tasks too: done last, it starts the rubbish at once.
TEST_F(KitchenFault, TheCupboardDoneLastStartsTheRubbish) {
    for (KitchenTask t : kKitchenTasks)
        if (t != KitchenTask::Cupboard) repairKitchenTask(d, t);
    EXPECT_EQ(markersLeft(d), 1);
    repairKitchenTask(d, KitchenTask::Cupboard);
    EXPECT_EQ(markersLeft(d), 7) << "the rubbish is marked";
}

// Once the scratches are mended the faded pen takes no touch: a sticker under it is the one picked.
TEST_F(KitchenFault, TheFadedPenLeavesTheStickersTheirTouches) {
    d.tap(find("KV_Fridge.png").center());
    d.wait(1.6);
    const Shown pen = find("KV_FridgeRepairPen.png");
    d.drag(pen.center(), find("KV_FridgeScratch1.png").center());
    d.wait(3.0);
    d.drag(pen.center(), find("KV_FridgeScratch2.png").center());
    d.wait(4.0);
    const Shown sticker = find("KV_FridgeTatto1.png");
    const stage::Point both{sticker.box.left() + 10, sticker.center().y};
    ASSERT_TRUE(pen.box.contains(both));
    d.down(both);
    d.move({800, 450});
    EXPECT_NEAR(find("KV_FridgeTatto1.png").center().x, 800, 1) << "the sticker follows the finger";
    EXPECT_EQ(driver::all(d, "KV_FridgeRepairPen.png").front().box.center().x, pen.center().x);
    d.up();
}

// A sticker caught while it grows in is not frozen small: it grows on to its full size, the size it
// has when nobody touches it, and once let go it goes back to its place.
TEST(KitchenSticker, CaughtAsItGrowsItGrowsOn) {
    // Mends the door's scratches with the pen and waits for the first sticker to begin to show.
    const auto mendScratches = [](Driver& k) -> std::optional<Shown> {
        k.tap(shown(k, "KV_Fridge.png")->center());
        k.wait(1.6);
        const Shown pen = *shown(k, "KV_FridgeRepairPen.png");
        k.drag(pen.center(), shown(k, "KV_FridgeScratch1.png")->center());
        for (int frame = 0; frame < 600; ++frame) {
            if (auto sticker = shown(k, "KV_FridgeTatto1.png")) return sticker;
            if (const auto left = shown(k, "KV_FridgeScratch2.png");
                frame == 180 && left && left->opacity == 255)
                k.drag(pen.center(), left->center());
            k.frame();
        }
        return std::nullopt;
    };
    Shown grown;
    {
        Driver calm;
        startRoom(calm, "Kitchen");
        ASSERT_TRUE(mendScratches(calm));
        calm.wait(1.0);
        grown = *shown(calm, "KV_FridgeTatto1.png");
    }
    Driver d;
    startRoom(d, "Kitchen");
    const auto growing = mendScratches(d);
    ASSERT_TRUE(growing);
    ASSERT_LT(growing->box.width, grown.box.width / 2);
    d.tap(growing->center());
    d.wait(1.0);
    const Shown after = shown(d, "KV_FridgeTatto1.png").value_or(Shown{});
    EXPECT_NEAR(after.box.width, grown.box.width, 0.5);
    EXPECT_NEAR(after.center().x, grown.center().x, 0.5);
    EXPECT_NEAR(after.center().y, grown.center().y, 0.5);
}

// While the sink view opens the room takes no picks: a second plate stays on the counter and the
// first is washed and comes back clean.
TEST_F(KitchenFault, NoSecondPlateIsTakenWhileTheSinkOpens) {
    const auto plates = shownAll(d, "KV_DirtyPlate.png");
    ASSERT_EQ(plates.size(), 3u);
    d.down(plates[0].center());
    d.move({130, 130});  // onto the sink
    d.up();
    d.wait(0.35);  // the sink is opening
    const Shown other = find("KV_DirtyPlate.png");
    d.drag(other.center(), {130, 130});
    EXPECT_EQ(find("KV_DirtyPlate.png").center(), other.center());
    d.wait(1.5);
    repairKitchenTask(d, KitchenTask::Dishes);  // the plate at the sink, then the other two
    EXPECT_EQ(cleanPlates(), 3);
    EXPECT_EQ(dirtyPlates(), 0);
    EXPECT_EQ(markersLeft(d), 6);
}

// The second plate is taken by the sink wherever it meets the big plate's place, not only on the one
// point that the big plate, washed away to nothing, still covers.
TEST_F(KitchenFault, TheNextPlateMeetsTheBigPlatesWholePlace) {
    sendPlateToSink();
    const Shown big = find("KV_BigPlate.png");
    d.drag(find("KV_LiquidBottle1.png").center(), big.center());
    d.wait(4.6);
    driver::rub(d, find("KV_ScrubTool.png").center(), big.center(), 60);
    d.wait(0.5);
    d.tap(find("KV_SinkTapPart2.png").center());
    d.wait(2.7);
    d.tap(find("KV_SinkTapPart3.png").center());
    d.wait(0.3);
    ASSERT_TRUE(carryWhereTheHandShows(d, big.center()));
    d.wait(1.0);
    ASSERT_EQ(cleanPlates(), 1);
    // The next plate meets the big plate's place only at its right edge.
    const Shown plate = find("KV_DirtyPlate.png");
    const stage::Point edge{big.box.right() + plate.box.width / 2 - 4, big.center().y};
    ASSERT_FALSE((stage::Rect::centeredAt(edge, plate.box.size()).contains(big.center())));
    d.drag(plate.center(), edge);
    d.wait(1.8);
    EXPECT_TRUE(shown(d, "KV_LiquidBottle1.png")) << "the sink opened for the second plate";
}

// A cleaning tool let go at the edge of the screen comes back within reach, and can be taken again.
TEST_F(KitchenFault, ALetGoToolStaysWithinReach) {
    repairKitchen(d);
    for (int i = 1; i <= 7; ++i) {
        const auto piece = shown(d, fmt::format("KV_TrashDirt{}.png", i));
        if (piece) d.drag(piece->center(), {919, 114});
        d.wait(0.6);
    }
    d.wait(2.5);
    d.drag(find("KV_CleanTool1.png").center(), {2, 2});  // the bottle itself would be off the screen
    d.wait(1.0);
    const Shown bottle = find("KV_CleanTool1.png");
    const stage::Rect reach{0, 0, 1024, 768};
    EXPECT_TRUE(reach.contains(bottle.center()));
    EXPECT_GE(bottle.box.left(), 0);
    EXPECT_GE(bottle.box.bottom(), 0);
    // Taken again from there, it sprays the first patch.
    const Shown dust = find("KV_Dust1.png");
    d.drag(bottle.center(), dust.center() + stage::Point{80, -80});
    d.wait(0.6);
    EXPECT_EQ(driver::all(d, "KV_Dust1.png").front().opacity, 150);
}

// A reopened oven starts from its build: full dust, the bottle home, no scrubber, dry drops, and the
// spray show of the last visit does not go on in it.
TEST_F(KitchenFault, AReopenedOvenStartsDry) {
    d.tap(find("KV_Oven1.png").center());
    d.wait(0.6);
    const auto spray = driver::watchHand(d);
    ASSERT_TRUE(spray);
    driver::perform(d, *spray);
    d.tap(kPopupClose);  // as the spray show begins
    d.wait(0.52);        // closed, and reopened before the old show would end
    d.tap(find("KV_Oven1.png").center());
    d.wait(3.0);  // past the old show's end
    EXPECT_TRUE(shownAll(d, "PC_WaterDrop.png").empty());
    EXPECT_EQ(find("KV_Popup2OvenDust.png").opacity, 255);
    EXPECT_NEAR(find("KV_SprayTool1.png").center().x, 719, 1);
    EXPECT_FALSE(shown(d, "KV_ScrubTool.png"));
    // And the hand still shows the way from the start.
    const auto again = driver::watchHand(d);
    ASSERT_TRUE(again);
    EXPECT_NEAR(again->from.x, 723 + kFingertip.x, 4);
}

}  // namespace

// The faults mended in the bathroom: the hand that points at the basin's tap and at the toilet's
// flush button points where a tap is taken; a reopened basin starts afresh; a finished tool leaves.
#include "bathroom_play.h"
#include "rooms/bathroom.h"

namespace {

using namespace rooms_test;

constexpr stage::Point kBasinMarker{141, 357}, kToiletMarker{878, 332};

struct BathroomFault : ::testing::Test {
    Driver d;
    driver::Journal j;
    void SetUp() override { startRoom(d, "Bathroom"); }
    void open(stage::Point marker) {
        d.tap(marker);
        d.wait(0.6);
    }
    // Follows the hand through the pour; the sponge, where it shows, is rubbed over the basin.
    driver::Gesture followUntilAPress() {
        for (int step = 0; step < 4; ++step) {
            const auto g = driver::watchHand(d, 5.0f);
            if (!g) break;
            if (!g->isDrag) return *g;
            if (const auto sponge = shown(d, "Bathroom_BasinTool2.png");
                sponge && sponge->box.contains(g->from))
                driver::rub(d, g->from, g->to, 70);
            else
                driver::perform(d, *g);
            d.wait(0.5);
        }
        ADD_FAILURE() << "no press shown";
        return {};
    }
    int effects(const std::string& name) { return (j.take(d), j.count("effect", name)); }
};

// The basin's tap answers on the drawn tap and under the fingertip of the hand that points at it.
TEST_F(BathroomFault, TheBasinTapAnswersWhereTheHandPressesAndOnTheDrawnTap) {
    open(kBasinMarker);
    const stage::Point spout{372, 406}, knob{394, 450};  // on the drawn tap
    d.tap(spout);                                        // not yet: the basin is dirty
    d.wait(0.3);
    EXPECT_EQ(effects("sink water.mp3"), 0);
    const auto press = followUntilAPress();
    EXPECT_TRUE(Bathroom::kBasinTap.contains(press.from)) << press.from.x << ", " << press.from.y;
    for (stage::Point p : {spout, knob}) EXPECT_TRUE(Bathroom::kBasinTap.contains(p));
    driver::perform(d, press);
    d.wait(0.2);
    EXPECT_EQ(effects("sink water.mp3"), 1);
    EXPECT_TRUE(shown(d, "Bathroom_Popup2Water1.png") || shown(d, "Bathroom_Popup2Water2.png"));
    d.wait(3.5);
    EXPECT_EQ(repairsLeft(d), 5);
}

// After the pour the hand presses the flush button itself, and that press flushes.
TEST_F(BathroomFault, TheFlushHandPressesTheFlushButton) {
    open(kToiletMarker);
    const auto press = followUntilAPress();
    const auto button = shown(d, "Bathroom_PopupFlush.png");
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->box.contains(press.from)) << press.from.x << ", " << press.from.y;
    driver::perform(d, press);
    d.wait(0.2);
    EXPECT_EQ(effects("flush.mp3"), 1);
    d.wait(2.5);
    EXPECT_EQ(repairsLeft(d), 5);
}

// A basin closed while the cleaner soaks in and opened again starts afresh: the old soak is silent
// and does not hold off the first pick.
TEST_F(BathroomFault, AReopenedBasinStartsAfresh) {
    open(kBasinMarker);
    const auto g = driver::watchHand(d);
    ASSERT_TRUE(g);
    driver::perform(d, *g);  // pours
    d.wait(0.5);
    d.tap(kPopupClose);
    d.wait(0.8);
    open(kBasinMarker);
    j.take(d);
    j.clear();
    d.wait(4.0);
    EXPECT_EQ(effects("glue.mp3"), 0);
    const auto bottle = shown(d, "Bathroom_BasinTool1.png");
    ASSERT_TRUE(bottle);
    EXPECT_EQ(bottle->opacity, 255);
    EXPECT_FALSE(shown(d, "Bathroom_BasinTool2.png"));  // the sponge waits for the next pour
}

}  // namespace

namespace {

using namespace rooms_test;

// The cloth caught while it slides in stays in the hand; once its dust is gone it fades away
// even under a finger, and the vacuum takes its turn.
TEST(BathroomCleaning, TheClothStaysInTheHandAndLeavesWhenItsWorkIsDone) {
    Driver d;
    startRoom(d, "Bathroom");
    repairBathroom(d);
    d.wait(1.0);
    for (const char* thing : {"Bathroom_SoapCase2.png", "Bathroom_Perfume.png", "Bathroom_Stool2.png"}) {
        d.tap(shown(d, thing)->center());
        d.wait(0.3);
    }
    d.tap(shown(d, "Bathroom_Flush.png")->center());
    d.wait(0.7);  // the cloth is sliding in
    const auto sliding = shown(d, "KV_CleanTool2.png");
    ASSERT_TRUE(sliding);
    d.down(sliding->center());
    d.wait(0.5);
    EXPECT_NEAR(shown(d, "KV_CleanTool2.png")->center().x, sliding->center().x, 1);  // held, not sliding on
    d.up();
    d.wait(0.6);
    for (int k = 1; k <= 4; ++k) {
        const auto cloth = shown(d, "KV_CleanTool2.png");
        const auto dust = shown(d, "Bathroom_Dust" + std::to_string(k) + ".png");
        if (!cloth || !dust) continue;
        driver::rub(d, cloth->center(), dust->center(), k < 4 ? 140 : 100);
        d.wait(0.6);
    }
    const auto lastDust = shown(d, "Bathroom_Dust4.png");
    ASSERT_TRUE(lastDust);
    const auto cloth = shown(d, "KV_CleanTool2.png");
    ASSERT_TRUE(cloth);
    d.down(cloth->center());
    for (int i = 0; i < 60 && shown(d, "Bathroom_Dust4.png"); ++i)
        d.move(lastDust->center() + stage::Point{i % 2 == 0 ? 6.0f : -6.0f, 0});
    EXPECT_FALSE(shown(d, "Bathroom_Dust4.png"));
    d.up();
    d.tap(shown(d, "KV_CleanTool2.png").value_or(Shown{}).center());  // caught as it fades
    d.wait(0.8);
    EXPECT_FALSE(shown(d, "KV_CleanTool2.png"));
    const auto vacuum = shown(d, "KV_CleanTool3.png");
    ASSERT_TRUE(vacuum);
    EXPECT_NEAR(vacuum->center().x, 550, 1);
}

}  // namespace

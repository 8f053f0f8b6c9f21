// The faults mended in the palace hall, each shown once.
#include <cstdlib>
#include <filesystem>

#include "app/globals.h"
#include "driver/pixels.h"
#include "palace_hall_play.h"

namespace {

using namespace rooms_test;
using stage::Point;

struct HallFault : ::testing::Test {
    Driver d;
    void SetUp() override { startRoom(d, "PalaceHall"); }
    void open(HallTask task) {
        d.tap(hallObject(task));
        d.wait(0.6);
    }
    // Shown drops, wherever they are in their fall (they fade in and out as they fall).
    int dropsShown() {
        const auto drops = driver::all(d, "PC_WaterDrop.png");
        return static_cast<int>(std::count_if(drops.begin(), drops.end(),
                                              [](const Shown& s) { return s.visible && s.box.width > 0; }));
    }
};

// The spray works 220 points left of and 80 above the finger: one spray as the hand shows it wets
// the whole thing, so the scrubbing brush comes in. In the throne popup the seat goes first.
TEST_F(HallFault, OneSprayAsTheHandShowsWetsTheWholeThing) {
    for (HallTask task : {HallTask::DustyRobot, HallTask::Throne}) {
        open(task);
        if (task == HallTask::Throne) {
            const auto seat = driver::watchHand(d);
            ASSERT_TRUE(seat);
            driver::perform(d, *seat);
        }
        const auto spray = driver::watchHand(d);
        ASSERT_TRUE(spray && spray->isDrag);
        driver::perform(d, *spray);
        EXPECT_EQ(dropsShown(), 8) << static_cast<int>(task);
        d.wait(0.8);
        EXPECT_TRUE(shown(d, "KV_ScrubTool.png"))
            << "the brush comes in after one spray, task " << static_cast<int>(task);
        d.tap(kPopupClose);
        d.wait(0.8);
    }
}

// A tool whose step is over fades away even when the finger catches it as it goes.
TEST_F(HallFault, AToolCaughtAsItFadesStillGoes) {
    open(HallTask::DustyRobot);
    const auto spray = driver::watchHand(d);
    ASSERT_TRUE(spray);
    d.down(spray->from);  // sprays as the hand shows, and lets go at the moment the last drop shows
    for (int i = 1; i <= 30 && dropsShown() < 8; ++i)
        d.move(spray->from + (spray->to - spray->from) * (i / 30.0f));
    d.up();
    ASSERT_EQ(dropsShown(), 8);
    const auto bottle = driver::all(d, "KV_SprayTool1.png").front();
    ASSERT_GT(bottle.opacity, 0);
    d.drag(bottle.center(), bottle.center() + Point{-40, 0});
    d.wait(1.0);
    EXPECT_EQ(driver::all(d, "KV_SprayTool1.png").front().box.width, 0);
    EXPECT_TRUE(shown(d, "KV_ScrubTool.png"));
}

// Every floor marker stands over its own patch where the vacuum's nozzle reaches with the finger on
// the screen: held there, the vacuum cleans that patch.
TEST_F(HallFault, EveryFloorMarkerIsWithinTheVacuumsReach) {
    repairPalaceHall(d);
    ASSERT_EQ(markersLeft(d), 1);  // the ceiling's
    d.wait(2.0);
    const auto duster = shown(d, "RC_DustTool3.png");
    ASSERT_TRUE(duster);
    driver::rub(d, duster->center(), shown(d, "PH_CeilDust.png")->center(), 140, 40);
    d.wait(1.2);
    const auto markers = shownAll(d, "RC_Hint.png");
    ASSERT_EQ(markers.size(), 5u);
    constexpr stage::Rect screen{0, 0, 1024, 768};
    for (std::size_t k = 0; k < markers.size(); ++k) {
        const std::string patch = "PH_FloorDirt" + std::to_string(k + 1) + ".png";
        const int before = shown(d, patch)->opacity;
        const Point finger = markers[k].center() - Point{0, 40} + Point{190, 30};
        EXPECT_TRUE(screen.contains(finger)) << "marker " << k + 1;
        const auto vacuum = shown(d, "KV_CleanTool3.png");
        ASSERT_TRUE(vacuum);
        driver::rub(d, vacuum->center(), finger, 20, 4);
        d.wait(0.7);
        EXPECT_LT(shown(d, patch)->opacity, before) << "marker " << k + 1;
    }
}

// The robot's marker hangs over the lute's body: a tap on the marker opens the robot's popup, and the
// lute below it opens its own once the robot is mended.
TEST_F(HallFault, AMarkerOverAnotherTasksThingOpensItsOwnTask) {
    const auto opened = [this] {
        const auto popups = driver::all(d, "RC_Popup.png");
        std::vector<int> open;
        for (std::size_t i = 0; i < popups.size(); ++i)
            if (popups[i].box.width > 0) open.push_back(static_cast<int>(i) + 1);
        return open;
    };
    constexpr Point kRobotMarker{851, 440};
    const auto lute = shown(d, "PH_Instrument2.png");
    ASSERT_TRUE(lute && lute->box.contains(kRobotMarker)) << "the case this shows";
    d.tap(kRobotMarker);
    d.wait(0.8);
    EXPECT_EQ(opened(), std::vector<int>{5});
    d.tap(kPopupClose);
    d.wait(0.8);
    repairHallTask(d, HallTask::BrokenRobot);
    d.wait(1.5);
    d.tap(kRobotMarker);
    d.wait(0.8);
    EXPECT_EQ(opened(), std::vector<int>{6});
}

}  // namespace

// Drawn pixels, not boxes: the marker over the broken robot hangs clear of the lute above it, at
// rest and at the top of its bob, and the robot's fallen head lies clear of the crown's cushion.
TEST(HallPictures, TheRobotsMarkerMissesTheLuteAndItsHeadMissesTheCrown) {
    Driver d;
    startRoom(d, "PalaceHall");
    const std::filesystem::path built = std::getenv("GLIMMER_ASSETS");
    // The drawn pixels of two shown pictures that meet; `lift` raises the first one.
    const auto meet = [&](const Shown& a, const Shown& b, float lift) {
        stage::Rect raised = a.box;
        raised.y += lift;
        const driver::Pixels pa(built / a.image), pb(built / b.image);
        for (float x = raised.left(); x < raised.right(); x += 2)
            for (float y = raised.bottom(); y < raised.top(); y += 2)
                if (b.box.contains({x, y}) && pa.under(raised, {x, y})[3] > 0 &&
                    pb.under(b.box, {x, y})[3] > 0)
                    return true;
        return false;
    };
    const auto markers = shownAll(d, "RC_Hint.png");
    const auto robotMarker = std::find_if(markers.begin(), markers.end(), [](const Shown& m) {
        return m.center().distanceTo({851, 437}) < 15;  // bobbing about (851, 427)
    });
    ASSERT_NE(robotMarker, markers.end());
    const auto lute = shown(d, "PH_Instrument2.png");
    const auto head = shown(d, "PH_Robot2_2.png");
    const auto crown = shown(d, "PH_CrownTable2.png");
    ASSERT_TRUE(lute && head && crown);
    const Shown atRest = *robotMarker;
    const float bobbed = robotMarker->center().y - 427;
    EXPECT_FALSE(meet(atRest, *lute, -bobbed)) << "at rest";
    EXPECT_FALSE(meet(atRest, *lute, 20 - bobbed)) << "at the top of its bob";
    EXPECT_FALSE(meet(*head, *crown, 0));
    EXPECT_TRUE(meet(*crown, *crown, 0)) << "the crown is drawn";
}

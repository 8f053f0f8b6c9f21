// The random player: a short run from launch on a plain and a notched frame meets no fault, and each
// of its checks catches the fault it is for.
#include "driver/monkey.h"

#include <gtest/gtest.h>

#include "stage/sprite.h"

namespace {

using driver::Driver;
using driver::Monkey;
using driver::MonkeyOptions;

bool told(const driver::MonkeyReport& r, const std::string& part) {
    for (const std::string& f : r.faults)
        if (f.find(part) != std::string::npos) return true;
    return false;
}

TEST(Monkey, AShortRunFromLaunchMeetsNoFaultOnEitherFrame) {
    for (const stage::Size frame : {stage::Size{1024, 768}, stage::Size{2436, 1125}}) {
        const auto r = driver::playAtRandom({.seed = 3, .frame = frame, .minutes = 4});
        EXPECT_TRUE(r.faults.empty()) << *r.faults.begin();
        EXPECT_GE(r.seconds, 4 * 60);
        EXPECT_GT(r.visits.size(), 3u) << "the child never got far from the home screen";
    }
}

TEST(Monkey, EachCheckCatchesItsFault) {
    Driver d;
    Monkey m(d, {.stayMinutes = 0.25f});
    // A loop that the home screen leaves playing into the next scene, which names a missing picture.
    stage::audio().playEffect("sink water.mp3", {.loop = true});
    auto scene = std::make_unique<stage::Scene>();
    scene->make<stage::Sprite>(0, "NoSuchPicture.png");
    stage::director().replaceScene([&scene] { return std::move(scene); }, stage::Transition::None);
    d.frame();
    m.look();
    EXPECT_TRUE(told(m.report(), "sink water.mp3 loops on from MainScreen"));
    EXPECT_TRUE(told(m.report(), "missing NoSuchPicture.png"));
    stage::audio().stopAllEffects();

    // Input switched off and never on again.
    stage::director().setInputEnabled(false);
    m.look();
    d.wait(31);
    m.look();
    EXPECT_TRUE(told(m.report(), "input off"));
    stage::director().setInputEnabled(true);

    // A scene with no way out: the child is lifted out to the home screen.
    d.open("ViewScale");
    EXPECT_FALSE(m.leave());
    EXPECT_TRUE(told(m.report(), "no way out of ViewScale"));
    EXPECT_EQ(d.scene(), "MainScreen");
    EXPECT_TRUE(m.leave(false)) << "the home screen's Play button leads out";
}

}  // namespace

// The castle outside played by touches alone, from its map icon to the level-complete panel, and the
// faults mended in its repairs.
#include <fmt/format.h>

#include "app/globals.h"
#include "driver/pixels.h"
#include "room_play.h"

namespace {

using namespace rooms_test;
using stage::Point;

TEST(Castle, PlaysFromItsMapIconToThePanelAndBackToTheMap) {
    Driver d;
    driver::Journal j;
    startFromMap(d, 7, "PrincessCastle");
    repairCastle(d);
    EXPECT_EQ(markersLeft(d), 1);  // only the one over the fallen tree
    // Every repair shows in the room.
    EXPECT_TRUE(shown(d, "PC_Door2.png"));
    EXPECT_TRUE(shown(d, "PC_Flag1.png"));
    EXPECT_TRUE(shown(d, "PC_Fence2_1.png"));
    for (const char* broken : {"PC_Crack1.png", "PC_Crack2.png", "PC_Crack3.png", "PC_Block1.png",
                               "PC_Block2.png", "PC_DoorBroken.png", "PC_SquareBlock.png", "PC_Fence3.png"})
        EXPECT_FALSE(shown(d, broken)) << broken;
    finishCastle(d);
    leaveThroughThePanel(d);
    j.take(d);
    EXPECT_EQ(j.missing(), "");
    for (const char* sound :
         {"hammer.mp3", "shower.mp3", "wipe.mp3", "broom_sweep_03.mp3", "throwRubbish.mp3"})
        EXPECT_GT(j.count("effect", sound), 0) << sound;
}

}  // namespace

namespace {

using namespace rooms_test;
using stage::Point;

// The room after its intro, with one task's popup opened by a tap on its broken thing.
void openTask(Driver& d, Point brokenThing) {
    d.tap(brokenThing);
    d.wait(1.0);
}

constexpr Point kFence{952, 130}, kCastleCrack{253, 441};
constexpr Point kPicket{717, 312}, kPicketPlace{485, 309};
constexpr Point kNail[2] = {{645, 357}, {645, 247}}, kRail[2] = {{473, 342}, {474, 247}};
constexpr Point kHammer{695, 264}, kHammerFace{-42, 75};

bool fenceDone(const Driver& d) {
    for (const auto& m : shownAll(d, "RC_Hint.png"))
        if (m.center().distanceTo({965, 156}) < 30) return false;
    return true;
}

void putPicketAndNails(Driver& d) {
    d.drag(kPicket, kPicketPlace);
    d.wait(1.0);
    for (int n : {0, 1}) {
        d.drag(kNail[n], kRail[n]);
        d.wait(0.5);
    }
    d.wait(1.2);
}

TEST(CastleFault, TheFenceReopenedAfterTheHammerCameStartsAfreshAndCanBeFinished) {
    Driver d;
    startRoom(d, "PrincessCastle");
    openTask(d, kFence);
    putPicketAndNails(d);
    ASSERT_TRUE(shown(d, "PC_PopupHammar.png"));
    d.tap(kPopupClose);
    d.wait(1.0);
    openTask(d, kFence);
    EXPECT_FALSE(shown(d, "PC_PopupHammar.png"));
    EXPECT_TRUE(shownAll(d, "PC_Popup7Nail1.png").empty()) << "the nails wait for the picket again";
    putPicketAndNails(d);
    ASSERT_TRUE(shown(d, "PC_PopupHammar.png")) << "the hammer comes back with the nails";
    for (int k : {0, 1}) {
        d.drag(kHammer, kRail[k] - kHammerFace);
        d.wait(2.5);
    }
    d.wait(1.0);
    EXPECT_TRUE(fenceDone(d));
}

TEST(CastleFault, EachRailTakesOneNailAndOneStroke) {
    Driver d;
    startRoom(d, "PrincessCastle");
    openTask(d, kFence);
    d.drag(kPicket, kPicketPlace);
    d.wait(1.0);
    // A nail brought straight to between the rails fills one of them only.
    d.down(kNail[0]);
    d.move((kRail[0] + kRail[1]) * 0.5f);
    d.up();
    d.wait(1.5);
    EXPECT_FALSE(shown(d, "PC_PopupHammar.png"));
    // The other nail, brought round to the upper rail only: a filled rail takes no second nail.
    const bool upperFilled = shown(d, "PC_Popup7Nail1.png")->center().distanceTo(kRail[0]) < 1;
    const Point filled = upperFilled ? kRail[0] : kRail[1], free = upperFilled ? kRail[1] : kRail[0];
    d.down(kNail[1]);
    d.move(filled + Point{0, upperFilled ? 200.0f : -200.0f});
    d.move(filled + Point{0, upperFilled ? 20.0f : -20.0f});
    d.up();
    d.wait(1.5);
    EXPECT_FALSE(shown(d, "PC_PopupHammar.png"));
    EXPECT_EQ(shownAll(d, "PC_Popup7Nail1.png").size(), 2u) << "one nail in, the other back where it lay";
    d.drag(kNail[1], free);
    d.wait(1.5);
    ASSERT_TRUE(shown(d, "PC_PopupHammar.png"));
    // Both strokes aimed at the upper nail: the second finds the lower one, so both are driven in.
    d.drag(kHammer, kRail[0] - kHammerFace);
    d.wait(2.2);
    d.drag(kHammer, kRail[0] - kHammerFace);
    d.wait(1.5);
    EXPECT_EQ(shownAll(d, "PC_Popup7Nail4.png").size(), 2u);
    d.wait(1.5);
    EXPECT_TRUE(fenceDone(d));
}

// Loads the putty knife at its pot and lays the filler on the crack picture, where the hand points.
void fillCastleCrack(Driver& d) {
    d.drag({736, 408}, {757, 233});
    d.wait(1.0);
    d.drag({736, 408}, {349, 218});
    d.wait(2.0);
}

TEST(CastleFault, TheTowerCrackTakesTheFillerWhereTheHandPointsAndTheBrushHintStartsOnTheBrush) {
    Driver d;
    startRoom(d, "PrincessCastle");
    openTask(d, kCastleCrack);
    fillCastleCrack(d);
    const auto bucket = shown(d, "RC_PopupPaintBucket.png");
    const auto brush = shown(d, "RC_PopupPaintBrush.png");
    ASSERT_TRUE(bucket) << "the filler went on and the paint came";
    ASSERT_TRUE(brush);
    const auto g = driver::watchHand(d, 3.0f);
    ASSERT_TRUE(g && g->isDrag);
    EXPECT_TRUE(brush->box.contains(g->from));
    EXPECT_TRUE(bucket->box.contains(g->to));
}

// Every hand that takes the brush from where it stands starts on the brush as drawn, not only in its
// box: in the tower crack after the filler and after the dip, in the wall crack after the dip, on
// the 4:3 and the notched frame (where the brush keeps its size and the hand's points are squeezed).
TEST(CastleFault, EveryHandThatTakesTheBrushStartsOnTheDrawnBrush) {
    const auto onTheBrush = [](const Driver& d, Point fingertip) {
        const auto brush = shown(d, "RC_PopupPaintBrush.png");
        if (!brush) return false;
        const driver::Pixels drawn(*driver::builtAssets() / brush->image);
        return drawn.under(brush->box, fingertip)[3] >= 128;
    };
    for (const stage::Size frame : {stage::Size{1024, 768}, stage::Size{2436, 1125}}) {
        // The tower's crack shows the way to the bucket; the wall's brings the brush without a hand.
        for (const auto& [crack, handToTheBucket] :
             {std::pair{"PC_Crack1.png", true}, {"PC_Crack2.png", false}}) {
            SCOPED_TRACE(fmt::format("{} on {}", crack, frame.width));
            Driver d({.frame = frame});
            startRoom(d, "PrincessCastle");
            d.tap(shown(d, crack)->center());
            d.wait(1.0);
            for (int knifeStep = 0; knifeStep < 2; ++knifeStep) {
                const auto g = driver::watchHand(d);
                ASSERT_TRUE(g);
                driver::perform(d, *g);
                d.wait(0.5);
            }
            d.wait(2.5);
            const auto brush = shown(d, "RC_PopupPaintBrush.png");
            ASSERT_TRUE(brush) << "the filler went on and the paint came";
            if (handToTheBucket) {
                const auto toTheBucket = driver::watchHand(d);
                ASSERT_TRUE(toTheBucket);
                EXPECT_TRUE(onTheBrush(d, toTheBucket->from)) << "after the filler";
                driver::perform(d, *toTheBucket);
            } else {
                d.drag(brush->center(), shown(d, "RC_PopupPaintBucket.png")->center());
            }
            d.wait(1.0);
            const auto toTheCrack = driver::watchHand(d);
            ASSERT_TRUE(toTheCrack);
            EXPECT_TRUE(onTheBrush(d, toTheCrack->from)) << "after the dip";
        }
    }
}

// The broken door slides out of the frame and is hidden there, where a notched screen's wider view
// would still show it; the next opening brings it back to the doorway.
TEST(CastleFault, TheSlidOutDoorIsHiddenAndComesBackOnReopening) {
    Driver d;
    startRoom(d, "PrincessCastle");
    const auto oldDoor = [&d] { return driver::all(d, "PC_Popup6Door2.png").front(); };
    for (int opening = 1; opening <= 2; ++opening) {
        d.tap({512, 199});  // the door's marker
        d.wait(0.3);
        EXPECT_TRUE(oldDoor().visible) << "opening " << opening;
        EXPECT_LT(oldDoor().center().distanceTo({398, 309}), 1.0f) << "opening " << opening;
        d.wait(1.0);
        EXPECT_FALSE(oldDoor().visible) << "opening " << opening;
        d.tap(kPopupClose);
        d.wait(1.0);
    }
}

// The new door and its ornaments slide in from beyond the frame's right edge; on the notched frame's
// wider view they are seen only inside the frame, never crossing the room.
TEST(CastleFault, TheNewDoorAndItsOrnamentsShowOnlyInsideTheFrame) {
    Driver d({.frame = {2436, 1125}});
    startRoom(d, "PrincessCastle");
    const auto insideTheFrame = [&d](const char* image, const char* when) {
        const auto frame = shown(d, "RC_Popup.png");
        ASSERT_TRUE(frame);
        for (const Shown& s : shownAll(d, image)) {
            EXPECT_GE(s.box.left(), frame->box.left()) << image << " " << when;
            EXPECT_LE(s.box.right(), frame->box.right()) << image << " " << when;
        }
    };
    d.tap(d.screenPoint({512, 199}));  // the door's marker
    for (int frame = 0; frame < 40; ++frame) {
        d.wait(0.05f);
        insideTheFrame("PC_Popup6DoorPart.png", "while the door comes in");
    }
    const auto g = driver::watchHand(d, 2.0f);
    ASSERT_TRUE(g && g->isDrag);
    driver::perform(d, *g);
    for (int frame = 0; frame < 20; ++frame) {
        d.wait(0.05f);
        for (const char* ornament : {"PC_Popup6Decor1.png", "PC_Popup6Decor2.png"})
            insideTheFrame(ornament, "while the ornaments come in");
    }
    EXPECT_EQ(shownAll(d, "PC_Popup6Decor1.png").size(), 1u) << "the ring waits in the frame";
}

TEST(CastleFault, TheTowerCrackReopenedStartsAgainFromThePutty) {
    Driver d;
    startRoom(d, "PrincessCastle");
    openTask(d, kCastleCrack);
    fillCastleCrack(d);
    ASSERT_TRUE(shown(d, "RC_PopupPaintBucket.png"));
    d.tap(kPopupClose);
    d.wait(1.0);
    openTask(d, kCastleCrack);
    EXPECT_TRUE(shown(d, "RC_Popup1_Tool2.png")) << "the pot is back";
    EXPECT_FALSE(shown(d, "RC_PopupPaintBucket.png"));
    EXPECT_FALSE(shown(d, "RC_PopupPaintBrush.png"));
    const auto knife = shown(d, "RC_Popup1_Tool.png");
    ASSERT_TRUE(knife);
    EXPECT_LT(knife->center().distanceTo({736, 408}), 1.0f);
}

}  // namespace

namespace {

using namespace rooms_test;

TEST(CastleFault, TheDustpanIsEmptiedOnceEvenWhenTakenAgainOnItsWay) {
    Driver d;
    driver::Journal j;
    startRoom(d, "PrincessCastle");
    repairCastle(d);
    d.wait(3.5);
    d.tap(shown(d, "PC_FallTree.png")->center());
    d.wait(1.0);
    // Nothing swept: the dustpan still finishes the clearing; taken again at once, it does nothing more.
    const auto pan = shown(d, "PC_Dustpan.png");
    ASSERT_TRUE(pan);
    j.take(d);
    d.drag(pan->center(), {662, 461});
    d.drag(shown(d, "PC_Dustpan.png")->center(), {662, 461});
    d.wait(2.6);
    j.take(d);
    EXPECT_EQ(j.count("effect", "throwRubbish.mp3"), 1);
    EXPECT_FALSE(shown(d, "PC_FallTree.png"));
    EXPECT_TRUE(shown(d, "PC_Tool1.png")) << "the spray has come";
}

}  // namespace

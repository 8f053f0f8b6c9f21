// The castle outside played by touches alone, from its map icon to the level-complete panel, and the
// faults mended in its repairs.
#include "app/globals.h"
#include "room_play.h"

namespace {

using namespace rooms_test;
using stage::Point;

TEST(Castle, PlaysFromTheIntroToThePanelAndBackToTheMap) {
    Driver d;
    driver::Journal j;
    startRoom(d, "PrincessCastle");
    repairCastle(d);
    EXPECT_EQ(markersLeft(d), 1);  // only the one over the fallen tree
    // Every repair shows in the room.
    EXPECT_TRUE(shown(d, "PC_Door2.png"));
    EXPECT_TRUE(shown(d, "PC_Flag1.png"));
    EXPECT_TRUE(shown(d, "PC_Fence2_1.png"));
    for (const char* broken : {"PC_Crack1.png", "PC_Crack2.png", "PC_Crack3.png", "PC_Block1.png", "PC_Block2.png",
                               "PC_DoorBroken.png", "PC_SquareBlock.png", "PC_Fence3.png"})
        EXPECT_FALSE(shown(d, broken)) << broken;
    finishCastle(d);
    d.wait(1.2);
    EXPECT_TRUE(islevecomplete);
    const auto panelButton = shown(d, "Setting_3.png");
    ASSERT_TRUE(panelButton);
    d.tap(panelButton->center());
    d.frame();
    EXPECT_EQ(d.scene(), "StartScreen");
    d.wait(4.2);
    EXPECT_EQ(d.scene(), "LevelScreen");
    j.take(d);
    EXPECT_EQ(j.missing(), "");
    for (const char* sound : {"hammer.mp3", "shower.mp3", "wipe.mp3", "broom_sweep_03.mp3", "throwRubbish.mp3"})
        EXPECT_GT(j.count("effect", sound), 0) << sound;
}

}  // namespace

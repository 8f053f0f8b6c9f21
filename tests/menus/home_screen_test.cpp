// The home screen played by touches, as a child finds things: by picture.
#include <gtest/gtest.h>

#include "app/globals.h"
#include "driver/driver.h"
#include "menu_play.h"
#include "stage/services.h"

namespace {

using driver::Driver;

// Wraps a plain event list in a Journal for one count, so events from separate takes can be joined
// first; the scene count further down leaves the name out.
int count(const std::vector<stage::Event>& events, const std::string& kind, const std::string& name = {}) {
    return driver::Journal{events}.count(kind, name);
}

using menus_test::centerOf;

TEST(HomeScreen, PlayLeadsThroughTheLoadingSceneAndEverythingItNamesExists) {
    Driver d;
    auto events = d.takeEvents();
    EXPECT_EQ(count(events, "music", "princess_cleaning_bg_music.mp3"), 1);
    EXPECT_FLOAT_EQ(stage::audio().musicVolume(), 0.1f);
    d.wait(5.0);
    const stage::Point play = centerOf(d, "MS_Play.png");
    EXPECT_TRUE((stage::Rect{0, 0, 1024, 768}).contains(play));  // risen into the screen
    d.tap(play);
    d.wait(0.3 + 0.5);
    EXPECT_EQ(d.scene(), "StartScreen");
    d.wait(1.0);
    // The events from start-up and those from the run into the loading scene are joined, so the
    // last check covers what both of them name.
    const auto more = d.takeEvents();
    events.insert(events.end(), more.begin(), more.end());
    EXPECT_EQ(count(events, "effect", "MS_TitleSnd.mp3"), 1);
    EXPECT_EQ(count(events, "effect", "magical_sweep_02.mp3"), 1);
    EXPECT_EQ(driver::Journal{events}.missing(), "");
}

TEST(HomeScreen, ButtonsThatHaveNotSlidInAreNotThere) {
    Driver d;
    d.wait(1.0);
    // These are fixed points because the buttons have not arrived yet; a button that answered at 1
    // s would flip the sound or leave the scene.
    d.tap({724, 618});  // where the sound switch will stand
    d.tap({349, 160});  // where Play will rise to
    d.wait(0.5);
    EXPECT_TRUE(isVolumeOn);
    EXPECT_EQ(d.scene(), "MainScreen");
}

TEST(HomeScreen, TheSoundSwitchSilencesAndRestoresMusicAndEffects) {
    Driver d;
    d.wait(5.0);
    d.tap(centerOf(d, "MS_Sound-on.png"));
    EXPECT_FALSE(isVolumeOn);
    EXPECT_EQ(stage::audio().musicVolume(), 0.0f);
    EXPECT_EQ(stage::audio().effectsVolume(), 0.0f);
    d.wait(0.5);
    // The switch shows another picture while the sound is off, so the second tap has to look for
    // that one.
    d.tap(centerOf(d, "MS_Sound-off.png"));
    EXPECT_TRUE(isVolumeOn);
    EXPECT_FLOAT_EQ(stage::audio().musicVolume(), 0.1f);
    EXPECT_EQ(stage::audio().effectsVolume(), 1.0f);
    const auto events = d.takeEvents();
    EXPECT_EQ(count(events, "effect", "tapLow.mp3"), 1);
}

// Leaving while the vacuum plays (5 to 8 s) used to leave every later sound at 0.2.
TEST(HomeScreen, LeavingDuringTheVacuumRestoresTheEffectsVolume) {
    Driver d;
    d.wait(5.5);
    EXPECT_FLOAT_EQ(stage::audio().effectsVolume(), 0.2f);
    d.tap(centerOf(d, "MS_Play.png"));
    d.wait(1.0);
    EXPECT_EQ(d.scene(), "StartScreen");
    EXPECT_EQ(stage::audio().effectsVolume(), 1.0f);
}

TEST(HomeScreen, WithTheSoundOffTheVacuumKeepsEffectsSilent) {
    Driver d;
    // The tap lands at 4.8 s, before the vacuum starts at 5 s, and the check comes at about 8.8 s,
    // after it ends at 8 s. A volume put back to 1 at that end would show here.
    d.wait(4.8);
    d.tap(centerOf(d, "MS_Sound-on.png"));
    d.wait(4.0);
    EXPECT_EQ(stage::audio().effectsVolume(), 0.0f);
}

TEST(HomeScreen, TwoQuickPlayTapsChangeTheSceneOnceAndTheBackKeyDoesNothing) {
    Driver d;
    d.wait(5.0);
    d.back();
    EXPECT_EQ(d.scene(), "MainScreen");
    // Drops what was logged so far, so the counts below belong to the two taps: both make their
    // sound, but one scene change follows.
    d.takeEvents();
    const stage::Point play = centerOf(d, "MS_Play.png");
    d.tap(play);
    d.tap(play);
    d.wait(1.5);
    const auto events = d.takeEvents();
    EXPECT_EQ(count(events, "effect", "magical_sweep_02.mp3"), 2);
    EXPECT_EQ(count(events, "scene"), 1);
}

TEST(HomeScreen, ASecondFingerDoesNotStrandTheFirst) {
    Driver d;
    d.wait(5.0);
    const stage::Point play = centerOf(d, "MS_Play.png");
    // These touches go straight to the director because they need finger numbers: finger 1 is
    // still down when finger 2 lands on Play.
    stage::director().touch(stage::Director::Phase::Began, 1, {100, 700});
    d.frame();
    stage::director().touch(stage::Director::Phase::Moved, 1, {101, 700});
    stage::director().touch(stage::Director::Phase::Began, 2, play);  // ignored: finger 1 is in use
    d.frame();
    d.wait(0.5);
    EXPECT_EQ(d.scene(), "MainScreen");
}

}  // namespace

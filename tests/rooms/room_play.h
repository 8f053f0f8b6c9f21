#pragma once
// Playing a room as a child does: the intro's start button, then every marker, doing in each popup
// what the hand shows, then the cleaning tools and the tidy-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/globals.h"
#include "driver/driver.h"
#include "driver/hand.h"
#include "driver/play.h"

namespace rooms_test {

using driver::Driver;
using driver::Shown;

using driver::shown;
using driver::shownAll;

// The close button of every popup's frame.
inline constexpr stage::Point kPopupClose{838, 566};

// The intro: waits for the start button and taps it; the room takes touches 2.5 s later.
inline void startRoom(Driver& d, const std::string& room) {
    ASSERT_TRUE(d.open(room));
    d.wait(3.0);
    const auto go = shown(d, "Popup_Go.png");
    ASSERT_TRUE(go);
    d.tap(go->center());
    d.wait(2.7);
}

// From the castle map: the room's icon, then its intro's start button.
inline void startFromMap(Driver& d, int room, const std::string& scene) {
    ASSERT_TRUE(d.open("LevelScreen"));
    d.wait(0.5);
    const auto icon = shown(d, "LS_Lvl" + std::to_string(room) + ".png");
    ASSERT_TRUE(icon);
    d.tap(icon->center());
    d.wait(1.5);
    ASSERT_EQ(d.scene(), scene);
    d.wait(3.0);
    const auto go = shown(d, "Popup_Go.png");
    ASSERT_TRUE(go);
    d.tap(go->center());
    d.wait(2.7);
}

// The end: the level-complete panel comes up, and its button leads through the loading scene back
// to the castle map.
inline void leaveThroughThePanel(Driver& d) {
    d.wait(1.2);
    EXPECT_TRUE(islevecomplete);
    const auto panelButton = shown(d, "Setting_3.png");
    ASSERT_TRUE(panelButton);
    d.tap(panelButton->center());
    d.frame();
    EXPECT_EQ(d.scene(), "StartScreen");
    d.wait(4.2);
    EXPECT_EQ(d.scene(), "LevelScreen");
}

// The task markers still bobbing over broken things.
inline int markersLeft(const Driver& d) { return static_cast<int>(shownAll(d, "RC_Hint.png").size()); }

// A room played twice by touches alone, its tasks in the order given and then backwards, the first
// time from its icon on the castle map: each repair takes its marker away, the last one brings the
// later phase's `laterMarkers`, and the finished room is left through the panel with nothing missing.
template <class Tasks, class Repair, class Finish>
void playBothWays(int icon, const std::string& scene, const Tasks& forwards, int laterMarkers, Repair repair,
                  Finish finish) {
    Tasks backwards = forwards;
    std::reverse(backwards.begin(), backwards.end());
    bool fromTheMap = true;
    for (const Tasks& order : {forwards, backwards}) {
        SCOPED_TRACE(fromTheMap ? "in order, from the map" : "backwards, opened by name");
        Driver d;
        driver::Journal j;
        if (fromTheMap) {
            startFromMap(d, icon, scene);
            fromTheMap = false;
        } else {
            startRoom(d, scene);
        }
        for (const auto& t : order) {
            const int before = markersLeft(d);
            repair(d, t);
            EXPECT_EQ(markersLeft(d), before == 1 ? laterMarkers : before - 1)
                << "task " << static_cast<int>(t);
        }
        finish(d);
        leaveThroughThePanel(d);
        j.take(d);
        EXPECT_EQ(j.missing(), "");
    }
}

// Opens each marked task in turn and follows the hand until the task is done.
// A popup left open (by rough play) is closed first, as a child would close it to choose another.
inline void closeOpenPopup(Driver& d) {
    for (int tries = 0; tries < 3; ++tries) {
        const auto close = shown(d, "RC_Close.png");
        if (!close) return;
        d.tap(close->center());
        d.wait(1.0);
    }
}

// Does what the hand shows in the open popup, step by step, until `left()` falls below `before`;
// where a step shows no hand, `withoutHand` does it (false when there is nothing left to try).
template <class Left, class WithoutHand>
void followTheHand(Driver& d, int before, Left left, WithoutHand withoutHand, int steps = 12) {
    for (int step = 0; step < steps && left() == before; ++step) {
        if (const auto g = driver::watchHand(d, 3.5f))
            driver::perform(d, *g);
        else if (!withoutHand(d))
            break;
        d.wait(3.5);
    }
}
inline bool noStepWithoutHand(Driver&) { return false; }

inline void repairEverything(Driver& d, int tasks) {
    for (int done = 0; done < tasks; ++done) {
        closeOpenPopup(d);
        const int before = markersLeft(d);
        ASSERT_GT(before, 0);
        d.tap(shown(d, "RC_Hint.png")->center() + stage::Point{0, 10});
        d.wait(0.6);
        followTheHand(
            d, before, [&d] { return markersLeft(d); }, noStepWithoutHand, 10);
        ASSERT_EQ(markersLeft(d), before - 1) << "task " << done + 1 << " of " << tasks << " did not finish";
    }
}

// The bedroom's cleaning and tidy-up, by touches.
void finishBedroom(Driver& d);

// The castle outside: its repairs, some steps of which show no hand, and its clearing and cleaning.
void repairCastle(Driver& d);
// The step of an open castle popup that no hand shows; false if there is none to do.
bool stepWithoutHand(Driver& d);
void finishCastle(Driver& d);

}  // namespace rooms_test

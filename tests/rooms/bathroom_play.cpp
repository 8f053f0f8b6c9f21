// How a child plays the bathroom: each marked task by following the hand (the sponge is rubbed
// where the hand shows it going), then the tidy-up taps, the cloth and the vacuum.
#include "bathroom_play.h"

#include <algorithm>
#include <cmath>

namespace rooms_test {

namespace {

// The hand shows the sponge going onto the basin: a child rubs it there until the dirt is gone.
bool showsTheSponge(const Driver& d, const driver::Gesture& g) {
    const auto sponge = shown(d, "Bathroom_BasinTool2.png");
    return g.isDrag && sponge && sponge->box.contains(g.from);
}

}  // namespace

// The markers over broken things: once the repairs are done, markers stand over the things to
// tidy up instead, the first of them right over the fallen soap.
int repairsLeft(const Driver& d) {
    const auto soap = shown(d, "Bathroom_SoapCase2.png");
    const auto markers = shownAll(d, "RC_Hint.png");
    const bool tidying = soap && std::any_of(markers.begin(), markers.end(), [&](const Shown& m) {
                             const stage::Point above = m.center() - soap->center();
                             return std::abs(above.x) < 20 && above.y > 0 && above.y < 120;
                         });
    return static_cast<int>(markers.size()) - (tidying ? 4 : 0);
}

void repairBathroomTask(Driver& d, bool lastMarkerFirst) {
    const int before = repairsLeft(d);
    ASSERT_GT(before, 0);
    if (const auto close = shown(d, "RC_Close.png")) {  // a popup left open: close it, then choose
        d.tap(close->center());
        d.wait(0.8);
    }
    const auto markers = shownAll(d, "RC_Hint.png");
    d.tap((lastMarkerFirst ? markers.back() : markers.front()).center() + stage::Point{0, 10});
    d.wait(0.6);
    for (int step = 0; step < 10 && repairsLeft(d) == before; ++step) {
        const auto g = driver::watchHand(d, 5.0f);
        if (!g) break;
        if (showsTheSponge(d, *g))
            driver::rub(d, g->from, g->to, 70);
        else
            driver::perform(d, *g);
        d.wait(3.0);
    }
    d.wait(1.0);
    ASSERT_EQ(repairsLeft(d), before - 1) << "a bathroom task did not finish";
}

void repairBathroom(Driver& d, bool lastMarkerFirst) {
    while (repairsLeft(d) > 0 && !::testing::Test::HasFatalFailure()) repairBathroomTask(d, lastMarkerFirst);
}

void finishBathroom(Driver& d) {
    d.wait(1.0);
    for (const char* thing :
         {"Bathroom_SoapCase2.png", "Bathroom_Perfume.png", "Bathroom_Stool2.png", "Bathroom_Flush.png"}) {
        if (const auto t = shown(d, thing)) d.tap(t->center());
        d.wait(0.3);
    }
    d.wait(1.0);  // the cloth comes in when the finger lifts after the last tap
    for (int k = 1; k <= 4; ++k) {
        const auto cloth = shown(d, "KV_CleanTool2.png");
        const auto dust = shown(d, "Bathroom_Dust" + std::to_string(k) + ".png");
        if (!cloth || !dust) continue;  // wiped along the way
        driver::rub(d, cloth->center(), dust->center(), 140);
        d.wait(0.6);
    }
    d.wait(1.0);
    // The vacuum's nozzle, where it sucks, is down and left of the finger.
    for (int k = 1; k <= 3; ++k) {
        const auto vacuum = shown(d, "KV_CleanTool3.png");
        const auto dirt = shown(d, "Bathroom_FloorDust" + std::to_string(k) + ".png");
        if (!vacuum || !dirt) continue;
        driver::rub(d, vacuum->center(), dirt->center() + stage::Point{190, 30}, 270, 8);
        d.wait(0.6);
    }
}

}  // namespace rooms_test

// How a child repairs and cleans the palace hall.
#include "palace_hall_play.h"

#include <cmath>

namespace rooms_test {
namespace {

using stage::Point;

// A popup is up while its frame is.
bool popupOpen(const Driver& d) { return static_cast<bool>(shown(d, "RC_Popup.png")); }

// The banner's top right goes beside its top left, its crest in the middle of the cloth.
void placeBannerPieces(Driver& d) {
    const auto left = shown(d, "PH_FlagPart1.png");
    if (!left) return;
    const std::pair<const char*, Point> places[] = {{"PH_FlagPart3.png", {96, 0}},
                                                    {"PH_FlagPart4.png", {7, -97}}};
    const float loose = d.screenPoint({600, 0}).x;  // right of it the pieces wait
    for (const auto& [piece, offset] : places) {
        for (const Shown& s : shownAll(d, piece)) {
            if (s.center().x < loose) continue;  // in its place already
            d.drag(s.center(), left->center() + d.screenReach(offset));
            d.wait(1.0);
        }
    }
}

// Scrubbing: the brush over every drop, then round and round on the foam.
void scrub(Driver& d, const Shown& brush) {
    d.down(brush.center());
    for (const Shown& drop : shownAll(d, "PC_WaterDrop.png")) {
        d.move(drop.center());
        d.move(drop.center() + Point{0, -8});
    }
    d.up();
    const auto at = shown(d, "KV_ScrubTool.png");
    const auto foam = popupOpen(d) ? shown(d, "PH_Robot2.png") ? shown(d, "PH_Robot2Foam.png")
                                                               : shown(d, "PH_PopupChairFoam.png")
                                   : std::nullopt;
    if (at && foam) driver::rub(d, at->center(), foam->center(), 140, 30);
    // Drops that the brush passed while they fell out of its reach are wiped one by one.
    for (int round = 0; round < 3 && shown(d, "KV_ScrubTool.png"); ++round) {
        const auto again = shown(d, "KV_ScrubTool.png");
        d.down(again->center());
        for (const Shown& drop : shownAll(d, "PC_WaterDrop.png"))
            driver::rub(d, drop.center(), drop.center(), 4, 6);
        d.up();
        d.wait(0.3);
    }
}

// Drying: the towel round and round on the foam until it is gone.
void dry(Driver& d, const Shown& towel) {
    const auto foam =
        shown(d, "PH_Robot2Foam.png") ? shown(d, "PH_Robot2Foam.png") : shown(d, "PH_PopupChairFoam.png");
    if (foam) driver::rub(d, towel.center(), foam->center(), 150, 30);
}

}  // namespace

Point hallObject(HallTask task) {
    constexpr Point objects[] = {{}, {147, 493}, {232, 304}, {500, 440}, {714, 156}, {861, 296}, {856, 510}};
    return objects[static_cast<int>(task)];
}

void repairHallTask(Driver& d, HallTask task) {
    for (int i = 0; i < 3 && popupOpen(d); ++i) {  // one left open is closed first
        if (const auto close = shown(d, "RC_Close.png")) d.tap(close->center());
        d.wait(0.8);
    }
    const int before = markersLeft(d);
    d.tap(d.screenPoint(hallObject(task)));
    d.wait(0.6);
    if (!popupOpen(d)) return;  // done already
    for (int step = 0; step < 12 && markersLeft(d) == before && popupOpen(d); ++step) {
        if (const auto g = driver::watchHand(d, 2.0f)) {
            driver::perform(d, *g);
            d.wait(1.0);
        }
        if (const auto brush = shown(d, "KV_ScrubTool.png")) {
            scrub(d, *brush);
        } else if (const auto towel = shown(d, "RC_DustTool2.png")) {
            dry(d, *towel);
        } else if (task == HallTask::Banner) {
            placeBannerPieces(d);
        }
        d.wait(1.5);
    }
    d.wait(1.5);
}

void repairPalaceHall(Driver& d) {
    for (HallTask t : kHallTasks) repairHallTask(d, t);
}

void finishPalaceHall(Driver& d) {
    d.wait(2.0);  // the duster comes in
    if (const auto duster = shown(d, "RC_DustTool3.png"))
        if (const auto dust = shown(d, "PH_CeilDust.png"))
            driver::rub(d, duster->center(), dust->center(), 140, 40);
    d.wait(1.0);
    // The vacuum's nozzle is its working end: the finger holds it so that the nozzle is on the tip of
    // each floor marker in turn.
    constexpr Point kFingerFromNozzle{190, 30};
    for (int round = 0; round < 8; ++round) {
        const auto vacuum = shown(d, "KV_CleanTool3.png");
        const auto marker = shown(d, "RC_Hint.png");
        if (!vacuum || !marker) break;
        const Point tip = marker->center() - d.screenReach({0, 40});
        driver::rub(d, vacuum->center(), tip + d.screenReach(kFingerFromNozzle), 260, 8);
        d.wait(0.8);
    }
}

}  // namespace rooms_test

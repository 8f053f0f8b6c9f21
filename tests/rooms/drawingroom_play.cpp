// How a child plays the living room: each broken thing tapped and its popup done as the hand shows,
// the photos put in their frames by eye; then the six tidy-up taps, the rubbish into the bin as the
// hand shows, and the cloth and the vacuum rubbed over the dirt until it is gone.
#include "drawingroom_play.h"

#include <fmt/format.h>

namespace rooms_test {

namespace {

// Follows the hand while it shows, until the marker count drops or `steps` gestures are done.
void followHand(Driver& d, int steps) {
    const int before = markersLeft(d);
    for (int i = 0; i < steps && markersLeft(d) == before; ++i) {
        const auto g = driver::watchHand(d, 3.5f);
        if (!g) return;
        driver::perform(d, *g);
        d.wait(0.5);
    }
}

// Each loose photo onto its place in its frame: the same picture, hidden until it is in.
void framePhotos(Driver& d) {
    for (int k = 1; k <= 4; ++k) {
        std::optional<Shown> loose, place;
        for (const auto& s : driver::all(d, fmt::format("DR_Popup1_Photo{}.png", k))) {
            if (driver::onScreen(s))
                loose = s;
            else if (s.box.width > 0 && !s.visible)
                place = s;
        }
        if (!loose || !place) continue;
        d.drag(loose->center(), place->center());
        d.wait(0.6);
    }
}

}  // namespace

void repairLivingRoomTask(Driver& d, int task) {
    const auto thing = shown(d, kLivingRoomThings[static_cast<std::size_t>(task - 1)]);
    if (!thing) return;
    const int before = markersLeft(d);
    d.tap(thing->center());
    d.wait(0.6);
    followHand(d, 12);
    if (task == 1) framePhotos(d);
    for (int i = 0; i < 8 && markersLeft(d) == before; ++i)
        d.wait(0.5);  // the popup shrinks, the repair shows
    d.wait(0.5);
}

void repairLivingRoom(Driver& d) {
    closeOpenPopup(d);
    for (int task = 1; task <= 7; ++task) repairLivingRoomTask(d, task);
}

void finishLivingRoom(Driver& d) {
    d.wait(1.0);  // the tidy-up markers show
    for (const char* thing : {"DR_Lamp2.png", "DR_BookshelfObj2.png", "DR_BookshelfObj3.png",
                              "DR_PotObj2.png", "DR_BG_TabelLeg.png", "DR_Crown.png"}) {
        if (const auto t = shown(d, thing)) d.tap(t->center());
        d.wait(0.4);
    }
    // The bin comes in and the hand shows the rubbish into it.
    if (const auto g = driver::watchHand(d, 2.0f)) driver::perform(d, *g);
    d.wait(2.5);  // the cloth comes in
    for (int k = 1; k <= 3; ++k) {
        const auto cloth = shown(d, "DR_Tool1.png");
        const auto dust = shown(d, fmt::format("DR_Tool1Dust{}.png", k));
        if (!cloth || !dust) continue;
        driver::rub(d, cloth->center(), dust->center(), 270);
        d.wait(0.6);
    }
    d.wait(1.0);  // the vacuum comes in
    // Its nozzle is its working end, down and to the right of the hand.
    const stage::Point nozzleFromFinger{120, -120};
    for (int k = 1; k <= 6; ++k) {
        const auto vacuum = shown(d, "DR_Tool2.png");
        const auto dirt = shown(d, fmt::format("DR_FloorDirt{}.png", k));
        if (!vacuum || !dirt) continue;
        driver::rub(d, vacuum->center(), dirt->center() - nozzleFromFinger, 270);
        d.wait(0.6);
    }
}

}  // namespace rooms_test

// How a child finishes the castle outside: each repair by the hand, and where a step shows no hand
// (the brush to its bucket in the wall's crack, the nails onto the new picket, the second hammer
// stroke) by what the popup shows; then the fallen tree's clearing, the spray and the wiper.
#include <algorithm>

#include "room_play.h"

namespace rooms_test {

using stage::Point;

bool stepWithoutHand(Driver& d) {
    const auto brush = shown(d, "RC_PopupPaintBrush.png");
    const auto bucket = shown(d, "RC_PopupPaintBucket.png");
    if (brush && bucket && brush->opacity == 255) {
        d.drag(brush->center(), bucket->center());
        return true;
    }
    // The new picket is in: the nails go onto it at its two rails, where its empty nail holes wait
    // hidden, the upper first; then the hammer strikes each.
    const auto picket = shownAll(d, "PC_Popup7FencePart.png");
    if (picket.empty()) return false;
    std::vector<Point> holes;
    for (const auto& n : driver::all(d, "PC_Popup7Nail1.png"))
        if (!n.visible && n.box.width > 0) holes.push_back(n.center());
    const auto onPicket = [&](const Shown& nail) {
        return std::any_of(picket.begin(), picket.end(),
                           [&](const Shown& p) { return p.box.contains(nail.center()); });
    };
    for (const auto& nail : shownAll(d, "PC_Popup7Nail1.png")) {
        if (!onPicket(nail) && !holes.empty()) {
            d.drag(nail.center(), holes.front());
            return true;
        }
    }
    const auto unstruck = shownAll(d, "PC_Popup7Nail1.png");
    if (const auto hammer = shown(d, "PC_PopupHammar.png");
        hammer && hammer->opacity == 255 && !unstruck.empty()) {
        // The hammer's face is up and to the left of its middle; the lower nail is struck last.
        d.drag(hammer->center(), unstruck.back().center() + d.screenReach({42, -75}));
        return true;
    }
    return false;
}

namespace {

// The markers over broken things; the one over the fallen tree shows once they are all done.
int repairsLeft(const Driver& d) {
    const auto markers = shownAll(d, "RC_Hint.png");
    const auto tree = shown(d, "PC_FallTree.png");
    return static_cast<int>(std::count_if(markers.begin(), markers.end(), [&](const Shown& m) {
        const bool overTheTree = tree && std::abs(m.center().x - tree->center().x) < tree->box.width / 2 &&
                                 m.center().y < tree->box.y + tree->box.height + m.box.height;
        return !overTheTree;
    }));
}

}  // namespace

void repairCastle(Driver& d) {
    const int tasks = repairsLeft(d);
    for (int done = 0; done < tasks; ++done) {
        const int before = repairsLeft(d);
        ASSERT_GT(before, 0);
        // A popup left open half done shows no hand: closing it and opening it again starts it afresh.
        if (const auto close = shown(d, "RC_Close.png")) {
            d.tap(close->center());
            d.wait(0.6);
        }
        d.tap(shown(d, "RC_Hint.png")->center() + Point{0, 10});
        d.wait(0.6);
        followTheHand(
            d, before, [&d] { return repairsLeft(d); }, stepWithoutHand);
        ASSERT_EQ(repairsLeft(d), before - 1) << "task " << done + 1 << " of " << tasks << " did not finish";
    }
}

void finishCastle(Driver& d) {
    d.wait(3.5);  // the last repair is counted at once or 3 s after its touch
    // The marker over the fallen tree: a tap on the tree opens the clearing.
    if (const auto tree = shown(d, "PC_FallTree.png")) {
        d.tap(tree->center());
        d.wait(1.0);
        // The broom's bristles sweep 60 left of and 160 below the hand.
        const Point bristles{-60, -160};
        for (const char* heap : {"PC_Rubbish1.png", "PC_Rubbish2.png"}) {
            const auto broom = shown(d, "PC_Broom.png");
            std::optional<Shown> lying;
            for (const auto& r : shownAll(d, heap))
                if (r.opacity == 255 && r.box.y > 120) lying = r;  // in the popup, not the room's heap
            if (broom && lying) d.drag(broom->center(), lying->center() - d.screenReach(bristles));
            d.wait(0.4);
        }
        d.wait(2.0);
        // The dustpan, held at its handle, goes over the bin.
        if (const auto pan = shown(d, "PC_Dustpan.png")) d.drag(pan->center(), d.screenPoint({662, 461}));
        d.wait(2.6);
    }
    // The spray's water lands 120 left of and 120 above the hand.
    for (int attempt = 0; attempt < 12; ++attempt) {
        const auto spray = shown(d, "PC_Tool1.png");
        std::optional<Shown> dry;
        for (int k = 1; k <= 9 && !dry; ++k)
            if (auto patch = shown(d, "PS_Dust" + std::to_string(k) + ".png"); patch && patch->opacity == 255)
                dry = patch;
        if (!spray || !dry) break;
        const Point aim = dry->center() + d.screenReach({120, -120});
        d.drag(spray->center(), {std::clamp(aim.x, 2.0f, 1022.0f), std::max(aim.y, 2.0f)});
        d.wait(0.6);
    }
    d.wait(1.0);
    for (int k = 1; k <= 9; ++k) {
        const auto wiper = shown(d, "PC_Tool2.png");
        const auto patch = shown(d, "PS_Dust" + std::to_string(k) + ".png");
        if (!wiper || !patch) continue;  // rubbed off already on the way to another
        driver::rub(d, wiper->center(), patch->center(), 40);
        d.wait(0.3);
    }
}

}  // namespace rooms_test

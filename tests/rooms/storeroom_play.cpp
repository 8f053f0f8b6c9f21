// The store room played by touches alone, as a child plays it.
#include "storeroom_play.h"

#include <fmt/format.h>

namespace rooms_test {
namespace {

using stage::Point;

constexpr int kFloorSet[] = {1, 2, 4, 5, 6, 14, 15, 20};

bool brokenStill(const Driver& d, int task) {
    return shown(d, kStoreRoomBroken[static_cast<std::size_t>(task - 1)]).has_value();
}

// Open once it has grown to its full size: not while it grows or shrinks. Its width on the screen
// says nothing of that, as a notched screen draws the whole room narrower.
bool popupOpen(const Driver& d) {
    const auto frame = shown(d, "RC_Popup.png");
    return frame && frame->node->parent()->scale() == 1;
}

// Follows the hand while one shows and the task is not done; the number of gestures made.
int followTheHand(Driver& d, int task, int steps, float settle) {
    int made = 0;
    for (; made < steps && brokenStill(d, task) && popupOpen(d); ++made) {
        const auto g = driver::watchHand(d, 3.0f);
        if (!g) break;
        driver::perform(d, *g);
        d.wait(settle);
    }
    return made;
}

// The clothes still lying dirty round the machine.
int dirtyClothes(const Driver& d) {
    int n = 0;
    for (int i = 1; i <= 7; ++i)
        for (const auto& s : shownAll(d, fmt::format("SR_PopDirtCloth{}.png", i))) n += s.opacity == 255;
    return n;
}

// The pieces still lying apart: each piece's place shows it only once it is in.
int loosePieces(const Driver& d, const char* pattern) {
    int n = 0;
    for (int i = 1; i <= 5; ++i) {
        const auto nodes = driver::all(d, fmt::format(fmt::runtime(pattern), i));
        n += !nodes.empty() && !nodes.front().visible;
    }
    return n;
}

// The seven clothes go into the drum, the door shuts, and then the hand leads through the rest.
void washClothes(Driver& d) {
    const int dirty = dirtyClothes(d);
    ASSERT_EQ(followTheHand(d, 1, 1, 0.6f), 1);  // the hand shows the first cloth
    EXPECT_EQ(dirtyClothes(d), dirty - 1) << "the hand's cloth is in the drum";
    const auto machine = shown(d, "SR_PopWashingMachine.png");
    ASSERT_TRUE(machine);
    for (int i = 1; i <= 7; ++i) {
        const auto cloth = shown(d, fmt::format("SR_PopDirtCloth{}.png", i));
        if (cloth && cloth->opacity == 255) d.drag(cloth->center(), machine->center());
        d.wait(0.5);
    }
    // the door, the drawer, the detergent, the drawer again, the tap and the dial, each as the hand shows
    EXPECT_EQ(followTheHand(d, 1, 8, 1.6f), 6);
    d.wait(6.5);  // the drum turns 4.5 s, the clean clothes come out, the popup shrinks
}

// The hand shows one piece; the child puts the others where the broken thing shows their gaps.
void fitThePieces(Driver& d, int task) {
    const char* pattern[] = {
        "", "", "SR_Pop2_Item{}.png", "SR_Pop2_FramePart{}.png", "SR_PopToyParts{}.png", "SR_PopMask{}.png"};
    const int loose = loosePieces(d, pattern[task]);
    ASSERT_EQ(followTheHand(d, task, 1, 0.8f), 1);
    EXPECT_EQ(loosePieces(d, pattern[task]), loose - 1) << "the hand's piece is in, task " << task;
    for (int i = 1; i <= 5 && brokenStill(d, task); ++i) {
        const std::string image = fmt::format(fmt::runtime(pattern[task]), i);
        std::optional<Shown> piece, place;
        for (const auto& n : driver::all(d, image)) {
            if (!n.visible && !place)
                place = n;
            else if (onScreen(n) && n.opacity == 255 && !piece)
                piece = n;
        }
        if (piece && place) {
            d.drag(piece->center(), place->center());
            d.wait(0.6);
        }
    }
    d.wait(1.6);
}

// A popup left open: close it (with every cloth in the drum only the door answers first).
void closeWhatIsOpen(Driver& d) {
    for (int attempt = 0; attempt < 3 && popupOpen(d); ++attempt) {
        if (const auto close = shown(d, "RC_Close.png")) d.tap(close->center());
        d.wait(0.8);
        if (!popupOpen(d)) return;
        if (const auto door = shown(d, "SR_PopMachineDoor1.png"); door && door->opacity == 255)
            d.tap(door->center());
        d.wait(0.5);
    }
}

}  // namespace

void repairStoreRoom(Driver& d, const std::vector<int>& order) {
    d.wait(1.0);
    closeWhatIsOpen(d);
    d.wait(8.0);  // a machine still washing behind a closed popup finishes on its own
    for (int task : order) {
        if (!brokenStill(d, task)) continue;
        const auto broken = shown(d, kStoreRoomBroken[static_cast<std::size_t>(task - 1)]);
        d.tap(broken->center());
        d.wait(0.6);
        ASSERT_TRUE(popupOpen(d)) << "task " << task << " did not open";
        if (task == 1)
            washClothes(d);
        else
            fitThePieces(d, task);
        d.wait(0.5);
        EXPECT_FALSE(brokenStill(d, task)) << "task " << task << " is not mended";
        EXPECT_FALSE(popupOpen(d)) << "task " << task;
    }
}

void finishStoreRoom(Driver& d) {
    d.wait(1.0);
    for (int object : kFloorSet) {
        const auto thing = shown(d, fmt::format("SR_Object{}.png", object));
        const auto outline = shown(d, fmt::format("SR_Object{}_2.png", object));
        if (!thing || !outline) continue;  // back on its shelf already
        d.drag(thing->center(), outline->center());
        d.wait(0.5);
    }
    d.wait(1.2);  // the vacuum rolls in
    const auto vacuum = shown(d, "KV_CleanTool3.png");
    const auto dirt = shown(d, "SR_FloorDirt.png");
    ASSERT_TRUE(vacuum);
    if (!dirt) return;
    // The nozzle rubs where the hidden probe is: down and to the left of the finger.
    driver::rub(d, vacuum->center(), dirt->center() + Point{190, 30}, 160, 40);
    d.wait(0.5);
}

}  // namespace rooms_test

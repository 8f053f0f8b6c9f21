#pragma once
// Watching the pointing hand as a child does, and doing what its fingertip shows.
#include <optional>

#include "driver/driver.h"

namespace driver {

// The fingertip of "HandHint.png", from its picture's centre.
inline constexpr stage::Point kFingertip{-32, 34};

struct Gesture {
    bool isDrag = false;
    stage::Point from, to;  // where the fingertip goes
};

// Waits up to `patience` seconds for the hand to show on the screen, then watches one whole cycle
// of its gesture. None if no hand shows.
std::optional<Gesture> watchHand(Driver& d, float patience = 3.0f);

// Taps where the fingertip taps, or drags the way it glides.
void perform(Driver& d, const Gesture& g);

// Down on `from`, then back and forth about `over` for `moves` moves, then up: how a child rubs.
void rub(Driver& d, stage::Point from, stage::Point over, int moves, float reach = 12);

}  // namespace driver

#pragma once
// Playing the living room as a child does.
#include <array>

#include "room_play.h"

namespace rooms_test {

// The living room's broken things, in their task numbers: tapping one opens its task.
inline constexpr std::array<const char*, 7> kLivingRoomThings = {
    "DR_Frames1.png", "DR_TornSofaPillow.png", "DR_BigSofa2.png", "DR_BGSofa1.png",
    "DR_BGTipoi.png", "DR_CarpetTorn.png",     "DR_Window1.png"};

// One task, from the tap on its broken thing to its end, doing what the hand shows.
void repairLivingRoomTask(Driver& d, int task);
// Whatever is still marked, a popup left open closed first.
void repairLivingRoom(Driver& d);
// The tidy-up, the rubbish, the cloth and the vacuum, by touches.
void finishLivingRoom(Driver& d);

}  // namespace rooms_test

#pragma once
// How a child plays the store room: taps each broken thing, does in its popup what the hand shows
// and puts the other pieces where they belong; then shelves the things on the floor and vacuums.
#include <vector>

#include "room_play.h"

namespace rooms_test {

// The broken things in the room, in their task numbers.
inline const std::vector<const char*> kStoreRoomBroken = {"SR_Clothes1.png", "SR_Object7_Repair.png",
                                                          "SR_Object11_Repair.png", "SR_Object6_Repair.png",
                                                          "SR_Object15_Repair.png"};

// Mends what is still broken, in the order given (task numbers), whatever rough play left open.
void repairStoreRoom(Driver& d, const std::vector<int>& order);
inline void repairStoreRoom(Driver& d) { repairStoreRoom(d, {1, 2, 3, 4, 5}); }
// The eight things back onto their shelves, then the vacuum over the floor.
void finishStoreRoom(Driver& d);

}  // namespace rooms_test

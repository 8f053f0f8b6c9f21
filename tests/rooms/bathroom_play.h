#pragma once
// Playing the bathroom as a child does.
#include "room_play.h"

namespace rooms_test {

// The repairs still marked.
int repairsLeft(const Driver& d);
// One marked task, by the first marker left (or the last), following the hand to its end.
void repairBathroomTask(Driver& d, bool lastMarkerFirst = false);
// Every task still marked.
void repairBathroom(Driver& d, bool lastMarkerFirst);
inline void repairBathroom(Driver& d) { repairBathroom(d, false); }
// The tidy-up taps, the cloth on the walls and the vacuum on the floor, by touches.
void finishBathroom(Driver& d);

}  // namespace rooms_test

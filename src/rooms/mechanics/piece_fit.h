#pragma once
// Broken pieces dragged into their places: each place takes its own piece, shows it once it is in,
// and the last piece finishes the task.
#include <functional>
#include <span>

#include "rooms/room_scene.h"

namespace rooms {

struct PiecePlace {
    const char* place;  // the gap, until its piece is in; none: the place stays empty until then
    stage::Point placeAt;
    const char* piece;  // also shown in the place once it is in
    stage::Point pieceAt;
    Hand afterwards;     // while other pieces are left, the hand then points at the next
    bool fitted = false;  // in its place from the start: drawn there, never picked
};

struct PieceFitLook {
    const char* whole;  // none where the fitted pieces show the thing
    stage::Point wholeAt;
    std::span<const PiecePlace> places;
    const char* placedSound = nullptr;
    float glideSeconds = 0.5f;
    float completionDelay = 0;  // after the last piece is in, before the popup shrinks
};

// Builds the popup's pieces and its steps; `repair` shows the mended thing in the room.
void fitPieces(RoomScene& room, Task& task, const PieceFitLook& look, std::function<void()> repair);

}  // namespace rooms

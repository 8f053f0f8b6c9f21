#pragma once
// Broken pieces dragged into their places: each place takes its own piece, shows it once it is in,
// and the last piece finishes the task.
#include <functional>
#include <span>

#include "rooms/room_scene.h"

namespace rooms {

struct PiecePlace {
    const char* place;  // the gap, until its piece is in
    stage::Point placeAt;
    const char* piece;  // also shown in the place once it is in
    stage::Point pieceAt;
    Hand afterwards;  // while other pieces are left, the hand then points at the next
};

// What the place shows before its piece is in.
enum class PlaceLook {
    Gap,         // a picture of the gap, which then takes the piece's picture
    HiddenCopy,  // nothing: a hidden copy of the piece, shown once the piece is in
};

struct PieceFitLook {
    const char* whole;
    stage::Point wholeAt;
    std::span<const PiecePlace> places;
    const char* placedSound = nullptr;
    float glideSeconds = 0.5f;
    PlaceLook placeLook = PlaceLook::Gap;
    // Once a piece is in, the hand shows the next step: the placed piece's own `afterwards`, or
    // (true) the `afterwards` of the first piece still loose, which points at that piece.
    bool hintsFirstLoosePiece = false;
    float closesAfter = 0;  // the popup waits this long once the last piece is in
};

// Builds the popup's pieces and its steps; `repair` shows the mended thing in the room.
void fitPieces(RoomScene& room, Task& task, const PieceFitLook& look, std::function<void()> repair);

}  // namespace rooms

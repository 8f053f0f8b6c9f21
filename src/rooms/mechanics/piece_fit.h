#pragma once
// Broken pieces dragged into their places: each place takes its own piece, shows it once it is in,
// and the last piece finishes the task.
#include <functional>
#include <span>
#include <vector>

#include "rooms/room_scene.h"

namespace rooms {

struct PiecePlace {
    const char* place;  // the gap, until its piece is in; none: the piece's own picture, hidden till then
    stage::Point placeAt;
    const char* piece;  // also shown in the place once it is in
    stage::Point pieceAt;
    Hand afterwards;      // while other pieces are left, the hand then points at the next
    bool fitted = false;  // in its place from the start: drawn there, never picked
};

struct PieceFitLook {
    const char* whole;  // what the pieces go into; none when the popup draws it itself
    stage::Point wholeAt;
    std::span<const PiecePlace> places;
    const char* placedSound = nullptr;
    float glideSeconds = 0.5f;
    bool soundOnDrop = false;    // else once the piece is in
    bool topmostPicked = false;  // of pieces lying on one another, the one drawn on top is taken
    bool waitsForPiece = false;  // a piece still moving cannot be picked
    bool waitsForRoom = false;   // nor any piece while the room's picture runs its action
    float finishDelay = 0;       // after the last piece is in
    // Once a piece is in, the hand shows the placed piece's own `afterwards`, or (true) the
    // `afterwards` of the first piece still loose, which points at that piece.
    bool hintsFirstLoosePiece = false;
};

// The pieces of one popup and their picks and drops, for a popup that has more steps of its own.
struct PieceFit {
    std::vector<stage::Sprite*> pieces, places;
    std::function<bool(stage::Point)> touchBegan;
    std::function<void(stage::Point)> touchMoved;
};

// Builds the popup's pieces and gives it their steps; `repair` shows the mended thing in the room.
void fitPieces(RoomScene& room, Task& task, const PieceFitLook& look, const std::function<void()>& repair);
PieceFit makePieceFit(RoomScene& room, Task& task, const PieceFitLook& look,
                      const std::function<void()>& repair);

}  // namespace rooms

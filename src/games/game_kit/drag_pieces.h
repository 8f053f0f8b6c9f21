#pragma once
// Drag a piece to a slot. A piece has a home on the board; a drop that no slot takes sends it back
// there. A piece that a slot accepted can never be picked again, and picking a piece on its way home
// stops that glide without changing its home.
#include <vector>

#include "stage/sprite.h"

namespace games {

class DragPieces {
public:
    static constexpr stage::Opacity kFree = 255;
    static constexpr stage::Opacity kPlaced = 250;

    // Piece i (from 1), in the order picks are tried.
    int add(stage::Node& piece);
    void setHome(int i, stage::Point home);
    // Free again at its home, with no step left running.
    void reset(int i);

    // The first free piece under the point becomes the held one; 0 if none.
    int pick(stage::Point p);
    int held() const { return held_; }
    stage::Node& piece(int i) const { return *pieces_[static_cast<std::size_t>(i)].node; }
    stage::Node* heldPiece() const { return held_ != 0 ? &piece(held_) : nullptr; }
    void follow(stage::Point p, int z);

    // The held piece is taken: it glides to `to` and stays there for good.
    void accept(stage::Point to, stage::Seconds glide);
    // The held piece goes back home.
    void sendHome(stage::Seconds glide);
    // Whatever is held goes straight home, as when an exercise moves on under the finger.
    void drop();

private:
    struct Piece {
        stage::Node* node;
        stage::Point home;
    };
    bool pickable(const Piece& p) const;
    std::vector<Piece> pieces_{{nullptr, {}}};
    int held_ = 0;
};

}  // namespace games

#pragma once
// Drag a piece or a copy to a slot. A piece has a home on the board; a drop that no slot takes sends it
// back there. A source stays where it is, and each pick of it makes a fresh copy to drag. A piece that
// a slot accepted can never be picked again, and picking a piece on its way home stops that glide
// without changing its home.
#include <string>
#include <vector>

#include "stage/sprite.h"

namespace games {

class DragPieces {
public:
    static constexpr stage::Opacity kFree = 255;
    static constexpr stage::Opacity kPlaced = 250;

    // Piece i (from 1), in the order picks are tried; its home is where it stands, or the home given.
    int add(stage::Node& piece);
    int add(stage::Node& piece, stage::Point home);
    // A source of copies, tried in the same order; a copy shows the source's picture or `copyImage`.
    int addSource(stage::Sprite& source, std::string copyImage = {});
    void setHome(int i, stage::Point home);
    // Free again at its home, with no step left running.
    void reset(int i);

    // Slot k (from 1): the first whose box meets the held piece's box takes the drop (touching counts).
    int addSlot(stage::Node& slot);
    int slotUnderHeld() const;
    stage::Node& slot(int k) const { return *slots_[static_cast<std::size_t>(k)]; }

    // The first free piece or source under the point; the held piece (a copy for a source); 0 if none.
    int pick(stage::Point p);
    int held() const { return held_; }
    stage::Node& piece(int i) const { return *pieces_[static_cast<std::size_t>(i)].node; }
    stage::Node* heldPiece() const { return held_ != 0 ? &piece(held_) : nullptr; }
    void follow(stage::Point p, int z);

    // The held piece is taken: it glides to `to` and stays there for good.
    void accept(stage::Point to, stage::Seconds glide);
    // The same with a motion of the game's own (a jump into a box, a glide and a shrink).
    void accept(stage::Action motion);
    // The held piece goes back home; a copy goes back to its source and vanishes there.
    void sendHome(stage::Seconds glide);
    // Whatever is held goes straight home, as when an exercise moves on under the finger.
    void drop();

private:
    struct Piece {
        stage::Node* node;
        stage::Point home;
        bool source = false;
        bool copy = false;
        std::string copyImage;
    };
    bool pickable(const Piece& p) const;
    Piece& at(int i) { return pieces_[static_cast<std::size_t>(i)]; }
    const Piece& at(int i) const { return pieces_[static_cast<std::size_t>(i)]; }
    int copyOf(int source);
    std::vector<Piece> pieces_{{nullptr, {}}};
    std::vector<stage::Node*> slots_{nullptr};
    int held_ = 0;
};

}  // namespace games

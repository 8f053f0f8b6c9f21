#include "games/game_kit/drag_pieces.h"

using namespace stage;

namespace games {

int DragPieces::add(Node& piece) {
    pieces_.push_back({&piece, piece.position()});
    return static_cast<int>(pieces_.size()) - 1;
}

void DragPieces::setHome(int i, Point home) {
    Piece& p = pieces_[static_cast<std::size_t>(i)];
    p.home = home;
    p.node->setPosition(home);
}

void DragPieces::reset(int i) {
    Piece& p = pieces_[static_cast<std::size_t>(i)];
    if (held_ == i) held_ = 0;
    p.node->stopAllActions();
    p.node->setOpacity(kFree);
    p.node->setPosition(p.home);
}

bool DragPieces::pickable(const Piece& p) const {
    return p.node->opacity() == kFree && p.node->scaleX() != 0 && p.node->isVisible();
}

int DragPieces::pick(Point at) {
    for (std::size_t i = 1; i < pieces_.size(); ++i) {
        Piece& p = pieces_[i];
        if (!pickable(p) || !p.node->boundingBox().contains(at)) continue;
        p.node->stopAllActions();  // a glide home ends here; the home stays where it was
        held_ = static_cast<int>(i);
        return held_;
    }
    return 0;
}

void DragPieces::follow(Point at, int z) {
    if (Node* node = heldPiece()) {
        node->setPosition(at);
        node->setZ(z);
    }
}

void DragPieces::accept(Point to, Seconds glide) {
    Node* node = heldPiece();
    if (node == nullptr) return;
    node->setOpacity(kPlaced);
    node->run(moveTo(glide, to));
    held_ = 0;
}

void DragPieces::sendHome(Seconds glide) {
    Node* node = heldPiece();
    if (node == nullptr) return;
    node->run(moveTo(glide, pieces_[static_cast<std::size_t>(held_)].home));
    held_ = 0;
}

void DragPieces::drop() {
    if (Node* node = heldPiece()) node->setPosition(pieces_[static_cast<std::size_t>(held_)].home);
    held_ = 0;
}

}  // namespace games

/*
 * Tracks pieces and slots by index, with a null filler at 0 so that 0 can mean none. A drag runs
 * from pick() through follow() to accept(), sendHome() or drop(), each of which clears held_.
 * Whether a piece is free is read from its node's opacity, so changing that opacity elsewhere
 * changes what can be picked.
 */
#include "games/game_kit/drag_pieces.h"

using namespace stage;

namespace games {

int DragPieces::add(Node& piece) { return add(piece, piece.position()); }

int DragPieces::add(Node& piece, Point home) {
    pieces_.push_back({&piece, home});
    return static_cast<int>(pieces_.size()) - 1;
}

int DragPieces::addSource(Sprite& source, std::string copyImage) {
    const int i = add(source);
    at(i).source = true;
    at(i).copyImage = std::move(copyImage);
    return i;
}

void DragPieces::setHome(int i, Point home) {
    at(i).home = home;
    at(i).node->setPosition(home);
}

void DragPieces::reset(int i) {
    Piece& p = at(i);
    if (held_ == i) held_ = 0;
    p.node->stopAllActions();
    p.node->setOpacity(kFree);
    p.node->setPosition(p.home);
}

int DragPieces::addSlot(Node& slot) {
    slots_.push_back(&slot);
    return static_cast<int>(slots_.size()) - 1;
}

int DragPieces::slotUnderHeld() const {
    const Node* node = heldPiece();
    if (node == nullptr) return 0;
    const Rect box = node->boundingBox();
    // When the piece overlaps several slots, the one added first wins, not the nearest.
    for (std::size_t k = 1; k < slots_.size(); ++k)
        if (slots_[k]->boundingBox().intersects(box)) return static_cast<int>(k);
    return 0;
}

bool DragPieces::pickable(const Piece& p) const {
    // Copies are left out, so a copy gliding home cannot be caught; nor can a piece shrunk to zero
    // width or hidden.
    return p.node != nullptr && !p.copy && p.node->opacity() == kFree && p.node->scaleX() != 0 &&
           p.node->isVisible();
}

int DragPieces::copyOf(int source) {
    const auto& original = static_cast<const Sprite&>(*at(source).node);
    const std::string& image = at(source).copyImage.empty() ? original.image() : at(source).copyImage;
    auto& copy = original.parent()->make<Sprite>(original.z(), image);
    copy.setPosition(original.position());
    copy.setScale(original.scaleX(), original.scaleY());
    // Adding an entry may move the whole list, so references to pieces are stale from here on; the
    // index stays valid. Entries are not removed, and each pick of a source adds one.
    pieces_.push_back({&copy, original.position(), false, true});
    return static_cast<int>(pieces_.size()) - 1;
}

int DragPieces::pick(Point p) {
    for (std::size_t i = 1; i < pieces_.size(); ++i) {
        Piece& piece = pieces_[i];
        if (!pickable(piece) || !piece.node->boundingBox().contains(p)) continue;
        if (piece.source) return held_ = copyOf(static_cast<int>(i));
        piece.node->stopAllActions();  // a glide home ends here; the home stays where it was
        return held_ = static_cast<int>(i);
    }
    // A miss leaves held_ as it was.
    return 0;
}

void DragPieces::follow(Point p, int z) {
    if (Node* node = heldPiece()) {
        node->setPosition(p);
        node->setZ(z);
    }
}

void DragPieces::accept(Point to, Seconds glide) { accept(moveTo(glide, to)); }

void DragPieces::accept(Action motion) {
    Node* node = heldPiece();
    if (node == nullptr) return;
    // 250 looks almost the same as 255 but fails the test in pickable(), which keeps the piece in
    // place until reset() restores it.
    node->setOpacity(kPlaced);
    node->run(std::move(motion));
    held_ = 0;
}

void DragPieces::sendHome(Seconds glide) {
    Node* node = heldPiece();
    if (node == nullptr) return;
    Piece& piece = at(held_);
    if (piece.copy) {
        node->run(seq(moveTo(glide, piece.home), removeSelf()));
        // Cleared while the node is still gliding, because it will delete itself at the end. The
        // index must not be given to piece() after this.
        piece.node = nullptr;  // gone once home: nothing may hold it again
    } else {
        node->run(moveTo(glide, piece.home));
    }
    held_ = 0;
}

void DragPieces::drop() {
    Node* node = heldPiece();
    if (node == nullptr) return;
    Piece& piece = at(held_);
    if (piece.copy) {
        node->removeFromParent();
        piece.node = nullptr;
    } else {
        node->setPosition(piece.home);
    }
    held_ = 0;
}

}  // namespace games

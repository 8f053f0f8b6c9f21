/*
 * Builds the drag-and-drop game in which loose pieces go to their places, and finishes the task
 * after the last one. makePieceFit() puts up the sprites and returns two touch handlers, for
 * callers that mix them with their own; fitPieces() installs them directly on the task. Both
 * handlers share one list of place and piece pairs and one copy of the look, which live as long as
 * the handlers or a running glide hold them.
 */
#include "rooms/mechanics/piece_fit.h"

#include <algorithm>
#include <memory>

using namespace stage;

namespace rooms {

PieceFit makePieceFit(RoomScene& room, Task& t, const PieceFitLook& given,
                      const std::function<void()>& repair) {
    // The steps outlive this call: they keep their own copy of the look (its places are tables).
    auto kept = std::make_shared<const PieceFitLook>(given);
    const PieceFitLook& look = *kept;
    if (look.whole != nullptr) room.put(*t.popup, look.whole, look.wholeAt);
    struct Pair {
        Sprite* place;
        Sprite* piece;
        bool fitted;
    };
    auto pairs = std::make_shared<std::vector<Pair>>();
    // The places are all put up before the first piece, so that the pieces are drawn over them.
    for (const PiecePlace& p : look.places) {
        // A place without a picture borrows the piece's, hidden, so that it still has a box to be
        // hit and a position to glide to.
        Sprite& place = room.put(*t.popup, p.place != nullptr ? p.place : p.piece, p.placeAt);
        place.setVisible(p.place != nullptr);
        pairs->push_back({&place, nullptr, p.fitted});
    }
    for (std::size_t i = 0; i < look.places.size(); ++i) {
        const PiecePlace& p = look.places[i];
        Sprite& piece = room.put(*t.popup, p.piece, p.fitted ? p.placeAt : p.pieceAt);
        // A piece fitted from the start lies on its place. Its fitted flag keeps it from being
        // picked and counts it as done.
        if (p.fitted) piece.setOpacity(state::used);
        (*pairs)[i].piece = &piece;
    }

    PieceFit fit;
    for (const Pair& pr : *pairs) {
        fit.pieces.push_back(pr.piece);
        fit.places.push_back(pr.place);
    }
    fit.touchBegan = [&room, pairs, kept](Point p) {
        const PieceFitLook& look = *kept;
        if (look.waitsForRoom && !room.backgroundFree()) return false;
        bool picked = false;
        for (std::size_t i = 0; i < pairs->size(); ++i) {
            Sprite& piece = *(*pairs)[i].piece;
            if ((*pairs)[i].fitted || !piece.boundingBox().contains(p) ||
                (look.waitsForPiece && piece.runningActions() > 0))
                continue;
            // Each piece under the finger answers; the last one tested, drawn on top, stays in the hand.
            picked = room.pick(piece, static_cast<int>(i) + 1) || picked;
            if (picked && !look.topmostPicked) return true;
        }
        return picked;
    };
    fit.touchMoved = [&room, &t, pairs, kept, repair](Point) {
        const PieceFitLook& look = *kept;
        const auto it = std::find_if(pairs->begin(), pairs->end(),
                                     [&room](const Pair& pr) { return pr.piece == room.draggedSprite(); });
        // Nothing happens when the sprite in the hand is not one of these pieces, or has not
        // reached its own place.
        if (it == pairs->end() || !it->piece->boundingBox().intersects(it->place->boundingBox())) return;
        const std::size_t i = static_cast<std::size_t>(it - pairs->begin());
        // Accepted before the count below, so the piece just dropped is included. With three loose
        // pieces, the third drop makes last true even if the second is still gliding.
        room.accept(*it->piece);
        const bool last = std::all_of(pairs->begin(), pairs->end(), [&room](const Pair& pr) {
            return pr.fitted || room.wasAccepted(*pr.piece);
        });
        if (last)
            t.finishing = true;  // nothing reopens it while the last piece glides in
        else if (!look.hintsFirstLoosePiece)
            room.popupHint(look.places[i].afterwards);
        else
            for (std::size_t k = 0; k < pairs->size(); ++k)
                if (!(*pairs)[k].fitted && !room.wasAccepted(*(*pairs)[k].piece)) {
                    room.popupHint(look.places[k].afterwards);
                    break;
                }
        if (look.soundOnDrop && look.placedSound != nullptr) audio().playEffect(look.placedSound);
        Sprite& place = *it->place;
        // After the glide the piece shrinks away and its place takes over its picture. The room,
        // the task and the place are held by reference and must outlive the glide.
        it->piece->run(seq(moveTo(look.glideSeconds, place.position()), scaleTo(0, 0.0f),
                           call([&room, &t, &place, kept, i, last, repair] {
                               const PieceFitLook& look = *kept;
                               place.setImage(look.places[i].piece);
                               place.setVisible(true);
                               if (!look.soundOnDrop && look.placedSound != nullptr)
                                   audio().playEffect(look.placedSound);
                               // The task is completed after the last glide, so the repair cannot
                               // come before the piece has landed.
                               if (last) room.completeTask(t, look.finishDelay, repair);
                           })));
    };
    return fit;
}

// The returned sprite lists are dropped here; the handlers keep what they need through their
// shared pointers.
void fitPieces(RoomScene& room, Task& t, const PieceFitLook& look, const std::function<void()>& repair) {
    PieceFit fit = makePieceFit(room, t, look, repair);
    t.closeAlwaysTested = true;
    t.touchBegan = std::move(fit.touchBegan);
    t.touchMoved = std::move(fit.touchMoved);
}

}  // namespace rooms

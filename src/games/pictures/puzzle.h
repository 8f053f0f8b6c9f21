#pragma once
// Jigsaw: a picture is cut into nine square pieces while the scene is built; they spin away to the
// right, leaving the picture's silhouette, and the child drags each back into its own cell. Twenty
// pictures, a scene each, then the end; the skip button passes a picture.
#include <array>

#include "games/game_kit/drag_pieces.h"
#include "games/game_kit/minigame_scene.h"
#include "games/game_kit/shuffle.h"
#include "stage/render_target.h"

class Puzzle final : public games::MinigameScene, public kit::Creatable<Puzzle> {
public:
    void redirToSelf();
    void piecesScattered() { scattered = true; }

protected:
    bool init() override;
    void touchBegan(stage::Point p) override;
    void touchMoved(stage::Point p) override;
    void touchEnded(stage::Point p) override;
    void endDrag() override { pieces.drop(); }

private:
    static constexpr int kPictures = 20;
    static constexpr int kPieces = 9;

    stage::RenderTarget& cutPiece(int i);
    void finishPicture();

    // The picture this scene was built for: the counter may move on under it (a skip tapped while
    // the last pieces go in), and the scene still finishes its own picture.
    int picture = 1;
    int placedCount = 0;
    bool scattered = false;  // no picks while the pieces fly out to their spots
    stage::Sprite* silhouette = nullptr;
    games::DragPieces pieces;  // piece i and its box i, the cell where it belongs
    games::UniqueRandomFill pieceOrder;
};

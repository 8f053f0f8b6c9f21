#pragma once
// Colour boxes: three boxes along the bottom and twenty-three toys, four at a time on the waiting
// spots; the child drags each toy into the box of its colour. A batch comes in when the last one
// is placed, and the twenty-third placed toy ends the game.
#include <array>

#include "games/game_kit/drag_pieces.h"
#include "games/game_kit/minigame_scene.h"
#include "games/game_kit/shuffle.h"

class ColorBox final : public games::MinigameScene, public kit::Creatable<ColorBox> {
public:
    void showNextObj();

protected:
    bool init() override;
    void touchBegan(stage::Point p) override;
    void touchMoved(stage::Point p) override;
    void touchEnded(stage::Point p) override;
    void endDrag() override { pieces.drop(); }

private:
    static constexpr int kObjects = 23;
    static constexpr int kBoxes = 3;
    static constexpr int kBatch = 4;

    int placedCount = 0;
    games::DragPieces pieces;  // piece j is the toy in order slot j; the box backs are the slots
    std::array<stage::Sprite*, kObjects + 1> colorObjects{};
    games::UniqueRandomFill objectOrder;
};

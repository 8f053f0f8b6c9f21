#pragma once
// What comes next: four rows of a repeating pattern of three pieces and a question mark; the child drags
// the piece that comes next onto it. Three screens of four rows, then a fresh order, without end.
#include <array>

#include "games/game_kit/drag_pieces.h"
#include "games/game_kit/minigame_scene.h"
#include "games/game_kit/shuffle.h"

class WhatComesNext2 final : public games::MinigameScene, public kit::Creatable<WhatComesNext2> {
public:
    void showNextObj();
    void redirToSelf();

protected:
    bool init() override;
    void touchBegan(stage::Point p) override;
    void touchMoved(stage::Point p) override;
    void touchEnded(stage::Point p) override;
    void endDrag() override { choices.drop(); }

private:
    static constexpr int kRows = 4;
    static constexpr int kCells = 7;  // the last cell is the answer under the question mark
    static constexpr int kPatterns = 14;
    static constexpr int kScreens = 3;

    void showRows(int orderOffset);
    void genRndmPosAns();
    // Choice k (1 right, 2 wrong) of row r is piece (r - 1) * 2 + k.
    static int choiceIndex(int row, int k) { return (row - 1) * 2 + k; }
    stage::Sprite& cell(int row, int c) const {
        return *patternPiece[static_cast<std::size_t>(row)][static_cast<std::size_t>(c)];
    }

    std::array<std::array<stage::Sprite*, kCells + 1>, kRows + 1> patternPiece{};
    std::array<stage::Sprite*, kRows + 1> questionMark{};
    games::DragPieces choices;
    games::UniqueRandomFill patternOrder;
    int solvedRows = 0;
};

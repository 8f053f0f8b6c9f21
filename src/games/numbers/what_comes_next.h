#pragma once
// What comes next, three rows of three: eight pictures follow a rule along their rows, the ninth cell
// holds a question mark, and the child drags the one of three answers that completes the grid onto it.
// Three grids in a random order, then the end panel.
#include <array>

#include "games/game_kit/drag_pieces.h"
#include "games/game_kit/minigame_scene.h"
#include "games/game_kit/shuffle.h"

class WhatComesNext final : public games::MinigameScene, public kit::Creatable<WhatComesNext> {
public:
    void showNextObj();

protected:
    bool init() override;
    void touchBegan(stage::Point p) override;
    void touchMoved(stage::Point p) override;
    void touchEnded(stage::Point p) override;
    void endDrag() override { answers.drop(); }

private:
    static constexpr int kQuestions = 3;
    static constexpr int kCells = 9;    // the last is the question mark
    static constexpr int kAnswers = 3;  // answer 1 is the right one

    void showQuestion();
    int question() const { return questionOrder[questionNumber]; }
    stage::Sprite& cell(int c) const { return *patternCell[static_cast<std::size_t>(c)]; }

    std::array<stage::Sprite*, kCells + 1> patternCell{};
    games::DragPieces answers;
    games::UniqueRandomFill questionOrder;
    games::UniqueRandomFill spotOrder;
    int questionNumber = 1;
    int solvedCount = 0;
};

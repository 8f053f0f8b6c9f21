#pragma once
// Equation signs: two rows, each a group of things, an empty box and another group; the child drags
// less-than, greater-than or equals into each box. Both rows right bring a fresh board, without end.
#include <array>

#include "games/game_kit/drag_pieces.h"
#include "games/game_kit/minigame_scene.h"

class MathsEquation final : public games::MinigameScene, public kit::Creatable<MathsEquation> {
public:
    void redirToSelf();

protected:
    bool init() override;
    void touchBegan(stage::Point p) override;
    void touchMoved(stage::Point p) override;
    void touchEnded(stage::Point p) override;
    void endDrag() override { signs.drop(); }

private:
    static constexpr int kRows = 2;
    static constexpr int kSigns = 3;  // 1 less-than, 2 greater-than, 3 equals
    static constexpr int kMostThings = 10;
    static constexpr int kObjectKinds = 42;

    int rightSign(int row) const;
    int count(int row, int side) const {
        return groupCount[(2 * static_cast<std::size_t>(row)) - 1 + static_cast<std::size_t>(side)];
    }

    std::array<int, 2 * kRows + 1> groupCount{};
    std::array<stage::Sprite*, kSigns + 1> signButton{};
    std::array<stage::Sprite*, kRows + 1> answerSign{};
    games::DragPieces signs;  // the three buttons, each a source of copies
    int pickedSign = 0;
    int solvedRows = 0;
};

#pragma once
// Sums: two panels show two groups of things, and the child builds the sum they make, an addition or a
// subtraction, by dragging copies of number tiles into its three boxes. Three drops are judged
// together; all three right brings the tick and a fresh sum, without end. On a first visit the hand
// walks through the three boxes one by one.
#include <array>

#include "games/game_kit/minigame_scene.h"

class MathsSum final : public games::MinigameScene, public kit::Creatable<MathsSum> {
public:
    void redirToNextSum();

protected:
    bool init() override;
    void touchBegan(stage::Point p) override;
    void touchMoved(stage::Point p) override;
    void touchEnded(stage::Point p) override;

private:
    static constexpr int kHighestTile = 20;
    static constexpr int kMostObjects = 10;
    static constexpr int kBoxes = 3;  // the first number, the second, the result

    void placeGroup(std::array<stage::Sprite*, kMostObjects + 1>& group, int count, float shiftX);
    void storePosition(int n);
    bool inWalkThrough() const;
    void walkThroughDrop();
    void freePlayDrop();
    bool meets(const stage::Sprite& box) const;
    void take(stage::Sprite& box);
    void refuse();
    void showStepHand();
    void check();
    stage::Sprite& box(int b) const { return *answerBox[static_cast<std::size_t>(b)]; }
    stage::Sprite& tile(int n) const { return *numberTile[static_cast<std::size_t>(n)]; }

    std::array<stage::Sprite*, kHighestTile + 1> numberTile{};
    std::array<stage::Sprite*, kMostObjects + 1> firstObjects{}, secondObjects{};
    std::array<stage::Point, kMostObjects + 1> objectPlace{};
    std::array<stage::Sprite*, kBoxes + 1> answerBox{};  // each box's tag holds its right number
    stage::Sprite* dragCopy = nullptr;
    stage::Sprite* resultMark = nullptr;
    stage::Point dragOrigin;
    int firstOperand = 0, secondOperand = 0, sumResult = 0;
    int pickedTile = 0;
    int rightDrops = 0;    // boxes that took their right number while still open
    int dropCount = 0;     // drops taken since the last check
    int tutorialStep = 0;  // 1 to 3 in the walk-through, the box whose number the hand shows
    bool dragging = false;
};

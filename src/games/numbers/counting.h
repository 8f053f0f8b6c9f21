#pragma once
// Counting boxes: six boxes of things to count, three number labels under each; one tap answers a
// box. When all six are answered a fresh board comes, without end.
#include <array>

#include "games/game_kit/choice_board.h"
#include "games/game_kit/minigame_scene.h"
#include "games/game_kit/shuffle.h"

class Counting final : public games::MinigameScene, public kit::Creatable<Counting> {
public:
    void EntrySound() override;
    void redirToSelf();

protected:
    bool init() override;
    void touchBegan(stage::Point p) override;
    void touchEnded(stage::Point p) override;

private:
    static constexpr int kBoxes = 6;
    static constexpr int kLabels = 3;  // label 1 of a box carries its count
    static constexpr int kMostThings = 10;
    static constexpr int kObjectKinds = 31;

    void fillBox(int box);
    void placeLabels(int box);
    stage::Label& label(int box, int k) const;

    std::array<stage::Sprite*, kBoxes + 1> countBox{};
    std::array<stage::Sprite*, kBoxes + 1> answerMark{};
    games::ChoiceBoard labels;  // box b's label k is choice (b - 1) * 3 + k
    games::UniqueRandomFill numberOrder, objectKind, labelPlaceOrder;
    int answeredCount = 0;
    int boxesPlaced = 0;
};

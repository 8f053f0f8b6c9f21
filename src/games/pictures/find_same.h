#pragma once
// Same object: a board picture of an object and its look-alikes, with an invisible hit area over each
// look-alike; the child taps the one that is the same. Seventeen boards in a random order, then the end.
#include "games/game_kit/choice_board.h"
#include "games/game_kit/minigame_scene.h"
#include "games/game_kit/shuffle.h"

class FindSame final : public games::MinigameScene, public kit::Creatable<FindSame> {
public:
    void checkCmplte();

protected:
    bool init() override;
    void touchBegan(stage::Point p) override;

private:
    static constexpr int kBoards = 17;
    static constexpr int kMaxChoices = 6;  // choice 1 is always the same object

    int board() const { return objectOrder[objectStep]; }
    void dealBoard();

    int objectStep = 1;  // the board on show, 1 to 17
    stage::Sprite* boardPicture = nullptr;
    games::ChoiceBoard choices;
    games::UniqueRandomFill objectOrder;
};

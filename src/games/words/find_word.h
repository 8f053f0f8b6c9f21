#pragma once
// Word choice: "Tap On The Correct Object Spelling". A picture stands over four written words, each
// with a tick box to its left; the child ticks the word that names the picture. Sixteen pictures in
// a random order, then the end.
#include <array>

#include "games/game_kit/choice_board.h"
#include "games/game_kit/minigame_scene.h"
#include "games/game_kit/shuffle.h"

class FindWord final : public games::MinigameScene, public kit::Creatable<FindWord> {
public:
    void showNextObj();
    void resetObj();

protected:
    bool init() override;
    void touchBegan(stage::Point p) override;

private:
    static constexpr int kObjects = 16;
    static constexpr int kChoices = 4;  // box and label 1 always carry the right word

    int object() const { return objectOrder[objectStep]; }
    void genWrongNo();

    int objectStep = 1;  // the picture on show, 1 to 16
    std::array<stage::Sprite*, kObjects + 1> objectPictures{};
    std::array<stage::Label*, kChoices + 1> wordLabels{};
    stage::Sprite* whitePanel = nullptr;
    games::ChoiceBoard wordBoxes;
    games::UniqueRandomFill objectOrder, spotOrder;
};

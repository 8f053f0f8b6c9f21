#pragma once
// Shadows: an object and four shadows around it (two for one object); the child taps the object's own
// shadow. Sixteen objects in a random order, then the end.
#include <array>
#include <vector>

#include "games/game_kit/choice_board.h"
#include "games/game_kit/minigame_scene.h"
#include "games/game_kit/shuffle.h"

class FindShadow final : public games::MinigameScene, public kit::Creatable<FindShadow> {
public:
    void checkCmplte();

protected:
    bool init() override;
    void touchBegan(stage::Point p) override;

private:
    static constexpr int kObjects = 16;
    static constexpr int kChoices = 4;  // choice 4 is always the right shadow
    static constexpr int kRight = 4;

    int object() const { return objectOrder[objectStep]; }
    void dealObject();

    int objectStep = 1;  // the object on show, 1 to 16
    stage::Sprite* objectPicture = nullptr;
    games::ChoiceBoard choices;
    games::UniqueRandomFill objectOrder, spotOrder;
    std::vector<int> wrongShadows;  // for objects 10 to 16: whose shadows are the wrong choices
};

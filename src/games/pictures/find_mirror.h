#pragma once
// Mirror image: an object and a picture of four candidates, with an invisible hit area over each; the
// child taps the object's mirror image. Eleven objects in a random order, then the end. The board is
// never locked.
#include "games/game_kit/choice_board.h"
#include "games/game_kit/minigame_scene.h"
#include "games/game_kit/shuffle.h"

class FindMirror final : public games::MinigameScene, public kit::Creatable<FindMirror> {
public:
    void checkCmplte();

protected:
    bool init() override;
    void touchBegan(stage::Point p) override;

private:
    static constexpr int kObjects = 11;
    static constexpr int kChoices = 4;  // choice 1 is always the mirror image

    int object() const { return objectOrder[objectStep]; }
    void dealObject();

    int objectStep = 1;  // the object on show, 1 to 11
    stage::Sprite* mainObject = nullptr;
    stage::Sprite* mirrorPicture = nullptr;
    games::ChoiceBoard choices;
    games::UniqueRandomFill objectOrder;
};

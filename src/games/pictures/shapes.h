#pragma once
// Shapes: "Tap On The Hexagon" over a picture made of that shape and four candidates; the child taps
// the one of the asked shape. Six shapes in a random order, then the end.
#include <array>

#include "games/game_kit/choice_board.h"
#include "games/game_kit/minigame_scene.h"
#include "games/game_kit/shuffle.h"

class Shapes final : public games::MinigameScene, public kit::Creatable<Shapes> {
public:
    void EntrySound() override;  // speaks the first instruction in place of a title
    void showAnotherShape();

protected:
    bool init() override;
    void touchBegan(stage::Point p) override;

private:
    static constexpr int kKinds = 6;
    static constexpr int kChoices = 4;  // choice 1 always shows the asked shape

    int kind() const { return shapeOrder[shapeStep]; }
    void dealChoices();

    int shapeStep = 1;  // the shape on show, 1 to 6
    bool answered = false;
    stage::Label* instructionLabel = nullptr;
    stage::Sprite* shapePicture = nullptr;
    games::ChoiceBoard choices;
    games::UniqueRandomFill shapeOrder, spotOrder;
};

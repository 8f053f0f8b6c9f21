#pragma once
// Spot the difference: two nearly equal pictures side by side with five differences, found on either
// side and circled on both. Ten pairs in order, then the end.
#include <array>

#include "games/game_kit/minigame_scene.h"

class FindDifference final : public games::MinigameScene, public kit::Creatable<FindDifference> {
public:
    void showNextObj();

protected:
    bool init() override;
    void touchBegan(stage::Point p) override;

private:
    static constexpr int kPairs = 10;
    static constexpr int kSpots = 5;

    void dealPair();
    // The hidden mark whose centre lies nearest the point among those whose box holds it; 0 if none.
    int differenceAt(stage::Point p) const;

    int pairNumber = 1;  // the pair on show, 1 to 10
    int foundCount = 0;
    std::array<stage::Sprite*, 3> pairPictures{};  // 1 left, 2 right
    std::array<stage::Sprite*, kSpots + 1> leftMarks{}, rightMarks{};
    stage::Label* foundLabel = nullptr;
};

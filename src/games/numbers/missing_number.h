#pragma once
// Missing numbers: a picture carries a run of numbers, every second one missing; the child drags a copy
// of a number tile from the rows below into each gap. Ten pictures over and over, without end.
#include <array>

#include "games/game_kit/drag_pieces.h"
#include "games/game_kit/minigame_scene.h"
#include "games/game_kit/shuffle.h"

class MissingNumber final : public games::MinigameScene, public kit::Creatable<MissingNumber> {
public:
    void showNextObj();

protected:
    bool init() override;
    void touchBegan(stage::Point p) override;
    void touchMoved(stage::Point p) override;
    void touchEnded(stage::Point p) override;
    void endDrag() override { tiles.drop(); }

private:
    static constexpr int kPictures = 15;
    static constexpr int kShownPictures = 10;  // the first ten of the order come round again and again
    static constexpr int kMostNumbers = 16;
    static constexpr int kHighestTile = 20;

    void showPicture();
    void setUpNumbers();
    int shownPicture() const { return shown; }
    int numberCount() const;
    stage::Label& label(int j) const { return *numberLabel[static_cast<std::size_t>(j)]; }

    stage::Sprite* fullImage = nullptr;
    std::array<stage::Label*, kMostNumbers + 1> numberLabel{};
    std::array<stage::Sprite*, kHighestTile + 1> numberTile{};
    games::DragPieces tiles;  // tile n is source n + 1
    games::UniqueRandomFill order;
    std::array<int, kPictures + 1> pictureOrder{};
    int orderStep = 1;
    int shown = 0;  // the picture on show, kept while the order starts again
    int startNumber = 0;
    int shownCount = 0;
    int pickedNumber = 0;
};

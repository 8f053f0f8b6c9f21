#pragma once
// Sorting sums: a picture with a sum on each of its parts, and loose pieces with numbers; the child
// drags each piece onto the part whose sum it is. Ten pictures, then the game waits for the child to leave.
#include <array>

#include "games/game_kit/drag_pieces.h"
#include "games/game_kit/minigame_scene.h"

class SortMath final : public games::MinigameScene, public kit::Creatable<SortMath> {
public:
    void showNextObj();

protected:
    bool init() override;
    void touchBegan(stage::Point p) override;
    void touchMoved(stage::Point p) override;
    void touchEnded(stage::Point p) override;
    void endDrag() override;

private:
    static constexpr int kPictures = 10;
    static constexpr int kMostParts = 8;

    void showPicture();
    void drawSums();
    int partCount() const;
    stage::Point home(int i) const;  // where piece i lies on the current picture
    std::size_t at(int i) const { return static_cast<std::size_t>(i); }

    stage::Sprite* fullImage = nullptr;
    std::array<stage::Sprite*, kMostParts + 1> sumPiece{}, sumSlot{};
    std::array<stage::Label*, kMostParts + 1> pieceLabel{}, slotLabel{};
    std::array<int, kMostParts + 1> firstAddend{}, secondAddend{};
    games::DragPieces pieces;
    int pictureNumber = 1;
    int placedCount = 0;
};

#pragma once
// Picture to number: two counting pictures and two number cards a screen; the child drags a picture
// onto the card of its number, or a card onto its picture. Four screens, then the end.
#include <array>

#include "games/game_kit/drag_pieces.h"
#include "games/game_kit/minigame_scene.h"
#include "games/game_kit/shuffle.h"

class Mathematics final : public games::MinigameScene, public kit::Creatable<Mathematics> {
public:
    void moveToCenter();
    void checkCmplte();

protected:
    bool init() override;
    void touchBegan(stage::Point p) override;
    void touchMoved(stage::Point p) override;
    void touchEnded(stage::Point p) override;
    void endDrag() override { pieces.drop(); }

private:
    static constexpr int kNumbers = 10;
    static constexpr int kPairsPerScreen = 2;
    static constexpr int kScreens = 4;

    void showScreen(int screen);
    void match(int pair, bool pictureHeld);
    int pairOf(int piece) const { return (piece + 1) / 2; }  // pieces go picture, card, picture, card...
    bool isPicture(int piece) const { return piece % 2 == 1; }
    int pictureTag(int pair) const { return countPicture[static_cast<std::size_t>(pair)]->tag(); }

    std::array<stage::Sprite*, kNumbers + 1> countPicture{};
    std::array<stage::Sprite*, kNumbers + 1> numberCard{};
    games::UniqueRandomFill numberOrder, picturePlaceOrder, cardPlaceOrder;
    games::DragPieces pieces;
    stage::Sprite* probeSprite = nullptr;
    int matchedPairs = 0;
    int screen = 1;  // the screen on show, 1 to 4
};

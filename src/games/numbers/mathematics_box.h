#pragma once
// Count and match: a row of counting pictures over a row of number boxes; the child draws a line from
// a picture's dot to the box of its number. The numbers 1 to 15 on screens of 4, 4, 4 and 3, then the end.
#include <algorithm>
#include <array>

#include "games/game_kit/minigame_scene.h"
#include "games/game_kit/shuffle.h"
#include "games/game_kit/stroke.h"

class MathematicsBox final : public games::MinigameScene, public kit::Creatable<MathematicsBox> {
public:
    void showNextObj();

protected:
    bool init() override;
    void touchBegan(stage::Point p) override;
    void touchMoved(stage::Point p) override;
    void touchEnded(stage::Point p) override;
    void endDrag() override { stroke.cancel(); }

private:
    static constexpr int kNumbers = 15;
    static constexpr int kPerScreen = 4;

    // The pictures of screen s are firstOf(s) .. lastOf(s).
    static int firstOf(int s) { return (s - 1) * kPerScreen + 1; }
    static int lastOf(int s) { return std::min(s * kPerScreen, kNumbers); }
    void placeBoxes(int screen);
    void match(int i);
    bool onScreen(int i) const { return i >= firstOf(screenNumber) && i <= lastOf(screenNumber); }

    template <class T>
    using Row = std::array<T*, kNumbers + 1>;
    Row<stage::Sprite> countPicture{}, pictureDot{}, numberBox{}, boxDot{};
    Row<stage::LineNode> matchLine{};
    games::UniqueRandomFill numberOrder, boxSpotOrder;
    games::Stroke stroke;
    int pickedPicture = 0;
    int matchedCount = 0;
    int screenNumber = 1;
};

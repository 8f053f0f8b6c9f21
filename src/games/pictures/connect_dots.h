#pragma once
// Dot to dot: numbered dots around a faint picture; the child draws a line from each dot to the next,
// one stroke each, and the picture shows at full strength. A scrolling list picks any of the ten.
#include <array>

#include "games/game_kit/minigame_scene.h"
#include "games/game_kit/scroll_list.h"
#include "games/game_kit/stroke.h"

class ConnectDots final : public games::MinigameScene, public kit::Creatable<ConnectDots> {
public:
    void showSelCenterObj();
    void clearNumberDots();

protected:
    bool init() override;
    void touchBegan(stage::Point p) override;
    void touchMoved(stage::Point p) override;
    void touchEnded(stage::Point p) override;
    void endDrag() override { stroke.cancel(); }

private:
    static constexpr int kPictures = 10;
    static constexpr int kMostDots = 44;

    stage::Sprite& dot(int i) const { return *dotCircles[static_cast<std::size_t>(i)]; }

    int pictureNumber = 1;
    int nextDot = 1;  // the dot the next line starts from
    int dotCount = 0;
    stage::Sprite* pictureBoard = nullptr;
    stage::Sprite* centrePicture = nullptr;
    std::array<stage::Sprite*, kMostDots + 1> dotCircles{};
    std::array<stage::LineNode*, kMostDots + 1> dotLines{};
    stage::Sprite* listFrame = nullptr;
    stage::Sprite *downArrow = nullptr, *upArrow = nullptr;
    games::ScrollList list;
    games::Stroke stroke;
};

#pragma once
// Match the parts: four pictures, each with a part missing, and the four parts loose below; the child
// drags each part onto its own gap, and the picture turns whole. Six screens of four in a fixed order,
// then the end.
#include <array>

#include "games/game_kit/drag_pieces.h"
#include "games/game_kit/minigame_scene.h"

class MatchParts final : public games::MinigameScene, public kit::Creatable<MatchParts> {
public:
    void showNext();
    void inputBack() { TouchOn(); }

protected:
    bool init() override;
    void touchBegan(stage::Point p) override;
    void touchMoved(stage::Point p) override;
    void touchEnded(stage::Point p) override;
    void endDrag() override { pieces.drop(); }

private:
    static constexpr int kObjects = 24;
    static constexpr int kPerScreen = 4;

    struct Object {
        stage::Sprite* gap = nullptr;     // the picture with its part missing
        stage::Sprite* target = nullptr;  // hidden; its box is where the part belongs
        stage::Sprite* full = nullptr;    // the whole picture, once matched
    };
    void showScreen(int first);

    int placedCount = 0;
    games::DragPieces pieces;  // piece i is the loose part of object i
    std::array<Object, kObjects + 1> objects{};
};

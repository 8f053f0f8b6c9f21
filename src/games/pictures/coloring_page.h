#pragma once
// Colouring: free painting of 21 line pictures with 18 colours and an eraser. A list of thumbnails on
// the left picks the picture, a panel on the right the colour or the eraser, and the finger paints.
// Paint shows only inside the picture: a mask holding the background with the picture's shape cut out
// lies over the paint. No answer, no score, no end.
#include <array>
#include <memory>
#include <vector>

#include "games/game_kit/minigame_scene.h"
#include "games/game_kit/scroll_list.h"
#include "games/pictures/object_mask.h"
#include "stage/render_target.h"

class ColoringPage final : public games::MinigameScene, public kit::Creatable<ColoringPage> {
public:
    enum class Tool { Paint = 1, Erase = 2 };

    void showSelCenterObj();
    void showNextObj();
    void showPrevObj();
    void redirToSelf();

protected:
    bool init() override;
    void touchBegan(stage::Point p) override;
    void touchMoved(stage::Point p) override;

private:
    static constexpr int kPictures = 21;
    static constexpr int kColours = 18;

    void paintStroke(stage::Point from, stage::Point to);

    int selectedColour = 1;
    Tool toolMode = Tool::Paint;
    int currentPicture = 1;
    stage::Point lastPoint;  // where the finger was at the last touch, in the layer's space
    stage::Sprite* maskCopy = nullptr;
    stage::Sprite* pictureSprite = nullptr;
    stage::RenderTarget* canvas = nullptr;
    games::ObjectMask* pictureMask = nullptr;
    stage::Sprite* pictureBorder = nullptr;
    std::vector<std::unique_ptr<stage::Sprite>> strokeDots;
    stage::Sprite *listDownArrow = nullptr, *listUpArrow = nullptr;
    games::ScrollList list;                      // the thumbnails
    std::array<stage::Sprite*, 3> toolButton{};  // indexed by Tool
    std::array<stage::Sprite*, kColours + 1> colourButton{};
};

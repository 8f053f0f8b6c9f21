#pragma once
// The loading scene between the home screen or a finished activity and the level screens: a timer,
// a loading label with three dots, and a bar that fills in 3.5 s.
#include <array>

#include "kit/scene_layer.h"

class StartScreen final : public kit::SceneLayer, public kit::Creatable<StartScreen> {
public:
    ~StartScreen() override;
    void levelRedirect();
    void dotAction();
    // The layer built last, or none once it is gone.
    static StartScreen* getInstance();

protected:
    bool init() override;

private:
    stage::Size screenSize;
    stage::Sprite *background = nullptr, *spinner = nullptr, *icon = nullptr, *loadingLabel = nullptr;
    std::array<stage::Sprite*, 4> loadingDots{};  // 1 to 3
    stage::Sprite* progressBack = nullptr;
    stage::ProgressBar* progressBar = nullptr;
    std::array<stage::Point, 5> dotPositions{};  // 1 to 3
};

#pragma once
// The six-second loading overlay that the navigation overlay's hidden next button puts over a room or
// game: a spinning wreath, the word and its dots, a filling bar, then the ad request and the next room.
#include <array>

#include "kit/scene_layer.h"

class LoadingScreen final : public kit::SceneLayer, public kit::Creatable<LoadingScreen> {
public:
    void dotAction();
    void ads_show();
    void levelRedirect();
    void touch_true() { touchFlag = false; }
    void showAdMobIntertial() {}
    void playSound() {}

protected:
    bool init() override;
    void onTouchBegan(const Touch& t) override;
    void onTouchMoved(const Touch& t) override;
    void onTouchEnded(const Touch& t) override;
    void onKeyReleased(int keyCode) override;

private:
    // Leaves as the back button would, when no room comes next.
    void leaveToMenus();

    stage::Size screenSize;
    stage::Point touchPoint;
    stage::Sprite *background = nullptr, *spinner = nullptr, *loadingLabel = nullptr;
    std::array<stage::Sprite*, 4> loadingDots{};  // 1 to 3
    stage::Sprite* progressBack = nullptr;
    stage::ProgressBar* progressBar = nullptr;
    std::array<stage::Point, 4> dotPositions{};  // 1 to 3
    bool touchFlag = false;
};

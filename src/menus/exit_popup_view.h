#pragma once
// The leave-game confirmation: a full-screen backdrop, a title and three buttons, yes (leave to the
// menus), no (close the confirmation) and more apps. Yes and no answer only while isExitShow is set.
#include <array>

#include "kit/scene_layer.h"

class ExitPopoupView final : public kit::SceneLayer, public kit::Creatable<ExitPopoupView> {
public:
    void more_app();
    void dotAction();
    void EntrySound() {}
    using SceneLayer::TouchOff;
    using SceneLayer::TouchOn;

protected:
    bool init() override;
    void onTouchBegan(const Touch& t) override;
    void onTouchMoved(const Touch& t) override;
    void onTouchEnded(const Touch& t) override;
    void onKeyReleased(int keyCode) override;

private:
    void pulse(stage::Sprite& button);
    void closeConfirmation();

    stage::Layer* popupLayer = nullptr;
    stage::Sprite* title = nullptr;
    stage::Sprite* window = nullptr;
    std::array<stage::Sprite*, 4> loadingDots{};  // 1 to 3; this view never makes them
    stage::Sprite *backdrop = nullptr, *noButton = nullptr, *moreButton = nullptr, *yesButton = nullptr;
    stage::Point touchPoint;
};

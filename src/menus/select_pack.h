#pragma once
// The pack picker: the five game packs as picture buttons, each leading to its pack page, with the
// way back to the castle map and a hidden more-apps button.
#include <array>

#include "kit/particle.h"
#include "kit/scene_layer.h"

class SelectPack final : public kit::SceneLayer, public kit::Creatable<SelectPack> {
public:
    void redirectToHome();
    void redirectToLevels();
    void moreapp();
    void EntrySound() {}
    using SceneLayer::TouchOff;
    using SceneLayer::TouchOn;

protected:
    bool init() override;
    void onTouchBegan(const Touch& t) override;
    void onKeyReleased(int keyCode) override;

private:
    void pulse(stage::Sprite& button, stage::Seconds each, bool backOut);

    Particle* particleLayer = nullptr;
    stage::Sprite *background = nullptr, *title = nullptr;
    std::array<stage::Sprite*, 6> packButtons{};  // 1 to 5, by pack number
    stage::Sprite *backButton = nullptr, *moreButton = nullptr;
};

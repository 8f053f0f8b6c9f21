#pragma once
// The home screen: the castle and the princess, a title that builds itself, Play, the sound switch,
// and the share and rate buttons.
#include <array>

#include "kit/particle.h"
#include "kit/scene_layer.h"

class MainScreen final : public kit::SceneLayer, public kit::Creatable<MainScreen> {
public:
    ~MainScreen() override;
    void redirToLevel();
    void EntrySound();
    void idleEffect();
    void playVacumSnd();
    void stopVacumSnd();
    // Switches input off and ends the app. Nothing calls it.
    void TouchOff();
    void moreapp();

protected:
    bool init() override;
    void onTouchBegan(const Touch& t) override;

private:
    void buildTitle();
    void slideInButtons();
    void pressButton(stage::Sprite& button);

    Particle* particleLayer = nullptr;
    stage::Sprite *background = nullptr, *house = nullptr, *girl = nullptr, *eyeBlink = nullptr;
    std::array<stage::Sprite*, 3> clouds{};  // 1 and 2
    stage::Sprite* bird = nullptr;
    stage::Layer* titleLayer = nullptr;
    std::array<stage::Sprite*, 6> titleLetters{};  // 1 to 5
    std::array<stage::Sprite*, 4> dust{};          // 1 to 3
    stage::Sprite *playButton = nullptr, *moreAppsImage = nullptr, *rateButton = nullptr,
                  *shareButton = nullptr, *soundButton = nullptr;
    stage::EffectId vacuumSoundId = 0;
};

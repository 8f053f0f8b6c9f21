#pragma once
// The navigation overlay that every room and game adds at z 100: the back button and the back key,
// the room intro, the level-complete panel, and six controls kept at scale 0 that only a touch exactly
// on their single point reaches.
#include <array>
#include <string>

#include "kit/scene_layer.h"

class setting_penal final : public kit::SceneLayer, public kit::Creatable<setting_penal> {
public:
    void Level_page();
    void Home_page();
    void Touch_true();
    void resetExitVal();
    void Setting_btn_effect_Open();
    void Setting_btn_effect_Close();
    void level_btn_effect();
    void levelCompleteSnd();
    void more_app();
    void showFullAds();
    void cacheFullAds();
    void menuCloseCallback(stage::Node* sender);

    // The room intro.
    void createStartingPop();
    void openPop();
    void lipsingExpression();
    void sndPop();
    void stopSndPop();
    void stopExpression();
    void ClosePop();

    // Open to the scenes that own the overlay.
    stage::Sprite* nextButton = nullptr;
    stage::Sprite* moreButton = nullptr;
    stage::Sprite* backButton = nullptr;
    stage::Size screenSize;
    std::array<stage::Sprite*, 5> settingButtons{};  // 1 to 4
    bool clusterOpen = false;
    bool clusterBusy = false;
    float buttonScale = 1.0f;

    std::array<std::string, 20> taskTexts{};  // by room, 1 to 7
    stage::Layer* popupLayer = nullptr;
    stage::Sprite* popupBackdrop = nullptr;
    stage::Sprite* popupBox = nullptr;
    stage::Sprite* startButton = nullptr;
    std::array<stage::Sprite*, 3> popupClouds{};  // 1 and 2
    stage::Sprite* princess = nullptr;
    stage::Sprite* princessEyes = nullptr;
    stage::Sprite* princessLips = nullptr;
    stage::Label* taskLabel = nullptr;
    std::array<float, 8> voiceLengths{};  // by room, 1 to 7

    stage::Layer* panelLayer = nullptr;
    stage::Sprite* panelImage = nullptr;
    stage::Sprite* panelBackdrop = nullptr;
    stage::Sprite* panelButton = nullptr;
    stage::Sprite* panelMoreButton = nullptr;
    stage::Sprite* panelCloseCopy = nullptr;

protected:
    bool init() override;
    void onTouchBegan(const Touch& t) override;
    void onKeyReleased(int keyCode) override;

private:
    void fillRoomTexts();
    void buildLevelCompletePanel();
    // The intro's start button; true once the popup owns the touch.
    bool popupTouch(stage::Point p);
    void panelTouch(stage::Point p);
    void hiddenButtonReaction(stage::Sprite& button);
    void clusterTouch(stage::Point p);
    void leaveFor(stage::Transition t, bool toHome);
    stage::Point clusterPoint() const;
};

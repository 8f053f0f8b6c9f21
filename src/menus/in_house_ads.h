#pragma once
// The game's own cross-promotion: a banner at the bottom of the screen and a full-screen ad with a
// close button, both showing this game's packs. It records in globals which of them was tapped.
#include "kit/scene_layer.h"

// Nothing in the game reads the first three.
inline int AdsNo = 1;           // the last ad number drawn
inline int Whichadsclick = 0;   // 1 after a banner tap, 2 after a tap on the full ad
inline int whichAdds_open = 0;  // 1 after a tap on the full ad
inline bool isRectAds = false;  // the small rectangular ad's close area; nothing sets it

class InHouseAds final : public kit::SceneLayer, public kit::Creatable<InHouseAds> {
public:
    void randomAds();
    void FullAdsShow();
    void showRectangleAds();
    void closeAds();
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
    stage::Sprite *banner = nullptr, *fullAd = nullptr, *closeButton = nullptr;
    int adNumber = 1;
    stage::Rect closeArea;
    stage::Point touchPoint;
};

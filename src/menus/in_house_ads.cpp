/*
 * Shows a banner and a full-screen ad that starts hidden at scale 0, and records taps on them in
 * globals. Each call of randomAds draws a number and queues the next call as an action on fullAd,
 * so the drawing keeps itself going. FullAdsShow and showRectangleAds give the ad a size, and
 * closeAds shrinks it back to 0, the scale at which onTouchBegan ignores it.
 */
#include "menus/in_house_ads.h"

#include "stage/application.h"
#include "stage/random.h"
#include "stage/services.h"

using namespace stage;

namespace {
constexpr int kAds = 7;
constexpr int kShortestWait = 7, kLongestWait = 13;  // seconds between two draws
constexpr Seconds kCloseDelay = 0.8;
}  // namespace

bool InHouseAds::init() {
    listenToKeys();
    takeLayoutFactors();

    banner = &make<Sprite>(0, "BannerAd_and_8.png");
    banner->setScale(sx, sy);
    banner->setPosition({512 * sx, 46 * sy});
    fullAd = &make<Sprite>(0, "FullAd_and_land_9.png");
    fullAd->setScale(0, 0);
    fullAd->setPosition({1024 * sx / 2, 768 * sy / 2});
    // A child of the ad, so it hides and shrinks with it.
    closeButton = &fullAd->make<Sprite>(0, "close.png");
    closeButton->setScale(sx, sy);
    closeButton->setPosition({997 * sx, 743 * sy});

    listenToTouches();
    TouchOn();
    return true;
}

void InHouseAds::randomAds() {
    adNumber = AdsNo = stage::random().uniformInt(1, kAds);
    banner->setImage("BannerAd_and_8.png");  // one banner serves every number
    const auto wait = static_cast<float>(stage::random().uniformInt(kShortestWait, kLongestWait));
    // The wait is drawn afresh each time, 7 to 13 s with both ends possible. One call is enough;
    // another would start a second chain beside the first.
    fullAd->run(seq(delay(wait), call([this] { randomAds(); })));
}

void InHouseAds::FullAdsShow() {
    const Size w = windowSize();
    // A square window counts as upright.
    fullAd->setImage(w.width > w.height ? "FullAd_and_land_9.png" : "FullAd_and_por_9.png");
    fullAd->run(scaleTo(1.0, sx, sy));
}

void InHouseAds::showRectangleAds() {
    fullAd->setScale(0.29f, 0.33f);
    fullAd->setPosition({511 * sx, 363 * sy});
}

void InHouseAds::closeAds() { fullAd->run(scaleTo(0.5, 0.0f)); }

void InHouseAds::onTouchBegan(const Touch& t) {
    const Point p = toNodeSpace(t.location);
    touchPoint = p;
    // No return here: where the full ad covers the banner, a later write of 2 replaces the 1.
    if (banner->boundingBox().contains(p)) Whichadsclick = 1;
    if (!fullAd->boundingBox().contains(p) || fullAd->scaleX() == 0) return;
    // In this layer's coordinates, like p, whereas the button's own box is in the ad's. On a 1024
    // x 768 window the full ad's area spans x 859 to 959 and y 635 to 735.
    closeArea = isRectAds ? Rect{626 * sx, 460 * sy, 100 * sx, 100 * sy}
                          : Rect{859 * sx, 635 * sy, 100 * sx, 100 * sy};
    if (closeArea.contains(p)) {
        closeButton->run(seq(scaleTo(0.2, 0.9f * sx, 0.9f * sy), scaleTo(0.2, sx, sy)));
        // Leaves time for the 0.4 s press to finish before the ad shrinks.
        scheduleOnce(&InHouseAds::closeAds, kCloseDelay);
    } else {
        Whichadsclick = 2;
        whichAdds_open = 1;
    }
}

void InHouseAds::onTouchMoved(const Touch& t) { touchPoint = toNodeSpace(t.location); }
void InHouseAds::onTouchEnded(const Touch& t) { touchPoint = toNodeSpace(t.location); }

void InHouseAds::onKeyReleased(int keyCode) {
    if (keyCode != kBackKey) return;
    audio().stopAllEffects();
    unscheduleUpdate();
    // Also drops a closeAds that is still waiting.
    unscheduleAll();
}

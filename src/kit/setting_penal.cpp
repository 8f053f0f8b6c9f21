/*
 * Lays out the navigation buttons over a room or game and turns touches and the back key into
 * scene changes. A touch goes to the level-complete panel, then to the intro popup, and reaches
 * the buttons here only if neither the popup nor a global flag holds it back. isExitShow and
 * islevecomplete block all the buttons and the back key, while clusterBusy blocks just the
 * cluster; timers lift isExitShow and clusterBusy again after a press. Leaving for another screen
 * goes through leaveFor, which cancels those timers first.
 */
#include "kit/setting_penal.h"

#include <fmt/format.h>

#include "app/globals.h"
#include "app/navigation.h"
#include "host/host_calls.h"
#include "kit/overlay_layer.h"
#include "stage/application.h"
#include "stage/services.h"

using namespace stage;

namespace {
constexpr float kOpenDelay = 1.5f;      // the cluster ignores taps this long after the build
constexpr int kClusterAnswers = 10;     // only the button with this tag answers
constexpr int kLoadingOverlayZ = 1000;  // above the room intro and the level-complete panel
}  // namespace

// i5_Width is subtracted unscaled: with sx 1.25 and i5_Width 20, x is 62.5 - 20 = 42.5. The value
// depends on sx and sy, so takeLayoutFactors has to run before the first call.
Point setting_penal::clusterPoint() const { return {50 * sx - static_cast<float>(i5_Width), 600 * sy}; }

bool setting_penal::init() {
    // The flags are globals that outlive a scene, so a value left by the last one is cleared here.
    // This must stay ahead of createStartingPop, which sets isExitShow again for the length of the
    // intro.
    isExitShow = false;
    isLoadingScreen = false;
    isLevelScreen = false;
    islevecomplete = false;
    screenSize = windowSize();
    takeLayoutFactors();
    audio().stopAllEffects();
    buttonScale = 1.0f;

    for (int i = 1; i <= 4; ++i) {
        // The z order runs backwards: button 1 gets z 4 and lies on top, button 4 gets z 1.
        auto& button = make<Sprite>(5 - i, fmt::format("Setting_{}.png", i));
        button.setPosition(clusterPoint());
        button.setScale(0);
        button.setTag(100);
        settingButtons[i] = &button;
    }
    // Buttons 2 to 4 keep tag 100, which clusterTouch skips, so after the build button 1 is the
    // one that can answer.
    settingButtons[1]->setTag(kClusterAnswers);
    nextButton = &make<Sprite>(0, "NextBtn.png");
    nextButton->setPosition({974 * sx, 80 * sy});
    nextButton->setScale(0);
    moreButton = &make<Sprite>(0, "Setting_4.png");
    moreButton->setPosition({974 * sx, 600 * sy});
    moreButton->setScale(0);
    backButton = &make<Sprite>(0, "Setting_Back.png");
    backButton->setPosition(clusterPoint());
    backButton->setScale(sx, sy);

    // Touch_true lifts this once kOpenDelay has passed.
    clusterBusy = true;
    scheduleOnce(&setting_penal::Touch_true, kOpenDelay);
    scheduleUpdate();
    fillRoomTexts();
    // Without a room there is no intro: popupLayer stays null and popupTouch lets touches through.
    if (whichCleaningLevel != 0) createStartingPop();
    buildLevelCompletePanel();
    listenToKeys();
    listenToTouches();
    return true;
}

void setting_penal::onTouchBegan(const Touch& t) {
    const Point p = toNodeSpace(t.location);
    // The panel sees the touch before the checks below, since they turn touches away while
    // islevecomplete is set.
    panelTouch(p);
    if (popupTouch(p)) return;
    if (isExitShow || islevecomplete) return;

    const auto press = [this](Sprite& button) {
        // With buttonScale 1 and sx 1.25 the pulse is given 1.1875 as its low x scale and 1.25 as
        // the scale to come back to.
        audio().playEffect("buttons.mp3");
        const float low = buttonScale - 0.05f;
        button.run(kit::buttonPulse(0.3, sx * low, sy * low, sx * buttonScale, sy * buttonScale));
    };
    if (moreButton->boundingBox().contains(p)) {
        hiddenButtonReaction(*moreButton);
    } else if (backButton->boundingBox().contains(p)) {
        press(*backButton);
        Level_page();
    }
    if (nextButton->boundingBox().contains(p)) {
        press(*nextButton);
        // Asked again because hiddenButtonReaction may have set the flag for this same touch. Once
        // set here it stays set, so a second tap adds no second overlay.
        if (!isExitShow) {
            isExitShow = true;
            if (auto overlay = nav::makeLoadingOverlay()) add(std::move(overlay), kLoadingOverlayZ);
        }
    }
    clusterTouch(p);
}

void setting_penal::clusterTouch(Point p) {
    for (int i = 1; i <= 4; ++i) {
        Sprite& button = *settingButtons[i];
        // Takes the first button that is hit, not busy and tagged to answer, then returns, so one
        // touch sets off one button at most.
        if (!button.boundingBox().contains(p) || clusterBusy || button.tag() != kClusterAnswers) continue;
        const float low = buttonScale - 0.05f;
        const Action pulse = kit::buttonPulse(0.3, sx * low, sy * low, sx * buttonScale, sy * buttonScale);
        audio().playEffect("tapButton.mp3");
        switch (i) {
            case 1:
                isExitShow = true;
                // The two blocks end apart: isExitShow is cleared after 0.5 s, while the cluster
                // itself waits 0.8 s, past the end of the 0.3 s turn.
                scheduleOnce(&setting_penal::resetExitVal, 0.5);
                clusterBusy = true;
                scheduleOnce(&setting_penal::Touch_true, 0.8);
                // Flipped before it is read: the first tap makes it true, which picks Open and a
                // turn to 720 degrees, and the next tap picks Close and -720.
                clusterOpen = !clusterOpen;
                scheduleOnce(clusterOpen ? &setting_penal::Setting_btn_effect_Open
                                         : &setting_penal::Setting_btn_effect_Close,
                             0);
                button.run(together(pulse, rotateTo(0.3, clusterOpen ? 720 : -720)));
                break;
            case 2:
                isExitShow = true;
                scheduleOnce(&setting_penal::resetExitVal, 0.5);
                // This fires before resetExitVal is due, and leaveFor then drops that timer, so
                // isExitShow stays set until a later init clears it.
                scheduleOnce(&setting_penal::Home_page, 0.2);
                button.run(pulse);
                break;
            case 3:
                // Has to come before the Touch_true timer is set, because leaveFor unschedules
                // everything pending at that moment.
                Level_page();
                clusterBusy = true;
                button.setScale(meanScale * buttonScale);
                button.stopAllActions();
                scheduleOnce(&setting_penal::Touch_true, 0.8);
                button.run(pulse);
                break;
            default:
                isExitShow = true;
                scheduleOnce(&setting_penal::resetExitVal, 0.5);
                clusterBusy = true;
                scheduleOnce(&setting_penal::Touch_true, 0.8);
                scheduleOnce(&setting_penal::more_app, 0.4);
                button.run(kit::buttonPulse(0.3, meanScale * low, meanScale * buttonScale));
                break;
        }
        return;
    }
}

// The action runs after 0.2 s, while both blocks still hold: the cluster opens again at 0.4 s and
// the other buttons at 0.5 s.
void setting_penal::hiddenButtonReaction(Sprite& button) {
    isExitShow = true;
    scheduleOnce(&setting_penal::resetExitVal, 0.5);
    audio().playEffect("buttons.mp3");
    clusterBusy = true;
    scheduleOnce(&setting_penal::Touch_true, 0.4);
    scheduleOnce(&setting_penal::more_app, 0.2);
    button.run(kit::buttonPulse(0.1, meanScale * (buttonScale - 0.05f), meanScale * buttonScale));
}

void setting_penal::onKeyReleased(int keyCode) {
    // The intro sets isExitShow, so the back key does nothing until the intro has closed.
    if (keyCode == kBackKey && !isExitShow && !islevecomplete) Level_page();
}

// Clears sounds, actions and timers before asking for the new scene, so that a delayed callback
// such as more_app cannot fire during the change.
void setting_penal::leaveFor(Transition t, bool toHome) {
    audio().stopAllEffects();
    stopAllActions();
    unscheduleUpdate();
    unscheduleAll();
    if (toHome)
        nav::toMainScreen(t);
    else
        nav::toStartScreen(t);
}

void setting_penal::Level_page() { leaveFor(Transition::None, false); }
void setting_penal::Home_page() { leaveFor(Transition::None, true); }
void setting_penal::Touch_true() { clusterBusy = false; }
void setting_penal::resetExitVal() { isExitShow = false; }
void setting_penal::Setting_btn_effect_Open() {}

void setting_penal::Setting_btn_effect_Close() {
    for (int i = 2; i <= 4; ++i) {
        settingButtons[i]->run(moveTo(0.5, clusterPoint()));
        // Tag 100 takes the buttons out of clusterTouch as soon as they start to move back.
        settingButtons[i]->setTag(100);
    }
}

void setting_penal::more_app() { host::showMore(); }
void setting_penal::showFullAds() { host::showInterstitial(); }
void setting_penal::cacheFullAds() { host::cacheInterstitial(); }
void setting_penal::menuCloseCallback(Node*) { director().end(); }

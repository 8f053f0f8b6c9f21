/*
 * Shows the question whether to leave a game and acts on the button under the finger when it
 * lifts. While the view is up the "rectads" preference is true; both yes and no write it back to
 * false through leaveRectAds. Both also clear isExitShow, which they need set to answer, so a
 * second release does nothing. Yes changes the scene, while no removes this view from its parent.
 */
#include "menus/exit_popup_view.h"

#include <fmt/format.h>

#include "app/globals.h"
#include "app/navigation.h"
#include "host/host_calls.h"
#include "stage/application.h"
#include "stage/services.h"

using namespace stage;

namespace {
constexpr float kButtonScaleX = 0.8f, kButtonScaleY = 0.85f;
constexpr float kButtonSpacing = 150;  // not scaled: yes above no, more apps below
constexpr Seconds kMoreAppsDelay = 1.0;

void leaveRectAds() {
    prefs().setBool("rectads", false);
    // Flushed at once, so the setting does not wait for a later write.
    prefs().flush();
}
}  // namespace

bool ExitPopoupView::init() {
    listenToKeys();
    const Size w = windowSize();
    // Has to precede the placing below, which uses sx, sy and meanScale.
    takeLayoutFactors();
    listenToTouches();
    prefs().setBool("rectads", true);
    prefs().flush();

    popupLayer = &make<Layer>(10);
    const auto place = [this](const char* image, Point at) -> Sprite& {
        Sprite& s = popupLayer->make<Sprite>(0, image);
        s.setPosition(at);
        return s;
    };
    backdrop = &place("loading_LandScape_background.png", {w.width / 2, w.height / 2});
    backdrop->setScale(sx, sy);
    window = &place("exit_LandsacpeBg.png", {w.width / 2, w.height / 2});
    window->setScale(meanScale * 1.2f);
    window->setScale(0);  // it never shows
    title = &place("exit_title_3_2.png", {511 * sx, 67 * sy});
    // The three buttons share this x. On a 1024 x 768 window no sits at y 394, yes at 544 and more
    // apps at 244.
    const Point column{906 * sx, 394 * sy};
    noButton = &place("exit_no.png", column);
    moreButton = &place("exit_more.png", {column.x, column.y - kButtonSpacing});
    yesButton = &place("exit_yes.png", {column.x, column.y + kButtonSpacing});
    for (Sprite* b : {noButton, moreButton, yesButton}) b->setScale(kButtonScaleX, kButtonScaleY);

    scheduleUpdate();
    TouchOn();
    return true;
}

void ExitPopoupView::pulse(Sprite& button) {
    // The button's present x scale is the base: from 0.8 it dips to 0.7 and comes back in 0.2 s
    // altogether.
    const float s = button.scaleX();
    button.run(seq(scaleTo(0.1, s - 0.1f), backOut(scaleTo(0.1, s))));
}

// Pressing and moving just record the point; the choice falls on release, so a finger can still
// slide off a button.
void ExitPopoupView::onTouchBegan(const Touch& t) { touchPoint = toNodeSpace(t.location); }
void ExitPopoupView::onTouchMoved(const Touch& t) { touchPoint = toNodeSpace(t.location); }

void ExitPopoupView::onTouchEnded(const Touch& t) {
    const Point p = toNodeSpace(t.location);
    touchPoint = p;
    // Not tied to isExitShow, unlike the other two buttons.
    if (moreButton->boundingBox().contains(p)) {
        pulse(*moreButton);
        scheduleOnce(&ExitPopoupView::more_app, kMoreAppsDelay);
    }
    if (yesButton->boundingBox().contains(p) && isExitShow) {
        // Cleared before the scene change, so the screen that follows does not start out blocked.
        islevecomplete = isExitShow = isKeyBack = false;
        pulse(*yesButton);
        leaveRectAds();
        // A non-zero whichLevel means a minigame was being played, so yes leads to its level page;
        // 0 leads to the room map.
        if (whichLevel != 0)
            nav::toMinigameLevelScreen();
        else
            nav::toLevelScreen();
    } else if (noButton->boundingBox().contains(p) && isExitShow) {
        closeConfirmation();  // the view lives on to the end of the frame
    }
    log().debug("main", fmt::format("x:{:.0f} y:{:.0f}", p.x, p.y));
}

void ExitPopoupView::closeConfirmation() {
    isExitShow = isKeyBack = false;
    leaveRectAds();
    pulse(*noButton);
    removeFromParent();  // the pulse stops with it; the scene below takes touches again
}

void ExitPopoupView::onKeyReleased(int keyCode) {
    // The back key does not answer the question: the view and its flags stay as they are.
    if (keyCode != kBackKey) return;
    audio().stopAllEffects();
    unscheduleUpdate();
}

void ExitPopoupView::more_app() { host::showMore(); }

void ExitPopoupView::dotAction() {
    // The dot slots were never filled; an empty one has nothing to shrink.
    for (int j = 1; j <= 3; ++j)
        if (loadingDots[j] != nullptr) loadingDots[j]->run(scaleTo(0.1, 0.0f));
}

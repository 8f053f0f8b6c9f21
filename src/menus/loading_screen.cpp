/*
 * Shows a timed loading picture, asks for an ad at six seconds and then hands over to the next
 * room or to the menus. init builds the sprites, starts their looping actions and sets the two
 * timers that drive the rest. Touches and keys steer nothing here; the shared whichCleaningLevel
 * decides where levelRedirect goes. isLoadingScreen is true from init until that hand-over.
 */
#include "menus/loading_screen.h"

#include <fmt/format.h>

#include "app/globals.h"
#include "app/navigation.h"
#include "host/host_calls.h"
#include "kit/setting_penal.h"
#include "stage/application.h"
#include "stage/services.h"

using namespace stage;

namespace {
constexpr Seconds kFillSeconds = 6.0;
// A tenth of a second after the ad request, because levelRedirect unschedules everything and would
// cancel a request still waiting.
constexpr Seconds kRedirectSeconds = 6.1;
constexpr int kSpinnerFrames = 23;
constexpr int kLastRoom = 7;
}  // namespace

bool LoadingScreen::init() {
    isLoadingScreen = true;
    screenSize = windowSize();
    takeLayoutFactors();
    listenToKeys();
    prefs().setBool("rectads", true);
    prefs().flush();
    isGameLoaded = true;

    // Takes the point as given and scales only the image, so callers multiply by sx and sy
    // themselves.
    const auto place = [this](const char* image, Point at) -> Sprite& {
        Sprite& s = make<Sprite>(0, image);
        s.setPosition(at);
        s.setScale(sx, sy);
        return s;
    };
    background = &place("loading_LandScape_background.png", {screenSize.width / 2, screenSize.height / 2});
    spinner = &place("LoadingAnim1.png", {screenSize.width / 2, 660 * sy - 450});
    loadingLabel = &place("Loading_loading.png", {524 * sx - 15, 135 * sy});
    for (int j = 1; j <= 3; ++j) {
        dotPositions[j] = {(597 + 10 * static_cast<float>(j - 1)) * sx - 15, 575 * sy - 450};
        loadingDots[j] = &place("Loading_dot_animation.png", dotPositions[j]);
        loadingDots[j]->setScale(0);
    }
    progressBack = &place("LoadingScreen_ProgressBack.png", {screenSize.width / 2, 531 * sy - 450});
    progressBar = &progressBack->make<ProgressBar>(3, "LoadingScreen_ProgressFront.png");
    progressBar->setAnchor({1, 0});
    progressBar->setBarChangeRate({1, 0});
    progressBar->setMidpoint({0, 1});
    progressBar->setPercentage(0);
    progressBar->setPosition({485 * sx, 1 * sy});

    std::vector<std::string> frames;
    for (int i = 1; i <= kSpinnerFrames; ++i) frames.push_back(fmt::format("LoadingAnim{}.png", i));
    // The instant turn back to 0 undoes the half turn, so the frames start upright on each pass.
    spinner->run(forever(seq(delay(0), animate(frames, 0.1), rotateBy(0.5, 180), rotateTo(0, 0))));

    if (isIphone5) {
        spinner->setScale(meanScale);
        loadingLabel->setScale(meanScale);
        spinner->setPosition({404 * sx - 5, 710 * sy});
        loadingLabel->setPosition({518 * sx, 704 * sy});
        for (int j = 1; j <= 3; ++j) {
            // Reuses the x worked out above, moved by 10, and replaces the height.
            loadingDots[j]->setPosition({dotPositions[j].x + 10, 700});
            loadingDots[j]->setScale(meanScale);
        }
        progressBack->setPosition({screenSize.width / 2, 30 * sy});
    }
    // The dots come up one a second and shrink together at 4.1 s.
    for (int j = 1; j <= 3; ++j) {
        // Wait, growth and second wait come to 4.1 s for each dot (1 + 0.1 + 3 for the first, 3 +
        // 0.1 + 1 for the last), which keeps the three loops in step.
        const auto fj = static_cast<float>(j);
        loadingDots[j]->run(
            forever(seq(delay(fj), scaleTo(0.1, 1.0f), delay(4 - fj), call([this] { dotAction(); }))));
    }
    progressBar->run(seq(delay(0), progressTo(kFillSeconds, 100)));
    scheduleOnce(&LoadingScreen::ads_show, kFillSeconds);
    scheduleOnce(&LoadingScreen::levelRedirect, kRedirectSeconds);
    scheduleUpdate();
    listenToTouches();
    return true;
}

void LoadingScreen::dotAction() {
    for (int j = 1; j <= 3; ++j) loadingDots[j]->run(scaleTo(0.1, 0.0f));
}

void LoadingScreen::ads_show() { host::showInterstitial(); }

// A room number moves on by one: 3 opens room 4, while 7 becomes 8, fails the kLastRoom test and
// goes to the menus. Zero, which the pack page sets for games, skips the step. toRoom returning
// false ends in the menus too.
void LoadingScreen::levelRedirect() {
    unscheduleUpdate();
    unscheduleAll();
    isLoadingScreen = false;
    if (whichCleaningLevel != 0) {
        ++whichCleaningLevel;
        if (whichCleaningLevel <= kLastRoom && nav::toRoom(whichCleaningLevel)) return;
    }
    leaveToMenus();
}

void LoadingScreen::leaveToMenus() {
    // In a game, after the last room, or before a room is there to open, the overlay would stay up
    // for ever over a scene that holds its touches off; so it leaves as the back button does.
    if (auto* overlay = dynamic_cast<setting_penal*>(parent()))
        overlay->Level_page();
    else
        nav::toStartScreen(Transition::None);
}

// Back only silences the sounds; the timers run on, so the key does not end the wait early.
void LoadingScreen::onKeyReleased(int keyCode) {
    if (keyCode == kBackKey) audio().stopAllEffects();
}

void LoadingScreen::onTouchBegan(const Touch& t) { touchPoint = toNodeSpace(t.location); }
void LoadingScreen::onTouchMoved(const Touch& t) { touchPoint = toNodeSpace(t.location); }

void LoadingScreen::onTouchEnded(const Touch& t) {
    touchPoint = toNodeSpace(t.location);
    log().debug("main", fmt::format("locationx:{:2.0f}   Locationy:{:2.0f}", touchPoint.x, touchPoint.y));
}

/*
 * Builds the loading scene, runs its timer, dots and bar, and moves on to a level screen when the
 * bar is full. init starts the animations and schedules levelRedirect, which reads shared globals
 * to choose the screen. A file-level pointer holds the layer built last for getInstance, and the
 * destructor clears it.
 */
#include "menus/start_screen.h"

#include <fmt/format.h>

#include "app/globals.h"
#include "app/navigation.h"
#include "stage/application.h"
#include "stage/services.h"

using namespace stage;

namespace {
// Shared by the bar's fill and the scheduled redirect, so the scene leaves just as the bar reaches
// 100.
constexpr float kFillSeconds = 3.5f;
StartScreen* latestStartScreen = nullptr;
}  // namespace

// A newer layer may already be on record when an older one is destroyed, so the pointer is cleared
// only by the layer it names.
StartScreen::~StartScreen() {
    if (latestStartScreen == this) latestStartScreen = nullptr;
}

StartScreen* StartScreen::getInstance() { return latestStartScreen; }

bool StartScreen::init() {
    beginBuild();
    screenSize = windowSize();
    audio().stopAllEffects();

    background = &addSprite("StartScreen_BG.png", {screenSize.width / 2 / sx, screenSize.height / 2 / sy});

    spinner = &addSprite("StartScreen_Timer6.png", {519, 590});
    std::vector<std::string> timer;
    for (int i = 1; i <= 6; ++i) timer.push_back(fmt::format("StartScreen_Timer{}.png", i));
    spinner->run(animate(timer, 0.3, -1));

    loadingLabel = &addSprite("Loading_loading.png", {512, 492});
    dotPositions[1] = {585, 485}, dotPositions[2] = {595, 485}, dotPositions[3] = {603, 485};
    for (int i = 1; i <= 3; ++i) {
        loadingDots[i] = &make<Sprite>(0, "Loading_dot_animation.png");
        loadingDots[i]->setPosition(dotPositions[i]);
        // Scale 0 hides the dot until its own delay of 1, 2 or 3 s has passed.
        loadingDots[i]->setScale(0);
    }

    icon = &addSprite("StartScreen_Icon.png", {512, 317});
    progressBack = &addSprite("StartScreen_ProgressBack.png", {511, 73});
    progressBar = &progressBack->make<ProgressBar>(3, "StartScreen_ProgressFront.png");
    progressBar->setAnchor({1.0f, 0.0f});
    progressBar->setBarChangeRate({1, 0});
    progressBar->setMidpoint({0, 1});
    progressBar->setPercentage(0);
    progressBar->setPosition({485 * sx, sy});

    // Each dot's cycle lasts 4.1 s; all three end together and shrink every dot.
    for (int i = 1; i <= 3; ++i) {
        const auto fi = static_cast<float>(i);
        loadingDots[i]->run(
            forever(seq(delay(fi), scaleTo(0.1, 1.0f), delay(4 - fi), call([this] { dotAction(); }))));
    }
    progressBar->run(seq(delay(0), progressTo(kFillSeconds, 100), call([] {})));
    scheduleOnce(&StartScreen::levelRedirect, kFillSeconds);
    endBuild();
    latestStartScreen = this;
    return true;
}

void StartScreen::dotAction() {
    for (int i = 1; i <= 3; ++i) loadingDots[i]->run(scaleTo(0.1, 0.0f));
}

void StartScreen::levelRedirect() {
    // The flag is used up here: this redirect is skipped, and the next call navigates.
    if (isLevelScreen) {
        isLevelScreen = false;
        return;
    }
    if (whichLevel != 0)
        nav::toMinigameLevelScreen();
    else
        nav::toLevelScreen();
}

/*
 * Sets up the game at launch and silences it while it is in the background. The device flags and
 * scales are plain globals that scenes can read as they are built, so onLaunched settles them from
 * the view's frame size before it creates the first scene. Going to the background stops the
 * director's loop and pauses music and effects; coming back undoes each of the three.
 */
#include "app/game_app.h"

#include "app/globals.h"
#include "kit/scene_layer.h"
#include "menus/main_screen.h"
#include "stage/director.h"
#include "stage/services.h"

namespace {

struct FrameRow {
    bool* flag;
    std::array<stage::Size, 6> landscape;  // unused rows stay 0 x 0
};

// The rows list landscape sizes only, so a portrait frame is compared with the sides swapped: 1125
// x 2436 matches the 2436 x 1125 entry. A match has to be exact.
bool matches(const FrameRow& row, stage::Size frame) {
    const bool wide = frame.width > frame.height;
    for (stage::Size s : row.landscape) {
        if (s.width == 0) continue;
        const stage::Size wanted = wide ? s : stage::Size{s.height, s.width};
        if (frame == wanted) return true;
    }
    return false;
}

}  // namespace

// Only ever sets flags, never clears them; a second call for another frame needs resetGlobals()
// first.
void setDeviceFlags(stage::Size frame) {
    const FrameRow rows[] = {
        {&isIphone5, {{{480, 320}, {960, 640}, {1920, 320}, {568, 320}, {1136, 640}, {2208, 1242}}}},
        {&isIphoneX, {{{2436, 1125}}}},
        {&isIphoneXR, {{{1792, 828}}}},
        {&isIphoneXSMax, {{{2688, 1242}}}},
    };
    for (const FrameRow& row : rows) {
        if (matches(row, frame)) {
            *row.flag = true;
            break;
        }
    }
    // Other screens keep the scales they had, 0 on a fresh launch.
    if (!isNotchedScreen()) return;
    thisScaleX = 0.75f;
    bgScaleX = 1.34f;
    if (frame.width > frame.height) {
        i5_Width = 130;
        thisScaleY = 0.9f;
        bgScaleY = 1.14f;
    } else {
        thisScaleY = 0.75f;
        bgScaleY = 1.34f;
    }
}

void GameApp::initSurfaceAttributes() { setSurfaceAttributes({8, 8, 8, 8, 24, 8}); }

bool GameApp::onLaunched() {
    auto& platform = stage::platform();
    // A host may have put its own view in place already, and that one is kept.
    if (!platform.view) platform.view = std::make_unique<stage::View>("Skylarkade", stage::Size{1024, 768});
    platform.statsShown = false;
    platform.frameInterval = 1.0f / 60;
    setDeviceFlags(platform.view->frameSize());
    stage::audio().playMusic("princess_cleaning_bg_music.mp3", true);
    stage::audio().setMusicVolume(0.1f);
    platform.view->setDesignSize({1024, 768});
    stage::director().runWithScene(MainScreen::createScene());
    return true;
}

// With the sound switched off the volumes are 0, so what resumes stays silent.
void GameApp::onEnterBackground() {
    stage::director().stopLoop();
    stage::audio().pauseMusic();
    stage::audio().pauseAllEffects();
}

void GameApp::onEnterForeground() {
    stage::director().startLoop();
    stage::audio().resumeMusic();
    stage::audio().resumeAllEffects();
}

void GameApp::GetBannerHeight(stage::Node& layer) { kit::fitToBanner(layer); }

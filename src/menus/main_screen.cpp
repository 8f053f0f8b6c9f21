/*
 * Builds the title screen as a timed show and answers taps on Play, sound, share and rate. init
 * creates the sprites and gives the moving ones their own delays, then sets three timers for the
 * title sound, the idle movement and the vacuum noise. Play leads through redirToLevel to the
 * start screen. The sound switch lives in the shared isVolumeOn, which the vacuum methods check
 * before they touch the effects volume.
 */
#include "menus/main_screen.h"

#include <fmt/format.h>

#include "app/globals.h"
#include "app/navigation.h"
#include "host/host_calls.h"
#include "kit/overlay_layer.h"
#include "stage/particles.h"

using namespace stage;

namespace {

constexpr Point kPlayHome{349, 160};
constexpr float kEdgeButtonsY = 618;

struct TitlePiece {
    Point at;
    float delay;  // before it pops in; piece 3 drops from above instead
};
constexpr std::array<TitlePiece, 5> kTitle = {{
    {{334, 514}, 2.0f},
    {{612, 440}, 2.5f},
    {{352, 507}, 1.0f},
    {{371, 611}, 2.8f},
    {{65, 465}, 3.0f},
}};

// The pattern holds one {} for a number counted from 1: "MS_BirdAnim{}.png" with 3 gives
// MS_BirdAnim1.png to MS_BirdAnim3.png. It is checked at run time, so a malformed one throws
// instead of failing to compile.
std::vector<std::string> frames(const char* pattern, int count) {
    std::vector<std::string> out;
    for (int i = 1; i <= count; ++i) out.push_back(fmt::format(fmt::runtime(pattern), i));
    return out;
}

}  // namespace

// A pending stopVacumSnd marks the three seconds of lowered volume; with sound switched off the
// volume must stay at 0.
MainScreen::~MainScreen() {
    // Leaving while the vacuum plays would leave every later sound at its lowered volume.
    if (isScheduled(&MainScreen::stopVacumSnd) && isVolumeOn) audio().setEffectsVolume(1.0f);
}

bool MainScreen::init() {
    beginBuild();
    audio().stopAllEffects();
    isExitShow = false;
    isLevelScreen = false;
    particleLayer = &add(Particle::create(), 100);
    // Sends the castle map back to its first page, since the map keeps its page here.
    lsNxtPrev = 0;

    background = &addSprite("MainScreen_Bg.png", {512, 384});

    clouds[1] = &addSprite("MS_Cloud1.png", {-130, 628});
    clouds[2] = &addSprite("MS_Cloud2.png", {1100, 622});
    for (int i : {1, 2}) clouds[i]->setScale(0.9f);
    clouds[1]->run(forever(seq(moveTo(15, {1100, 628}), place({-130, 628}))));
    clouds[2]->run(forever(seq(moveTo(22, {-130, 622}), place({1100, 622}))));

    bird = &addSprite("MS_BirdAnim1.png", {667, 620});
    bird->run(animate(frames("MS_BirdAnim{}.png", 3), 0.2, -1));
    // The first flight covers 777 units in 10 s and later ones 1310 in the same time, so the bird
    // is faster after its first exit.
    bird->run(forever(seq(moveTo(10, {-110, 621}), place({1200, 621}))));

    house = &addSprite("MS_House.png", {353, 314});

    girl = &addSprite("MS_Girl1.png", {1214, 292});
    girl->setScale(0.9f * sx, 0.9f * sy);
    girl->run(seq(delay(1.0), moveTo(0.6, {819, 292}), animate(frames("MS_Girl{}.png", 4), 0.2, -1)));
    // A child of the girl, so it slides in with her and its position is measured inside her
    // picture.
    eyeBlink = &girl->make<Sprite>(0, "MS_EB.png");
    eyeBlink->setPosition({163, 432});
    eyeBlink->setVisible(false);
    eyeBlink->run(forever(seq(delay(2.5), show(), delay(0.1), hide())));

    buildTitle();

    playButton = &addSprite("MS_Play.png", {kPlayHome.x, -160}, 10);
    playButton->run(seq(delay(3.9), backOut(moveTo(1.0, kPlayHome))));

    moreAppsImage = &make<Sprite>(0, "MS_MoreApps.png");
    moreAppsImage->setScale(0);

    const std::array<Point, 3> dustAt = {{{692, 56}, {642, 44}, {657, 28}}};
    for (int i = 1; i <= 3; ++i) {
        dust[i] = &addSprite(fmt::format("MS_Dust{}.png", i), dustAt[i - 1]);
        dust[i]->setScale(0.7f);
    }

    // All three wait 1000 to the right of the x given in slideInButtons, such as 1845 for 845, and
    // so slide in as a group.
    rateButton = &addSprite("MS_Rate.png", {1845, kEdgeButtonsY});
    shareButton = &addSprite("MS_Share.png", {1967, kEdgeButtonsY});
    soundButton = &addSprite("MS_Sound-on.png", {1724, kEdgeButtonsY});
    soundButton->setImage(isVolumeOn ? "MS_Sound-on.png" : "MS_Sound-off.png");
    slideInButtons();

    if (isNotchedScreen()) {
        setScale(thisScaleX, thisScaleY);
        background->setImage("MainScreen_Bg_x.png");
    }

    scheduleOnce(&MainScreen::EntrySound, 2.0);
    // The last title piece is done at 3.5 s (3.0 + 0.5), so the pulse starts on a finished title.
    scheduleOnce(&MainScreen::idleEffect, 4.0);
    scheduleOnce(&MainScreen::playVacumSnd, 5.0);
    endBuild();
    SceneLayer::TouchOn();
    return true;
}

// The pieces share one layer so that idleEffect can pulse the whole title without touching the
// scale each piece pops in with.
void MainScreen::buildTitle() {
    titleLayer = &make<Layer>(0);
    for (int i = 1; i <= 5; ++i) {
        const TitlePiece& piece = kTitle[static_cast<std::size_t>(i - 1)];
        auto& letter = addSprite(*titleLayer, fmt::format("MS_Title{}.png", i), piece.at);
        titleLetters[i] = &letter;
        if (i == 3) {
            letter.setPosition({piece.at.x, 1187});
            letter.run(seq(delay(piece.delay), circleOut(moveTo(1.0, piece.at))));
        } else {
            letter.setScale(0);
            letter.run(seq(delay(piece.delay), backOut(scaleTo(0.5, 1.0))));
        }
    }
}

void MainScreen::slideInButtons() {
    const auto slide = [](Sprite* button, float x) {
        button->run(seq(delay(3.5), backOut(moveTo(1.0, {x + static_cast<float>(i5_Width), kEdgeButtonsY}))));
    };
    slide(rateButton, 845);
    slide(shareButton, 967);
    slide(soundButton, 724);
}

void MainScreen::redirToLevel() { nav::toStartScreen(Transition::Fade); }

void MainScreen::EntrySound() { audio().playEffect("MS_TitleSnd.mp3"); }

void MainScreen::idleEffect() {
    titleLayer->run(forever(
        seq(scaleTo(0.5, 0.9f), scaleTo(0.5, 1.0f), scaleTo(0.5, 0.9f), scaleTo(0.5, 1.0f), delay(1.5))));
    playButton->run(forever(seq(moveTo(0.5, {kPlayHome.x, 140}), moveTo(0.5, kPlayHome))));
}

// Keeps the sound's id so that stopVacumSnd can end this one sound. With sound off the volume is
// left alone, as setting it to 0.2 would undo the mute.
void MainScreen::playVacumSnd() {
    vacuumSoundId = audio().playEffect("vacuum cleaner.mp3");
    scheduleOnce(&MainScreen::stopVacumSnd, 3.0);
    if (isVolumeOn) audio().setEffectsVolume(0.2f);
}

// The switch is read again here, because a tap may have muted the game during the three seconds.
void MainScreen::stopVacumSnd() {
    audio().stopEffect(vacuumSoundId);
    if (isVolumeOn) audio().setEffectsVolume(1.0f);
}

// Hides the base method and also ends the app, so code here that just wants input off must name
// SceneLayer::TouchOff.
void MainScreen::TouchOff() {
    SceneLayer::TouchOff();
    director().end();
}

void MainScreen::moreapp() { host::showMore(); }

void MainScreen::pressButton(Sprite& button) {
    button.run(kit::buttonPulse(0.2, 0.9f * sx, 0.9f * sy, sx, sy));
}

void MainScreen::onTouchBegan(const Touch& t) {
    const Point p = toNodeSpace(t.location);
    if (playButton->boundingBox().contains(p)) {
        // Ends the idle bob, so Play holds still while it is pressed and the burst sits on it.
        playButton->stopAllActions();
        playButton->run(seq(backOut(scaleTo(0.1, 0.9f)), scaleTo(0.1, 1.0f)));  // eased going in only
        audio().playEffect("magical_sweep_02.mp3");
        make<ParticleSystem>(100, "soundGameSuccess.plist").setPosition(playButton->position());
        scheduleOnce(&MainScreen::redirToLevel, 0.3);
    } else if (soundButton->boundingBox().contains(p) && soundButton->opacity() == 255) {
        if (isVolumeOn) {
            // Muting sets volumes to 0 and stops no sound, so other methods can go on playing
            // effects without asking the switch first.
            isVolumeOn = false;
            audio().setMusicVolume(0);
            soundButton->setImage("MS_Sound-off.png");
            audio().setEffectsVolume(0);
        } else {
            isVolumeOn = true;
            soundButton->setImage("MS_Sound-on.png");
            audio().playEffect("tapLow.mp3");
            audio().setMusicVolume(0.1f);
            audio().setEffectsVolume(1.0f);
        }
        log().debug("main", fmt::format("Effect Volume {:f} ", audio().effectsVolume()));
        pressButton(*soundButton);
    } else if (shareButton->boundingBox().contains(p)) {
        pressButton(*shareButton);
        audio().playEffect("tapLow.mp3");
        host::openShareSheet();
    } else if (rateButton->boundingBox().contains(p)) {
        pressButton(*rateButton);
        audio().playEffect("tapLow.mp3");
        host::rateUs();
    }
}

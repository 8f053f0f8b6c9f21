/*
 * Lets the child choose one of five packs and opens that pack's page. A tap stores whichPack and
 * whichLevel, switches input off and leaves after half a second, long enough for the button's
 * pulse to finish. The back button and the back key both return to the castle map.
 */
#include "menus/select_pack.h"

#include <fmt/format.h>

#include "app/globals.h"
#include "app/navigation.h"
#include "host/host_calls.h"
#include "stage/services.h"

using namespace stage;

namespace {

constexpr int kPacks = 5;
constexpr Seconds kLeaveDelay = 0.5;

// firstLevel counts in eights, 9 for pack 2, while the pack page picks its icons by whichPack, so
// whichPack is the one that chooses what is shown.
struct PackButton {
    Point at;
    int firstLevel;  // what whichLevel becomes, as the castle map's pack icons store it
};
constexpr std::array<PackButton, kPacks + 1> kPackButtons = {{
    {},
    {{204, 410}, 1},
    {{518, 409}, 9},
    {{845, 406}, 17},
    {{361, 143}, 25},
    {{681, 143}, 33},
}};

}  // namespace

bool SelectPack::init() {
    beginBuild();
    host::cachePackPickerInterstitial();
    whichScreen = 2;
    particleLayer = &add(Particle::create(), 100);
    // MinigameLevelScreen::init uses this up to play its spoken prompt on arrival from here.
    isFromMainScreen = true;
    // Left set, this flag would make onTouchBegan ignore every touch.
    isExitShow = false;

    background = &addSprite("SelectPack_Bg.png", {512, 384});
    title = &addSprite("SelectPack_Title.png", {521, 715});
    for (int pack = 1; pack <= kPacks; ++pack)
        packButtons[pack] = &addSprite(fmt::format("SelectPack_Pack{}.png", pack), kPackButtons[pack].at);
    backButton = &make<Sprite>(10, "Setting_Back.png");
    backButton->setPosition({62, 600});
    backButton->setScale(sx, sy);
    // Kept at scale 0: only a touch on its single point reaches it.
    moreButton = &make<Sprite>(10, "Setting_4.png");
    moreButton->setPosition({970, 600});
    moreButton->setScale(0);

    backButton->run(forever(seq(rotateTo(0.3, 40), rotateTo(0.2, 0), delay(1.0))));
    endBuild();
    TouchOn();
    return true;
}

// The parameter hides the easing function of the same name, hence stage::backOut. A whole pulse
// lasts twice the time in each: 0.4 s for 0.2.
void SelectPack::pulse(Sprite& button, Seconds each, bool backOut) {
    Action down = scaleTo(each, 0.8f);
    button.run(seq(backOut ? stage::backOut(std::move(down)) : std::move(down), scaleTo(each, 1.0f)));
}

void SelectPack::onTouchBegan(const Touch& t) {
    if (isExitShow) return;
    const Point p = toNodeSpace(t.location);
    if (backButton->boundingBox().contains(p)) {
        audio().playEffect("blub.mp3");
        pulse(*backButton, 0.2, true);
        scheduleOnce(&SelectPack::redirectToHome, kLeaveDelay);
    } else if (moreButton->boundingBox().contains(p)) {
        audio().playEffect("blub.mp3");
        pulse(*moreButton, 0.2, true);
        scheduleOnce(&SelectPack::moreapp, kLeaveDelay);
    } else {
        for (int pack = 1; pack <= kPacks; ++pack) {
            if (!packButtons[pack]->boundingBox().contains(p)) continue;
            // A second tap in the half second before leaving could otherwise change whichPack
            // before the pack page reads it.
            TouchOff();  // the fade into the pack page switches input on again
            audio().playEffect("blub.mp3");
            whichPack = pack;
            whichLevel = kPackButtons[pack].firstLevel;
            pulse(*packButtons[pack], 0.1, false);
            scheduleOnce(&SelectPack::redirectToLevels, kLeaveDelay);
            break;
        }
    }
}

void SelectPack::onKeyReleased(int keyCode) {
    if (keyCode != kBackKey) return;
    audio().stopAllEffects();
    unscheduleUpdate();
    // Cancels a redirect still waiting from a tap, which would otherwise compete with this change
    // of scene.
    unscheduleAll();
    nav::toLevelScreen();
}

void SelectPack::redirectToHome() { nav::toLevelScreen(); }
void SelectPack::redirectToLevels() { nav::toMinigameLevelScreen(); }
void SelectPack::moreapp() { host::showMore(); }

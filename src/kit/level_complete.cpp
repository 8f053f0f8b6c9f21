// The end of every room and of every game that ends: a festive panel that grows in, a spoken line
// and one button back to the menus.
#include <fmt/format.h>

#include "app/globals.h"
#include "kit/overlay_layer.h"
#include "kit/setting_penal.h"
#include "stage/services.h"

using namespace stage;

// Must run before level_btn_effect and panelTouch, which use these pointers unchecked. The panel
// is built at scale 0 and stays unseen until level_btn_effect grows it.
void setting_penal::buildLevelCompletePanel() {
    panelLayer = &make<Layer>(500);
    panelLayer->setScale(0);
    panelBackdrop = &panelLayer->make<Sprite>(0, "TransparentBG.png");
    panelBackdrop->setScale(4.0f);
    panelBackdrop->setPosition({512, 384});
    const auto add = [this](const char* image, Point at, float scale) {
        auto& sprite = panelLayer->make<Sprite>(0, image);
        sprite.setPosition({at.x * sx, at.y * sy});
        sprite.setScale(scale);
        return &sprite;
    };
    panelImage = add("img_levelcomplete_screen.png", {512, 384}, meanScale);
    panelButton = add("Setting_3.png", {500, 200}, meanScale);
    panelMoreButton = add("Setting_4.png", {600, 200}, 0);
    panelCloseCopy = add("RC_Close.png", {2500, 218}, meanScale);
}

void setting_penal::level_btn_effect() {
    islevecomplete = true;
    // The panel waits 0.5 seconds and grows for another 0.5, while the spoken line starts at 0.4,
    // just ahead of it.
    panelLayer->run(seq(delay(0.5), scaleTo(0.5, 1.0f)));
    scheduleOnce(&setting_penal::levelCompleteSnd, 0.4);
}

void setting_penal::levelCompleteSnd() {
    audio().playEffect(fmt::format("CompleteVocal{}.mp3", whichCleaningLevel));
}

void setting_penal::panelTouch(Point p) {
    // Touches count only once the panel is fully grown, about a second after level_btn_effect.
    if (panelLayer->scale() != 1.0f) return;
    log().debug("main", "Level complete Touch began");
    // The buttons are children of panelLayer, so the point goes through world space into that
    // layer's own before it is compared with their boxes.
    const Point local = panelLayer->toNodeSpace(toWorldSpace(p));
    // A running pulse, 0.6 seconds in all, blocks a second press from calling Level_page again.
    if (panelButton->boundingBox().contains(local) && panelButton->runningActions() == 0) {
        audio().playEffect("buttons.mp3");
        const float low = buttonScale - 0.05f;
        panelButton->run(kit::buttonPulse(0.3, sx * low, sy * low, sx * buttonScale, sy * buttonScale));
        Level_page();
    } else if (panelMoreButton->boundingBox().contains(local)) {
        hiddenButtonReaction(*panelMoreButton);
    }
}

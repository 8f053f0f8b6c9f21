/*
 * Runs a dress-up board for one princess, chosen by the global whichDressup, which outlives the
 * scene. init lays out her choices from the table and adds separate worn sprites; touchBegan
 * changes a worn sprite and leaves the choices where they are. The previous and next buttons
 * change whichDressup and replace the whole scene, so nothing worn carries over. The photo path
 * runs from capturePhotoToSave through photoWritten to SaveImageAndroidJNI, and callSaveToAlbum
 * acts only after a photo has been written.
 */
#include "games/pictures/dressup.h"

#include <filesystem>

#include <fmt/format.h>

#include "app/globals.h"
#include "host/host_calls.h"
#include "stage/application.h"
#include "stage/services.h"

using namespace stage;

namespace {

// dresses and crowns say how many leading entries of their arrays count. With crowns at 0 or
// hasStick false, the matching points are left at zero and not used.
struct Princess {
    Point at;  // where she and the dress she wears stand
    int dresses;
    std::array<Point, 4> dress;
    int crowns;
    std::array<Point, 3> crown;
    Point wornCrown;
    bool hasStick;
    Point stick, wornStick;
};

constexpr std::array<Princess, Dressup::kPrincesses> kPrincess = {{
    {{230, 307}, 3, {{{525, 333}, {796, 474}, {807, 238}}}, 2, {{{584, 459}, {417, 516}}}, {202, 550}, true, {606, 495}, {399, 350}},
    {{228, 303}, 4, {{{591, 186}, {799, 499}, {503, 507}, {847, 235}}}, 3, {{{663, 487}, {617, 522}, {393, 150}}}, {225, 543}, false, {}, {}},
    {{211, 295}, 4, {{{632, 480}, {632, 313}, {839, 445}, {448, 422}}}, 0, {}, {}, false, {}, {}},
    {{226, 305}, 3, {{{789, 483}, {796, 230}, {522, 330}}}, 2, {{{537, 459}, {426, 517}}}, {208, 546}, true, {606, 494}, {392, 346}},
    {{193, 294}, 3, {{{368, 289}, {588, 290}, {830, 447}}}, 1, {{{670, 513}}}, {203, 533}, false, {}, {}},
    {{210, 300}, 4, {{{468, 267}, {636, 429}, {833, 258}, {885, 504}}}, 3, {{{473, 490}, {439, 351}, {678, 491}}}, {214, 525}, false, {}, {}},
    {{224, 310}, 3, {{{840, 448}, {640, 318}, {430, 424}}}, 0, {}, {}, false, {}, {}},
    {{248, 298}, 3, {{{856, 415}, {417, 294}, {673, 363}}}, 0, {}, {}, false, {}, {}},
}};

// Button opacities: their state.
constexpr Opacity kUsable = 255, kPressed = 254, kDimmed = 100;
constexpr Point kCamera{975, 610}, kNext{980, 289}, kPrev{41, 288};
constexpr Point kHandOffset{40, -40};
// Crowns and the wand lie over the dresses: they are tried first, so they are seen first too.
constexpr int kSmallChoices = 1;
// The rebuild at 0.3 s lets the pulse of twice 0.1 s finish, and falls well inside the 1.2 s lock.
constexpr Seconds kPulse = 0.1, kButtonLock = 1.2, kRebuild = 0.3;
constexpr char kPhotoFile[] = "Image.png";
constexpr Size kPhotoSize{1024, 768};

// whichDressup must be 1 to 8 before a scene is made, since it indexes the table directly.
const Princess& princess() { return kPrincess[static_cast<std::size_t>(whichDressup - 1)]; }

std::string dressImage(int j) { return fmt::format("View25_Char{}_Dress{}.png", whichDressup, j); }
std::string crownImage(int k) { return fmt::format("View25_Char{}_Crown{}.png", whichDressup, k); }
std::string stickImage() { return fmt::format("View25_Char{}_Stick.png", whichDressup); }

// Null stands for a choice this princess does not have, such as a wand for princess 2; it is never
// hit.
bool hits(const Sprite* s, Point p) { return s != nullptr && s->boundingBox().contains(p); }

}  // namespace

bool Dressup::init() {
    buildHead({.background = "Dressup_Bg.png"});
    cameraButton = &addSprite("Setting_Camera.png", kCamera);
    cameraButton->setScale(0);  // kept for the photo path; never seen, never touched
    const Princess& w = princess();
    characterSprite = &addSprite(fmt::format("View25_Char{}.png", whichDressup), w.at);
    for (int k = 1; k <= w.crowns; ++k)
        crownChoice[static_cast<std::size_t>(k)] = &addSprite(crownImage(k), w.crown[static_cast<std::size_t>(k - 1)], kSmallChoices);
    if (w.hasStick) stickChoice = &addSprite(stickImage(), w.stick, kSmallChoices);
    for (int j = 1; j <= w.dresses; ++j)
        dressChoice[static_cast<std::size_t>(j)] = &addSprite(dressImage(j), w.dress[static_cast<std::size_t>(j - 1)]);
    // She starts in dress 1, and in crown 1 if she has crowns; only the wand waits hidden until it
    // is chosen.
    wornDress = &addSprite(dressImage(1), w.at);
    if (w.hasStick) {
        wornStick = &addSprite(stickImage(), w.wornStick);
        wornStick->setFlipX(true);
        wornStick->setVisible(false);
    }
    if (w.crowns > 0) wornCrown = &addSprite(crownImage(1), w.wornCrown);
    // Each princess in the table has at least three dresses, so dressChoice[2] is set. An entry
    // with a single dress would leave it null here.
    firstVisitPress(0.3f, dressChoice[2]->position() + kHandOffset);
    nextButton = &addSprite("LSNextBtn.png", kNext);
    prevButton = &addSprite("LSNextBtn.png", kPrev);
    prevButton->setFlipX(true);
    // A dimmed button fails the opacity test in pressed, so princess 1 has no previous and
    // princess 8 no next.
    if (whichDressup <= 1) prevButton->setOpacity(kDimmed);
    if (whichDressup >= kPrincesses) nextButton->setOpacity(kDimmed);
    buildTail();
    return true;
}

void Dressup::touchBegan(Point p) {
    if (pressed(*prevButton, p, -1) || pressed(*nextButton, p, +1)) return;
    const Princess& w = princess();
    // Crowns and the wand before the dresses: a dress's box is large and may hold a crown or the
    // wand, which would otherwise never be chosen.
    for (int k = 1; k <= w.crowns; ++k) {
        if (!hits(crownChoice[static_cast<std::size_t>(k)], p)) continue;
        // A hit means that this princess has crowns, so init has made wornCrown.
        wornCrown->setImage(crownImage(k));
        chose();
        return;
    }
    if (hits(stickChoice, p)) {
        hideHand();
        playSound("tap.mp3");
        wornStick->setVisible(true);  // not counted among the choices
        return;
    }
    for (int j = 1; j <= w.dresses; ++j) {
        if (!hits(dressChoice[static_cast<std::size_t>(j)], p)) continue;
        wornDress->setImage(dressImage(j));
        chose();
        return;
    }
}

// A button answers only at exactly 255. The 254 set on a press looks the same but fails that test,
// so the button stays dead until the new scene brings a fresh one. A refused press returns false,
// and the touch goes on to the choices.
bool Dressup::pressed(Sprite& button, Point p, int step) {
    if (!button.boundingBox().contains(p) || button.opacity() != kUsable || boardBusy()) return false;
    button.run(seq(scaleTo(kPulse, 0.8f), scaleTo(kPulse, 1.0f), delay(kButtonLock)));
    lockBoard(kButtonLock);
    button.setOpacity(kPressed);  // no second press before the new scene
    const int next = whichDressup + step;
    if (next >= 1 && next <= kPrincesses) {
        // Set before the scene is replaced, because the new scene's init reads it to pick the
        // princess.
        whichDressup = next;
        scheduleOnce(&Dressup::redirToSelf, kRebuild);
    }
    return true;
}

void Dressup::chose() {
    hideHand();
    playSound("tap.mp3");
    // Taps 2, 4, 6 and so on are praised. Choosing the same dress again counts too, and the count
    // starts from 0 with each scene.
    if (++choiceTaps % 2 == 0) praise(0);
}

void Dressup::redirToSelf() { director().replaceScene(&Dressup::createScene, Transition::Fade); }

void Dressup::capturePhotoToSave() {
    if (platform().emptyTextureCache) platform().emptyTextureCache();
    // Made on the first photo and used again for later ones.
    if (photo == nullptr) {
        photo = &make<RenderTarget>(-1, kPhotoSize);
        photo->setVisible(false);  // a picture to save, not to show
    }
    // Only the princess and her room: no buttons, no hand, no overlay.
    const std::array<Node*, 5> hidden = {cameraButton, nextButton, prevButton, penal, hint};
    std::array<bool, 5> wasVisible{};
    // The old visibility is kept, not assumed, so that a node already hidden before the photo
    // stays hidden after it.
    for (std::size_t i = 0; i < hidden.size(); ++i) {
        wasVisible[i] = hidden[i]->isVisible();
        hidden[i]->setVisible(false);
    }
    photo->begin();
    photo->draw(*this);
    photo->end();
    for (std::size_t i = 0; i < hidden.size(); ++i) hidden[i]->setVisible(wasVisible[i]);

    if (platform().writableFolder.empty()) {
        log().debug("Dressup", "no photo saved: the machine has no writable folder");
        return;
    }
    const std::string path = (std::filesystem::path(platform().writableFolder) / kPhotoFile).string();
    // The save may finish after the scene is gone, so this is touched only once the weak pointer
    // shows that alive still exists. Capturing the shared pointer itself would keep the flag alive
    // and defeat the test.
    photo->saveToFile(path, [this, path, scene = std::weak_ptr<bool>(alive)](bool written) {
        if (!scene.expired()) photoWritten(written, path);
    });
}

void Dressup::photoWritten(bool written, const std::string& path) {
    if (!written) {
        log().debug("Dressup", fmt::format("no photo saved: {} could not be written", path));
        return;
    }
    // Set only after a successful write: callSaveToAlbum takes a non-empty path to mean that there
    // is a photo.
    savedImagePath = path;
    SaveImageAndroidJNI(true);
}

// The success message waits for the host's answer; if that is false, only a log line is written.
void Dressup::SaveImageAndroidJNI(bool saved) {
    if (!host::savedImage(saved)) {
        log().debug("Dressup", "the photo was saved, but the host could not be told");
        return;
    }
    if (platform().messageBox) platform().messageBox("Photo Save", "Image Save Successfully!!");
}

void Dressup::callSaveToAlbum() {
    if (!savedImagePath.empty()) host::saveImageToAlbum();
}

// The castle's later phase: the fallen tree's clearing (the broom sweeps two pieces of rubbish into
// the dustpan, the dustpan is emptied into the bin), then the spray wets the nine dusty patches of the
// walls and the wiper rubs them clean.
#include <fmt/format.h>

#include "kit/overlay_layer.h"
#include "rooms/princess_castle.h"
#include "stage/particles.h"
#include "stage/random.h"

using namespace stage;
using namespace rooms;

namespace {

// These values go into pickedTool, where 0 stands for an empty hand, so they must not start at 0.
enum Tool { kSpray = 1, kWiper = 2 };
enum ClearingItem { kBroom = 1, kDustpan = 2 };

// The parked places lie beyond the right edge of the 1024-unit room, out of reach, and the home
// places are where the tools slide in when their turn comes.
constexpr Point kSprayParked{1510, 423}, kSprayHome{610, 423};
constexpr Point kWiperParked{1591, 486}, kWiperHome{891, 486};
constexpr Point kSprayReach{-120, 120};  // where the water lands, from the finger
constexpr Point kBristles{-60, -160};    // the broom's sweeping end, from the finger
constexpr float kShowerSeconds = 3.08f, kWipeSeconds = 1.43f;
constexpr int kRubStep = 5, kRubLimit = 5;
constexpr Opacity kWet = 150;
constexpr float kSprayedMark = 0.99f;  // a patch's horizontal scale once it has been sprayed

// kDrops is 31 and index 0 is a filler, which makes 32 entries; the two have to change together.
constexpr std::array<Point, 32> kDropAt = {
    {{},         {234, 369}, {275, 313}, {301, 362}, {239, 307}, {291, 275}, {243, 579}, {287, 567},
     {228, 484}, {292, 443}, {385, 431}, {363, 355}, {443, 342}, {495, 462}, {571, 379}, {506, 274},
     {618, 341}, {419, 194}, {469, 199}, {335, 58},  {232, 62},  {264, 188}, {352, 183}, {749, 142},
     {678, 151}, {778, 148}, {699, 405}, {748, 370}, {687, 332}, {838, 164}, {851, 83},  {806, 44}}};

constexpr Point kDustpanAt{386, 304}, kBroomAt{747, 467}, kProbeAt{681, 340};
constexpr std::array<Point, 3> kRubbishAt = {{{}, {339, 167}, {497, 197}}};
constexpr std::array<Point, 3> kPanRubbishAt = {{{}, {425, 309}, {384, 280}}};
constexpr std::array<Point, 3> kBinAt = {{{}, {655, 290}, {655, 265}}};
constexpr std::array<Point, 3> kBinRubbishAt = {{{}, {713, 392}, {641, 375}}};
// It equals the spot over the bin minus the pan's place: (588 - 386, 463 - 304) = (202, 159). If
// kDustpanAt or the target in carryDustpan changes, this has to follow, or the rubbish will drift
// off the pan.
constexpr Point kPanTravel{202, 159};  // the dustpan's way from its place to over the bin

}  // namespace

void PrincessCastle::buildClearing() {
    clearingPopup = &make<Layer>(10);
    // A scale of 0 means closed and exactly 1 means open; the touch handlers test the popup's
    // scale instead of keeping a flag.
    clearingPopup->setScale(0);
    put(*clearingPopup, "TransparentBG.png", {512, 384});
    put(*clearingPopup, "RC_Popup.png", {512, 343});
    clearingClose = &put(*clearingPopup, "RC_Close.png", {838, 566});
    dustpan = &put(*clearingPopup, "PC_Dustpan.png", kDustpanAt, 3);
    for (int i : {1, 2}) {
        const auto k = static_cast<std::size_t>(i);
        rubbishPieces[k] = &put(*clearingPopup, fmt::format("PC_Rubbish{}.png", i), kRubbishAt[k], 3);
    }
    for (int i : {1, 2}) {
        const auto k = static_cast<std::size_t>(i);
        panRubbish[k] = &put(*clearingPopup, fmt::format("PC_Rubbish{}.png", i), kPanRubbishAt[k], 3);
    }
    broom = &put(*clearingPopup, "PC_Broom.png", kBroomAt, 3);
    // The anchor is the point that setPosition puts under the finger and about which the sweeping
    // rotation turns.
    broom->setAnchor({0.7f, 0.75f});
    for (int i : {1, 2}) {
        const auto k = static_cast<std::size_t>(i);
        bins[k] = &put(*clearingPopup, fmt::format("PC_Bin{}.png", i), kBinAt[k], i == 1 ? 0 : 2);
        binRubbish[k] = &put(*clearingPopup, fmt::format("PC_Rubbish{}.png", i), kBinRubbishAt[k]);
    }
    // A dot that is never shown: its box stands for the bristles in the overlap test, so the
    // broom's large box doesn't collect rubbish by its handle.
    probe = &put(*clearingPopup, "dot.png", kProbeAt, -1);
    resetClearing();
}

void PrincessCastle::buildCleaningTools() {
    sprayTool = &put("PC_Tool1.png", kSprayParked, 5);
    sprayTool->setAnchor({0.13f, 0.8f});
    wiperTool = &put("PC_Tool2.png", kWiperParked, 5);
    // The shower is a child of the spray, so it travels with it and its position is relative to
    // it.
    auto& shower = sprayTool->make<ParticleSystem>(0, "showerParticles.plist");
    shower.setPosition({7, 423});
    // The water's hit area starts left of the room, where it meets no patch, and follows the
    // finger once spraying begins.
    sprayHitArea = &put("PC_Tool1_Spray1.png", {-67, 465}, -1);
    for (int j = 1; j <= kDrops; ++j) {
        const auto i = static_cast<std::size_t>(j);
        Sprite& drop = put("PC_WaterDrop.png", kDropAt[i], 4);
        drop.setVisible(false);
        // Each drop gets its own random duration between 0.5 and 0.8, so they don't all trickle in
        // step.
        trickle(drop, j, stage::random().uniformReal(0.5f, 0.8f));
        waterDrops[i] = &drop;
    }
}

// --- the clearing popup

void PrincessCastle::openClearing() {
    TouchOff();
    // Touches stay off for the 0.5 s in which the popup grows.
    scheduleOnce(&PrincessCastle::touchesBack, 0.5);
    scheduleOnce(&PrincessCastle::sndPopupOpen, 0);
    // The popup may have been closed halfway through, so its contents are put back before it is
    // seen again.
    resetClearing();
    clearingPopup->run(backOut(scaleTo(0.5, 1.0f)));
}

void PrincessCastle::resetClearing() {
    const auto restore = [this](Sprite& s, const std::string& image, Point at) {
        s.stopAllActions();  // the last attempt's steps must not act on the fresh start
        s.setImage(image);
        s.setScale(sx, sy);
        s.setPosition({at.x * sx, at.y * sy});
    };
    restore(*dustpan, "PC_Dustpan.png", kDustpanAt);
    for (int i : {1, 2}) {
        const auto k = static_cast<std::size_t>(i);
        const std::string rubbish = fmt::format("PC_Rubbish{}.png", i);
        restore(*rubbishPieces[k], rubbish, kRubbishAt[k]);
        // sweep uses the opacity to tell which pieces are still on the ground, so this restores
        // the state as well as the look.
        rubbishPieces[k]->setOpacity(state::untouched);
        restore(*panRubbish[k], rubbish, kPanRubbishAt[k]);
        panRubbish[k]->setVisible(false);
        restore(*bins[k], fmt::format("PC_Bin{}.png", i), kBinAt[k]);
        bins[k]->setOpacity(0);
        restore(*binRubbish[k], rubbish, kBinRubbishAt[k]);
        binRubbish[k]->setVisible(false);
    }
    // Must follow restore, which has just set the full scale.
    panRubbish[2]->setScale(0.7f);
    restore(*broom, "PC_Broom.png", kBroomAt);
    // Undoes the acceptance that laterTouchBegan checks; without this, a broom once put away
    // couldn't be picked up on the next opening.
    rearm(*broom);
    broom->setOpacity(state::untouched);
    broom->setRotation(0);
    restore(*probe, "dot.png", kProbeAt);
    probe->setScale(1);
    probe->setVisible(false);
    fallenTree->setVisible(true);
    treeRubbish->setVisible(true);
}

void PrincessCastle::laterTouchBegan(Point p) {
    for (int i : {kSpray, kWiper}) {
        Sprite& tool = i == kSpray ? *sprayTool : *wiperTool;
        if (tool.boundingBox().contains(p)) pickTool(tool, i);  // of two, the later one stays in the hand
    }
    // An open popup takes the touch whether or not it hits something, so the tree behind it can't
    // be tapped. While the popup is growing or shrinking, its scale isn't 1 and its contents can't
    // be picked.
    if (clearingPopup->scale() == 1.0f) {
        if (clearingClose->boundingBox().contains(p)) {
            hideHintClass();
            clearingClose->run(kit::buttonPulse(0.1, 0.8f * sx, 0.8f * sy, sx, sy));
            clearingPopup->run(seq(delay(0.2), backIn(scaleTo(0.3, 0.0f))));
        } else if (!cleared && broom->boundingBox().contains(p) && !wasAccepted(*broom)) {
            audio().playEffect("tapButton.mp3");
            isDragging = true;
            pickedItem = kBroom;
        } else if (!cleared && dustpan->boundingBox().contains(p)) {
            audio().playEffect("tapButton.mp3");
            isDragging = true;
            pickedItem = kDustpan;
        }
        return;
    }
    // The marker is visible from startLaterPhase until the pan is emptied, so the clearing can be
    // opened again after it was closed unfinished, but not after it is done.
    if (treeMarker->isVisible() &&
        (fallenTree->boundingBox().contains(p) || treeRubbish->boundingBox().contains(p))) {
        audio().playEffect("tapButton.mp3");
        openClearing();
    }
}

void PrincessCastle::laterTouchMoved(Point p) {
    if (pickedTool == kSpray) spray(p);
    if (pickedTool == kWiper) wipe(p);
    // The broom and the dustpan act only in the fully open popup; the spray and the wiper above
    // don't depend on it.
    if (clearingPopup->scale() != 1.0f) return;
    if (pickedItem == kBroom) sweep(p);
    if (pickedItem == kDustpan) carryDustpan(p);
}

void PrincessCastle::sweep(Point p) {
    broom->setPosition(p);
    // The bristles sit 60 left of and 160 below the finger, so the piece at (339, 167) is met with
    // the finger around (399, 327).
    probe->setPosition(p + kBristles);
    for (int i : {1, 2}) {
        Sprite& piece = *rubbishPieces[static_cast<std::size_t>(i)];
        if (piece.opacity() != state::untouched || !piece.boundingBox().intersects(probe->boundingBox()))
            continue;
        audio().playEffect("broom_sweep_03.mp3");
        // Set at once, before the 1.1 s wait, so the next move event doesn't sweep the same piece
        // again and the test for both pieces below already counts this one.
        piece.setOpacity(state::used);
        Sprite& inPan = *panRubbish[static_cast<std::size_t>(i)];
        // The 1.1 s is the length of the broom's strokes: 0.5 + 0.3 + 0.3. The piece then glides
        // for 0.5 s, and at 1.6 s its twin in the pan is shown.
        piece.run(seq(delay(1.1), moveTo(0.5, inPan.position()), scaleTo(0, 0.0f)));
        inPan.run(seq(delay(1.6), show()));
        broom->run(seq(rotateTo(0.5, -10), rotateTo(0.3, 10), rotateTo(0.3, 0)));
        if (rubbishPieces[1]->opacity() == state::used && rubbishPieces[2]->opacity() == state::used) {
            isDragging = false;
            // The bins fade in at 1.6 s, when the last piece has landed in the pan, and the broom
            // leaves at the same moment.
            for (int b : {1, 2}) bins[static_cast<std::size_t>(b)]->run(seq(delay(1.6), fadeIn(0.4)));
            sendAway(*broom, 1.6f, 0.2f);
            probe->setPosition(parkedPosition);
        }
        return;  // one piece a move
    }
}

void PrincessCastle::carryDustpan(Point p) {
    dustpan->setPosition(p + Point{80, -50});
    // The rubbish in the pan consists of separate sprites, so both are moved with it, even while
    // still hidden, to be in the right place when shown.
    panRubbish[2]->setPosition(p + Point{80, -70});
    panRubbish[1]->setPosition(p + Point{130, -50});
    const Rect binDropArea{692 * sx, 361 * sy, 100, 100};
    if (!dustpan->boundingBox().intersects(binDropArea)) return;
    // The pan is emptied whether or not anything was swept into it.
    cleared = true;
    // The pan is let go so that the finger no longer steers it; cleared keeps it and the broom
    // from being picked again.
    isDragging = false;
    audio().playEffect("throwRubbish.mp3");
    dustpan->run(moveTo(0.3, {588 * sx, 463 * sy}));
    for (int i : {1, 2}) {
        const auto k = static_cast<std::size_t>(i);
        const Point over{kPanRubbishAt[k].x * sx + kPanTravel.x, kPanRubbishAt[k].y * sy + kPanTravel.y};
        // Pan and rubbish reach the bin together after 0.3 s, and the rubbish tumbles in by 0.8 s.
        // A piece that wasn't swept makes the same moves unseen.
        panRubbish[k]->run(seq(moveTo(0.3, over),
                               together(moveTo(0.5, binRubbish[k]->position()), rotateBy(0.5, 360)),
                               scaleTo(0, 0.0f)));
    }
    // At 0.8 s the copies in the bin replace the falling ones, and the pan and the tree in the
    // room disappear while the popup still covers the scene. The popup starts closing at 1.0 s and
    // is gone at 1.5 s, when the spray sets off.
    binRubbish[1]->run(seq(delay(0.8), show(), call([this] {
                               dustpan->setScale(0);
                               fallenTree->setVisible(false);
                               treeRubbish->setVisible(false);
                           })));
    binRubbish[2]->run(seq(delay(0.8), show()));
    clearingPopup->run(seq(delay(1.0), backIn(scaleTo(0.5, 0.0f))));
    treeMarker->setVisible(false);
    for (int k = 1; k <= kDust; ++k) dustMarkers[static_cast<std::size_t>(k)]->setVisible(true);
    sprayTool->run(seq(delay(1.5), moveTo(0.5, {kSprayHome.x * sx, kSprayHome.y * sy})));
}

// --- the walls

void PrincessCastle::spray(Point p) {
    sprayTool->setPosition(p);
    sprayHitArea->setPosition(p + kSprayReach);
    playGuardedSound("shower.mp3", kShowerSeconds);
    const Rect water = sprayHitArea->boundingBox();
    for (int k = 1; k <= kDust; ++k) {
        Sprite& patch = *dustPatches[static_cast<std::size_t>(k)];
        // The opacity takes half a second to fade, so it can't be relied on to mark a patch as
        // done. The scale changes to 0.99 of sx at once, and that keeps the next move event from
        // counting the patch twice.
        if (patch.opacity() != state::untouched || patch.scaleX() != 1.0f * sx ||
            !water.intersects(patch.boundingBox()))
            continue;
        ++cleanedCount;
        patch.setScaleX(kSprayedMark * sx);
        patch.run(fadeTo(0.5, kWet));
        dustMarkers[static_cast<std::size_t>(k)]->run(seq(delay(0.5), hide()));
        // Drops appear only when a patch is newly wetted, and only those within the water's area.
        for (int j = 1; j <= kDrops; ++j) {
            Sprite& drop = *waterDrops[static_cast<std::size_t>(j)];
            if (!drop.isVisible() && water.intersects(drop.boundingBox())) drop.setVisible(true);
        }
        if (cleanedCount == kDust) {
            scheduleOnce(&PrincessCastle::resetSnd, 0);
            // The wiper counts its patches with the same variable, so it has to start from 0.
            cleanedCount = 0;
            isDragging = false;
            pickedTool = 0;
            sendAway(*sprayTool, 0, 0.3f);
            wiperTool->run(moveTo(0.5, {kWiperHome.x * sx, kWiperHome.y * sy}));
            // The patch just sprayed has its own marker's hide due in 0.5 s, so the show is given
            // the same delay and started after it; an immediate show would be undone.
            for (int m = 1; m <= kDust; ++m)
                dustMarkers[static_cast<std::size_t>(m)]->run(seq(delay(0.5), show()));
            // Drops that the water never met are shown too, so the wiper starts with all 31.
            for (int j = 1; j <= kDrops; ++j) waterDrops[static_cast<std::size_t>(j)]->setVisible(true);
            return;
        }
    }
}

void PrincessCastle::wipe(Point p) {
    wiperTool->setPosition(p);
    playGuardedSound("wipe.mp3", kWipeSeconds);
    const Rect cloth = wiperTool->boundingBox();
    for (int k = 1; k <= kDust; ++k) {
        Sprite& patch = *dustPatches[static_cast<std::size_t>(k)];
        // An opacity of 0 marks a patch that is already clean, so it is neither rubbed nor counted
        // again.
        if (patch.opacity() == 0 || !cloth.intersects(patch.boundingBox())) continue;
        for (int j = 1; j <= kDrops; ++j) {
            Sprite& drop = *waterDrops[static_cast<std::size_t>(j)];
            if (drop.isVisible() && cloth.intersects(drop.boundingBox())) drop.setVisible(false);
        }
        // The patch counts only once rub returns true; until then, each further move over it rubs
        // again.
        if (!rub(patch, kRubStep, kRubLimit)) continue;
        Sprite& marker = *dustMarkers[static_cast<std::size_t>(k)];
        marker.setVisible(false);
        // With the scale at 0, a delayed show still pending from the end of the spraying can't
        // bring the marker back into view.
        marker.setScale(0);
        if (++cleanedCount == kDust) {
            levelEndSequence();
            return;
        }
    }
}

void PrincessCastle::levelEndSequence() {
    showRoomClean(0.3f);
    isDragging = false;
    pickedTool = 0;
    sendAway(*wiperTool, 0, 0.3f);
    // wipe removes only the drops the cloth meets while it is on a patch that isn't clean yet, so
    // any left over between the patches are hidden here.
    for (int j = 1; j <= kDrops; ++j) waterDrops[static_cast<std::size_t>(j)]->setVisible(false);
}

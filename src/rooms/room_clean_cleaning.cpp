// The bedroom's later phase: the spray bottle wets the wall stains, the washing tool rubs them off,
// the wiping tool takes the dust off the bed, the vacuum cleans the carpet; then four tidy-up taps.
#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "rooms/room_clean.h"

using namespace stage;
using namespace rooms;

namespace {

enum Tool { kSpray = 1, kWash, kWipe, kVacuum };

// Each arrivalDelay after the first equals the farewellDelay of the tool before plus the 0.4 s
// fade in finishTool: the washing tool comes after 1.3 + 0.4 = 1.7 s, the wiping tool after 0.3 +
// 0.4 = 0.7 s. Changing one without the other makes two tools overlap or leaves a gap.
struct ToolTurn {
    Point home;
    float parkOffset;    // off the screen sideways until its turn, in unscaled points
    float arrivalDelay;  // after the tool before it is done
    bool easesIn;
    float farewellDelay;
};
// The empty first entry lets the Tool values index the table directly. A positive offset parks a
// tool to the right, a negative one to the left: with sx at 1 the bottle waits at x 577 + 800 =
// 1377, the washing tool at 97 - 400 = -303.
constexpr std::array<ToolTurn, 5> kTools = {{
    {},
    {{577, 476}, 800, 0.7f, false, 1.3f},
    {{97, 470}, -400, 1.7f, true, 0.3f},
    {{256, 200}, -800, 0.7f, true, 0.3f},
    {{538, 155}, 800, 0.7f, true, 0.3f},
}};

// From opacity 255, fifty moves in contact bring a patch down to 5 and the next one clears it.
constexpr int kRubStep = 5, kRubLimit = 5;
constexpr Point kProbeOffset{120, -120};  // the vacuum's nozzle, from the finger
constexpr std::array<Point, 3> kSpraySpot = {{{}, {151, 486}, {459, 473}}};
constexpr std::array<Point, 5> kTidySpots = {{{}, {241, 280}, {592, 102}, {506, 399}, {685, 259}}};
constexpr std::array<Point, 3> kPillowTidied = {{{}, {164, 272}, {338, 290}}};
constexpr int kTidyTaps = 4;

}  // namespace

// Runs during init, so the tools, markers and probe exist through the whole repair phase, parked
// or hidden. The later phase creates none of them; it slides them in and shows them.
void RoomClean::buildCleaning() {
    for (int k = 1; k <= 4; ++k) {
        const ToolTurn& turn = kTools[static_cast<std::size_t>(k)];
        toolHome[static_cast<std::size_t>(k)] = {turn.home.x * sx, turn.home.y * sy};
        Sprite& tool = put(fmt::format("RC_DustTool{}.png", k), turn.home, 8);
        // parkOffset is added to the scaled home without scaling; toolHome keeps the point the
        // tool slides back to.
        tool.setPosition({tool.position().x + turn.parkOffset, tool.position().y});
        cleaningTool[static_cast<std::size_t>(k)] = &tool;
    }
    // As a child of the vacuum the stream moves with it, and its position is given in the vacuum's
    // own coordinates.
    vacuumStream = &cleaningTool[kVacuum]->make<ParticleSystem>(0, "vacuumParticles.plist");
    vacuumStream->setPosition({301, 2});
    vacuumStream->setDuration(-1);
    for (int k = 1; k <= 4; ++k) {
        Sprite& marker = put("RC_Hint.png", {}, 8);
        marker.setPosition(parkedPosition);
        cleaningMarker[static_cast<std::size_t>(k)] = &marker;
    }
    for (int k = 1; k <= 4; ++k) {
        const auto i = static_cast<std::size_t>(k);
        tidySpot[i] = {kTidySpots[i].x * sx, kTidySpots[i].y * sy};
        Sprite& marker = put("RC_Hint.png", {}, 8);
        marker.setPosition(parkedPosition);
        marker.setVisible(false);
        // The loop starts while the marker is still hidden. Its first move brings it from
        // parkedPosition to its spot, so it is already bobbing there when tidying begins.
        marker.run(forever(seq(moveTo(0.5, tidySpot[i] + Point{0, 20}), moveTo(0.5, tidySpot[i]))));
        tidyMarker[i] = &marker;
    }
    probe = &make<Sprite>(-1, "dot.png");
    probe->setScale(0.5f);
    probe->setPosition(parkedPosition);
}

// No tool comes before the bottle, so its arrival is started here; finishTool starts the arrival
// of the other three.
void RoomClean::startLaterPhase() {
    cleaningTool[kSpray]->stopAllActions();
    cleaningTool[kSpray]->run(seq(delay(kTools[kSpray].arrivalDelay), moveTo(0.5, toolHome[kSpray])));
}

// Tools are tried by number, and the first one that is both hit and still allowed is taken.
// pickTool refuses a tool that sendAway has dismissed, so one that is waiting to fade cannot be
// caught again.
void RoomClean::laterTouchBegan(Point p) {
    if (tidyPhase) {
        tidyTap(p);
        return;
    }
    for (int k = 1; k <= 4; ++k) {
        Sprite& tool = *cleaningTool[static_cast<std::size_t>(k)];
        if (!tool.boundingBox().contains(p) || !pickTool(tool, k)) continue;
        showHint();
        return;
    }
}

void RoomClean::laterTouchMoved(Point p) {
    if (tidyPhase || pickedTool == 0) return;
    Sprite& tool = *cleaningTool[static_cast<std::size_t>(pickedTool)];
    // The dust is tested where the nozzle is, not where the finger is: a finger at {500, 300} puts
    // the probe at {620, 180}.
    if (pickedTool == kVacuum) probe->setPosition(p + kProbeOffset);
    tool.setPosition(p);
    switch (pickedTool) {
        case kSpray:
            // spray changes the stain's opacity, so each stain is sprayed once; the break is
            // needed because spray has also ended the drag.
            for (int k : {1, 2}) {
                Sprite& stain = *wallDust[static_cast<std::size_t>(k)];
                if (stain.opacity() == state::untouched &&
                    tool.boundingBox().intersects(stain.boundingBox())) {
                    spray(k);
                    break;
                }
            }
            break;
        case kWash:
        case kWipe: {
            // The guard lets one sound start per 0.42 s of washing or 1.42 s of wiping, however
            // many moves arrive in between.
            playGuardedSound(pickedTool == kWash ? "wash hand.mp3" : "wipe.mp3",
                             pickedTool == kWash ? 0.42f : 1.42f);
            const std::vector<Sprite*> patches =
                pickedTool == kWash ? std::vector<Sprite*>{wallDust[1], wallDust[2]}
                                    : std::vector<Sprite*>{bedDust[1], bedDust[2], bedDust[3]};
            for (std::size_t k = 0; k < patches.size(); ++k) {
                Sprite& dirt = *patches[k];
                if (dirt.opacity() == 0 || !tool.boundingBox().intersects(dirt.boundingBox())) continue;
                // Patches count from 0 and markers from 1: bedDust[3] is patch 2 and has marker 3.
                if (rub(dirt, kRubStep, kRubLimit)) cleaningMarker[k + 1]->setVisible(false);
                break;  // the first patch in contact only
            }
            // Tested after the loop, so the same move that clears the last patch also dismisses
            // the tool.
            if (std::all_of(patches.begin(), patches.end(),
                            [](const Sprite* d) { return d->opacity() == 0; }))
                finishTool(pickedTool);
            break;
        }
        case kVacuum:
            playGuardedSound("vacuum cleaner.mp3", 5.0f);
            if (carpetDust->opacity() != 0 && probe->boundingBox().intersects(carpetDust->boundingBox()) &&
                rub(*carpetDust, kRubStep, kRubLimit)) {
                cleaningMarker[1]->setVisible(false);
                probe->setPosition(parkedPosition);
                finishTool(kVacuum);
                // finishTool has no tool to bring after the vacuum, so the change to tidying is
                // made here. From now on laterTouchMoved returns at once and laterTouchBegan hands
                // taps to tidyTap.
                tidyPhase = true;
                for (int k = 1; k <= kTidyTaps; ++k)
                    tidyMarker[static_cast<std::size_t>(k)]->setVisible(true);
            }
            break;
        default:
            break;
    }
}

// From here the bottle works by itself. Clearing isDragging takes it from the finger, so lifting
// the finger does not send it home; after the first stain it stays there until picked up again.
// The puffs come at 0.5, 0.7, 0.9 and 1.1 s, before the bottle's farewell wait of 1.3 s is over.
void RoomClean::spray(int k) {
    const auto i = static_cast<std::size_t>(k);
    Sprite& bottle = *cleaningTool[kSpray];
    playLoopedSound("water sprey.mp3", 1.7f);
    cleaningMarker[i]->setVisible(false);
    isDragging = false;
    // state::used must not be 0: the washing tool treats patches at 0 as clean and would be
    // finished on its first move.
    wallDust[i]->setOpacity(state::used);
    bottle.run(moveTo(0.3, {kSpraySpot[i].x * sx, kSpraySpot[i].y * sy}));
    bottle.run(seq(delay(0.3), animate({"RC_DustTool1_1.png", "RC_DustTool1.png"}, 0.2, 5)));
    background->run(seq(delay(0.3), repeat(4, seq(delay(0.2), call([this] { showSprayPrtcl(); })))));
    if (wallDust[1]->opacity() == state::used && wallDust[2]->opacity() == state::used) finishTool(kSpray);
}

// Tools follow one another by number. sendAway bars the old tool from being picked at once, though
// it stays in sight for its farewellDelay.
void RoomClean::finishTool(int k) {
    resetSnd();
    isDragging = false;
    sendAway(*cleaningTool[static_cast<std::size_t>(k)], kTools[static_cast<std::size_t>(k)].farewellDelay,
             0.4f);
    if (k < kVacuum) {
        const auto next = static_cast<std::size_t>(k) + 1;
        Sprite& tool = *cleaningTool[next];
        tool.stopAllActions();
        Action slide = moveTo(0.5, toolHome[next]);
        tool.run(seq(delay(kTools[next].arrivalDelay), kTools[next].easesIn ? backOut(slide) : slide));
        pickedTool = 0;
    }
}

// onTouchEnded calls this if the drag is still on, so a tool that spray or finishTool has taken
// over is not pulled back. dragOrigin is where the tool was resting when it was caught.
void RoomClean::releaseTool() {
    if (pickedTool != 0 && !tidyPhase)
        cleaningTool[static_cast<std::size_t>(pickedTool)]->run(moveTo(0.5, dragOrigin));
    hideHint();
}

// Runs after touches in the repair phase as well. The delayed check is a second way into the later
// phase besides completeTask, and it returns at once when that phase has begun.
void RoomClean::afterTouchEnded() {
    pickedItem = 0;
    pickedTool = 0;
    scheduleOnce(&RoomClean::checkAllPopupCmp, 3.0);
}

void RoomClean::showHint() {
    // Needed before any marker is shown, as bob adds an endless loop without stopping the one
    // before it.
    hideHint();
    const auto showAt = [this](int marker, const Sprite& target) {
        Sprite& m = *cleaningMarker[static_cast<std::size_t>(marker)];
        m.setVisible(true);
        bob(m, target.position());
    };
    for (int k = 1; k <= 3; ++k) {
        const auto i = static_cast<std::size_t>(k);
        if (pickedTool == kSpray && k <= 2 && wallDust[i]->opacity() == state::untouched)
            showAt(k, *wallDust[i]);
        if (pickedTool == kWash && k <= 2 && wallDust[i]->opacity() != 0) showAt(k, *wallDust[i]);
        if (pickedTool == kWipe && bedDust[i]->opacity() != 0) showAt(k, *bedDust[i]);
    }
    if (pickedTool == kVacuum && carpetDust->opacity() != 0) showAt(1, *carpetDust);
}

void RoomClean::hideHint() {
    for (int k = 1; k <= 4; ++k) {
        Sprite& m = *cleaningMarker[static_cast<std::size_t>(k)];
        m.stopAllActions();
        m.setPosition(parkedPosition);
        m.setVisible(false);
    }
}

void RoomClean::showSprayPrtcl() {
    const Point at = cleaningTool[kSpray]->position();
    make<ParticleSystem>(0, "waterSpray.plist").setPosition({at.x * sx - 64, at.y * sy + 25});
}

// A gift is loose while it is visible, a small pillow while its opacity is untouched. Both tests
// fail once the thing is tidied, so tapping it again adds nothing to the count. The return after
// the first match lets one tap tidy one thing.
void RoomClean::tidyTap(Point p) {
    for (int j : {1, 2}) {
        const auto i = static_cast<std::size_t>(j);
        bool tidied = false;
        if (looseGift[i]->isVisible() && looseGift[i]->boundingBox().contains(p)) {
            looseGift[i]->setVisible(false);
            placedGift[i]->setVisible(true);
            // The numbers cross because marker 4 at {685, 259} hangs over gift 1 at {688, 204},
            // and marker 3 at {506, 399} over gift 2 at {499, 356}.
            tidyMarker[j == 1 ? 4 : 3]->setVisible(false);
            tidied = true;
        } else if (smallPillow[i]->opacity() == state::untouched &&
                   smallPillow[i]->boundingBox().contains(p)) {
            smallPillow[i]->setOpacity(state::used);
            smallPillow[i]->setPosition({kPillowTidied[i].x * sx, kPillowTidied[i].y * sy});
            tidyMarker[i]->setVisible(false);
            tidied = true;
        }
        if (!tidied) continue;
        audio().playEffect("tapButton.mp3");
        if (++tidyCount == kTidyTaps) {
            tidyCount = kTidyTaps + 1;  // the end starts once
            showRoomClean(0.2f);
        }
        return;
    }
}

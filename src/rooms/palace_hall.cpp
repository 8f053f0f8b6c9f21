/*
 * Builds the hall and its six repair popups, and runs the touch logic inside them. init() lays out
 * the room, adds the tasks, lets one builder per task fill its popup and hang callbacks on it,
 * then ties a picture in the room to each task and prepares the later cleaning. Within a popup a
 * touch picks an item under a number, moves test that item against its place, and the last success
 * calls completeTask() with a function that mends the room's picture. The robot and the throne
 * share one washing routine, along with its drop counter and the spray's hidden hit area.
 */
#include "rooms/palace_hall.h"

#include <fmt/format.h>

#include "app/globals.h"
#include "stage/random.h"

using namespace stage;
using namespace rooms;

namespace {

// Tasks count from 1 in the order init() adds them, so this order and that of kTasks must stay the
// same.
enum TaskNumber { kFlag = 1, kRobotWash, kThrone, kCrown, kRobotParts, kLute };
// These numbers are stored as the picked item and, less one, index the tool list in
// pickWashTool().
enum WashTool { kSpray = 1, kScrub, kDuster };
// Shares the picked item with the wash tools in the throne popup, so it must differ from their 1
// to 3.
constexpr int kPinkSeat = 4;

struct TaskSpec {
    Point marker;
    Hand firstHint;
};

// The spray works through the mist, 220 points left of and 80 above the finger: its hints end where
// that mist covers the dirt and every drop on the way, not on the dirt itself.
constexpr Point kSprayHintEnd{735, 340};

constexpr std::array<TaskSpec, 6> kTasks = {{
    {{167, 591}, dragHint({604, 256}, {417, 418})},     // 1 the banner
    {{223, 492}, dragHint({731, 180}, kSprayHintEnd)},  // 2 the dusty robot
    {{501, 485}, dragHint({742, 160}, {559, 246})},     // 3 the throne: the seat first
    {{713, 253}, dragHint({691, 206}, {446, 286})},     // 4 the crown on its table
    {{851, 427}, dragHint({646, 330}, {427, 440})},     // 5 the broken robot
    {{849, 605}, dragHint({713, 215}, {516, 313})},     // 6 the lute
}};

constexpr float kFinish = 0.7f;  // every popup waits this long before it shrinks away
// Both points have the same height, so a tool coming in from its waiting place slides 800 points
// straight to the left.
constexpr Point kToolComesTo{731, 206};
constexpr Point kToolWaits{1531, 206};
// The hit area runs 140 points left of the spray's own position. At design scale a finger at (735,
// 340) puts it at (515, 420), over the upper part of the dirt.
constexpr Point kSprayOffset{-80, 80}, kMistOffset{-220, 80};
constexpr Point kHitAreaHome{-67, 465};
constexpr Rect kCrownDropArea{404, 295, 58, 19};  // design points, edges count

constexpr std::array<Point, 8> kRobotDrops = {
    {{504, 438}, {530, 389}, {488, 386}, {516, 343}, {561, 406}, {453, 381}, {478, 293}, {537, 258}}};
constexpr std::array<Point, 8> kThroneDrops = {
    {{519, 430}, {561, 369}, {471, 404}, {465, 342}, {582, 407}, {527, 342}, {588, 311}, {498, 299}}};

// Compares bounding boxes, not drawn shapes, and ignores visibility, so a hidden target can still
// be hit.
bool meets(const Sprite& a, const Sprite& b) { return a.boundingBox().intersects(b.boundingBox()); }

// The sum is limited as an int before the cast: 254 + 2 becomes 255 here, and 1 - 2 becomes 0 in
// lower(), so neither wraps round.
void raise(Sprite& s, int by) { s.setOpacity(static_cast<Opacity>(std::min(255, s.opacity() + by))); }
void lower(Sprite& s, int by) { s.setOpacity(static_cast<Opacity>(std::max(0, s.opacity() - by))); }

}  // namespace

bool PalaceHall::init() {
    buildHead("PalaceHall_Bg.png",
              {.markerTaps = RoomStyle::MarkerTaps::Open, .closeNeedsIdle = true, .busyAfterDrag = true});
    // The room's pictures must exist before opensTask() below dereferences them.
    buildRoomView();
    // The tasks are all added before the first builder runs, because the builders' callbacks keep
    // references to them.
    for (const TaskSpec& spec : kTasks) addTask(spec.marker, spec.firstHint);
    buildFlagTask(task(kFlag));
    buildRobotWashTask(task(kRobotWash));
    buildThroneTask(task(kThrone));
    buildCrownTask(task(kCrown));
    buildRobotPartsTask(task(kRobotParts));
    buildLuteTask(task(kLute));

    opensTask(*flag, kFlag);
    opensTask(*dustyRobot, kRobotWash);
    opensTask(*hallChair[2], kThrone);
    opensTask(*crownTable[1], kCrown);
    opensTask(*robotPiece[1], kRobotParts);
    opensTask(*instrument[2], kLute);

    buildCleaning();
    stretchOnNotch(*floorDirt[1]);
    buildTail("PalaceHall_Bg_x.png");
    return true;
}

void PalaceHall::buildRoomView() {
    constexpr std::array<Point, 5> dirtAt = {{{521, 78}, {257, 80}, {703, 42}, {313, 131}, {571, 88}}};
    // Slot 0 stays null so that the index equals the number in the picture's name; loops over
    // these arrays have to start at 1.
    for (std::size_t k = 1; k <= 5; ++k)
        floorDirt[k] = &put(fmt::format("PH_FloorDirt{}.png", k), dirtAt[k - 1]);
    hallChair[1] = &put("PH_Chair1.png", {459, 170});
    crownTable[1] = &put("PH_CrownTable1.png", {714, 156});
    instrument[1] = &put("PH_Instrument1.png", {913, 69});
    hallChair[2] = &put("PH_Chair2.png", {500, 358});
    crownTable[2] = &put("PH_CrownTable2.png", {797, 55});
    instrument[2] = &put("PH_Instrument2.png", {856, 518});
    dustyChair = &put("PH_DustChair.png", {500, 352});
    flag = &put("PH_Flag1.png", {147, 493});
    dustyRobot = &put("PH_Robot1_1.png", {232, 304});
    constexpr std::array<Point, 3> pieceAt = {{{861, 296}, {808, 115}, {940, 120}}};
    for (std::size_t k = 1; k <= 3; ++k)
        robotPiece[k] = &put(fmt::format("PH_Robot2_{}.png", k), pieceAt[k - 1]);
    // Waits hidden where the broken pieces lie, until popup 5 swaps it for them.
    assembledRobot = &put("PH_RobotClean.png", {858, 298});
    assembledRobot->setVisible(false);
    put("PH_SideChair.png", {136, 163});
    hallSeat[1] = &put("PH_Seat1.png", {505, 277});
    hallSeat[2] = &put("PH_Seat2.png", {533, 121});
    ceilingDust = &put("PH_CeilDust.png", {506, 620});
}

// --- popup 1: the banner's pieces, in their order
void PalaceHall::buildFlagTask(Task& t) {
    Layer& popup = *t.popup;
    put(popup, "PH_FlagPart1.png", {378, 441});
    constexpr std::array<std::pair<Point, Point>, 3> places = {{
        {{566, 310}, {384, 332}},  // 2 the bottom
        {{693, 508}, {474, 441}},  // 3 the top right
        {{742, 344}, {385, 344}},  // 4 the crest
    }};
    // Slots 0 and 1 stay null: the index is the part's picture number, its picked item and its
    // turn in nextFlagPart.
    std::array<Sprite*, 5> parts{}, targets{};
    for (std::size_t k = 2; k <= 4; ++k) {
        const auto& [from, to] = places[k - 2];
        parts[k] = &put(popup, fmt::format("PH_FlagPart{}.png", k), from);
        // The target is a second copy of the part's picture, hidden at the final spot; it serves
        // as the drop area first and as the fitted piece afterwards.
        targets[k] = &put(popup, fmt::format("PH_FlagPart{}.png", k), to);
        targets[k]->setVisible(false);
    }
    t.closeAlwaysTested = true;
    t.touchBegan = [this, parts](Point p) {
        // A part out of turn does not end the search, so the part that is due can be taken even
        // where another overlaps it.
        for (int k = 2; k <= 4; ++k) {
            Sprite& part = *parts[static_cast<std::size_t>(k)];
            if (part.boundingBox().contains(p) && part.runningActions() == 0 && backgroundFree() &&
                k == nextFlagPart)
                return pick(part, k);
        }
        return false;
    };
    t.touchMoved = [this, &t, parts, targets](Point) {
        for (int i = 2; i <= 4; ++i) {
            Sprite &part = *parts[static_cast<std::size_t>(i)],
                   &target = *targets[static_cast<std::size_t>(i)];
            if (pickedItem != i || !meets(part, target)) continue;
            accept(part);
            hideHintClass();
            // The part arrives and vanishes after 0.2 s, just when its target appears, so the two
            // copies change over in place.
            part.run(seq(moveTo(0.2, target.position()), scaleTo(0, 0.0f)));
            target.run(seq(delay(0.2), show()));
            // Goes 2, 3, 4 and reaches 5 with the third part fitted; at 5 no part matches any
            // more, so nothing can be picked until the reset.
            if (++nextFlagPart == 5)
                completeTask(t, kFinish, [this] {
                    flag->setImage("PH_Flag2.png");
                    // put() takes design points, but setPosition() needs them scaled by hand. The
                    // shift from 147 to 165 goes with the new picture.
                    flag->setPosition({165 * sx, 493 * sy});
                });
            return;
        }
    };
    t.reset = [this] { nextFlagPart = 2; };
}

// --- popups 2 and 3: washing

void PalaceHall::addDrops(Wash& w, Layer& popup, const std::array<Point, 8>& at) {
    // A drop's visibility is its progress mark: the spray shows it, the scrubber hides it again,
    // and dropCount counts those changes.
    for (std::size_t k = 0; k < 8; ++k) {
        w.dropPause[k] =
            stage::random().uniformReal(0.5f, 0.8f);  // drawn once: every fall of a drop waits as long
        w.drops[k] = &put(popup, "PC_WaterDrop.png", at[k]);
        w.drops[k]->setVisible(false);
    }
    startDrops(w);
}

// Used when the popup is built and again on reset, with the pauses drawn at building time.
void PalaceHall::startDrops(Wash& w) {
    for (std::size_t k = 0; k < 8; ++k) trickle(*w.drops[k], static_cast<int>(k) + 1, w.dropPause[k]);
}

// The caller places the spray: within reach for the robot, but far to the right for the throne,
// where the seat has to be fitted first. The mist is the spray's child and travels with it.
void PalaceHall::addWashTools(Wash& w, Layer& popup, Point sprayAt) {
    w.spray = &put(popup, "KV_SprayTool1.png", sprayAt);
    w.scrub = &put(popup, "KV_ScrubTool.png", kToolWaits);
    w.duster = &put(popup, "RC_DustTool2.png", kToolWaits);
    w.mist = &w.spray->make<Sprite>(-1, "KV_Spray1.png");
    w.mist->setPosition({-65, 55});
}

bool PalaceHall::pickWashTool(Wash& w, Point p) {
    // Of two tools under the finger the later one is taken.
    int chosen = 0;
    const std::array<Sprite*, 3> tools = {w.spray, w.scrub, w.duster};
    for (int k = kSpray; k <= kDuster; ++k) {
        const Sprite& tool = *tools[static_cast<std::size_t>(k - 1)];
        // A tool that has done its step is skipped, so it cannot hide a usable one beneath it.
        if (tool.boundingBox().contains(p) && !wasAccepted(tool)) chosen = k;
    }
    return chosen != 0 && pick(*tools[static_cast<std::size_t>(chosen - 1)], chosen);
}

// One move of the held tool advances its step a little. A step ends by clearing dropCount,
// accepting its tool and sending in the next one, so the order spray, scrubber, duster follows
// from which tool is within reach.
void PalaceHall::washMoved(Wash& w, Point p) {
    switch (pickedItem) {
        case kSpray: {
            w.spray->setPosition(p + kSprayOffset);
            sprayHitArea->setPosition(p + kMistOffset);
            // The dirt's opacity doubles as the mark of this step: it leaves its untouched value
            // when the eighth drop shows, and spraying has no effect from then on.
            if (w.dirt->opacity() != state::untouched || !meets(*sprayHitArea, *w.dirt)) return;
            for (Sprite* drop : w.drops) {
                // Visible drops are passed over, so lingering on one spot does not count the same
                // drop twice.
                if (drop->isVisible() || !meets(*drop, *sprayHitArea)) continue;
                drop->setVisible(true);
                ++dropCount;
            }
            playGuardedSound("water sprey.mp3", 1.24f);
            if (dropCount < 8) return;
            resetSnd();
            w.dirt->run(fadeTo(0.5, 150));
            // The scrubber counts the same eight drops again from zero.
            dropCount = 0;
            accept(*w.spray);
            for (Sprite* s : {w.spray, w.mist}) s->run(seq(fadeTo(0.3, 0), scaleTo(0, 0.0f)));
            w.scrub->run(moveTo(0.5, {kToolComesTo.x * sx, kToolComesTo.y * sy}));
            popupHint(w.scrubHint);
            for (Sprite* drop : w.drops) drop->setVisible(true);
            return;
        }
        case kScrub:
            playGuardedSound("wipe.mp3", 1.43f);
            if (!meets(*w.scrub, *w.foam)) return;
            for (Sprite* drop : w.drops) {
                if (!drop->isVisible() || !meets(*drop, *w.scrub)) continue;
                drop->setVisible(false);
                ++dropCount;
            }
            // The foam gains 2 a move from 0 and stops at 250 after 125 moves. The step then ends
            // on a later move, and not before the eight drops are wiped too; until then moves only
            // wipe drops.
            if (w.foam->opacity() <= 249) {
                raise(*w.foam, 2);
            } else if (dropCount == 8) {
                w.foam->setOpacity(255);
                dropCount = 0;
                resetSnd();
                accept(*w.scrub);
                w.scrub->run(seq(delay(0.3), fadeOut(0.4), scaleTo(0, 0.0f)));
                // The 0.7 s is the scrubber's 0.3 s pause plus its 0.4 s fade, so the duster sets
                // off once the scrubber has gone.
                w.duster->run(seq(delay(0.7), moveTo(0.5, {kToolComesTo.x * sx, kToolComesTo.y * sy})));
                popupHint(w.dryHint);
            }
            return;
        case kDuster:
            playGuardedSound("wipe.mp3", 1.43f);
            if (!meets(*w.duster, *w.foam)) return;
            if (w.dirt->opacity() > w.dryLimit) lower(*w.dirt, 2);
            // The foam decides the end, as it starts at 255 and the dirt at 150. With a limit of 2
            // it falls by 2 a move to 1 in 127 moves, while the dirt reaches 2 after 74; the
            // finish comes on the next move.
            if (w.foam->opacity() > w.dryLimit) {
                lower(*w.foam, 2);
                return;
            }
            dropCount = 0;
            // Clears the faint remainder that the limit leaves.
            for (Sprite* s : {w.foam, w.dirt}) {
                s->setOpacity(0);
                s->setScale(0);
            }
            resetSnd();
            accept(*w.duster);
            w.duster->run(seq(delay(0.3), fadeOut(0.4), scaleTo(0, 0.0f)));
            completeTask(*w.task, kFinish, w.done);
            return;
        default:
            return;
    }
}

// What the popup's own snapshot does not hold: the drops' endless fall, the mist that serves both
// wash popups, the count.
void PalaceHall::resetWash(Wash& w) {
    startDrops(w);
    sprayHitArea->stopAllActions();
    sprayHitArea->setPosition({kHitAreaHome.x * sx, kHitAreaHome.y * sy});
    sprayHitArea->setTint(kBlack);
    // Both washes use this counter. Five drops left over from an abandoned try would let the next
    // one finish after three.
    dropCount = 0;
}

void PalaceHall::buildRobotWashTask(Task& t) {
    // Refers to the member, so the callbacks that capture it stay valid after this function
    // returns.
    Wash& w = robotWash;
    Layer& popup = *t.popup;
    w.task = &t;
    put(popup, "PH_Robot2.png", {507, 328});
    w.dirt = &put(popup, "PH_Robot2Dirt.png", {506, 326});
    w.foam = &put(popup, "PH_Robot2Foam.png", {504, 348});
    w.foam->setOpacity(0);
    addDrops(w, popup, kRobotDrops);
    addWashTools(w, popup, {719, 203});
    w.scrubHint = dragHint({762, 182}, {543, 335});
    w.dryHint = dragHint({762, 182}, {543, 335}, 1.2f);
    w.done = [this] { dustyRobot->setImage("PH_RobotClean.png"); };
    // The spray's hidden working area, on the room behind the background.
    sprayHitArea = &put("KV_Spray1.png", kHitAreaHome, -1);
    sprayHitArea->setTint(kBlack);

    t.closeAlwaysTested = true;
    t.touchBegan = [this, &w](Point p) { return pickWashTool(w, p); };
    t.touchMoved = [this, &w](Point p) { washMoved(w, p); };
    t.reset = [this, &w] { resetWash(w); };
}

void PalaceHall::buildThroneTask(Task& t) {
    Wash& w = throneWash;
    Layer& popup = *t.popup;
    w.task = &t;
    // The foam stops at 5 after 125 moves, slightly sooner than with the robot's limit of 2.
    w.dryLimit = 5;
    put(popup, "PH_PopupChair.png", {515, 356});
    w.dirt = &put(popup, "PH_PopupChairDirt.png", {515, 349});
    Sprite& redSeat = put(popup, "PH_PopupSeatRed.png", {520, 274});
    Sprite& pinkSeat = put(popup, "PH_PopupSeatPink.png", {665, 193});
    addDrops(w, popup, kThroneDrops);
    w.foam = &put(popup, "PH_PopupChairFoam.png", {512, 353});
    w.foam->setOpacity(0);
    addWashTools(w, popup, {1519, 203});
    w.scrubHint = dragHint({767, 180}, {538, 325});
    w.dryHint = dragHint({762, 194}, {538, 325}, 1.2f);
    w.done = [this] {
        for (Sprite* s : {dustyChair, hallSeat[1], hallSeat[2]}) s->setVisible(false);
    };

    t.closeAlwaysTested = true;
    t.touchBegan = [this, &w, &pinkSeat](Point p) {
        if (pinkSeat.boundingBox().contains(p)) return pick(pinkSeat, kPinkSeat);
        // The seat's scale reaches 0 when it has slid into place, and that opens the way to the
        // wash tools; during the 0.3 s slide they are still refused.
        return pinkSeat.scale() == 0 && pickWashTool(w, p);
    };
    // The seat is handled here, and whatever else is held goes to the shared washing routine.
    t.touchMoved = [this, &w, &redSeat, &pinkSeat](Point p) {
        if (pickedItem != kPinkSeat) {
            washMoved(w, p);
            return;
        }
        if (!meets(pinkSeat, redSeat)) return;
        accept(pinkSeat);
        pinkSeat.run(seq(moveTo(0.3, redSeat.position()), scaleTo(0, 0.0f)));
        redSeat.run(seq(delay(0.3), scaleTo(0, 0.0f)));
        // The spray starts when both seats have vanished, and takes 0.5 s to come within reach.
        w.spray->run(seq(delay(0.3), moveTo(0.5, {kToolComesTo.x * sx, kToolComesTo.y * sy})));
        popupHint(dragHint({761, 194}, kSprayHintEnd, 0.8f));
    };
    t.reset = [this, &w] { resetWash(w); };
}

// --- popup 4: the crown back on its table
void PalaceHall::buildCrownTask(Task& t) {
    put(*t.popup, "PH_CrownTable1.png", {434, 243});
    Sprite& crown = put(*t.popup, "PH_CrownTable2.png", {655, 230});
    t.touchBegan = [this, &crown](Point p) {
        // Opacity tells whether the crown is still loose; the drop sets it to used, which bars a
        // second pick.
        return crown.boundingBox().contains(p) && crown.opacity() == state::untouched && pick(crown, 1);
    };
    t.touchMoved = [this, &t, &crown](Point) {
        // The table is a single picture, so a fixed strip near its top is the target instead of a
        // sprite.
        if (!crown.boundingBox().intersects(kCrownDropArea)) return;
        accept(crown);
        crown.setOpacity(state::used);
        crown.run(moveTo(0.3, {433 * sx, 305 * sy}));
        // In the room nothing is exchanged: the fallen crown itself moves up onto the table.
        completeTask(t, kFinish, [this] { crownTable[2]->setPosition({713 * sx, 220 * sy}); });
    };
}

// --- popup 5: the robot's head and arm, in either order
void PalaceHall::buildRobotPartsTask(Task& t) {
    Layer& popup = *t.popup;
    put(popup, "PH_RobotFit1.png", {411, 342});
    Sprite& head = put(popup, "PH_RobotFit2.png", {607, 353});
    Sprite& headPlace = put(popup, "PH_RobotFit2.png", {410, 458});
    Sprite& arm = put(popup, "PH_RobotFit3.png", {678, 217});
    Sprite& armPlace = put(popup, "PH_RobotFit3_1.png", {460, 387});
    // While hidden, the places carry the popup's progress in their opacity: untouched means still
    // empty, used means filled.
    for (Sprite* place : {&headPlace, &armPlace}) place->setVisible(false);

    t.closeAlwaysTested = true;
    t.touchBegan = [this, &head, &arm](Point p) {
        // The arm is tested first and wins where the two boxes overlap.
        if (arm.boundingBox().contains(p)) return pick(arm, 3);
        return head.boundingBox().contains(p) && pick(head, 2);
    };
    t.touchMoved = [this, &t, &head, &headPlace, &arm, &armPlace](Point) {
        Sprite& part = pickedItem == 3 ? arm : head;
        Sprite& place = pickedItem == 3 ? armPlace : headPlace;
        if (!meets(part, place)) return;
        accept(part);
        // Marked at the drop, not when the place appears 0.3 s later, so the test below already
        // counts this part.
        place.setOpacity(state::used);
        part.run(seq(moveTo(0.3, place.position()), scaleTo(0, 0.0f)));
        place.run(seq(delay(0.3), show()));
        // With both places marked the task ends; otherwise the hint goes to the part still loose.
        // If the arm went in first, the head's place is untouched and the head's hint returns.
        if (headPlace.opacity() == state::used && armPlace.opacity() == state::used)
            completeTask(t, kFinish, [this] {
                // The three loose pieces shrink away as the assembled robot takes their place.
                for (std::size_t k = 1; k <= 3; ++k) robotPiece[k]->setScale(0);
                assembledRobot->setVisible(true);
            });
        else if (headPlace.opacity() == state::untouched)
            popupHint(dragHint({646, 330}, {427, 440}, 0.7f));
        else
            popupHint(dragHint({727, 191}, {481, 400}, 0.7f));
    };
}

// --- popup 6: the lute's neck back on its body
void PalaceHall::buildLuteTask(Task& t) {
    Sprite& neck = put(*t.popup, "PH_Instrument1.png", {662, 259});
    Sprite& body = put(*t.popup, "PH_Instrument2.png", {499, 320});
    t.touchBegan = [this, &neck](Point p) {
        return neck.boundingBox().contains(p) && neck.opacity() == state::untouched && pick(neck, 1);
    };
    t.touchMoved = [this, &t, &neck, &body](Point) {
        // Touching the body's box anywhere is enough; the neck then slides to its exact spot by
        // itself.
        if (!meets(neck, body)) return;
        accept(neck);
        neck.setOpacity(state::used);
        neck.run(moveTo(0.3, {506 * sx, 340 * sy}));
        // The neck lying on the floor moves up to the body, which has been at (856, 518) from the
        // start.
        completeTask(t, kFinish, [this] { instrument[1]->setPosition({861 * sx, 538 * sy}); });
    };
}

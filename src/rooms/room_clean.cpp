/*
 * Builds the bedroom and those of its repairs that involve no sewing. init puts down the room's
 * sprites, registers the nine tasks, fills their popups, and ends with buildTail, which records
 * the popups as the state a reopened one returns to. The photo, cupboard and lamp popups are
 * driven by a pair of lambdas: touchBegan picks up a loose piece, touchMoved tests whether it has
 * reached its place. On contact the piece is accepted and glides in, and completeTask later
 * shrinks the popup and changes the room's sprites. Points in the tables are unscaled, so code
 * that calls setPosition itself multiplies by sx and sy.
 */
#include "rooms/room_clean.h"

#include <fmt/format.h>

#include "app/globals.h"
#include "rooms/mechanics/piece_fit.h"

using namespace stage;
using namespace rooms;

namespace {

// openPopup shows firstHint at each opening, after the popup has been put back to its starting
// state, so the hand must point at a piece as it lies before any move.
struct TaskSpec {
    Point marker;
    Hand firstHint;
};

// Tasks in their numbers: the marker over each broken thing and the hand that the popup opens with.
constexpr std::array<TaskSpec, 9> kTasks = {{
    {{147, 620}, {Hand::Kind::Drag, {734, 341}, {778, 195}}},   // 1 wall crack 1
    {{231, 630}, {Hand::Kind::Drag, {619, 279}, {422, 331}}},   // 2 photo
    {{613, 655}, {Hand::Kind::Drag, {708, 315}, {296, 280}}},   // 3 chandelier
    {{690, 608}, {Hand::Kind::Drag, {700, 362}, {478, 430}}},   // 4 window
    {{889, 603}, {Hand::Kind::Drag, {714, 356}, {794, 213}}},   // 5 wall crack 2
    {{978, 531}, {Hand::Kind::Drag, {438, 183}, {593, 353}}},   // 6 cupboard
    {{737, 394}, {Hand::Kind::Drag, {756, 340}, {392, 450}}},   // 7 lamp
    {{140, 358}, {Hand::Kind::Press, {447, 337}, {447, 337}}},  // 8 pillow
    {{487, 217}, {Hand::Kind::Press, {560, 230}, {560, 230}}},  // 9 bed sheet
}};

// A task's number is its place in kTasks counted from 1, because addRoomTask takes the size of the
// list after adding: kPhoto is 2 and belongs to kTasks[1]. Reordering one without the other would
// fill a popup under the wrong marker.
enum TaskNumber { kCrack1 = 1, kPhoto, kChandelier, kWindow, kCrack2, kCupboard, kLamp, kPillow, kSheet };

// The bars share the crack picture's centre {484, 339}, so filler and paint appear over the crack
// itself. The path runs left to right, x rising from 358 to 736 while y wavers between 406 and
// 452.
const CrackRepairLook kWallCrack1{
    .crack = "RC_PopupCrack.png",
    .crackAt = {484, 339},
    .filler = "RC_PopupCrack2.png",
    .paint = "RC_PopupWallPaint1.png",
    .barsAt = {484, 339},
    .fillsUpward = false,
    .path = {{358, 434},
             {397, 452},
             {445, 429},
             {492, 447},
             {541, 419},
             {574, 437},
             {629, 422},
             {650, 406},
             {691, 431},
             {707, 416},
             {736, 418}},
    .applyArea = Rect{277, 333, 50, 50},
    .afterLoading = {Hand::Kind::Drag, {734, 341}, {313, 320}, 0.8f},
    .hidesHandOnApply = true,
    .knifeFadesAfterPath = false,
    .fillSeconds = 2.2f,
    .brushOffset = {80, 30},
};

// Gives just the settings particular to this crack; tallWallCrack makes the complete look from
// them.
const CrackRepairLook kWallCrack2 = tallWallCrack({
    .paint = "RC_PopupWallPaint.png",
    .afterLoading = kToTheTallCracksStart,
    .hidesHandOnApply = false,
    .knifeFadesAfterPath = true,
    .fillSeconds = 2.6f,
    .brushOffset = {50, 30},
});

// Compares bounding boxes, so a piece has arrived as soon as the boxes overlap, well before the
// centres meet. Opacity and visibility play no part here, which lets the photo, cupboard and lamp
// popups use a hidden sprite as the target.
bool meets(const Sprite& a, const Sprite& b) { return a.boundingBox().intersects(b.boundingBox()); }

// A piece glides onto its place and vanishes there; then `placed` runs.
void glideInto(Sprite& piece, const Sprite& place, float seconds, std::function<void()> placed = nullptr) {
    // The target is read once, at the call. The zero-length scaleTo hides the piece by its size
    // and leaves its opacity alone; resetPopup restores that size when the popup is opened again.
    std::vector<Action> steps = {moveTo(seconds, place.position()), scaleTo(0, 0.0f)};
    if (placed) steps.push_back(call(std::move(placed)));
    piece.run(sequence(std::move(steps)));
}

}  // namespace

RoomClean::~RoomClean() = default;

// The order matters. The tasks are added before the builders run, because the builders' lambdas
// keep references to them. The room view comes before the crack repairs, which are handed the wall
// crack sprites. buildTail is last since it records each popup as it stands: a sprite put into a
// popup after it would not be restored on reopening.
bool RoomClean::init() {
    buildHead("RoomClean_Bg.png");
    buildRoomView();
    for (const TaskSpec& spec : kTasks) addTask(spec.marker, spec.firstHint);
    crackRepairs[0] = std::make_unique<CrackRepair>(*this, task(kCrack1), kWallCrack1, *wallCrack[1]);
    buildPhotoTask(task(kPhoto));
    buildChandelierTask(task(kChandelier));
    buildWindowTask(task(kWindow));
    crackRepairs[1] = std::make_unique<CrackRepair>(*this, task(kCrack2), kWallCrack2, *wallCrack[2]);
    buildCupboardTask(task(kCupboard));
    buildLampTask(task(kLamp));
    buildPillowTask(task(kPillow));
    buildSheetTask(task(kSheet));

    // What opens which task, in the order of the tests.
    opensTask(*window, kWindow);
    opensTask(*tornBedSheet, kSheet);
    opensTask(*wallPicture, kPhoto);
    opensTask(*cupboard, kCupboard);
    // objectTaskAt walks the openers in this order and takes the first one hit whose task is still
    // live; a finished object lets the search go on to whatever lies beneath. The cracks end the
    // search instead: on a repaired crack 1 the object test stops, and the pieces with index 2,
    // registered later, are not tried.
    for (int i : {1, 2}) {
        opensTask(*tornPillowPart[i], kPillow);
        opensTask(*lamp[i], kLamp);
        opensTask(*chandelier[i], kChandelier);
        opensTask(*wallCrack[i], i == 1 ? kCrack1 : kCrack2, OnceDone::EndsTests);
    }
    buildCleaning();
    buildTail("RoomClean_Bg_x.png");
    return true;
}

// Some sprites for the repaired or tidied room are put down here already and wait hidden:
// pillow[2] is shown by the pillow's repair, the placed gifts by tidyTap.
void RoomClean::buildRoomView() {
    table = &put("RC_Table.png", {502, 268});
    stool = &put("RC_Stool.png", {738, 229});
    bed = &put("RC_Bed.png", {316, 205});
    window = &put("RC_Window1.png", {665, 472});
    carpet = &put("RC_Carpet.png", {777, 62});
    carpetDust = &put("RC_CarpetDust.png", {777, 64});
    wallCrack[1] = &put("RC_WallCrack1.png", {87, 624});
    wallCrack[2] = &put("RC_WallCrack2.png", {891, 599});
    // A row is the sprite number less one; the columns are lamp, loose gift, placed gift and
    // chandelier. looseGift[2] is therefore row 1, column 1: {499, 356}.
    const std::array<std::array<Point, 4>, 2> lampGroup = {{
        {{{728, 314}, {688, 204}, {548, 354}, {549, 633}}},
        {{{760, 148}, {499, 356}, {455, 396}, {673, 85}}},
    }};
    for (int i : {1, 2}) {
        const auto& at = lampGroup[static_cast<std::size_t>(i - 1)];
        lamp[i] = &put(fmt::format("RC_Lamp{}.png", i), at[0]);
        looseGift[i] = &put(fmt::format("RC_Gift{}.png", i), at[1]);
        placedGift[i] = &put(fmt::format("RC_Gift2_{}.png", i), at[2]);
        placedGift[i]->setVisible(false);
        chandelier[i] = &put(fmt::format("RC_Jumar{}.png", i), at[3]);
    }
    cupboard = &put("RC_Cupbord1.png", {898, 331});
    const std::array<Point, 6> objects = {
        {{913, 434}, {987, 428}, {947, 443}, {933, 348}, {905, 258}, {992, 356}}};
    for (int i = 1; i <= 6; ++i)
        cupboardObjects[i] = &put(fmt::format("RC_CupbordObj{}.png", i), objects[i - 1]);
    tornBedSheet = &put("RC_TornBedSheet.png", {351, 219});
    wallPicture = &put("RC_Wallpaper1.png", {238, 535});
    // Columns are pillow, torn part and small pillow, so tornPillowPart[2] lies at {391, 199}.
    const std::array<std::array<Point, 3>, 2> pillowGroup = {{
        {{{293, 309}, {135, 294}, {248, 228}}},
        {{{138, 293}, {391, 199}, {595, 55}}},
    }};
    for (int i : {1, 2}) {
        const auto& at = pillowGroup[static_cast<std::size_t>(i - 1)];
        pillow[i] = &put(fmt::format("RC_Pillow{}.png", i), at[0]);
        tornPillowPart[i] = &put(fmt::format("RC_TornPillow1_Part{}.png", i), at[1]);
        smallPillow[i] = &put(fmt::format("RC_SmallPillow{}.png", i), at[2], 2);
    }
    pillow[2]->setVisible(false);
    const std::array<Point, 3> bedDustAt = {{{598, 46}, {297, 309}, {199, 101}}};
    const std::array<Point, 2> wallDustAt = {{{84, 526}, {383, 514}}};
    // One loop serves both kinds of dust; the test on i keeps the third round from reading past
    // the two wall positions.
    for (int i = 1; i <= 3; ++i) {
        bedDust[i] = &put(fmt::format("RC_BedDust{}.png", i), bedDustAt[i - 1], 5);
        if (i <= 2) wallDust[i] = &put(fmt::format("RC_WallDust{}.png", i), wallDustAt[i - 1]);
    }
}

// --- popup 2: the photo goes into its frame
void RoomClean::buildPhotoTask(Task& t) {
    // The same photo is put down twice: `framed`, at opacity 0, marks the place, and `loose` is
    // the one dragged. After a glide of 0.3 s the loose one vanishes as the framed one becomes
    // opaque, so the two look like a single photo. completeTask waits 0.5 s, which leaves the
    // result in view for 0.2 s before the popup shrinks.
    put(*t.popup, "RC_Popup2_Frame.png", {410, 376});
    Sprite& framed = put(*t.popup, "RC_Popup2_Photo.png", {409, 344});
    framed.setOpacity(0);
    Sprite& loose = put(*t.popup, "RC_Popup2_Photo.png", {626, 289});
    t.touchBegan = [this, &loose](Point p) {
        return loose.boundingBox().contains(p) && loose.opacity() == state::untouched && pick(loose, 1);
    };
    t.touchMoved = [this, &t, &loose, &framed](Point) {
        if (!meets(loose, framed)) return;
        ++photoCount;
        accept(loose);
        glideInto(loose, framed, 0.3f);
        framed.run(seq(delay(0.3), fadeTo(0, 255)));
        // The count lets completeTask start once per opening; t.reset sets it back to 0 when the
        // popup is opened again.
        if (photoCount == 1)
            completeTask(t, 0.5f, [this] {
                wallPicture->setImage("RC_Wallpaper2.png");
                wallPicture->setPosition({234 * sx, 556 * sy});
            });
    };
    t.reset = [this] { photoCount = 0; };
}

// --- popups 3 and 4: two pieces into their places
namespace {

// Each row's hand points at the other row's piece. The first runs from {708, 315}, near the second
// row's {675, 324}, to {296, 280}, near its {285, 310}, so it suits the moment when the first
// piece is done. The popup's opening hint in kTasks has the same two points.
constexpr PiecePlace kChandelierPieces[] = {
    {"RC_Popup3_BrokenJumar1.png",
     {461, 327},
     "RC_Popup3_ProperJumar1.png",
     {746, 428},
     dragHint({708, 315}, {296, 280})},
    {"RC_Popup3_BrokenJumar2.png",
     {285, 310},
     "RC_Popup3_ProperJumar2.png",
     {675, 324},
     dragHint({788, 402}, {498, 305})},
};
// The hands are crossed here too: the second row's runs from {700, 362} to {478, 430}, close to
// the first row's {665, 390} and {469, 443}. It is also the popup's opening hint.
constexpr PiecePlace kWindowPieces[] = {
    {"RC_PopupWindowCrack1.png",
     {469, 443},
     "RC_PopupWindowFix1.png",
     {665, 390},
     dragHint({726, 257}, {359, 331})},
    {"RC_PopupWindowCrack2.png",
     {355, 341},
     "RC_PopupWindowFix2.png",
     {666, 281},
     dragHint({700, 362}, {478, 430})},
};

}  // namespace

// On completion the first sprite takes the whole repaired picture, so the second is hidden, not
// changed.
void RoomClean::buildChandelierTask(Task& t) {
    fitPieces(*this, t, {"RC_Popup3_Jumar.png", {410, 347}, kChandelierPieces}, [this] {
        chandelier[1]->setImage("RC_Jumar3.png");
        chandelier[2]->setVisible(false);
    });
}

void RoomClean::buildWindowTask(Task& t) {
    fitPieces(*this, t, {"RC_PopupWindow.png", {410, 347}, kWindowPieces, "window glass.mp3"},
              [this] { window->setImage("RC_Window2.png"); });
}

// --- popup 6: the loose thing stowed, then the door shut
void RoomClean::buildCupboardTask(Task& t) {
    // Two stages share one touchBegan. The loose thing can be picked up first; 0.3 s after it
    // reaches its place `stowed` becomes visible, and that visibility is what makes the door
    // react. A tap on the door before then has no effect.
    Sprite& open = put(*t.popup, "RC_CupbordFull.png", {512, 343});
    Sprite& stowed = put(*t.popup, "RC_CupbordObj4.png", {545, 359});
    stowed.setVisible(false);
    Sprite& loose = put(*t.popup, "RC_CupbordObj5.png", {404, 213});
    Sprite& door = put(*t.popup, "RC_CupbordObj6.png", {625, 364});
    t.touchBegan = [this, &t, &open, &stowed, &loose, &door](Point p) {
        if (loose.boundingBox().contains(p) && loose.opacity() > state::used) return pick(loose, 1);
        // After the first tap `stowed` is hidden again and t.finishing is set, so a second tap
        // cannot start completeTask twice.
        if (!stowed.isVisible() || !door.boundingBox().contains(p) || t.finishing) return false;
        hideHintClass();
        door.setVisible(false);
        stowed.setVisible(false);
        open.setImage("RC_Cupbord2.png");
        audio().playEffect("cobord open.mp3");
        completeTask(t, 0.5f, [this] {
            cupboard->setImage("RC_Cupbord2.png");
            for (int i = 1; i <= 6; ++i) cupboardObjects[static_cast<std::size_t>(i)]->setVisible(false);
        });
        // Returning true marks the touch as used, so onTouchBegan does not go on to the close
        // button unless the task asks for that test on each touch.
        return true;
    };
    t.touchMoved = [this, &loose, &stowed](Point) {
        if (!meets(loose, stowed)) return;
        // The hint now moves on to the door. Its 0.4 s is a little longer than the 0.3 s glide, so
        // the hand comes when the door can already be tapped.
        popupHint(pressHint({667, 359}, 0.4f));
        accept(loose);
        glideInto(loose, stowed, 0.3f);
        stowed.run(seq(delay(0.3), show()));
    };
}

// --- popup 7: the lamp's loose part back on
void RoomClean::buildLampTask(Task& t) {
    put(*t.popup, "RC_PopupLamp1.png", {362, 324});
    Sprite& part = put(*t.popup, "RC_PopupLamp2.png", {714, 359});
    // The socket has the same picture as the loose part and sits hidden at the goal: it is first
    // the target for the overlap test, then the part in its place.
    Sprite& socket = put(*t.popup, "RC_PopupLamp2.png", {362, 452});
    socket.setVisible(false);
    t.touchBegan = [this, &part](Point p) {
        return part.boundingBox().contains(p) && part.opacity() > state::used && pick(part, 1);
    };
    t.touchMoved = [this, &t, &part, &socket](Point) {
        if (!meets(part, socket)) return;
        // accept ends the drag and bars another pick until the popup is reset, so completeTask is
        // reached once per opening without a counter.
        accept(part);
        glideInto(part, socket, 0.3f);
        socket.run(seq(delay(0.3), show()));
        completeTask(t, 0.5f, [this] {
            lamp[1]->setImage("RC_Lamp3.png");
            // The repaired picture needs its own centre, {739, 346} in place of {728, 314}, and it
            // covers both parts, so lamp[2] is hidden.
            lamp[1]->setPosition({739 * sx, 346 * sy});
            lamp[2]->setVisible(false);
            audio().playEffect("lamp.mp3");
        });
    };
}

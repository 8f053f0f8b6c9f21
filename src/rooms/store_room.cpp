#include "rooms/store_room.h"

#include <fmt/format.h>

#include "rooms/mechanics/piece_fit.h"

using namespace stage;
using namespace rooms;

namespace {

enum TaskNumber { kWashing = 1, kVase, kFrame, kToy, kMask };

// Tasks in their numbers: the marker over each and the hand that the popup opens with.
constexpr std::array<std::pair<Point, Hand>, 5> kTasks = {{
    {{239, 500}, dragHint({361, 148}, {558, 313})},  // 1 the washing machine
    {{699, 434}, dragHint({645, 352}, {396, 325})},  // 2 the vase
    {{953, 435}, dragHint({638, 224}, {337, 314})},  // 3 the picture frame
    {{98, 131}, dragHint({762, 317}, {505, 295})},   // 4 the toy
    {{820, 100}, dragHint({750, 379}, {433, 392})},  // 5 the mask
}};

constexpr std::array<Point, 23> kShelfPos = {{
    {},         {594, 470}, {654, 469}, {727, 451}, {799, 465}, {914, 468}, {630, 373}, {699, 365},
    {766, 361}, {836, 349}, {896, 355}, {952, 370}, {620, 276}, {673, 271}, {770, 257}, {863, 276},
    {886, 250}, {964, 250}, {661, 162}, {777, 175}, {852, 174}, {936, 174}, {610, 584},
}};

constexpr std::array<Point, 8> kClothPos = {
    {{}, {253, 397}, {349, 336}, {723, 499}, {778, 336}, {340, 189}, {325, 486}, {246, 229}}};

// Codes of the washing machine's own steps.
constexpr Opacity kDrawerFull = 251;  // the drawer holds the poured detergent
constexpr float kTapTurned = 0.99f;   // the tap's scale once turned: it cannot be turned again
constexpr int kBottle = 8;            // the detergent bottle, after the seven clothes
constexpr float kCompletionDelay = 0.7f;
// A floor thing's marker stands on the thing's place but is drawn above it, so that its arrow
// points down at the thing instead of hiding it.
constexpr Point kAboveItsThing{0.5f, -0.35f};
constexpr float kPieceGlide = 0.4f;
constexpr int kCarriedZ = 5;

// The broken things' pieces: where each belongs, where it lies, and which are in from the start.
constexpr PiecePlace kVasePieces[] = {
    {nullptr, {371, 337}, "SR_Pop2_Item1.png", {}, {}, true},
    {nullptr, {359, 350}, "SR_Pop2_Item2.png", {589, 380}},
    {nullptr, {356, 365}, "SR_Pop2_Item3.png", {720, 508}},
    {nullptr, {403, 237}, "SR_Pop2_Item4.png", {617, 195}},
};
constexpr PiecePlace kFramePieces[] = {
    {nullptr, {324, 312}, "SR_Pop2_FramePart1.png", {}, {}, true},
    {nullptr, {334, 338}, "SR_Pop2_FramePart2.png", {601, 262}},
    {nullptr, {337, 337}, "SR_Pop2_FramePart3.png", {664, 320}},
    {nullptr, {343, 217}, "SR_Pop2_FramePart4.png", {609, 500}},
};
constexpr PiecePlace kToyPieces[] = {
    {nullptr, {366, 315}, "SR_PopToyParts1.png", {}, {}, true},
    {nullptr, {377, 397}, "SR_PopToyParts2.png", {622, 435}},
    {nullptr, {417, 447}, "SR_PopToyParts3.png", {723, 488}},
    {nullptr, {429, 212}, "SR_PopToyParts4.png", {598, 234}},
    {nullptr, {469, 310}, "SR_PopToyParts5.png", {726, 341}},
};
constexpr PiecePlace kMaskPieces[] = {
    {nullptr, {349, 328}, "SR_PopMask1.png", {}, {}, true},
    {nullptr, {305, 284}, "SR_PopMask2.png", {555, 298}},
    {nullptr, {313, 409}, "SR_PopMask3.png", {}, {}, true},
    {nullptr, {390, 435}, "SR_PopMask4.png", {676, 426}},
};

bool meets(const Sprite& a, const Sprite& b) { return a.boundingBox().intersects(b.boundingBox()); }

}  // namespace

StoreRoom::~StoreRoom() = default;

bool StoreRoom::init() {
    buildHead("StoreRoom_Bg.png", {.laterPhase = RoomStyle::LaterPhase::EitherOr,
                                   .markerTaps = RoomStyle::MarkerTaps::None,
                                   .closeNeedsIdle = true,
                                   .closeTapSound = true,
                                   .busyAfterDrag = true});
    buildRoomView();
    for (const auto& [marker, hand] : kTasks) addTask(marker, hand);
    buildWashingTask(task(kWashing));
    buildPieceTask(task(kVase), kVasePieces, *shelfObject[7], 7);
    buildPieceTask(task(kFrame), kFramePieces, *shelfObject[11], 11);
    buildPieceTask(task(kToy), kToyPieces, *floorObject[6], 6);
    buildPieceTask(task(kMask), kMaskPieces, *floorObject[15], 15);

    // What opens which task, in the order of the tests.
    opensTask(*clothesPile, kWashing);
    opensTask(*shelfObject[7], kVase);
    opensTask(*shelfObject[11], kFrame);
    opensTask(*floorObject[6], kToy);
    opensTask(*floorObject[15], kMask);
    buildShelving();
    buildTail("StoreRoom_Bg_x.png");
    return true;
}

void StoreRoom::buildRoomView() {
    floorDirt = &put("SR_FloorDirt.png", {510, 71});
    clothesPile = &put("SR_Clothes1.png", {250, 319});
    const auto floorPlace = [](int object) -> const FloorThing* {
        for (const FloorThing& f : kFloorSet)
            if (f.object == object) return &f;
        return nullptr;
    };
    for (int n = 1; n <= static_cast<int>(kObjects); ++n) {
        const auto i = static_cast<std::size_t>(n);
        const FloorThing* onFloor = floorPlace(n);
        // a thing that lies on the floor leaves its outline on the shelf
        const std::string look =
            onFloor ? fmt::format("SR_Object{}_2.png", n) : fmt::format("SR_Object{}.png", n);
        shelfObject[i] = &put(look, kShelfPos[i]);
        if (onFloor == nullptr) continue;
        floorObject[i] = &put(fmt::format("SR_Object{}.png", n), kShelfPos[i]);
        floorObject[i]->setPosition({onFloor->at.x * sx, onFloor->at.y * sy});
    }
    // the broken things
    floorObject[6]->setImage("SR_Object6_Repair.png");
    shelfObject[7]->setImage("SR_Object7_Repair.png");
    shelfObject[11]->setImage("SR_Object11_Repair.png");
    floorObject[15]->setImage("SR_Object15_Repair.png");
    for (const FloorThing& f : kFloorSet) {
        Sprite& marker = put("RC_Hint.png", f.at, 100);
        marker.setAnchor(kAboveItsThing);
        marker.setVisible(false);
        bob(marker, marker.position());
        floorObjectMarker[static_cast<std::size_t>(f.object)] = &marker;
    }
}

// --- popups 2 to 5: a broken thing's pieces back together; the mended thing shows in the room

void StoreRoom::buildPieceTask(Task& t, std::span<const PiecePlace> places, Sprite& broken, int object) {
    const PieceFitLook look{.whole = nullptr,
                            .wholeAt = {},
                            .places = places,
                            .glideSeconds = kPieceGlide,
                            .finishDelay = kCompletionDelay - kPieceGlide};
    PieceFit fit = makePieceFit(
        *this, t, look, [&broken, object] { broken.setImage(fmt::format("SR_Object{}.png", object)); });
    t.closeAlwaysTested = true;
    t.touchBegan = [this, picks = std::move(fit.touchBegan)](Point p) {
        if (!picks(p)) return false;
        draggedSprite()->setZ(kCarriedZ);  // over the other pieces while it is carried
        return true;
    };
    t.touchMoved = std::move(fit.touchMoved);
}

void StoreRoom::sendBack(Sprite& piece) {
    piece.setZ(0);
    RoomScene::sendBack(piece);
}

// --- popup 1: the clothes into the drum, the door shut, the detergent in, the water on, then start

void StoreRoom::buildWashingTask(Task& t) {
    Layer& popup = *t.popup;
    waterBar = &putBar(popup, "SR_Water.png", {735, 232}, bar::fromRight, bar::horizontal, 0);
    put(popup, "SR_PipeCover.png", {735, 232});
    put(popup, "SR_PopWashingMachine.png", {531, 337});
    detergentDrawer = &put(popup, "SR_Popup1Drawer.png", {447, 491});
    detergentDrawer->setVisible(false);
    detergentDrawer->setOpacity(state::used);
    detergentBox = &put(popup, "SR_Detergent.png", {447, 509});
    detergentBox->setOpacity(0);
    detergentBottle = &put(popup, "SR_Detergent1.png", {316, 425});
    detergentBottle->setVisible(false);
    popupText = &put(popup, "SR_Popup1Text1.png", {537, 502});
    popupText->setScale(0.9f);
    drumTarget = &put(popup, "SR_PopDirtCloth1.png", {538, 341});
    drumTarget->setScale(1);
    drumTarget->setVisible(false);
    startButton = &put(popup, "SR_Popup1Button.png", {620, 494});
    startButton->setOpacity(state::used);
    for (std::size_t i = 1; i <= kClothes; ++i)
        dirtyCloth[i] = &put(popup, fmt::format("SR_PopDirtCloth{}.png", i), kClothPos[i]);
    machineRun = &put(popup, "SR_MachineAnim1.png", {536, 331}, 20);
    machineRun->setVisible(false);
    machineDoor = &put(popup, "SR_PopMachineDoor1.png", {668, 332}, 20);
    tapBack = &put(popup, "SR_TapBack.png", {751, 382});
    tapBack->setScale(0);
    waterTap = &put(popup, "SR_Tap.png", {750, 384});
    waterTap->setScale(0);

    t.touchBegan = [this](Point p) { return washingTouch(p); };
    t.touchMoved = [this](Point) { washingMove(); };
    t.reset = [this] { drumCount = 0; };
}

// One touch: the clothes first, then the first of the machine's steps that answers.
bool StoreRoom::washingTouch(Point p) {
    bool picked = false;
    for (std::size_t i = 1; i <= kClothes; ++i) {
        Sprite& cloth = *dirtyCloth[i];
        if (cloth.opacity() == state::untouched && cloth.boundingBox().contains(p))
            picked = pick(cloth, static_cast<int>(i));  // the highest-numbered one ends up held
    }
    const auto tapped = [p](const Sprite& s) { return s.boundingBox().contains(p); };
    if (drumCount == static_cast<int>(kClothes)) {
        // All in: only the door answers, and the close button waits for it.
        if (tapped(*machineDoor) && machineDoor->opacity() == state::untouched) {
            audio().playEffect("machineDoorClose.mp3");
            popupHint(pressHint({491, 468}, 0.1f));
            drumCount = 0;
            machineDoor->setOpacity(state::used);
            machineDoor->setImage("SR_PopMachineDoor2.png");
            machineDoor->setPosition({541 * sx, 332 * sy});
            detergentDrawer->setOpacity(state::untouched);
        }
        return true;
    }
    if (picked) return true;
    if (tapped(*detergentDrawer)) {  // hidden, the shut drawer still has its place
        if (detergentDrawer->opacity() == state::untouched) {
            audio().playEffect("tapButton.mp3");
            popupHint(dragHint({313, 411}, {491, 468}, 0.1f));
            detergentDrawer->setVisible(true);
            detergentDrawer->setOpacity(state::used);
            detergentBottle->setVisible(true);
        } else if (detergentDrawer->opacity() == kDrawerFull) {
            audio().playEffect("tapButton.mp3");
            popupHint(pressHint({790, 357}, 0.1f));
            detergentDrawer->setVisible(false);
            detergentDrawer->setOpacity(state::used);
            detergentBox->setVisible(false);
            tapBack->setScale(sx, sy);
            waterTap->setScale(sx, sy);
        }
        return true;
    }
    if (tapped(*waterTap) && waterTap->scaleX() == 1.0f) {
        audio().playEffect("tapButton.mp3");
        hideHintClass();
        waterTap->setScale(kTapTurned);
        waterTap->run(rotateBy(0.5, -360));
        waterBar->run(seq(delay(0.5), progressTo(2.0, 100), call([this] {
                              startButton->setOpacity(state::untouched);
                              waterTap->setScale(0);
                              tapBack->setScale(0);
                              popupHint(pressHint({657, 473}, 0.1f));
                          })));
        toolSoundId = audio().playEffect("washing_machine_fill_01.mp3");
        scheduleOnce(&StoreRoom::resetSnd, 2.5);
        return true;
    }
    if (tapped(*startButton) && startButton->opacity() == state::untouched) {
        startMachine();
        return true;
    }
    if (tapped(*detergentBottle) && detergentBottle->isVisible() &&
        detergentBottle->opacity() == state::untouched) {
        return pick(*detergentBottle, kBottle);
    }
    return false;
}

void StoreRoom::washingMove() {
    if (pickedItem >= 1 && pickedItem <= static_cast<int>(kClothes)) {
        Sprite& cloth = *dirtyCloth[static_cast<std::size_t>(pickedItem)];
        if (!meets(cloth, *drumTarget)) return;
        hideHintClass();
        accept(cloth);
        cloth.setOpacity(state::used);
        cloth.run(moveTo(0.4, drumTarget->position()));  // it stays in the drum, under the door
        if (++drumCount == static_cast<int>(kClothes)) popupHint(pressHint({703, 305}, 0.5f));
    } else if (pickedItem == kBottle) {
        Sprite& bottle = *detergentBottle;
        if (!meets(bottle, *detergentBox)) return;
        accept(bottle);
        pickedItem = 0;
        // Tipped at once: upright at the spot where it pours, above the drawer, it would stand over the
        // frame's top.
        bottle.setPosition({367 * sx, 558 * sy});
        bottle.setImage("SR_Detergent2.png");
        bottle.run(seq(delay(0.3), animate({"SR_Detergent2.png", "SR_Detergent3.png"}, 0.5), fadeOut(0.3),
                       scaleTo(0, 0.0f), hide()));
        background->run(seq(delay(0.3), call([] { audio().playEffect("add_flour.mp3"); })));
        detergentBox->run(
            seq(delay(0.3), fadeIn(1.0), call([this] { detergentDrawer->setOpacity(kDrawerFull); })));
        popupHint(pressHint({491, 468}, 1.4f));
    }
}

void StoreRoom::startMachine() {
    audio().playEffect("tapButton.mp3");
    hideHintClass();
    startButton->setOpacity(state::used);
    startButton->run(rotateTo(0.5, 90));
    toolSoundId = audio().playEffect("washing machine.mp3");
    scheduleOnce(&StoreRoom::resetSnd, 5.0);
    popupText->run(seq(delay(0.5), call([this] { popupText->setImage("SR_Popup1Text2.png"); })));
    machineRun->run(seq(delay(0.5), call([this] {
                            for (std::size_t i = 1; i <= kClothes; ++i) {
                                dirtyCloth[i]->setScale(0);
                                dirtyCloth[i]->setImage(fmt::format("SR_PopCleanCloth{}.png", i));
                            }
                        }),
                        show(), animate({"SR_MachineAnim1.png", "SR_MachineAnim2.png"}, 0.1, 20),
                        call([this] { machineDone(); })));
}

// The clean clothes come out, the pile in the room is clean, and the task is done.
void StoreRoom::machineDone() {
    machineRun->setScale(0);
    machineDoor->setImage("SR_PopMachineDoor1.png");
    machineDoor->setPosition({668 * sx, 332 * sy});
    for (std::size_t i = 1; i <= kClothes; ++i) {
        dirtyCloth[i]->setScale(sx, sy);
        dirtyCloth[i]->run(moveTo(0.5, {kClothPos[i].x * sx, kClothPos[i].y * sy}));
    }
    clothesPile->setImage("SR_Clothes2.png");
    completeTask(task(kWashing), kCompletionDelay, nullptr);
}

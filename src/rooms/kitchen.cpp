#include "rooms/kitchen.h"

#include <algorithm>

#include <fmt/format.h>

#include "stage/random.h"

using namespace stage;
using namespace rooms;

namespace {

struct PopupTask {
    Point marker;
    Hand firstHint;
};

// The popup tasks in their numbers: the marker over each broken thing and the hand the popup opens with.
constexpr std::array<PopupTask, 5> kPopupTasks = {{
    {{149, 616}, dragHint({284, 174}, {505, 335})},        // 1 spoon rack
    {{107, 499}, dragHint({723, 190}, {446, 347})},        // 2 oven
    {{513, 618}, dragHint({786, 231}, {359, 354})},        // 3 cupboard
    {{482, 463}, dragHint({751, 437}, {633, 306})},        // 4 pan
    {{876, 615}, dragHint({708, 313}, {443, 356}, 1.0f)},  // 5 fridge
}};
enum TaskNumber { kSpoons = 1, kOven, kCupboard, kPan, kFridge, kDishes, kCookBox, kMixer };
// Tasks done in the room itself: the dishes at the sink, the cook box's lid (scenery, so done from
// the start) and the mixer.
constexpr std::array<Point, 3> kRoomTasks = {{{553, 437}, {699, 446}, {466, 233}}};

// The loose spoons and their places on the shelf.
constexpr PiecePlace kLooseSpoons[] = {
    {nullptr, {347, 431}, "KV_Popup1Spoon1.png", {799, 441}, {}},
    {nullptr, {475, 430}, "KV_Popup1Spoon2.png", {249, 265}, {}},
    {nullptr, {385, 453}, "KV_Popup1Spoon3.png", {440, 218}, {}},
    {nullptr, {546, 431}, "KV_Popup1Spoon4.png", {724, 377}, {}},
    {nullptr, {427, 431}, "KV_Popup1Spoon5.png", {608, 241}, {}},
    {nullptr, {511, 450}, "KV_Popup1Spoon6.png", {775, 224}, {}},
};
// The loose things and their places in the cupboard.
constexpr PiecePlace kCupboardItems[] = {
    {nullptr, {342, 378}, "KV_Popup3Item1.png", {752, 253}, {}},
    {nullptr, {429, 377}, "KV_Popup3Item2.png", {286, 248}, {}},
    {nullptr, {478, 377}, "KV_Popup3Item3.png", {652, 252}, {}},
    {nullptr, {517, 375}, "KV_Popup3Item4.png", {385, 261}, {}},
    {nullptr, {583, 383}, "KV_Popup3Item5.png", {585, 183}, {}},
    {nullptr, {694, 378}, "KV_Popup3Item6.png", {460, 186}, {}},
};
// Both popups take the piece drawn on top, refuse pieces and picks while something still moves, and
// finish half a second after the last piece is dropped.
constexpr PieceFitLook kShelfLook{.whole = "KV_SpoonShelf.png",
                                  .wholeAt = {487, 431},
                                  .places = kLooseSpoons,
                                  .glideSeconds = 0.3f,
                                  .topmostPicked = true,
                                  .waitsForPiece = true,
                                  .waitsForRoom = true,
                                  .finishDelay = 0.2f};

constexpr std::array<Point, 5> kOvenDrops = {{{346, 400}, {398, 360}, {456, 383}, {490, 341}, {367, 314}}};
constexpr Point kSprayAt{510, 333};    // where the bottle sprays the oven from
constexpr int kOvenScrub = 2;          // each scrub takes this much dust, which is gone at this much
constexpr float kSpraySeconds = 1.7f;  // the spray's loop stops by then
constexpr float kWipeSeconds = 1.43f;

enum OvenTool { kBottle = 1, kScrubber = 2 };

// The objects are tested before the markers, and after every drag the room takes no picks for a while.
constexpr RoomStyle kStyle{.markerTaps = RoomStyle::MarkerTaps::Open, .busyAfterDrag = true};

}  // namespace

Kitchen::~Kitchen() = default;

bool Kitchen::init() {
    buildHead("Kitchen_Bg.png", kStyle);
    buildRoomView();
    buildCleaning();
    buildSink();
    for (const PopupTask& popupTask : kPopupTasks) addTask(popupTask.marker, popupTask.firstHint);
    dishesTask = &addRoomTask(kRoomTasks[0]);
    addRoomTask(kRoomTasks[1]).marker->setScale(0);
    mixerTask = &addRoomTask(kRoomTasks[2]);
    buildSpoonTask(task(kSpoons));
    buildOvenTask(task(kOven));
    buildCupboardTask(task(kCupboard));
    buildPanTask(task(kPan));
    buildFridgeTask(task(kFridge));

    opensTask(*spoonRack, kSpoons);
    opensTask(*oven, kOven);
    opensTask(*cupboard, kCupboard);
    opensTask(*pan, kPan);
    opensTask(*fridge, kFridge);

    probeSprite = &make<Sprite>(-1, "dot.png");  // the vacuum's nozzle, never seen
    probeSprite->setScale(0.5f);
    probeSprite->setPosition(parkedPosition);
    buildTail("Kitchen_Bg_x.png");
    return true;
}

void Kitchen::buildRoomView() {
    put("KV_Platform.png", {392, 272});
    cupboard = &put("KV_Cupboard1.png", {508, 593});
    const std::array<Point, 2> dustAt = {{{510, 604}, {367, 260}}};
    for (int i : {1, 2})
        dustPatch[static_cast<std::size_t>(i)] = &put(fmt::format("KV_Dust{}.png", i), dustAt[i - 1]);
    spoonRack = &put("KV_Spoons1.png", {115, 544});
    oven = &put("KV_Oven1.png", {110, 421});
    pan = &put("KV_Pan1.png", {481, 393});
    const std::array<Point, 3> utensilAt = {{{256, 404}, {431, 435}, {615, 425}}};
    for (int i = 1; i <= 3; ++i) put(fmt::format("KV_MiscUtensil{}.png", i), utensilAt[i - 1]);
    const std::array<Point, 2> mixerAt = {{{355, 439}, {470, 159}}}, cookBoxAt = {{{705, 402}, {700, 428}}};
    for (int i : {1, 2}) {
        const auto k = static_cast<std::size_t>(i);
        mixer[k] = &put(fmt::format("KV_Mixer{}.png", i), mixerAt[k - 1]);
        cookBox[k] = &put(fmt::format("KV_CookBox{}.png", i), cookBoxAt[k - 1]);
    }
    fridge = &put("KV_Fridge.png", {907, 376});
}

void Kitchen::bobAbove(Sprite& marker, Point at) {
    marker.setPosition(at);
    marker.run(forever(seq(moveTo(0.5, at + Point{0, 40}), moveTo(0.5, at + Point{0, 20}))));
}

// --- the room view: one touch opens a popup, picks the jar or a plate, or works at the open sink

bool Kitchen::roomViewTouch(Point p) {
    if (sinkShade->scale() == 1.0f) {
        sinkTouch(p);
        return false;
    }
    // While the sink view opens or closes the room takes no touch: no second plate goes to the sink,
    // and no popup opens over a sink that would lose its hand hint when the popup closes.
    if (sinkBusy()) return false;
    // One touch opens one popup or takes one thing into the hand.
    const bool opened = RoomScene::roomViewTouch(p);
    if (!opened && pickRoomObject(p)) return true;
    // Before the repairs are done the rubbish only answers a tap, whatever else the touch did; a
    // thing over it that already answered is heard once.
    const bool onRubbish = std::any_of(trashPiece.begin() + 1, trashPiece.end(),
                                       [p](const Sprite* piece) { return piece->boundingBox().contains(p); });
    if (onRubbish && !hitsLiveObject(p)) audio().playEffect("tapButton.mp3");
    return opened;
}

void Kitchen::roomViewMoved(Point) {
    Sprite* held = draggedSprite();
    if (held == mixer[2] && roomDragMode == 1) {
        if (!held->boundingBox().intersects(mixer[1]->boundingBox())) return;
        hideHintClass();
        mixerTask->marker->setScale(0);
        held->setOpacity(state::used);
        accept(*held);
        background->run(seq(delay(0.5), call([] { audio().playEffect("put.mp3"); })));
        held->run(seq(moveTo(0.5, scaled({358, 474})), call([this] {
                          mixerTask->marker->stopAllActions();
                          mixerTask->marker->setScale(0);
                          checkAllPopupCmp();
                      })));
        roomDragMode = 0;
    } else if (roomDragMode == 3 && held == dirtyPlate[static_cast<std::size_t>(plateIndex)]) {
        // The big plate is tested at its full size: after a plate's wash it waits at scale 0.
        const Size full{bigPlate->contentSize().width * sx, bigPlate->contentSize().height * sy};
        if (held->opacity() == state::untouched &&
            held->boundingBox().intersects(Rect::centeredAt(bigPlate->position(), full)))
            openSink();
    } else if (held == liquidBottle) {
        if (held->boundingBox().intersects(plateDirt->boundingBox())) pour();
    } else if (held == scrubTool) {
        scrubPlate();
    } else if (held == bigPlate) {
        if (held->boundingBox().intersects(dirtyPlate[static_cast<std::size_t>(plateIndex)]->boundingBox()))
            carryBack();
    }
}

// A piece let go where nothing took it flies back.
void Kitchen::sendBack(Sprite& piece) {
    if (roomDragMode != 0) {  // the jar or a plate: its marker shows again once it is back
        Task& marked = roomDragMode == 1 ? *mixerTask : *dishesTask;
        hideHintClass();
        piece.run(seq(moveTo(0.5, dragOrigin), call([&marked] { marked.marker->setVisible(true); })));
        roomDragMode = 0;
        return;
    }
    if (&piece == liquidBottle || &piece == scrubTool || &piece == bigPlate) hideHintClass();
    RoomScene::sendBack(piece);
}

// --- popup 1: the spoons back on their shelf
void Kitchen::buildSpoonTask(Task& t) {
    t.closeWaitsForIdle = true;
    fitPieces(*this, t, kShelfLook, [this] { spoonRack->setImage("KV_Spoons2.png"); });
}

// --- popup 3: the things back in the cupboard
void Kitchen::buildCupboardTask(Task& t) {
    t.closeWaitsForIdle = true;
    PieceFitLook look = kShelfLook;
    look.whole = "KV_Popup3Cupboard.png";
    look.wholeAt = {521, 428};
    look.places = kCupboardItems;
    fitPieces(*this, t, look, [this] { cupboard->setImage("KV_Cupboard2.png"); });
}

// --- popup 2: the oven sprayed, then scrubbed clean
void Kitchen::buildOvenTask(Task& t) {
    Layer& popup = *t.popup;
    ovenPicture = &put(popup, "KV_Popup2Oven.png", {459, 359});
    ovenDust = &put(popup, "KV_Popup2OvenDust.png", {429, 349});
    for (int i = 1; i <= 5; ++i) {
        const auto k = static_cast<std::size_t>(i);
        ovenDrop[k] = &put(popup, "PC_WaterDrop.png", kOvenDrops[k - 1]);
        ovenDrop[k]->setVisible(false);
        ovenDropRest[k] = stage::random().uniformReal(0.5f, 0.8f);
        trickle(*ovenDrop[k], i, ovenDropRest[k]);
    }
    ovenTool[kBottle] = &put(popup, "KV_SprayTool1.png", {719, 203});
    ovenTool[kScrubber] = &put(popup, "KV_ScrubTool.png", {731, 206});
    ovenTool[kScrubber]->setScale(0);

    t.closeAlwaysTested = true;
    t.closeWaitsForIdle = true;
    // A reopened oven starts from its build: dust on, drops dry; they trickle again once shown.
    t.reset = [this] {
        for (int i = 1; i <= 5; ++i)
            trickle(*ovenDrop[static_cast<std::size_t>(i)], i, ovenDropRest[static_cast<std::size_t>(i)]);
    };
    t.touchBegan = [this](Point p) {
        if (!backgroundFree()) return false;
        bool picked = false;
        for (int i : {kBottle, kScrubber}) {
            Sprite& tool = *ovenTool[static_cast<std::size_t>(i)];
            if (tool.boundingBox().contains(p) && tool.runningActions() == 0 &&
                tool.opacity() == state::untouched)
                picked = pick(tool, i) || picked;
        }
        return picked;
    };
    t.touchMoved = [this](Point) {
        if (draggedSprite() == ovenTool[kBottle]) {
            if (ovenTool[kBottle]->boundingBox().intersects(ovenDust->boundingBox())) sprayOven();
        } else if (draggedSprite() == ovenTool[kScrubber]) {
            scrubOven();
        }
    };
}

void Kitchen::sprayOven() {
    Sprite& bottle = *ovenTool[kBottle];
    bottle.setOpacity(state::used);
    accept(bottle);
    playLoopedSound("water sprey.mp3", kSpraySeconds);
    bottle.run(seq(moveTo(0.3, scaled(kSprayAt)), animate({"KV_SprayTool1.png", "KV_SprayTool2.png"}, 0.2, 4),
                   fadeOut(0.2), scaleTo(0, 0.0f)));
    ovenTool[kScrubber]->run(seq(delay(2.0), backOut(scaleTo(0.2, sx, sy))));
    popupHint(dragHint({756, 170}, {446, 347}, 2.2f));
    // The show belongs to the popup, so that a reopened oven stops it; the room takes no picks meanwhile.
    ovenPicture->run(
        seq(delay(0.3), repeat(4, seq(delay(0.2), call([this] { showSprayPrtcl(); }))), call([this] {
                for (int i = 1; i <= 5; ++i) ovenDrop[static_cast<std::size_t>(i)]->setVisible(true);
            })));
    background->run(delay(1.1));
}

void Kitchen::scrubOven() {
    Sprite& scrubber = *ovenTool[kScrubber];
    playGuardedSound("wipe.mp3", kWipeSeconds);
    for (int i = 1; i <= 5; ++i) {
        Sprite& drop = *ovenDrop[static_cast<std::size_t>(i)];
        if (scrubber.boundingBox().intersects(drop.boundingBox())) drop.setVisible(false);
    }
    if (!scrubber.boundingBox().intersects(ovenDust->boundingBox()) ||
        !rub(*ovenDust, kOvenScrub, kOvenScrub))
        return;
    for (int i = 1; i <= 5; ++i) ovenDrop[static_cast<std::size_t>(i)]->setVisible(false);
    accept(scrubber);
    resetSnd();
    scrubber.run(seq(fadeOut(0.2), scaleTo(0, 0.0f)));
    completeTask(task(kOven), 0.5f, [this] { oven->setImage("KV_Oven2.png"); });
}

void Kitchen::showSprayPrtcl() {
    const Point at = ovenTool[kBottle]->position();
    make<ParticleSystem>(100, "waterSpray.plist").setPosition({at.x * sx - 64, at.y * sy + 25});
}

// The kitchen's pan (the handle on, the screw in, the screwdriver turns it) and fridge (the repair pen
// mends two scratches, then three stickers go on the door).
#include <fmt/format.h>

#include "rooms/kitchen.h"

using namespace stage;
using namespace rooms;

namespace {

constexpr Rect kScrewHole{537, 319, 24, 20};  // the screw takes only here, whatever its picture's size
constexpr Point kTurnAt{548, 418};            // the screwdriver turns the screw from here
constexpr Point kPenHome{656, 329};

// These numbers go to pick() with each piece. The order of the work is not kept here but in the
// tests of buildPanTask().
enum PanItem { kHandle = 1, kScrew, kScrewdriver };
// makePieceFit() picks the three stickers as index plus one, so 1 to 3 are taken in this popup and
// the pen comes next.
constexpr int kPen = 4;

// The stickers and their places on the door.
constexpr PiecePlace kStickers[] = {
    {nullptr, {380, 501}, "KV_FridgeTatto1.png", {703, 343}, {}},
    {nullptr, {357, 345}, "KV_FridgeTatto2.png", {581, 456}, {}},
    {nullptr, {408, 247}, "KV_FridgeTatto3.png", {581, 248}, {}},
};
// With no picture of their own, the sticker places stay hidden and lend just their box and
// position until a sticker lands. makePieceFit() copies this look, but kStickers has to last as
// long as the popup's handlers, which it does as a namespace constant.
constexpr PieceFitLook kStickerLook{.whole = nullptr,
                                    .places = kStickers,
                                    .placedSound = "put.mp3",
                                    .glideSeconds = 0.2f,
                                    .soundOnDrop = true,
                                    .topmostPicked = true,
                                    .waitsForRoom = true,
                                    .finishDelay = 0.3f};

// mendScratch() walks penPath and reads kPenStep with the same index, so both must keep the same
// length, now eight.
struct Scratch {
    Point at, repairAt;
    std::array<Point, 8> penPath;  // the pen's zigzag over it
    Point hintTo;                  // the hand points here while this scratch is left
};
// Scratches are numbered 1 and 2 in the pictures and sprite arrays but 0 and 1 here, hence the k -
// 1 at each lookup.
constexpr std::array<Scratch, 2> kScratches = {{
    {{414, 389},
     {414, 389},
     {{{470, 433}, {483, 429}, {453, 428}, {490, 415}, {454, 418}, {485, 404}, {456, 404}, {471, 400}}},
     {443, 356}},
    {{341, 212},
     {344, 211},
     {{{382, 228}, {385, 245}, {388, 216}, {399, 256}, {401, 219}, {407, 249}, {414, 227}, {414, 239}}},
     {375, 176}},
}};
// The pen jumps to the odd points and glides to the even ones.
constexpr std::array<float, 8> kPenStep = {0, 0.3f, 0, 0.5f, 0, 0.4f, 0, 0.3f};

}  // namespace

// --- popup 4: the pan
void Kitchen::buildPanTask(Task& t) {
    Layer& popup = *t.popup;
    // The fixed handle and the fixed screw are put in place hidden. While hidden they still serve
    // as the targets, and they are shown once the loose piece has glided onto them.
    fixedPanHandle = &put(popup, "KV_Popup4Handle.png", {654, 335});
    fixedPanHandle->setVisible(false);
    panPicture = &put(popup, "KV_Popup4Pan.png", {393, 320});
    loosePanHandle = &put(popup, "KV_Popup4Handle.png", {708, 448});
    looseScrew = &put(popup, "KV_Popup4Screw.png", {574, 238});
    fixedScrew = &put(popup, "KV_Popup4Screw.png", {547, 330});
    fixedScrew->setVisible(false);
    screwdriver = &put(popup, "KV_Pop4Dismiss1.png", {550, 463});

    // Each piece waits for the one before it: the screw for the handle, the screwdriver for the screw.
    t.touchBegan = [this](Point p) {
        if (!backgroundFree()) return false;
        // Opacity doubles as the progress mark: a piece at state::untouched has not been placed,
        // and touchMoved sets state::used when it is.
        if (loosePanHandle->boundingBox().contains(p) && loosePanHandle->opacity() == state::untouched &&
            loosePanHandle->runningActions() == 0)
            return pick(*loosePanHandle, kHandle);
        // The handle is marked as used at the drop, so the screw can be taken while the handle is
        // still gliding.
        if (looseScrew->boundingBox().contains(p) && loosePanHandle->opacity() == state::used &&
            looseScrew->runningActions() == 0)
            return pick(*looseScrew, kScrew);
        // fixedScrew turns visible 0.3 s after the screw is dropped, so the screwdriver has to
        // wait until the screw really sits in the pan.
        if (screwdriver->boundingBox().contains(p) && fixedScrew->isVisible() &&
            screwdriver->opacity() == state::untouched)
            return pick(*screwdriver, kScrewdriver);
        return false;
    };
    // A piece must be in the hand when this runs, since held is read straight away. The task is
    // captured by reference and has to outlive its handler.
    t.touchMoved = [this, &t](Point) {
        Sprite* held = draggedSprite();
        const Rect box = held->boundingBox();
        if (held == loosePanHandle && box.intersects(fixedPanHandle->boundingBox())) {
            accept(*held);
            held->setOpacity(state::used);
            // The loose handle glides for 0.3 s and then shrinks to nothing, just as the fixed one
            // is shown after its own 0.3 s. Change both times together, or there is a gap or a
            // double picture.
            held->run(seq(moveTo(0.3, fixedPanHandle->position()), scaleTo(0, 0.0f)));
            fixedPanHandle->run(seq(delay(0.3), show()));
            popupHint(dragHint({613, 210}, {590, 305}, 0.3f));
        } else if (held == looseScrew && box.intersects(kScrewHole)) {
            accept(*held);
            held->setOpacity(state::used);
            held->run(seq(moveTo(0.3, fixedScrew->position()), scaleTo(0, 0.0f)));
            fixedScrew->run(seq(delay(0.3), show()));
            popupHint(dragHint({590, 447}, {590, 305}, 0.3f));
        } else if (held == screwdriver && box.intersects(fixedScrew->boundingBox())) {
            accept(*held);
            held->setOpacity(state::used);
            held->run(seq(moveTo(0.2, scaled(kTurnAt)),
                          animate({"KV_Pop4Dismiss1.png", "KV_Pop4Dismiss2.png"}, 0.2, 4), fadeOut(0.2),
                          scaleTo(0, 0.0f)));
            // The screw starts turning at 0.2 s, when the screwdriver has arrived, and is done at
            // 0.2 + 0.8 = 1.0 s, well inside the 2.5 s given to completeTask().
            fixedScrew->run(seq(delay(0.2), rotateTo(0.8, 180)));
            panPicture->run(seq(delay(0.2), call([] { audio().playEffect("screw.mp3"); })));
            background->run(delay(0.2));
            completeTask(t, 2.5f, [this] {
                pan->setImage("KV_Pan2.png");
                pan->setPosition(scaled({484, 414}));
            });
        }
    };
}

// --- popup 5: the fridge
void Kitchen::buildFridgeTask(Task& t) {
    Layer& popup = *t.popup;
    fridgePicture = &put(popup, "KV_Popup5_Fridge.png", {382, 338});
    // makePieceFit() is used instead of fitPieces() because this popup has handlers of its own.
    // They pass touches on to the stickers' handlers and add the pen.
    stickers = makePieceFit(*this, t, kStickerLook, [this] { fridge->setImage("KV_Fridge2.png"); });
    for (Sprite* sticker : stickers.pieces) {
        // mendScratch() scales them back up to sx, sy.
        sticker->setScale(0);  // they come once both scratches are mended
        sticker->setZ(1);      // and are carried over the door's scratches
    }
    for (int i : {1, 2}) {
        const auto k = static_cast<std::size_t>(i);
        fridgeScratch[k] = &put(popup, fmt::format("KV_FridgeScratch{}.png", i), kScratches[k - 1].at);
        scratchRepair[k] = &put(popup, fmt::format("KV_FridgeRepair{}.png", i), kScratches[k - 1].repairAt);
        // The repair picture lies unseen over its scratch until mendScratch() fades it in.
        scratchRepair[k]->setOpacity(0);
    }
    // Layer 2 keeps the pen above the stickers, which are on layer 1.
    repairPen = &put(popup, "KV_FridgeRepairPen.png", kPenHome, 2);

    t.touchBegan = [this](Point p) {
        stickers.touchBegan(p);
        // The pen answers only while a scratch is left: once faded it would take the stickers' touches.
        const bool scratchLeft = fridgeScratch[1]->opacity() == state::untouched ||
                                 fridgeScratch[2]->opacity() == state::untouched;
        // The test for running actions keeps the pen out of reach while it is still zigzagging or
        // on its way home from the first scratch.
        if (scratchLeft && repairPen->boundingBox().contains(p) && repairPen->runningActions() == 0 &&
            backgroundFree())
            return pick(*repairPen, kPen);
        if (openTask().closeButton->boundingBox().contains(p)) audio().playEffect("tapButton.mp3");
        return false;
    };
    t.touchMoved = [this](Point p) {
        // Whatever is in the hand, if it is not the pen, is left to the stickers' handler, which
        // ignores sprites that are not its own.
        if (draggedSprite() != repairPen) {
            stickers.touchMoved(p);
            return;
        }
        for (int i : {1, 2}) {
            Sprite& scratch = *fridgeScratch[static_cast<std::size_t>(i)];
            if (scratch.opacity() == state::untouched &&
                repairPen->boundingBox().intersects(scratch.boundingBox())) {
                // mendScratch() takes the pen out of the hand, so the loop must end here. If the
                // pen touches both scratches, the first is mended and the other needs a new
                // stroke.
                mendScratch(i);
                return;
            }
        }
    };
}

// Mends scratch i, which must be 1 or 2. The state changes at once, while the pictures follow on
// timers that are tuned to each other.
void Kitchen::mendScratch(int i) {
    const auto k = static_cast<std::size_t>(i);
    const Scratch& look = kScratches[k - 1];
    stopDragging();
    // Marked before the search for a scratch that is left, so this one no longer counts and cannot
    // be mended twice.
    fridgeScratch[k]->setOpacity(state::used);
    std::vector<Action> zigzag = {delay(0.5)};
    // The steps add up to 1.5 s. With the 0.5 s wait before and the 0.3 s way home, the pen is
    // back at 2.3 s.
    for (std::size_t j = 0; j < look.penPath.size(); ++j)
        zigzag.push_back(moveTo(kPenStep[j], scaled(look.penPath[j])));
    zigzag.push_back(moveTo(0.3, scaled(kPenHome)));
    repairPen->run(sequence(std::move(zigzag)));
    // The repair fades in from 0.8 s to 2.8 s. At that moment it and the scratch shrink away
    // together, leaving the bare fridge picture.
    scratchRepair[k]->run(seq(delay(0.8), fadeIn(2.0), scaleTo(0, 0.0f)));
    fridgeScratch[k]->run(seq(delay(2.8), scaleTo(0, 0.0f)));
    fridgePicture->run(
        seq(delay(0.5), repeat(4, seq(call([] { audio().playEffect("scratch.mp3"); }), delay(0.39)))));
    // The four scratching sounds take the same 0.5 + 1.56 = 2.06 s as this wait.
    background->run(delay(0.5 + 4 * 0.39));

    // The scratches can be mended in either order. If 2 goes first, left is 1 and the hand points
    // to {443, 356}; after the second one left is 0 and the stickers come.
    const int left = fridgeScratch[1]->opacity() == state::untouched   ? 1
                     : fridgeScratch[2]->opacity() == state::untouched ? 2
                                                                       : 0;
    if (left != 0) {
        popupHint(dragHint({708, 313}, kScratches[static_cast<std::size_t>(left) - 1].hintTo, 2.5f));
        return;
    }
    // Starts after the pen is home at 2.3 s. The stickers follow at 3.0 s, when the last scratch
    // has gone at 2.8 s.
    repairPen->run(seq(delay(2.5), fadeOut(0.2)));
    for (Sprite* sticker : stickers.pieces) sticker->run(seq(delay(3.0), backOut(scaleTo(0.5, sx, sy))));
}

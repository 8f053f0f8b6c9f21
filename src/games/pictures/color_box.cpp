/*
 * Creates all the toys at the start in a shuffled order, parked, and brings them in by giving a
 * batch its homes on the waiting spots. A toy has two numbers: its place in the order, which
 * indexes pieces, and its toy number, kept as the sprite's tag, which decides its box and resting
 * place. touchEnded compares the box under the toy with the one its tag asks for, and placedCount
 * then decides between the next batch and the end.
 */
#include "games/pictures/color_box.h"

#include <fmt/format.h>

using namespace stage;

namespace {

constexpr std::array<Point, 3> kBoxPos = {{{182, 162}, {521, 173}, {838, 160}}};
constexpr std::array<Point, 4> kSpotPos = {{{157, 502}, {409, 430}, {651, 503}, {874, 439}}};
// Where each toy lands in its box, by toy number: 1 to 7 box 1, 8 to 15 box 2, 16 to 23 box 3.
constexpr std::array<Point, 23> kRestPos = {{
    {238, 142}, {185, 169}, {203, 214}, {155, 182}, {142, 241}, {98, 238},  {111, 206}, {532, 175},
    {570, 204}, {500, 205}, {529, 209}, {467, 234}, {526, 231}, {498, 248}, {537, 239}, {850, 166},
    {894, 202}, {815, 200}, {860, 206}, {793, 220}, {828, 205}, {844, 194}, {846, 253},
}};

constexpr int boxOf(int toy) { return toy <= 7 ? 1 : toy <= 15 ? 2 : 3; }
Point restOf(int toy) { return kRestPos[static_cast<std::size_t>(toy - 1)]; }

// A placed toy lies behind the box fronts, so it looks as if it were inside; a held one passes
// over them.
constexpr int kWaitingZ = 0, kPlacedZ = 1, kFrontZ = 10, kHeldZ = 12;
constexpr float kPlacedScale = 0.6f;
constexpr Seconds kJump = 0.3, kShrink = 0.1, kBack = 0.5, kPraiseAfter = 0.3, kNext = 0.7;

}  // namespace

bool ColorBox::init() {
    buildHead({.background = "ColorBox_Bg.png",
               .title = "Drag And Drop The Objects Into The Same Coloured Box",
               .titleSize = 25,
               .titleAt = {524, 630}});
    for (int b = 1; b <= kBoxes; ++b) {
        const Point at = kBoxPos[static_cast<std::size_t>(b - 1)];
        // Slots are added in box order, so a slot number can be compared directly with boxOf.
        pieces.addSlot(addSprite(fmt::format("Box{}_Back.png", b), at));
        addSprite(fmt::format("Box{}_Front.png", b), at, kFrontZ);
    }
    objectOrder.draw(kObjects);
    for (int j = 1; j <= kObjects; ++j) {
        auto& toy =
            addSprite(fmt::format("ColorBoxObj{}.png", objectOrder[j]), games::parkedPosition, kWaitingZ);
        // If objectOrder[1] is 9, piece 1 carries tag 9 and belongs in box 2.
        toy.setTag(objectOrder[j]);
        colorObjects[static_cast<std::size_t>(j)] = &toy;
        pieces.add(toy);
        if (j <= kBatch) pieces.setHome(j, kSpotPos[static_cast<std::size_t>(j - 1)]);
    }
    const Sprite& first = *colorObjects[1];
    firstVisitDrag(0.4f, first.position() + games::kHandOffset,
                   kBoxPos[static_cast<std::size_t>(boxOf(first.tag()) - 1)] + games::kHandOffset);
    buildTail();
    return true;
}

void ColorBox::touchBegan(Point p) {
    if (boardBusy()) return;
    const int j = pieces.pick(p);
    if (j == 0) return;
    hideHand();
    playSound("tap.mp3");
    pieces.piece(j).setZ(kHeldZ);
}

void ColorBox::touchMoved(Point p) { pieces.follow(p, kHeldZ); }

void ColorBox::touchEnded(Point) {
    Node* toy = pieces.heldPiece();
    if (toy == nullptr) return;
    const int box = pieces.slotUnderHeld();  // the first box touched decides
    if (box == 0 || box != boxOf(toy->tag())) {
        pieces.sendHome(kBack);
        // The toy keeps its held height until it is back, so it does not slip behind a box front
        // on the way. The board is locked for the same 0.5 s.
        toy->run(seq(delay(kBack), call([toy] { toy->setZ(kPlacedZ); })));
        lockBoard(kBack);
        return;
    }
    playSound("put.mp3");
    ++placedCount;
    if (placedCount % 2 == 0) praise(kPraiseAfter);  // which also locks the board a moment
    smallBurst(pieces.slot(box).position(), 0.4f);
    // The jump and the shrink take 0.4 s in front of the box; only then does the toy drop behind
    // its front. The next batch comes at 0.7 s, after that.
    pieces.accept(seq(jumpTo(kJump, restOf(toy->tag()), 100, 1), scaleTo(kShrink, kPlacedScale),
                      call([toy] { toy->setZ(kPlacedZ); })));
    if (placedCount == kObjects) {
        endGame(background->position(), 0.5f);
    } else if (placedCount % kBatch == 0) {
        scheduleOnce(&ColorBox::showNextObj, kNext);
    }
}

void ColorBox::showNextObj() {
    // A batch comes only when all earlier toys are placed, so the next in order is placedCount +
    // 1. After 20 toys this gives 21 to 23, and the fourth spot stays empty.
    const int first = placedCount + 1;
    for (int j = first; j < first + kBatch && j <= kObjects; ++j)
        pieces.setHome(j, kSpotPos[static_cast<std::size_t>(j - first)]);
}

/*
 * Gives each part of a picture its own addition and lets the piece with that result be dragged
 * onto it. One index ties together a piece, its label, its slot and the slot's label, and the drag
 * helper pieces uses the same numbering. The sprites and labels are made once in init, and
 * showPicture sets their images, places, scales and state for each picture. pieces moves only the
 * sprites, so the touch methods carry the number labels along themselves. When placedCount reaches
 * partCount, touchEnded schedules the next picture, except after the last one.
 */
#include "games/numbers/sort_math.h"

#include <algorithm>

#include <fmt/format.h>

#include "stage/random.h"
#include "stage/services.h"

using namespace stage;

namespace {

// The tables have eight entries each, so parts can be 8 at most; entries past parts are not used.
struct Picture {
    int parts;
    float slotScale;
    Point place;
    std::array<Point, 8> piece, slot;  // piece i and part i at entry i - 1
    // Where a part's sum is written, from the part's place: parts that lie one over another keep
    // their sums apart.
    std::array<Point, 8> sumNudge = {};
};
constexpr std::array<Picture, 10> kPictures = {{
    {6,
     0.3f,
     {241, 294},
     {{{570, 458}, {730, 457}, {890, 442}, {572, 202}, {730, 202}, {903, 224}}},
     {{{91, 265}, {237, 350}, {237, 290}, {384, 265}, {93, 151}, {379, 152}}}},
    {4,
     1.0f,
     {221, 304},
     {{{524, 354}, {678, 397}, {817, 328}, {660, 217}}},
     {{{126, 305}, {223, 311}, {325, 305}, {221, 464}}}},
    {8,
     0.45f,
     {209, 342},
     {{{563, 445}, {511, 285}, {512, 136}, {684, 131}, {771, 452}, {858, 285}, {858, 138}, {671, 300}}},
     {{{153, 222}, {130, 150}, {131, 80}, {208, 79}, {247, 224}, {288, 149}, {288, 81}, {203, 155}}}},
    {4,
     1.0f,
     {253, 301},
     {{{683, 489}, {893, 479}, {685, 320}, {806, 146}}},
     {{{254, 370}, {255, 229}, {256, 365}, {254, 170}}},
     {{{0, 66}, {-40, 32}, {0, 0}, {0, -18}}}},
    {3, 0.5f, {266, 316}, {{{627, 324}, {759, 417}, {900, 293}}}, {{{172, 328}, {257, 305}, {344, 326}}}},
    {7,
     0.55f,
     {259, 293},
     {{{679, 462}, {510, 284}, {515, 136}, {684, 131}, {887, 375}, {861, 138}, {671, 301}}},
     {{{190, 397}, {122, 210}, {91, 133}, {187, 124}, {172, 301}, {281, 137}, {242, 230}}}},
    {5,
     0.4f,
     {266, 320},
     {{{565, 412}, {835, 366}, {584, 275}, {650, 134}, {831, 158}}},
     {{{194, 394}, {275, 335}, {209, 333}, {251, 277}, {320, 282}}}},
    {4,
     0.65f,
     {236, 291},
     {{{800, 286}, {589, 201}, {668, 383}, {539, 458}}},
     {{{335, 191}, {134, 191}, {234, 255}, {235, 369}}}},
    {5,
     0.75f,
     {272, 303},
     {{{653, 434}, {888, 420}, {657, 214}, {871, 214}, {768, 327}}},
     {{{172, 394}, {348, 381}, {173, 223}, {337, 224}, {257, 310}}}},
    {5,
     0.8f,
     {258, 292},
     {{{773, 250}, {676, 394}, {802, 460}, {910, 298}, {590, 183}}},
     {{{248, 222}, {176, 326}, {267, 371}, {347, 257}, {112, 175}}}},
}};
// Pictures count from 1, as in their image names: picture 4 is entry 3, the one that sets
// sumNudge.
const Picture& picture(int n) { return kPictures[static_cast<std::size_t>(n - 1)]; }

// Two terms from 1 to 10 give the 19 totals 2 to 20, more than the eight parts a picture can have,
// so drawSums can always find an unused one.
constexpr int kHighestTerm = 10;
constexpr float kPieceLabelSize = 30, kSlotLabelSize = 20;
constexpr Opacity kFreeSlot = 0, kFilledSlot = 1;  // a part is never seen: its opacity keeps its state
constexpr int kHeldZ = 10, kReturnedZ = 1;
constexpr Seconds kSnap = 0.1, kBack = 0.3, kPraiseDelay = 0.99, kSumShows = 0.1, kBurstDelay = 0.1,
                  kNextPicture = 0.5;

std::string partImage(int picture, int part) {
    // The first picture's parts are all alike: one picture serves them all.
    return picture == 1 ? "SortMath_Part1_1.png" : fmt::format("SortMath_Part{}_{}.png", picture, part);
}

Point scaled(Point p, float sx, float sy) { return {p.x * sx, p.y * sy}; }

}  // namespace

bool SortMath::init() {
    buildHead({.background = "SortMath_Bg.png", .title = "Sorting Math", .titleAt = {507, 608}});
    fullImage = &addSprite("SortMath_FullImg1.png", games::parkedPosition);
    fullImage->setScale(sx, sy);
    const TextStyle pieceStyle{.font = "ARLRDBD.TTF", .size = kPieceLabelSize, .color = kBlack};
    const TextStyle slotStyle{.font = "ARLRDBD.TTF", .size = kSlotLabelSize, .color = kBlack};
    for (int i = 1; i <= kMostParts; ++i) {
        sumPiece[at(i)] = &addSprite(partImage(1, i), games::parkedPosition);
        sumSlot[at(i)] = &addSprite(partImage(1, i), games::parkedPosition);
        sumSlot[at(i)]->setOpacity(kFreeSlot);
        pieceLabel[at(i)] = &make<Label>(0, "", pieceStyle);
        slotLabel[at(i)] = &make<Label>(0, "", slotStyle);
        // Added in index order, because the results of pick and held are used directly as part
        // numbers.
        pieces.add(*sumPiece[at(i)]);
        for (Node* n : std::initializer_list<Node*>{sumPiece[at(i)], sumSlot[at(i)], pieceLabel[at(i)],
                                                    slotLabel[at(i)]})
            addToBoard(*n);
    }
    // Has to come before firstVisitDrag, which reads the places of piece 1 and slot 1.
    showPicture();
    firstVisitDrag(0.4f, sumPiece[1]->position() + games::kHandOffset,
                   sumSlot[1]->position() + games::kHandOffset);
    buildTail();
    return true;
}

int SortMath::partCount() const { return picture(pictureNumber).parts; }

// Read from the table and not from the sprite, so it gives the resting place even while the piece
// is under the finger. The piece's label is sent back with it.
Point SortMath::home(int i) const { return scaled(picture(pictureNumber).piece[at(i - 1)], sx, sy); }

void SortMath::showPicture() {
    const Picture& pic = picture(pictureNumber);
    fullImage->setImage(fmt::format("SortMath_FullImg{}.png", pictureNumber));
    fullImage->setPosition(scaled(pic.place, sx, sy));
    for (int i = 1; i <= kMostParts; ++i) {
        const bool used = i <= pic.parts;
        // Parts past this picture's count keep their last picture, out of sight: it has no more.
        if (used) {
            sumPiece[at(i)]->setImage(partImage(pictureNumber, i));
            sumSlot[at(i)]->setImage(partImage(pictureNumber, i));
        }
        const Point piece = used ? home(i) : games::parkedPosition;
        const Point slot = used ? scaled(pic.slot[at(i - 1)], sx, sy) : games::parkedPosition;
        // This and the reset are what place the piece; only its label and slot get a setPosition
        // here.
        pieces.setHome(i, piece);
        pieces.reset(i);
        // Scales and opacity are set for every picture, because pieces and labels placed in the
        // last one were shrunk to 0 and their slots marked as filled.
        sumPiece[at(i)]->setScale(sx, sy);
        sumPiece[at(i)]->setZ(0);
        pieceLabel[at(i)]->setPosition(piece);
        pieceLabel[at(i)]->setScale(1);
        pieceLabel[at(i)]->setZ(1);
        sumSlot[at(i)]->setPosition(slot);
        sumSlot[at(i)]->setScale(pic.slotScale);
        sumSlot[at(i)]->setOpacity(kFreeSlot);
        // The nudge is added after scaling. In picture 4 parts 1 and 3 lie at y 370 and 365; at a
        // scale of 1 the nudge of 66 moves the first sum to 436, while the other stays at 365.
        slotLabel[at(i)]->setPosition(used ? slot + pic.sumNudge[at(i - 1)] : games::parkedPosition);
        slotLabel[at(i)]->setScale(1);
    }
    drawSums();
}

void SortMath::drawSums() {
    // Each part of a picture has a sum of its own, so a number fits one part only.
    std::vector<int> results;
    for (int i = 1; i <= partCount(); ++i) {
        int a = 0, b = 0;
        do {
            // Both terms are drawn again until their total is new: after 3+4, a draw of 5+2 is
            // turned down, because both pieces would read 7.
            a = stage::random().uniformInt(1, kHighestTerm);
            b = stage::random().uniformInt(1, kHighestTerm);
        } while (std::find(results.begin(), results.end(), a + b) != results.end());
        results.push_back(a + b);
        firstAddend[at(i)] = a, secondAddend[at(i)] = b;
        slotLabel[at(i)]->setText(fmt::format("{}+{}", a, b));
        pieceLabel[at(i)]->setText(fmt::format("{}", a + b));
    }
}

void SortMath::touchBegan(Point p) {
    if (boardBusy()) return;
    const int i = pieces.pick(p);
    if (i == 0) return;
    pieceLabel[at(i)]->stopAllActions();  // its glide home ends with its piece's
    hideHand();
    playSound("tap.mp3");
}

void SortMath::touchMoved(Point p) {
    const int i = pieces.held();
    if (i == 0) return;
    pieces.follow(p, kHeldZ);
    pieceLabel[at(i)]->setPosition(p);
    pieceLabel[at(i)]->setZ(kHeldZ + 1);  // the number stays on top of its piece
}

void SortMath::touchEnded(Point) {
    if (const int held = pieces.held(); held != 0) {
        // Measured once, before accept can move the piece from where the finger left it.
        const Rect box = sumPiece[at(held)]->boundingBox();
        for (int i = 1; i <= partCount(); ++i) {
            Sprite& slot = *sumSlot[at(i)];
            if (slot.opacity() != kFreeSlot || !slot.boundingBox().intersects(box)) continue;
            playSound("put.mp3");
            // A free slot that isn't the piece's own doesn't end the search, because slots can
            // overlap. In picture 4 a drop of piece 3 may touch slot 1 first and has to go on to
            // slot 3.
            if (i != held) continue;
            // Cuts off the put sound just started, before the number's own sound is played below.
            audio().stopAllEffects();
            background->stopAllActions();
            ++placedCount;
            slot.setOpacity(kFilledSlot);
            // Ends the hold, so the part below that sends a piece home is skipped.
            pieces.accept(slot.position(), kSnap);
            Label& label = *pieceLabel[at(i)];
            // Piece and label are shrunk to nothing and not removed, because showPicture uses them
            // again. Both do so only after the snap, at the place where they landed.
            sumPiece[at(i)]->run(seq(delay(kSnap), scaleTo(0, 0)));
            label.run(seq(moveTo(kSnap, slot.position()), scaleTo(0, 0)));
            if (placedCount % 2 == 0) praise(kPraiseDelay);
            const int sum = firstAddend[at(i)] + secondAddend[at(i)];
            // The call runs after this loop has ended, so i and sum are captured by value.
            slot.run(seq(delay(kSumShows),
                         call([this, i, sum] { slotLabel[at(i)]->setText(fmt::format("{}", sum)); })));
            // The label's text is the total in digits, so a piece that reads 12 plays 12.mp3.
            playSound(fmt::format("{}.mp3", label.text()));
            break;
        }
        // Still held means that no slot took the piece. It goes back at z 1 with its label at 2,
        // above the pieces resting at 0. Both glides last kBack, and the board is locked for the
        // same time.
        if (pieces.held() != 0) {
            sumPiece[at(held)]->setZ(kReturnedZ);
            pieceLabel[at(held)]->setZ(kReturnedZ + 1);
            pieceLabel[at(held)]->run(moveTo(kBack, home(held)));
            pieces.sendHome(kBack);
            lockBoard(kBack);
        }
    }
    // placedCount rises only on a right drop into a free slot, so equal counts mean that every
    // part is filled. On the last picture nothing more is scheduled and the finished board stays.
    if (placedCount == partCount() && pictureNumber < kPictures) {
        bigBurst(background->position(), kBurstDelay);
        scheduleOnce(&SortMath::showNextObj, kNextPicture);
    }
}

// The label goes home before the drop, while held still tells which label belongs to the piece. It
// is set there at once, without the glide of a missed drop.
void SortMath::endDrag() {
    if (const int held = pieces.held(); held != 0) pieceLabel[at(held)]->setPosition(home(held));
    pieces.drop();
}

// pictureNumber is raised before showPicture, because partCount, home and drawSums all look the
// picture up through it. placedCount returns to 0, or parts of the old picture would count towards
// the new one.
void SortMath::showNextObj() {
    moveOn();
    ++pictureNumber;
    placedCount = 0;
    showPicture();
}

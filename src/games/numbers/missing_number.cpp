/*
 * Writes consecutive numbers on a picture, hides every second one and lets matching tile copies
 * fill the gaps. init fixes the sequence in pictureOrder, orderStep walks through it, and shown
 * names the current picture for all lookups. showPicture places the labels, then setUpNumbers
 * writes their numbers and chooses the gaps. A gap is a hidden label that already holds its
 * answer, so a right drop only has to show it. When shownCount reaches the picture's number count,
 * touchEnded schedules showNextObj.
 */
#include "games/numbers/missing_number.h"

#include <algorithm>

#include <fmt/format.h>

#include "stage/random.h"

using namespace stage;

namespace {

// numbers can be 16 at most, the size of at and of the label set. Shorter pictures leave the rest
// of at unused, because showPicture parks those labels.
struct Picture {
    int numbers;
    float labelScale;
    Point place;
    std::array<Point, 16> at;  // number j at at[j - 1], each on its carrier in the picture
};
constexpr std::array<Picture, 15> kPictures = {{
    {10,
     1.0f,
     {528, 373},
     {{{170, 436},
       {318, 436},
       {469, 436},
       {639, 437},
       {814, 438},
       {169, 227},
       {316, 229},
       {470, 228},
       {637, 229},
       {813, 229}}}},
    {7,
     1.0f,
     {497, 355},
     {{{151, 395}, {378, 393}, {610, 394}, {837, 393}, {157, 230}, {394, 229}, {627, 230}}}},
    {14,
     1.0f,
     {529, 359},
     {{{109, 499},
       {250, 500},
       {382, 499},
       {500, 497},
       {642, 500},
       {776, 498},
       {907, 500},
       {142, 325},
       {284, 327},
       {417, 327},
       {534, 326},
       {676, 328},
       {809, 326},
       {941, 327}}}},
    {14,
     1.0f,
     {516, 357},
     {{{220, 496},
       {363, 491},
       {510, 490},
       {658, 485},
       {793, 489},
       {288, 362},
       {436, 361},
       {581, 355},
       {719, 359},
       {221, 235},
       {363, 229},
       {510, 229},
       {657, 224},
       {793, 230}}}},
    {8,
     0.8f,
     {511, 355},
     {{{280, 549}, {479, 544}, {664, 547}, {842, 546}, {278, 344}, {472, 341}, {656, 342}, {829, 343}}}},
    {10,
     0.7f,
     {516, 357},
     {{{254, 535},
       {325, 537},
       {533, 539},
       {699, 540},
       {805, 534},
       {191, 336},
       {402, 331},
       {540, 329},
       {604, 335},
       {811, 331}}}},
    {7,
     0.7f,
     {518, 352},
     {{{182, 465}, {407, 466}, {631, 457}, {853, 464}, {223, 230}, {444, 242}, {687, 226}}}},
    {10,
     0.7f,
     {543, 374},
     {{{189, 463},
       {380, 459},
       {555, 457},
       {723, 456},
       {914, 450},
       {188, 265},
       {377, 257},
       {554, 257},
       {721, 256},
       {911, 249}}}},
    {6, 0.7f, {518, 369}, {{{90, 320}, {235, 222}, {409, 245}, {588, 255}, {773, 250}, {935, 302}}}},
    {9,
     0.7f,
     {510, 366},
     {{{120, 431},
       {312, 434},
       {510, 435},
       {707, 437},
       {898, 436},
       {119, 223},
       {312, 223},
       {509, 227},
       {709, 228}}}},
    {16,
     0.8f,
     {520, 364},
     {{{123, 505},
       {236, 507},
       {347, 506},
       {461, 504},
       {573, 506},
       {687, 505},
       {800, 505},
       {912, 506},
       {127, 312},
       {240, 313},
       {354, 313},
       {467, 314},
       {580, 314},
       {692, 314},
       {805, 314},
       {919, 314}}}},
    {10,
     0.8f,
     {510, 375},
     {{{205, 463},
       {359, 462},
       {513, 463},
       {667, 462},
       {819, 464},
       {195, 286},
       {352, 286},
       {511, 286},
       {669, 287},
       {826, 286}}}},
    {8,
     0.9f,
     {493, 372},
     {{{271, 460}, {425, 460}, {578, 459}, {732, 460}, {253, 282}, {414, 281}, {570, 282}, {727, 281}}}},
    {6, 0.7f, {528, 371}, {{{126, 277}, {276, 274}, {438, 274}, {598, 273}, {754, 277}, {905, 274}}}},
    {7,
     0.7f,
     {517, 371},
     {{{96, 279}, {233, 280}, {373, 279}, {513, 279}, {652, 279}, {792, 279}, {931, 280}}}},
}};
// Pictures count from 1, as in their image names, so picture 11 is entry 10, the one with sixteen
// numbers. Inside the class the name kPictures means the count 15 and hides this table, so members
// reach the table through this function.
const Picture& picture(int s) { return kPictures[static_cast<std::size_t>(s - 1)]; }

// Tiles 0 to 9 in the upper row, 10 to 20 in the lower.
constexpr std::array<Point, 21> kTileAt = {
    {{136, 124}, {219, 123}, {302, 124}, {387, 124}, {470, 124}, {554, 124}, {638, 124},
     {722, 124}, {805, 125}, {887, 125}, {53, 45},   {135, 45},  {217, 45},  {303, 45},
     {388, 44},  {471, 44},  {556, 44},  {638, 45},  {722, 44},  {804, 44},  {889, 45}}};

constexpr int kFirstPicture = 11;  // every visit starts on the long train
constexpr float kLabelSize = 45;
constexpr int kCopyZ = 10;
constexpr Seconds kSnap = 0.1, kBack = 0.3, kBurstDelay = 0.1, kPraiseDelay = 0.7, kNextPicture = 1.2;

}  // namespace

bool MissingNumber::init() {
    buildHead({.background = "MissingNumber_Bg.png", .title = "Missing Numbers", .titleAt = {515, 609}});
    order.draw(kPictures);
    // Copied out of order because the first entry is then replaced by the fixed starting picture.
    // Entry 0 stays unused.
    for (int k = 1; k <= kPictures; ++k) pictureOrder[static_cast<std::size_t>(k)] = order[k];
    pictureOrder[1] = kFirstPicture;
    fullImage = &addSprite("View16_FullImg11.png", games::parkedPosition);
    fullImage->setScale(sx, sy);
    addToBoard(*fullImage);
    for (int n = 0; n <= kHighestTile; ++n) {
        const Point at = kTileAt[static_cast<std::size_t>(n)];
        auto& tile = addSprite(fmt::format("MathSumNo{}.png", n), {at.x * sx, at.y * sy});
        tile.setScale(sx, sy);
        numberTile[static_cast<std::size_t>(n)] = &tile;
        tiles.addSource(tile);
    }
    // All sixteen labels are made once and reused for every picture.
    for (int j = 1; j <= kMostNumbers; ++j) {
        numberLabel[static_cast<std::size_t>(j)] =
            &addLabel("", "ARIAL.TTF", kLabelSize, games::parkedPosition, kBlack);
        addToBoard(label(j));
    }
    showPicture();
    // Gaps alternate, so when the first number is on show the first gap is the second place. With
    // startNumber 4 and j = 2 the hand goes from tile 6 to label 2. showPicture has to run before
    // this, since it settles both values.
    const int j = label(1).isVisible() ? 2 : 1;
    firstVisitDrag(
        0.4f,
        numberTile[static_cast<std::size_t>(startNumber) + static_cast<std::size_t>(j)]->position() +
            games::kHandOffset,
        label(j).position() + games::kHandOffset);
    buildTail();
    return true;
}

// Goes by shown and not by orderStep, which can already be 0 while a finished picture waits to be
// replaced; entry 0 of the order names no picture.
int MissingNumber::numberCount() const { return picture(shownPicture()).numbers; }

void MissingNumber::showPicture() {
    // Set before anything else, because shownPicture and numberCount read it below.
    shown = pictureOrder[static_cast<std::size_t>(orderStep)];
    const Picture& pic = picture(shownPicture());
    fullImage->setImage(fmt::format("View16_FullImg{}.png", shownPicture()));
    fullImage->setPosition({pic.place.x * sx, pic.place.y * sy});
    // Showing every label undoes the last picture's gaps, so this has to come before setUpNumbers
    // hides the new ones. Labels past the count are parked with whatever text they had.
    for (int j = 1; j <= kMostNumbers; ++j) {
        Label& l = label(j);
        l.setVisible(true);
        l.setScale(pic.labelScale);
        const Point at = j <= pic.numbers ? pic.at[static_cast<std::size_t>(j - 1)] : games::parkedPosition;
        l.setPosition(j <= pic.numbers ? Point{at.x * sx, at.y * sy} : at);
    }
    setUpNumbers();
}

void MissingNumber::setUpNumbers() {
    // Short runs start anywhere up to 11; long ones start low enough that the run ends at 20 at most,
    // the highest tile.
    const int highestStart = numberCount() < 10 ? 10 : std::min(5, kHighestTile - numberCount());
    // startNumber is one less than the first number of the run. Sixteen numbers allow min(5, 20 -
    // 16) = 4, so the run is 5 to 20 at the highest; nine numbers with a start of 10 run from 11
    // to 19.
    startNumber = stage::random().uniformInt(0, highestStart);
    // Compared with j % 2 below: 0 hides places 2, 4, 6 and 1 hides places 1, 3, 5. With seven
    // places shownCount then begins at 4 in the first case and at 3 in the second.
    const int hiddenParity = stage::random().uniformInt(1, 2) == 1 ? 0 : 1;  // even places, or odd ones
    shownCount = 0;
    for (int j = 1; j <= numberCount(); ++j) {
        // Gaps get their text too, because touchEnded tests the hidden label's rectangle and a
        // right drop reveals this very text.
        label(j).setText(fmt::format("{}", startNumber + j));
        const bool gap = j % 2 == hiddenParity;
        label(j).setVisible(!gap);
        shownCount += gap ? 0 : 1;
    }
}

void MissingNumber::touchBegan(Point p) {
    for (int n = 0; n <= kHighestTile; ++n)
        if (numberTile[static_cast<std::size_t>(n)]->boundingBox().contains(p)) {
            if (tiles.pick(p) == 0) return;
            // Changed only once the pick has succeeded, so it stays the number of the copy being
            // dragged.
            pickedNumber = n;
            hideHand();
            playSound("tap.mp3");
            return;
        }
}

void MissingNumber::touchMoved(Point p) { tiles.follow(p, kCopyZ); }

void MissingNumber::touchEnded(Point) {
    // The pointer is kept in a local because the copy is still needed after accept has ended the
    // hold.
    if (Node* copy = tiles.heldPiece()) {
        for (int j = 1; j <= numberCount(); ++j) {
            Label& l = label(j);
            // The number has to match as well as the place: with startNumber 6, tile 9 fits place
            // 3 alone. A copy dropped on a different gap goes back without the put sound.
            if (l.isVisible() || startNumber + j != pickedNumber ||
                !l.boundingBox().intersects(copy->boundingBox()))
                continue;
            playSound("put.mp3");
            playSound(fmt::format("{}.mp3", pickedNumber));
            smallBurst(l.position(), kBurstDelay);
            // Counted at once, though the label appears only after the snap, so the test at the
            // end of this lift already sees the last gap as filled.
            ++shownCount;
            tiles.accept(l.position(), kSnap);
            // The copy removes itself after the same wait that brings up the label, so the number
            // seems to stay where it landed.
            copy->run(seq(delay(kSnap), removeSelf()));
            l.run(seq(delay(kSnap), show()));
            break;
        }
        if (tiles.held() != 0) tiles.sendHome(kBack);
    }
    if (shownCount == numberCount()) {
        praise(kPraiseDelay);
        // showNextObj adds 1 before it reads the order, so 0 here makes entry 1 follow entry 10.
        if (orderStep >= kShownPictures) orderStep = 0;
        bigBurst(background->position(), kBurstDelay);
        scheduleOnce(&MissingNumber::showNextObj, kNextPicture);
    }
}

// The step is raised before showPicture reads the order with it; setUpNumbers then counts
// shownCount anew for that picture.
void MissingNumber::showNextObj() {
    moveOn();
    ++orderStep;
    showPicture();
}

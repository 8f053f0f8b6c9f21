/*
 * Draws a sum, shows its two numbers as groups of objects and judges the tiles dropped into three
 * boxes. init stores each box's right number in its tag, so later steps only compare tags with
 * pickedTile. One sprite, dragCopy, takes the picture of whichever tile is touched and serves
 * every drag. A lift goes to walkThroughDrop on a first visit and to freePlayDrop otherwise; both
 * end in take or refuse, and check then compares rightDrops with dropCount.
 */
#include "games/numbers/maths_sum.h"

#include <fmt/format.h>

#include "app/globals.h"
#include "stage/director.h"
#include "stage/random.h"

using namespace stage;

namespace {

// Tiles 0 to 9 in the upper row, 10 to 20 in the lower.
constexpr std::array<Point, 21> kTileAt = {
    {{136, 124}, {219, 123}, {302, 124}, {387, 124}, {470, 124}, {554, 124}, {638, 124},
     {722, 124}, {805, 125}, {887, 125}, {53, 45},   {135, 45},  {217, 45},  {303, 45},
     {388, 44},  {471, 44},  {556, 44},  {638, 45},  {722, 44},  {804, 44},  {889, 45}}};
constexpr std::array<Point, 2> kQuestionPanelAt = {{{318, 493}, {769, 492}}};
constexpr Point kAnswerPanelAt{511, 266};
// The first number, the second and the result.
constexpr std::array<Point, 4> kBoxAt = {{{}, {300, 260}, {520, 257}, {747, 260}}};
constexpr Point kMarkAt{826, 255};

// Where n things stand in the first panel; the second group stands 450 points to the right.
struct Group {
    std::array<Point, 10> at;  // places 1 to n of a count n
    float nudgeX = 0;          // unscaled, after the places are scaled
};
// Entry n - 1 serves a count of n, and places past n are not read. With eight things the first
// stands at x = 193 * sx - 5.
constexpr std::array<Group, 10> kGroups = {{
    {{{{316, 504}}}},
    {{{{256, 498}, {370, 498}}}},
    {{{{258, 528}, {383, 529}, {331, 462}}}},
    {{{{200, 539}, {290, 459}, {357, 539}, {440, 459}}}},
    {{{{193, 538}, {257, 457}, {315, 536}, {382, 457}, {432, 536}}}},
    {{{{208, 537}, {319, 537}, {428, 537}, {219, 451}, {330, 452}, {436, 454}}}},
    {{{{171, 543}, {272, 542}, {370, 543}, {463, 545}, {233, 455}, {335, 456}, {434, 456}}}},
    {{{{193, 541}, {281, 543}, {366, 543}, {451, 542}, {200, 454}, {290, 454}, {380, 453}, {460, 455}}}, -5},
    {{{{166, 539},
       {239, 539},
       {310, 538},
       {385, 538},
       {460, 540},
       {210, 456},
       {287, 456},
       {360, 456},
       {435, 456}}}},
    {{{{166, 539},
       {239, 539},
       {310, 538},
       {385, 538},
       {460, 540},
       {166, 453},
       {239, 453},
       {310, 453},
       {385, 453},
       {460, 453}}}},
}};
constexpr float kSecondGroupShift = 450;

constexpr int kObjectKinds = 31;
constexpr float kObjectScale = 0.9f;
// The values match the two results of the draw that init casts to this type.
enum class Sum { Addition = 1, Subtraction = 2 };
// A box's opacity is its state.
constexpr Opacity kOpen = 255, kHoldsRight = 250;
constexpr Point kHandOffset{40, -40};
constexpr float kHandDelay = 0.3f;
constexpr Seconds kGlide = 0.3, kNextSum = 0.5;

std::string tileImage(int n) { return fmt::format("MathSumNo{}.png", n); }
int drawBetween(int lo, int hi) { return stage::random().uniformInt(lo, hi); }

}  // namespace

bool MathsSum::init() {
    buildHead({.background = "MathsSum_Bg.png", .title = "Mathematics Sums", .titleAt = {521, 630}});
    background->setScale(sx, sy);
    for (const Point at : kQuestionPanelAt)
        addSprite("Math_QuestionPnl.png", {at.x * sx, at.y * sy}).setScale(sx, sy);
    auto& answerPanel = addSprite("Math_AnsPnl1.png", {kAnswerPanelAt.x * sx, kAnswerPanelAt.y * sy});
    answerPanel.setScale(sx, sy);
    for (int n = 0; n <= kHighestTile; ++n) {
        const Point at = kTileAt[static_cast<std::size_t>(n)];
        auto& t = addSprite(tileImage(n), {at.x * sx, at.y * sy});
        t.setScale(sx, sy);
        numberTile[static_cast<std::size_t>(n)] = &t;
    }

    const int firstKind = drawBetween(1, kObjectKinds);
    const int secondKind = drawBetween(1, kObjectKinds);  // may be the same picture
    if (static_cast<Sum>(drawBetween(1, 2)) == Sum::Addition) {
        // Two numbers from 1 to 10 give a result from 2 to 20, so every right number has a tile.
        firstOperand = drawBetween(1, 10);
        secondOperand = drawBetween(1, 10);
        sumResult = firstOperand + secondOperand;
    } else {
        answerPanel.setImage("Math_AnsPnl2.png");
        // Taking 1 to 4 from 5 to 10 leaves 1 to 9, so the result is never zero or negative.
        firstOperand = drawBetween(5, 10);
        secondOperand = drawBetween(1, 4);
        sumResult = firstOperand - secondOperand;
    }
    // Ten sprites are made for each group whatever its count; those past the count stay parked.
    for (int i = 1; i <= kMostObjects; ++i) {
        // The pairs hold pointers because the loop writes into the member arrays, while the list
        // itself holds copies.
        for (auto [group, kind] :
             {std::pair{&firstObjects, firstKind}, std::pair{&secondObjects, secondKind}}) {
            auto& object = addSprite(fmt::format("MathSumObj{}.png", kind), games::parkedPosition);
            object.setScale(kObjectScale);
            (*group)[static_cast<std::size_t>(i)] = &object;
        }
    }
    // Both calls go through the one objectPlace table, so each group is moved before the next
    // count overwrites it.
    placeGroup(firstObjects, firstOperand, 0);
    placeGroup(secondObjects, secondOperand, kSecondGroupShift);

    // Counted from 1 like the boxes: for 7 - 3 they get the tags 7, 3 and 4.
    const std::array<int, kBoxes + 1> rightNumber = {0, firstOperand, secondOperand, sumResult};
    for (int b = 1; b <= kBoxes; ++b) {
        const Point at = kBoxAt[static_cast<std::size_t>(b)];
        auto& answer = addSprite(tileImage(0), {at.x * sx, at.y * sy});
        answer.setScale(sx, sy);
        // Even while hidden the box supplies the rectangle that meets tests; take gives it a
        // number's picture before it appears.
        answer.setVisible(false);
        answer.setTag(rightNumber[static_cast<std::size_t>(b)]);
        answerBox[static_cast<std::size_t>(b)] = &answer;
    }
    dragCopy = &addSprite(tileImage(0), games::parkedPosition);
    dragCopy->setScale(sx, sy);
    resultMark = &addSprite("FindSame_Right.png", {kMarkAt.x * sx, kMarkAt.y * sy});
    resultMark->setScale(sx, sy);
    resultMark->setVisible(false);

    // The walk-through runs on every build until its last box is filled; only then is the visit seen.
    if (isLevelFirstTime[static_cast<std::size_t>(whichLevel)] == 0) {
        // Comes after the tiles are placed and the boxes tagged, because showStepHand reads both.
        tutorialStep = 1;
        scheduleOnce(&MinigameScene::EntrySound, 0.2);
        showStepHand();
    }
    buildTail();
    return true;
}

void MathsSum::storePosition(int n) {
    if (n < 1 || n > kMostObjects) return;  // the places above n keep what they held
    const Group& g = kGroups[static_cast<std::size_t>(n - 1)];
    for (int i = 1; i <= n; ++i) {
        const Point at = g.at[static_cast<std::size_t>(i - 1)];
        objectPlace[static_cast<std::size_t>(i)] = {at.x * sx + g.nudgeX, at.y * sy};
    }
}

// storePosition has to run first, since it fills the entries 1 to count that this loop reads.
void MathsSum::placeGroup(std::array<Sprite*, kMostObjects + 1>& group, int count, float shiftX) {
    storePosition(count);
    for (int i = 1; i <= count; ++i)
        group[static_cast<std::size_t>(i)]->setPosition(objectPlace[static_cast<std::size_t>(i)] +
                                                        Point{shiftX, 0});
}

// The last walk-through drop sets this flag to 1, so the answer changes while the scene is running
// and later lifts go to free play.
bool MathsSum::inWalkThrough() const { return isLevelFirstTime[static_cast<std::size_t>(whichLevel)] == 0; }

// Finds the tile through the box's tag: a box tagged 8 sends the hand from tile 8 to that box. In
// free play tutorialStep is 0 and this returns at once, so refuse can call it after any failed
// drop.
void MathsSum::showStepHand() {
    if (tutorialStep < 1 || tutorialStep > kBoxes) return;
    const Sprite& target = box(tutorialStep);
    hideHand();
    hint->OneWayHint(kHandDelay, tile(target.tag()).position() + kHandOffset,
                     target.position() + kHandOffset);
}

void MathsSum::touchBegan(Point p) {
    for (int n = 0; n <= kHighestTile; ++n) {
        if (!tile(n).boundingBox().contains(p)) continue;
        hideHand();
        playSound("tap.mp3");
        dragCopy->stopAllActions();  // a copy still on its way from the last drop starts afresh
        // Read before the copy jumps to the finger. It is the parked position when the copy was at
        // rest, or a point on the way when a glide was cut short.
        dragOrigin = dragCopy->position();
        dragCopy->setImage(tileImage(n));
        dragCopy->setPosition(p);
        pickedTile = n;
        dragging = true;
        return;
    }
}

void MathsSum::touchMoved(Point p) {
    if (dragging) dragCopy->setPosition(p);
}

void MathsSum::touchEnded(Point) {
    if (dragging) {
        if (inWalkThrough())
            walkThroughDrop();
        else
            freePlayDrop();
    }
    // Runs on every lift, even one without a drag. A failed judgement lowers dropCount below 3, so
    // an idle lift afterwards doesn't judge the same drops again.
    check();
}

// Any overlap of the two rectangles is enough; the finger itself need not be inside the box.
bool MathsSum::meets(const Sprite& b) const { return dragCopy->boundingBox().intersects(b.boundingBox()); }

void MathsSum::walkThroughDrop() {
    if (tutorialStep < 1 || tutorialStep > kBoxes) return refuse();
    Sprite& target = box(tutorialStep);
    // Only the current step's box with exactly its own number takes the drop, so in the
    // walk-through rightDrops and dropCount rise together.
    if (!meets(target) || target.tag() != pickedTile || target.opacity() != kOpen) return refuse();
    target.setOpacity(kHoldsRight);
    ++rightDrops;
    take(target);
    if (tutorialStep == kBoxes) {
        // From here inWalkThrough is false, and step 0 keeps showStepHand quiet. check follows in
        // the same lift and finds three right out of three.
        isLevelFirstTime[static_cast<std::size_t>(whichLevel)] = 1;
        tutorialStep = 0;
        return;
    }
    // The step moves on first, because showStepHand aims at the box it names.
    ++tutorialStep;
    showStepHand();
}

void MathsSum::freePlayDrop() {
    Sprite* target = nullptr;
    // The first match wins: a copy lying over boxes 2 and 3 goes to box 3.
    for (const int b : {3, 1, 2})  // the result box first, then the two numbers in order
        if (meets(box(b))) {
            target = &box(b);
            break;
        }
    // A box that holds its right number keeps it: a different number would stand there unseen by the
    // count, and a later check would praise a false sum.
    if (target == nullptr || (target->opacity() == kHoldsRight && target->tag() != pickedTile))
        return refuse();
    // If the right number is 3, a dropped 5 is shown but leaves the box open, so a later 3 still
    // counts. Dropping that 3 once more raises dropCount through take, but not rightDrops.
    if (target->opacity() == kOpen && target->tag() == pickedTile) {
        target->setOpacity(kHoldsRight);
        ++rightDrops;
    }
    take(*target);
}

// The picture changes at once, but a hidden box appears only after the glide, when the copy has
// reached it. The copy is then parked for the next drag, and with dragging cleared touchMoved
// leaves it alone while it glides.
void MathsSum::take(Sprite& target) {
    target.setImage(tileImage(pickedTile));
    target.run(seq(delay(kGlide), show()));
    dragCopy->run(seq(moveTo(kGlide, target.position()), place(games::parkedPosition)));
    playSound("put.mp3");
    ++dropCount;
    dragging = false;
}

// Neither count changes, so a refused drop brings the judgement no nearer. The final place parks
// the copy even if dragOrigin was a point halfway through an earlier glide.
void MathsSum::refuse() {
    dragging = false;
    dragCopy->run(seq(moveTo(kGlide, dragOrigin), place(games::parkedPosition)));
    showStepHand();
}

// Each right drop also raises dropCount, so dropCount is never the smaller of the two. As it is
// judged whenever it reaches 3, the third right number always lands with both counts at 3.
void MathsSum::check() {
    if (rightDrops == kBoxes && dropCount == kBoxes) {
        resultMark->setImage("FindSame_Right.png");
        resultMark->setVisible(true);
        playSound("tapRight.mp3");
        bigBurst(background->position(), 0);
        praise(0);
        scheduleOnce(&MathsSum::redirToNextSum, kNextSum);
    } else if (dropCount == kBoxes) {
        // Boxes that are already right stay counted as drops. After one right and two wrong
        // numbers dropCount falls from 3 to 1, and two more drops bring the next judgement.
        dropCount = rightDrops == 1 || rightDrops == 2 ? rightDrops : 0;
        resultMark->setImage("FindSame_Wrong.png");
        resultMark->setVisible(true);
        playSound("tapWrong.mp3");
    }
}

// Both counts and all boxes start afresh with the new scene's own members.
void MathsSum::redirToNextSum() { director().replaceScene(&MathsSum::createScene, Transition::Fade); }

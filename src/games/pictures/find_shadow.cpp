/*
 * Deals sixteen objects in random order, each with its right shadow and wrong ones beside it, and
 * moves on once the right one is tapped. init draws the order and builds sprites that are reused
 * for the whole game; dealObject gives them the images and positions of the object at objectStep.
 * touchBegan judges a tap and, after a right answer, shrinks the board and schedules checkCmplte,
 * which steps on, deals and grows it back. On the last object it ends the game instead.
 */
#include "games/pictures/find_shadow.h"

#include <fmt/format.h>

using namespace stage;

namespace {

// Objects 1 to 9 have shadows drawn for them alone; 10 to 16 are offered each other's shadows.
constexpr int kOwnShadowsUpTo = 9;
constexpr int kTwoChoiceObject = 9;  // stands left, with one wrong shadow beside the right one

struct Row {
    Point object;
    std::array<Point, 4> spots;
};
// Rows 1 to 9 belong to the objects of those numbers; row 10 serves objects 10 to 16.
constexpr std::array<Row, 10> kRows = {{
    {{521, 395}, {{{143, 371}, {693, 190}, {318, 190}, {883, 397}}}},
    {{523, 419}, {{{357, 160}, {738, 161}, {856, 421}, {176, 419}}}},
    {{514, 420}, {{{187, 411}, {440, 191}, {838, 411}, {763, 181}}}},
    {{521, 401}, {{{305, 143}, {205, 419}, {837, 421}, {662, 156}}}},
    {{505, 407}, {{{844, 426}, {178, 423}, {409, 184}, {757, 182}}}},
    {{514, 416}, {{{699, 178}, {143, 417}, {882, 411}, {327, 178}}}},
    {{506, 412}, {{{864, 405}, {347, 161}, {703, 160}, {195, 408}}}},
    {{519, 426}, {{{205, 420}, {384, 177}, {845, 421}, {760, 169}}}},
    {{223, 306}, {{games::parkedPosition, games::parkedPosition, {489, 290}, {811, 278}}}},
    {{521, 395}, {{{169, 405}, {349, 189}, {698, 186}, {869, 397}}}},
}};

// Objects count from 1 and the array from 0: object 4 reads index 3, while object 13 is capped to
// 10 and reads index 9.
const Row& rowOf(int object) {
    return kRows[static_cast<std::size_t>(std::min(object, kOwnShadowsUpTo + 1) - 1)];
}

constexpr float kMarkScale = 0.7f;
constexpr Seconds kRightLock = 0.8, kWrongLock = 0.4, kMarkDelay = 0.2, kPulse = 0.1, kShrinkAfter = 0.4,
                  kShrink = 0.3, kNext = 0.9, kGrow = 0.5;

}  // namespace

bool FindShadow::init() {
    buildHead({.background = "FindShadow_Bg.png",
               .title = "Tap On The Correct Shadow",
               .titleSize = 37,
               .titleAt = {508, 612}});
    objectOrder.draw(kObjects);
    objectPicture = &addSprite("FS_OriginalObj1.png", {521, 395});
    addToBoard(*objectPicture);
    for (int j = 1; j <= kChoices; ++j) {
        auto& choice = addSprite("FS_OriginalShadow1.png", games::parkedPosition);
        choices.addMarked(choice, {.scale = kMarkScale});
        addToBoard(choice);
    }
    dealObject();
    firstVisitPress(0.3f, choices[kRight].position() + games::kHandOffset);
    buildTail();
    return true;
}

void FindShadow::dealObject() {
    const int n = object();
    const Row& row = rowOf(n);
    if (n > kOwnShadowsUpTo)
        wrongShadows = games::distractorDraw(kOwnShadowsUpTo + 1, kObjects, n, kChoices - 1);
    if (n != kTwoChoiceObject) spotOrder.draw(kChoices);
    objectPicture->setImage(fmt::format("FS_OriginalObj{}.png", n));
    objectPicture->setPosition(row.object);
    choices.reopenAll();
    for (int j = 1; j <= kChoices; ++j) {
        auto& choice = static_cast<Sprite&>(choices[j]);
        if (j == kRight)
            choice.setImage(fmt::format("FS_OriginalShadow{}.png", n));
        else if (n <= kOwnShadowsUpTo)
            choice.setImage(fmt::format("FS_Shadow{}_{}.png", n, j));
        else
            choice.setImage(
                fmt::format("FS_OriginalShadow{}.png", wrongShadows[static_cast<std::size_t>(j - 1)]));
        // Object 9 takes its spots unshuffled, so choices 1 and 2 land on the parked ones, choice
        // 3 at {489, 290} and the right shadow at {811, 278}. A shuffle could park the right
        // shadow.
        const int spot = n == kTwoChoiceObject ? j : spotOrder[j];
        choice.setPosition(row.spots[static_cast<std::size_t>(spot - 1)]);
        choices.remark(j);
    }
}

void FindShadow::touchBegan(Point p) {
    if (boardBusy()) return;
    int j = 0;
    // Parked choices can't be hit; where boxes overlap, the lowest number wins.
    for (int c = 1; c <= kChoices && j == 0; ++c)
        if (choices[c].position() != games::parkedPosition && choices[c].boundingBox().contains(p)) j = c;
    if (j == 0) return;
    if (!answerChoice(choices, j, {kRight, kPulse, kWrongLock, kRightLock, kMarkDelay})) return;
    Node& choice = choices[j];
    // Returning here keeps objectStep at 16, as no further deal is scheduled.
    if (objectStep == kObjects) {
        endGame(choice.position(), 0.1f);  // the last board stays as it is
        return;
    }
    objectPicture->run(seq(delay(kShrinkAfter), backIn(scaleTo(kShrink, 0))));
    for (int c = 1; c <= kChoices; ++c) choices[c].run(seq(delay(kShrinkAfter), backIn(scaleTo(kShrink, 0))));
    // The shrink ends at 0.4 + 0.3 = 0.7 s, so at 0.9 s the images change while they are at scale
    // 0.
    scheduleOnce(&FindShadow::checkCmplte, kNext);
}

void FindShadow::checkCmplte() {
    moveOn();
    ++objectStep;
    dealObject();
    objectPicture->run(backOut(scaleTo(kGrow, 1.0f)));
    for (int c = 1; c <= kChoices; ++c) choices[c].run(backOut(scaleTo(kGrow, 1.0f)));
}

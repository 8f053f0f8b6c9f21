/*
 * Builds one board with two comparison rows and judges each sign dropped on it, until both rows
 * are solved and a new scene takes over. init draws the four group counts first, because the
 * things on show, the first-visit hand and rightSign are all derived from them. A touch on a sign
 * button starts a copy through signs, and pickedSign remembers which sign it is until the lift,
 * when touchEnded compares it with rightSign for the box it meets. A box's visibility is its
 * state: hidden means still open, visible means solved.
 */
#include "games/numbers/maths_equation.h"

#include <fmt/format.h>

#include "app/globals.h"
#include "stage/director.h"
#include "stage/random.h"

using namespace stage;

namespace {

// Entry 0 is filler here, in kAnswerBoxAt and in kGroupLinesY, so signs, rows and groups count
// from 1.
constexpr std::array<Point, 4> kButtonAt = {{{}, {392, 68}, {519, 70}, {645, 70}}};
constexpr float kNotchedButtonY = 50;
constexpr std::array<Point, 3> kAnswerBoxAt = {{{}, {516, 449}, {512, 226}}};

// Group g (row 1 left, row 1 right, row 2 left, row 2 right): two lines of five things.
constexpr std::array<float, 5> kLeftX = {112, 186, 259, 335, 415}, kRightX = {612, 687, 763, 835, 910};
constexpr std::array<std::array<float, 2>, 5> kGroupLinesY = {
    {{}, {497, 409}, {497, 409}, {275, 185}, {275, 185}}};
// Takes g from 1 to 4 and k from 1 to 10. Group 4, thing 7: g is even, so the right-hand columns
// apply, (7 - 1) % 5 = 1 gives x 687, and (7 - 1) / 5 = 1 gives the second line at y 185.
Point groupSpot(int g, int k) {
    const auto column = static_cast<std::size_t>((k - 1) % 5);
    const float x = (g % 2 == 1 ? kLeftX : kRightX)[column];
    return {x, kGroupLinesY[static_cast<std::size_t>(g)][static_cast<std::size_t>((k - 1) / 5)]};
}

constexpr float kThingScale = 0.9f;
constexpr Seconds kBack = 0.3, kNextBoard = 0.5;
constexpr int kCopyZ = 5;

}  // namespace

bool MathsEquation::init() {
    buildHead({.background = "MathsEquation_Bg.png",
               .title = "Drag The Right Equation Sign Into The Boxes",
               .titleSize = 32,
               .titleAt = {515, 608}});
    for (int b = 1; b <= kSigns; ++b) {
        Point at = kButtonAt[static_cast<std::size_t>(b)];
        if (isNotchedScreen()) at.y = kNotchedButtonY;
        auto& button = addSprite(fmt::format("View13_Btn{}.png", b), {at.x * sx, at.y * sy});
        signButton[static_cast<std::size_t>(b)] = &button;
        signs.addSource(button, fmt::format("View13_ManipBtn{}.png", b));
    }
    for (int r = 1; r <= kRows; ++r) {
        const Point at = kAnswerBoxAt[static_cast<std::size_t>(r)];
        auto& sign = addSprite(fmt::format("View13_ManipBtn{}.png", r), {at.x * sx, at.y * sy});
        sign.setVisible(false);  // an empty box: its hidden sign keeps the box that takes a drop
        answerSign[static_cast<std::size_t>(r)] = &sign;
    }
    // Row 2 gets its chance of being made equal only when row 1 missed its own, so at most one row
    // is forced equal; free draws can still match by themselves.
    for (int g = 1; g <= 2 * kRows; ++g)
        groupCount[static_cast<std::size_t>(g)] = stage::random().uniformInt(1, kMostThings);
    // Now and then a row whose two sides are equal.
    if (stage::random().uniformInt(1, 6) == 2)
        groupCount[2] = groupCount[1];
    else if (stage::random().uniformInt(1, 6) == 1)
        groupCount[4] = groupCount[3];
    std::array<int, kRows + 1> rowKind{};
    for (int r = 1; r <= kRows; ++r)
        rowKind[static_cast<std::size_t>(r)] = stage::random().uniformInt(1, kObjectKinds);
    for (int g = 1; g <= 2 * kRows; ++g)
        for (int k = 1; k <= groupCount[static_cast<std::size_t>(g)]; ++k) {
            // Groups 1 and 2 give row 1, groups 3 and 4 give row 2, so both sides of a row show
            // the same picture.
            const int kind = rowKind[static_cast<std::size_t>((g + 1) / 2)];
            const Point spot = groupSpot(g, k);
            addSprite(fmt::format("MathsEqnObj{}.png", kind), {spot.x * sx, spot.y * sy})
                .setScale(kThingScale);
        }
    const Point from = signButton[static_cast<std::size_t>(rightSign(1))]->position();
    firstVisitDrag(0.4f, from + games::kHandOffset, answerSign[1]->position() + games::kHandOffset);
    buildTail();
    return true;
}

// Works from the counts on each call: 4 against 9 gives 1, 9 against 4 gives 2, 6 against 6 gives
// 3.
int MathsEquation::rightSign(int row) const {
    const int left = count(row, 0), right = count(row, 1);
    return left < right ? 1 : left > right ? 2 : 3;
}

void MathsEquation::touchBegan(Point p) {
    if (signs.pick(p) == 0) return;  // the buttons are the first three sources, tried in order
    // The loop stops at sign 1 or 2 if that button contains the point and otherwise ends on 3,
    // which needs no test because the pick has succeeded.
    for (pickedSign = 1; pickedSign < kSigns; ++pickedSign)
        if (signButton[static_cast<std::size_t>(pickedSign)]->boundingBox().contains(p)) break;
    hideHand();
    playSound("tap.mp3");
}

void MathsEquation::touchMoved(Point p) { signs.follow(p, kCopyZ); }

void MathsEquation::touchEnded(Point) {
    if (const Node* copy = signs.heldPiece()) {
        for (int r = 1; r <= kRows; ++r) {
            Sprite& box = *answerSign[static_cast<std::size_t>(r)];
            // A solved box is passed over, so its row can't be counted twice.
            if (box.isVisible() || !box.boundingBox().intersects(copy->boundingBox())) continue;
            playSound("put.mp3");
            // A wrong sign leaves the box open and still ends the search, so one drop tries one
            // box; the copy is then still held and glides home below.
            if (pickedSign == rightSign(r)) {
                praise(0);
                ++solvedRows;
                signs.drop();  // the copy goes; the box shows the sign
                box.setImage(fmt::format("View13_ManipBtn{}.png", pickedSign));
                box.setVisible(true);
            }
            break;
        }
        if (signs.held() != 0) signs.sendHome(kBack);
    }
    if (solvedRows == kRows) scheduleOnce(&MathsEquation::redirToSelf, kNextBoard);
}

// The new scene has its own counts and solvedRows at 0, so nothing on this board is reset.
void MathsEquation::redirToSelf() { director().replaceScene(&MathsEquation::createScene, Transition::Fade); }

/*
 * Plays rounds of finding the same object among several on a board picture. objectOrder is drawn
 * in init, and dealBoard lays one fixed pool of choices over the places listed for the current
 * board. touchBegan passes a hit to answerChoice and goes on only when that returns true; then
 * checkCmplte advances objectStep and deals the next board, or the game ends on the last.
 */
#include "games/pictures/find_same.h"

#include <array>
#include <vector>

#include <fmt/format.h>

using namespace stage;

namespace {

struct Board {
    Point at;
    // Boards differ in how many objects they show, from three to six in this table, and the
    // vector's size tells dealBoard how many choices to place.
    std::vector<Point> choices;  // choice 1, the same object, first
};
// Entry n goes with the images numbered n. The vectors allocate, so the table is const and not
// constexpr.
const std::array<Board, 17> kBoardTable = {{
    {{478, 300}, {{570, 164}, {842, 443}, {576, 443}, {837, 164}}},
    {{503, 303}, {{806, 164}, {500, 442}, {689, 442}, {878, 441}, {613, 164}}},
    {{475, 313}, {{562, 150}, {557, 439}, {851, 439}, {857, 149}}},
    {{493, 300}, {{552, 446}, {872, 445}, {555, 154}, {865, 156}}},
    {{466, 302}, {{557, 456}, {832, 455}, {562, 158}, {841, 159}}},
    {{521, 306}, {{911, 425}, {540, 438}, {735, 442}, {628, 166}, {815, 163}}},
    {{500, 311}, {{583, 160}, {574, 452}, {856, 448}, {855, 162}}},
    {{502, 296}, {{509, 430}, {705, 425}, {897, 427}, {582, 176}, {785, 172}}},
    {{495, 305}, {{543, 431}, {851, 443}, {705, 171}}},
    {{504, 302}, {{879, 415}, {535, 410}, {704, 180}}},
    {{494, 294}, {{560, 103}, {565, 467}, {846, 467}, {563, 279}, {839, 280}, {851, 103}}},
    {{498, 315}, {{838, 179}, {558, 174}, {557, 451}, {838, 453}}},
    {{499, 293}, {{552, 151}, {837, 429}, {535, 438}, {833, 148}}},
    {{499, 291}, {{848, 150}, {548, 154}, {562, 435}, {838, 431}}},
    {{492, 300}, {{840, 151}, {562, 439}, {844, 439}, {563, 150}}},
    {{494, 299}, {{825, 306}, {579, 464}, {585, 139}}},
    {{516, 300}, {{523, 410}, {889, 400}, {719, 213}}},
}};

constexpr int kRight = 1;
constexpr float kMarkScale = 0.7f;
// The 0.8 s lock after a right answer outlasts the 0.7 s until the next board, so no second answer
// can slip in between and advance objectStep twice.
constexpr Seconds kRightLock = 0.8, kWrongLock = 0.3, kMarkDelay = 0.2, kPulse = 0.1, kNext = 0.7;

}  // namespace

bool FindSame::init() {
    buildHead({.background = "FindSame_Bg.png",
               .title = "Find The Same Object",
               .titleSize = 40,
               .titleAt = {488, 638}});
    objectOrder.draw(kBoards);
    boardPicture = &addSprite("FSame_AllObj1.png", {478, 300});
    choices.useHitAreas();
    // The pool is made once at its largest size, so kMaxChoices must cover the longest list in the
    // table, the six places of board 11.
    for (int j = 1; j <= kMaxChoices; ++j) {
        auto& choice = addSprite("FSame_SingleObj1.png", games::parkedPosition);
        choice.setTint(kBlack);
        choices.addMarked(choice, {.scale = kMarkScale});
        addToBoard(choice);
    }
    // Has to follow the draw and the making of the pool, and come before the hand, which points at
    // the place of choice 1.
    dealBoard();
    firstVisitPress(0.3f, choices[kRight].position() + games::kHandOffset);
    buildTail();
    return true;
}

void FindSame::dealBoard() {
    const int n = board();
    const Board& b = kBoardTable[static_cast<std::size_t>(n - 1)];
    boardPicture->setImage(fmt::format("FSame_AllObj{}.png", n));
    boardPicture->setPosition(b.at);
    choices.reopenAll();
    for (int j = 1; j <= kMaxChoices; ++j) {
        auto& choice = static_cast<Sprite&>(choices[j]);
        choice.setScale(1);
        choice.setImage(fmt::format("FSame_SingleObj{}.png", n));
        const auto k = static_cast<std::size_t>(j - 1);
        // Choices the board has no place for are parked: board 9 lists three, so choices 4 and up
        // leave the board. Without this they would keep their places from the board before.
        choice.setPosition(k < b.choices.size() ? b.choices[k] : games::parkedPosition);
        choices.remark(j);
    }
}

void FindSame::touchBegan(Point p) {
    if (boardBusy()) return;
    const int j = choices.hit(p);
    if (j == 0) return;
    // False covers a wrong answer: the round stays open and nothing below runs.
    if (!answerChoice(choices, j, {kRight, kPulse, kWrongLock, kRightLock, kMarkDelay})) return;
    Node& choice = choices[j];
    if (objectStep == kBoards) {
        endGame(choice.position(), 0.1f);  // the last board stays as it is
        return;
    }
    for (int c = 1; c <= kMaxChoices; ++c) choices[c].run(seq(delay(kNext), backIn(scaleTo(0, 0))));
    scheduleOnce(&FindSame::checkCmplte, kNext);
}

// Reached only by the timer of a right answer before the last board, so objectStep does not pass
// kBoards.
void FindSame::checkCmplte() {
    moveOn();
    ++objectStep;
    dealBoard();
}

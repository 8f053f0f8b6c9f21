/*
 * Lays out four rows of seven cells with two choices each, and refills the same sprites for every
 * screen. The seventh cell already holds the answer but is hidden under the question mark; a right
 * drop shrinks both the dragged piece and the mark to nothing and shows that cell. solvedRows
 * counts over all screens and alone decides when the next one is due. After the last screen the
 * scene replaces itself with a new one, which draws a new pattern order.
 */
#include "games/numbers/what_comes_next2.h"

#include <fmt/format.h>

#include "app/globals.h"
#include "stage/director.h"
#include "stage/random.h"

using namespace stage;

namespace {

constexpr std::array<float, 5> kRowY = {0, 470, 349, 227, 104};
constexpr std::array<float, 8> kCellX = {0, 63, 190, 311, 436, 559, 684, 810};
struct ChoiceSpots {
    Point left, right;
};
constexpr std::array<ChoiceSpots, 5> kChoiceSpot = {{
    {},
    {{917, 472}, {984, 472}},
    {{917, 348}, {984, 348}},
    {{917, 231}, {984, 231}},
    {{917, 100}, {984, 100}},
}};
// Where each row's right piece lies, for each of the four layouts: true on the left spot.
constexpr std::array<std::array<bool, 5>, 5> kRightOnLeft = {{
    {},
    {false, true, false, true, false},
    {false, false, true, false, true},
    {false, false, true, false, false},
    {false, true, true, false, true},
}};
// Cell c of a row shows piece 1, 2, 3, 1, 2, 3 and, hidden, 1: the pattern's next.
constexpr int pieceOfCell(int c) { return (c - 1) % 3 + 1; }

constexpr float kCellScale = 0.6f, kQuestionScale = 0.8f, kChoiceScale = 0.4f;
// Choices lie above the question marks, and the held one above the other choices.
constexpr int kQuestionZ = 10, kChoiceZ = 11, kHeldZ = 12;
constexpr Point kHandOffset{40, -40};
constexpr Seconds kSettle = 0.3, kBack = 0.3, kNextScreen = 0.7, kReload = 0.2, kBurstDelay = 0.3;
// The screens show patternOrder entries 1-4, 6-9 and 10-13.
constexpr std::array<int, 4> kOrderOffset = {0, 0, 5, 9};

std::string pieceImage(int pattern, int piece) { return fmt::format("Level14_Obj{}_{}.png", pattern, piece); }

}  // namespace

bool WhatComesNext2::init() {
    buildHead({.background = "WhatComesNext_Bg.png"});
    addSprite("WhatComesNext_Box.png", {440 * sx, 290 * sy}).setScale(sx, sy);
    patternOrder.draw(kPatterns);
    for (int r = 1; r <= kRows; ++r) {
        auto& mark = addSprite("View14QuestionMark.png", {kCellX[7] * sx, kRowY[r] * sy}, kQuestionZ);
        questionMark[static_cast<std::size_t>(r)] = &mark;
        addToBoard(mark);
        for (int c = 1; c <= kCells; ++c) {
            auto& piece =
                addSprite(pieceImage(1, 1), {kCellX[static_cast<std::size_t>(c)] * sx, kRowY[r] * sy});
            patternPiece[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = &piece;
            addToBoard(piece);
        }
    }
    // The order of adding must match choiceIndex: row by row, right piece before wrong, so row 2
    // owns pieces 3 and 4. touchEnded works back from these numbers.
    for (int r = 1; r <= kRows; ++r)
        for (int k = 1; k <= 2; ++k) {
            auto& choice = addSprite(pieceImage(1, k), games::parkedPosition, kChoiceZ);
            choices.add(choice);
            addToBoard(choice);
        }
    showRows(kOrderOffset[1]);
    // Read only after showRows, since the choices start out at the parked position.
    const Point right = choices.piece(choiceIndex(1, 1)).position();
    firstVisitDrag(0.4f, right + kHandOffset, cell(1, kCells).position() + kHandOffset);
    buildTail();
    return true;
}

void WhatComesNext2::showRows(int orderOffset) {
    for (int r = 1; r <= kRows; ++r) {
        // On screen 2 the offset is 5, so row 1 takes entry 6. The largest index is 9 + 4 = 13,
        // within the 14 patterns drawn.
        const int pattern = patternOrder[orderOffset + r];
        for (int c = 1; c <= kCells; ++c) {
            Sprite& piece = cell(r, c);
            piece.setImage(pieceImage(pattern, pieceOfCell(c)));
            piece.setScale(kCellScale);
            // Hides the seventh cell again after a solved row has shown it.
            piece.setVisible(c < kCells);
        }
        for (int k = 1; k <= 2; ++k) {
            const int i = choiceIndex(r, k);
            choices.reset(i);
            auto& choice = static_cast<Sprite&>(choices.piece(i));
            choice.setImage(pieceImage(pattern, k));
            // This scale and the mark's below also bring back sprites that a solved row shrank to
            // zero.
            choice.setScale(kChoiceScale);
            choice.setZ(kChoiceZ);
        }
        Sprite& mark = *questionMark[static_cast<std::size_t>(r)];
        mark.setImage("View14QuestionMark.png");
        mark.setScale(kQuestionScale);
    }
    genRndmPosAns();
}

void WhatComesNext2::genRndmPosAns() {
    // One roll sets all four rows together. Layout 1, for example, puts the right piece on the
    // left in rows 1 and 3 and on the right in rows 2 and 4. Entry 0 of both tables is a blank
    // that keeps the indices starting at 1.
    const auto& layout = kRightOnLeft[static_cast<std::size_t>(stage::random().uniformInt(1, 4))];
    for (int r = 1; r <= kRows; ++r) {
        const ChoiceSpots& spots = kChoiceSpot[static_cast<std::size_t>(r)];
        const bool left = layout[static_cast<std::size_t>(r)];
        choices.setHome(choiceIndex(r, 1), left ? Point{spots.left.x * sx, spots.left.y * sy}
                                                : Point{spots.right.x * sx, spots.right.y * sy});
        choices.setHome(choiceIndex(r, 2), left ? Point{spots.right.x * sx, spots.right.y * sy}
                                                : Point{spots.left.x * sx, spots.left.y * sy});
    }
}

void WhatComesNext2::touchBegan(Point p) {
    if (choices.pick(p) == 0) return;
    hideHand();
    playSound("tap.mp3");
    choices.heldPiece()->setZ(kHeldZ);
}

void WhatComesNext2::touchMoved(Point p) { choices.follow(p, kHeldZ); }

void WhatComesNext2::touchEnded(Point) {
    Node* held = choices.heldPiece();
    if (held == nullptr) return;
    // Reverses choiceIndex: piece 5 gives row 3 and right, piece 6 gives row 3 and wrong.
    const int row = (choices.held() - 1) / 2 + 1;
    const bool right = (choices.held() - 1) % 2 == 0;
    // The piece is tested against its own row's cell only; that cell is hidden, but its position
    // and box still serve as the target.
    Sprite& answer = cell(row, kCells);
    if (!right || !held->boundingBox().intersects(answer.boundingBox())) {
        held->setZ(kChoiceZ);
        choices.sendHome(kBack);
        return;
    }
    playSound("put.mp3");
    ++solvedRows;
    choices.accept(answer.position(), kSettle);
    // The piece, the question mark and the hidden cell all change after the same 0.3 s, so the
    // swap happens just as the piece arrives.
    held->run(seq(delay(kSettle), scaleTo(0, 0)));
    questionMark[static_cast<std::size_t>(row)]->run(seq(delay(kSettle), scaleTo(0, 0)));
    answer.run(seq(delay(kSettle), show()));
    smallBurst(answer.position(), kBurstDelay);
    praise(0);
    // True at 4, 8 and 12 solved rows. The 0.7 s wait outlasts the 0.3 s swap; a shorter one would
    // let the swap run on the new screen and reveal its answer.
    if (solvedRows % kRows == 0) scheduleOnce(&WhatComesNext2::showNextObj, kNextScreen);
}

void WhatComesNext2::showNextObj() {
    // 4 solved rows give screen 2 and 8 give screen 3; 12 give 4, which is past the last and
    // starts the scene afresh.
    const int screen = solvedRows / kRows + 1;
    if (screen > kScreens) {
        scheduleOnce(&WhatComesNext2::redirToSelf, kReload);
        return;
    }
    moveOn();
    showRows(kOrderOffset[static_cast<std::size_t>(screen)]);
}

void WhatComesNext2::redirToSelf() {
    director().replaceScene(&WhatComesNext2::createScene, Transition::Fade);
}

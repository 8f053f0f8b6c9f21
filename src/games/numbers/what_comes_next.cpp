/*
 * Builds nine grid cells and three answer pictures once, then reuses them for each question by
 * swapping images and homes. showQuestion fills them from the shuffled question order, the touch
 * methods drag one answer at a time, and touchEnded judges the drop. A right drop schedules
 * showNextObj, or calls endGame after the last question. Answer 1 is the right one in every
 * question, so only the shuffled spots vary where it lies.
 */
#include "games/numbers/what_comes_next.h"

#include <fmt/format.h>

using namespace stage;

namespace {

// Three rows of three, the question mark bottom right.
constexpr std::array<Point, 10> kCellAt = {{{},
                                            {126, 468},
                                            {312, 472},
                                            {497, 470},
                                            {127, 285},
                                            {307, 286},
                                            {496, 283},
                                            {127, 101},
                                            {310, 94},
                                            {496, 103}}};
constexpr std::array<Point, 4> kAnswerSpot = {{{}, {867, 160}, {874, 497}, {693, 300}}};

constexpr int kHeldZ = 10, kAnswerZ = 1;
constexpr Point kHandOffset{40, -40};
constexpr Seconds kSettle = 0.3, kBack = 0.3, kNextQuestion = 0.7, kBurstDelay = 0.3;

std::string cellImage(int q, int c) { return fmt::format("View14Question{}_{}.png", q, c); }
std::string answerImage(int q, int k) { return fmt::format("View14Ans{}_{}.png", q, k); }
Point scaled(Point p, float sx, float sy) { return {p.x * sx, p.y * sy}; }

}  // namespace

bool WhatComesNext::init() {
    buildHead({.background = "WhatComesNext_Bg.png"});
    background->setScale(sx, sy);
    questionOrder.draw(kQuestions);
    for (int c = 1; c <= kCells; ++c) {
        auto& sprite =
            addSprite("View14QuestionMark.png", scaled(kCellAt[static_cast<std::size_t>(c)], sx, sy));
        sprite.setScale(sx, sy);
        patternCell[static_cast<std::size_t>(c)] = &sprite;
        addToBoard(sprite);
    }
    for (int k = 1; k <= kAnswers; ++k) {
        auto& answer = addSprite(answerImage(1, k), games::parkedPosition, kAnswerZ);
        answers.add(answer);
        addToBoard(answer);
    }
    showQuestion();
    // Comes after showQuestion because the answers are created at the parked position, and the
    // hand would otherwise start from there.
    firstVisitDrag(0.4f, answers.piece(1).position() + kHandOffset, cell(kCells).position() + kHandOffset);
    buildTail();
    return true;
}

void WhatComesNext::showQuestion() {
    const int q = question();
    for (int c = 1; c < kCells; ++c) cell(c).setImage(cellImage(q, c));
    cell(kCells).setImage("View14QuestionMark.png");
    spotOrder.draw(kAnswers);
    for (int k = 1; k <= kAnswers; ++k) {
        // If spotOrder[1] is 3, the right answer gets the spot {693, 300}, and answers 2 and 3
        // share the other two.
        answers.setHome(k, scaled(kAnswerSpot[static_cast<std::size_t>(spotOrder[k])], sx, sy));
        answers.reset(k);
        auto& answer = static_cast<Sprite&>(answers.piece(k));
        answer.setImage(answerImage(q, k));
        // Undoes the zero scale left on the answer accepted in the question before, which would
        // otherwise stay invisible.
        answer.setScale(sx, sy);
        answer.setZ(kAnswerZ);
    }
}

void WhatComesNext::touchBegan(Point p) {
    if (answers.pick(p) == 0) return;
    hideHand();
    playSound("tap.mp3");
    answers.heldPiece()->setZ(kHeldZ);
}

void WhatComesNext::touchMoved(Point p) { answers.follow(p, kHeldZ); }

void WhatComesNext::touchEnded(Point) {
    Sprite& mark = cell(kCells);
    if (Node* held = answers.heldPiece()) {
        // Overlapping boxes are enough: the piece need not cover the question mark.
        if (answers.held() == 1 && held->boundingBox().intersects(mark.boundingBox())) {
            playSound("put.mp3");
            ++solvedCount;
            answers.accept(seq(moveTo(kSettle, mark.position()), scaleTo(0, 0)));
            // The image name is worked out now, while question() still means this grid, and
            // reaches the mark after 0.3 s, when the piece has arrived. kNextQuestion, 0.7 s, must
            // stay longer than kSettle, or this late change would overwrite the next grid's
            // question mark.
            mark.run(seq(delay(kSettle),
                         call([&mark, image = answerImage(question(), 1)] { mark.setImage(image); })));
            bigBurst(mark.position(), kBurstDelay);
            praise(0);
            if (solvedCount < kQuestions)
                scheduleOnce(&WhatComesNext::showNextObj, kNextQuestion);
            else
                endGame();
        } else {
            held->setZ(kAnswerZ);
            answers.sendHome(kBack);  // silently: a wrong answer, or one beside the question mark
        }
    }
    if (solvedCount == kQuestions) bigBurst(background->position(), kBurstDelay);
}

void WhatComesNext::showNextObj() {
    moveOn();
    // Raised before showQuestion, which finds its grid through question().
    ++questionNumber;
    showQuestion();
}

/*
 * Runs a tap quiz of six rounds within one scene. init builds the label, the picture and the four
 * choices once; a right tap in touchBegan schedules showAnotherShape, which redresses the same
 * nodes for the next shape or ends the game. Picture, instruction, sounds and choice images are
 * all picked by kind(), so shapeStep has to move before they are refreshed.
 */
#include "games/pictures/shapes.h"

#include <fmt/format.h>

using namespace stage;

namespace {

// Indexed directly by kind(), which runs from 1 to 6, so entry 0 is filler. The order must match
// the numbers in the image and sound names: kind 3 is the square here and Shapes_BG3.png there.
constexpr std::array<const char*, 7> kInstructions = {"",
                                                      "Tap On The Hexagon",
                                                      "Tap On The Circle",
                                                      "Tap On The Square",
                                                      "Tap On The Triangle",
                                                      "Tap On The Rectangle",
                                                      "Tap On The Star"};
constexpr std::array<Point, 4> kChoiceSpots = {{{489, 383}, {854, 388}, {502, 144}, {855, 149}}};
constexpr Point kInstructionAt{687, 538};
constexpr Point kHandOffset{30, -30};
constexpr Seconds kMarkDelay = 0.4, kPraiseDelay = 0.99, kShrinkAfter = 1.3, kShrink = 0.5, kNext = 1.6,
                  kGrow = 0.5, kWrongPulse = 0.2;

}  // namespace

bool Shapes::init() {
    buildHead({.background = "Shapes_Bg.png"});
    instructionLabel = &addLabel("", "FLORET_SWASH_ACCENT002.TTF", 50, kInstructionAt, kWhite, 10);
    shapeOrder.draw(kKinds);
    spotOrder.draw(kChoices);
    instructionLabel->setText(kInstructions[static_cast<std::size_t>(kind())]);
    shapePicture = &addSprite(fmt::format("Shapes_BG{}.png", kind()), {512, 384});
    for (int j = 1; j <= kChoices; ++j) {
        auto& choice = make<Sprite>(0, fmt::format("Shapes{}_{}.png", kind(), j));
        choices.addMarked(choice, {});
        addToBoard(choice);
    }
    dealChoices();
    // The hand is aimed at choice 1, so the choices must have been dealt to their spots by now.
    firstVisitPress(0.4f, choices[1].position() + kHandOffset);
    buildTail();
    return true;
}

// Needs a drawn spotOrder, whose values count from 1 while the array counts from 0: spotOrder[1] =
// 3 puts choice 1 at (502, 144).
void Shapes::dealChoices() {
    for (int j = 1; j <= kChoices; ++j)
        choices[j].setPosition(kChoiceSpots[static_cast<std::size_t>(spotOrder[j] - 1)]);
}

void Shapes::EntrySound() { playSound(fmt::format("View2_SndShape{}.mp3", kind())); }

void Shapes::touchBegan(Point p) {
    const int j = choices.hit(p);
    if (j == 0) return;
    hideHand();
    auto& choice = static_cast<Sprite&>(choices[j]);
    if (j == 1) {
        // Without this a second tap on the right choice would praise again and schedule another
        // change of shape.
        if (answered) return;
        answered = true;
        playSound(fmt::format("View2_SndShapeName{}.mp3", kind()));
        praise(kPraiseDelay);
        choices.answer(j, true, kMarkDelay);
        // After the sixth shape the choices keep their size, as no further round would grow them
        // back.
        if (shapeStep < kKinds)
            for (int c = 1; c <= kChoices; ++c)
                choices[c].run(seq(delay(kShrinkAfter), backIn(scaleTo(kShrink, 0))));
        scheduleOnce(&Shapes::showAnotherShape, kNext);
    } else {
        playSound("tapWrong.mp3");
        choices.answer(j, false, kMarkDelay);
        choice.run(seq(scaleTo(kWrongPulse, 0.8f), scaleTo(kWrongPulse, 1.0f)));
    }
}

void Shapes::showAnotherShape() {
    // The last right tap comes here too, so the end waits as long as a change of shape does.
    if (shapeStep == kKinds) {
        endGame(background->position(), 0.1f);
        return;
    }
    moveOn();
    ++shapeStep;
    answered = false;
    playSound(fmt::format("View2_SndShape{}.mp3", kind()));
    spotOrder.draw(kChoices);
    instructionLabel->setText(kInstructions[static_cast<std::size_t>(kind())]);
    shapePicture->setImage(fmt::format("Shapes_BG{}.png", kind()));
    choices.reopenAll();
    // Image 1 of the new kind goes on choice 1 again, which keeps the test j == 1 in touchBegan
    // true for each round.
    for (int j = 1; j <= kChoices; ++j) {
        static_cast<Sprite&>(choices[j]).setImage(fmt::format("Shapes{}_{}.png", kind(), j));
        choices.remark(j);
        choices[j].run(backOut(scaleTo(kGrow, 1.0f)));
    }
    dealChoices();
}

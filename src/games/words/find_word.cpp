/*
 * Shows sixteen pictures one at a time over four box and label pairs, and moves on when box 1 is
 * ticked. The right word is written on label 1 by init or resetObj; showNextObj then reopens the
 * boxes, shuffles the pairs over the spots and has genWrongNo fill the other labels. The state
 * they share is objectStep, which through object() selects the word, its voice and the number kept
 * out of the wrong words.
 */
#include "games/words/find_word.h"

#include <fmt/format.h>

#include "games/words/word_table.h"

using namespace stage;

namespace {

// Spot s of the four: the tick box, and its word starting 40 points right of the box's centre.
constexpr std::array<Point, 4> kBoxSpots = {{{250, 227}, {250, 120}, {569, 227}, {569, 120}}};
constexpr std::array<Point, 4> kLabelSpots = {{{290, 228}, {290, 120}, {609, 228}, {609, 120}}};
constexpr Point kPictureAt{516, 424};
constexpr Color kWordColor{228, 0, 126, 255};
constexpr float kWordSize = 35;
constexpr Point kHandBelowWord{0, -30};
constexpr Seconds kPraiseDelay = 0.99, kBurstDelay = 0.1, kNextPicture = 1.0;

std::string_view wordOf(int object) { return words::wordAt(words::kChoiceWords, object); }

}  // namespace

bool FindWord::init() {
    buildHead({.background = "FindWord_Bg.png",
               .title = "Tap On The Correct Object Spelling",
               .titleSize = 29,
               .titleAt = {528, 632}});
    whitePanel = &addSprite("FindWord_WhiteBox.png", {522, 326});
    objectOrder.draw(kObjects);
    // Picture i is the i-th to be shown, not object i: if objectOrder[2] is 9, objectPictures[2]
    // holds FindWordObj9.png. That lets resetObj compare i with objectStep directly.
    for (int i = 1; i <= kObjects; ++i) {
        auto& picture = addSprite(fmt::format("FindWordObj{}.png", objectOrder[i]), kPictureAt);
        picture.setScale(i == 1 ? 1.0f : 0.0f);
        objectPictures[static_cast<std::size_t>(i)] = &picture;
    }
    for (int j = 1; j <= kChoices; ++j) {
        auto& box = addSprite("FindWord_Box.png", kBoxSpots[static_cast<std::size_t>(j - 1)]);
        wordBoxes.addMarked(box,
                            {.tick = "FindWord_Right.png", .cross = "FindWord_Wrong.png", .centred = true});
        addToBoard(box);
        // The words of objects 1 to 4 only fill the labels for now; all four are rewritten before
        // init returns.
        auto& label = addLabel(std::string(wordOf(j)), "FLORET_SWASH_ACCENT002.TTF", kWordSize,
                               kLabelSpots[static_cast<std::size_t>(j - 1)], kWordColor);
        // Anchored at the left edge, so words of different lengths start at the same distance from
        // their boxes.
        label.setAnchor({0, 0.5f});
        wordLabels[static_cast<std::size_t>(j)] = &label;
    }
    wordLabels[1]->setText(std::string(wordOf(object())));
    showNextObj();
    firstVisitPress(0.4f, wordLabels[1]->position() + kHandBelowWord);
    buildTail();
    return true;
}

// Box j and label j take the same spot: spotOrder[1] = 3 puts box 1 at (569, 227) and label 1 at
// (609, 228). Label 1's text is left as the caller set it.
void FindWord::showNextObj() {
    wordBoxes.reopenAll();
    spotOrder.draw(kChoices);
    for (int j = 1; j <= kChoices; ++j) {
        const auto spot = static_cast<std::size_t>(spotOrder[j] - 1);
        wordLabels[static_cast<std::size_t>(j)]->setPosition(kLabelSpots[spot]);
        wordBoxes[j].setPosition(kBoxSpots[spot]);
    }
    genWrongNo();
}

// Three different wrong words, never the right one, drawn afresh for every picture.
void FindWord::genWrongNo() {
    // The three numbers count from 0, so label 2 takes wrong[0] and label 4 takes wrong[2].
    const std::vector<int> wrong = games::distractorDraw(1, kObjects, object(), kChoices - 1);
    for (int j = 2; j <= kChoices; ++j)
        wordLabels[static_cast<std::size_t>(j)]->setText(
            std::string(wordOf(wrong[static_cast<std::size_t>(j - 2)])));
}

void FindWord::touchBegan(Point p) {
    const int j = wordBoxes.hit(p);
    if (j == 0) return;
    hideHand();
    wordBoxes.answer(j, j == 1, 0);
    if (j != 1) {
        playSound("tapWrong.mp3");
        return;
    }
    playSound(fmt::format("FindWord_Snd{}.mp3", object()));
    // Praise comes at every second picture, the sixteenth included.
    if (objectStep % 2 == 0) praise(kPraiseDelay);
    // Tested before the step moves, so objectStep stays within 1 to 16 and object() within the
    // drawn order.
    if (objectStep == kObjects) {
        endGame();
        return;
    }
    // From here object() names the next picture, though the old one stands until resetObj runs;
    // the voice above therefore had to be chosen first.
    ++objectStep;
    smallBurst(wordBoxes[j].position(), kBurstDelay);
    scheduleOnce(&FindWord::resetObj, kNextPicture);
}

void FindWord::resetObj() {
    moveOn();
    for (int i = 1; i <= kObjects; ++i)
        objectPictures[static_cast<std::size_t>(i)]->setScale(i == objectStep ? 1.0f : 0.0f);
    wordLabels[1]->setText(std::string(wordOf(object())));
    showNextObj();
}

#include "games/words/match_word.h"

#include <fmt/format.h>

#include "app/globals.h"
#include "games/words/word_table.h"

using namespace stage;

namespace {

constexpr int kWords = 30;
// The columns of both rows by word length (3 to 9); the art behind the slots stands a little apart.
constexpr std::array<std::array<float, 9>, 10> kColumnX = {{{},
                                                            {},
                                                            {},
                                                            {697, 751, 804},
                                                            {671, 723, 776, 827},
                                                            {645, 698, 751, 804, 857},
                                                            {618, 670, 722, 775, 825, 877},
                                                            {590, 646, 698, 752, 805, 854, 906},
                                                            {565, 618, 672, 725, 777, 827, 877, 927},
                                                            {539, 591, 645, 695, 750, 801, 848, 901, 953}}};
constexpr std::array<float, 10> kAnswerBoxX = {0, 0, 0, 748, 746, 749, 746, 748, 746, 748};
constexpr float kAnswerBoxY = 91, kSlotDotY = 161, kAnswerLetterY = 90, kLetterDotY = 462, kLetterY = 512;
constexpr Color kMatched{165, 57, 222, 255};
constexpr Color kWrongRed{255, 0, 0, 255};
constexpr games::Stroke::Look kLineLook{.radius = 3, .color = kMatched};
// A slot's round dot is reached within this distance of its centre: a slanting line on its way to
// one slot then passes its neighbour's dot by, where the dot's square box would catch it.
constexpr float kDotReach = 20;
constexpr Opacity kFree = 255, kUsed = 250, kHidden = 0;
constexpr int kLetterZ = 10, kLineZ = 2;
constexpr Seconds kRedShows = 0.7, kFadeIn = 0.3, kBurstDelay = 0.3, kWordVoice = 0.5, kNextWord = 1.5,
                  kTitleVoice = 0.2, kWordAfterTitle = 2.3, kWordAtStart = 0.2;

float columnX(int length, int c) {
    return kColumnX[static_cast<std::size_t>(length)][static_cast<std::size_t>(c - 1)];
}

}  // namespace

bool MatchWord::init() {
    buildHead({.background = "MatchWord_Bg.png",
               .title = "Guess The Word",
               .titleSize = 40,
               .titleAt = {490, 604}});
    const int n = std::clamp(nxtMatchWord, 1, kWords);
    word = std::string(words::wordAt(words::kMatchWords, n));
    addSprite(fmt::format("View20_Obj{}.png", n), {260, 302});
    const int L = length();
    addSprite(fmt::format("View20AnsBox{}.png", L), {kAnswerBoxX[static_cast<std::size_t>(L)], kAnswerBoxY});
    columnOrder.draw(L);
    const TextStyle letterStyle{.font = "tt0140m_.ttf", .size = 60, .color = kBlack};
    const TextStyle answerStyle{.font = "tt0140m_.ttf", .size = 55, .color = kBlack};
    for (int i = 1; i <= L; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const float column = columnX(L, columnOrder[i]);
        slotDot[at] = &addSprite("View20_Dot2.png", {columnX(L, i), kSlotDotY});
        letterDot[at] = &addSprite("View20_Dot.png", {column, kLetterDotY});
        auto& jumbled = make<Label>(kLetterZ, std::string(1, letter(i)), letterStyle);
        jumbled.setPosition({column, kLetterY});
        jumbledLetter[at] = &jumbled;
        auto& answer = make<Label>(kLetterZ, std::string(1, letter(i)), answerStyle);
        answer.setPosition({columnX(L, i), kAnswerLetterY});
        answer.setScale(1.1f);
        answer.setOpacity(kHidden);
        answerLetter[at] = &answer;
        lineNode[at] = &make<LineNode>(kLineZ);
    }
    // Every word is spoken at its start: after the title on a first visit, at once on the others.
    if (takeFirstVisit()) {
        hint->OneWayHint(0.4f, letterDot[1]->position() + games::kHandOffset,
                         slotDot[1]->position() + games::kHandOffset);
        scheduleOnce(&MatchWord::EntrySound, kTitleVoice);
        scheduleOnce(&MatchWord::objectVocal, kWordAfterTitle);
    } else {
        scheduleOnce(&MatchWord::objectVocal, kWordAtStart);
    }
    buildTail();
    return true;
}

void MatchWord::objectVocal() { playSound(words::wordVoice(word)); }

void MatchWord::touchBegan(Point p) {
    for (int k = 1; k <= length(); ++k) {
        Sprite& dot = *letterDot[static_cast<std::size_t>(k)];
        if (dot.opacity() != kFree || !dot.boundingBox().contains(p)) continue;
        hideHand();
        pickedLetter = k;
        redLine[static_cast<std::size_t>(k)] = 0;  // a new line replaces the red one
        stroke.begin(*lineNode[static_cast<std::size_t>(k)], dot.position(), kLineLook);
        return;
    }
}

// The first free slot whose dot or (unseen) letter is under the finger; 0 if none.
int MatchWord::freeSlotUnder(Point p) const {
    for (int i = 1; i <= length(); ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (slotDot[at]->opacity() != kFree) continue;
        if (slotDot[at]->position().distanceTo(p) <= kDotReach || answerLetter[at]->boundingBox().contains(p))
            return i;
    }
    return 0;
}

void MatchWord::touchMoved(Point p) {
    if (!stroke.active()) return;
    stroke.redraw(p);
    // Judging stops at the first free slot under the finger, right or wrong.
    const int i = freeSlotUnder(p);
    if (i == 0) return;
    if (letter(pickedLetter) == letter(i))  // two equal letters may fill each other's slots
        drawRight(i);
    else
        drawWrong(i);
    pickedLetter = 0;
    checkWord();
}

void MatchWord::drawRight(int i) {
    const auto k = static_cast<std::size_t>(pickedLetter), at = static_cast<std::size_t>(i);
    stroke.endAt(slotDot[at]->position(), kMatched);
    playSound(words::letterVoice(letter(i)));
    smallBurst(answerLetter[at]->position(), kBurstDelay);
    ++filledSlots;
    jumbledLetter[k]->setTextColor(kMatched);
    answerLetter[at]->setScale(1.0f);
    answerLetter[at]->run(fadeIn(kFadeIn));
    slotDot[at]->setOpacity(kUsed);
    letterDot[k]->setOpacity(kUsed);
}

// The red line shows for a moment and then goes, unless the letter has drawn a new line since.
void MatchWord::drawWrong(int i) {
    const auto k = static_cast<std::size_t>(pickedLetter);
    stroke.endAt(slotDot[static_cast<std::size_t>(i)]->position(), kWrongRed);
    const int id = redLine[k] = ++wrongLines;
    background->run(seq(delay(kRedShows), call([this, k, id] {
                            if (redLine[k] != id) return;
                            redLine[k] = 0;
                            lineNode[k]->clear();
                        })));
}

void MatchWord::touchEnded(Point) {
    stroke.cancel();  // a line let go anywhere but on a free slot vanishes
    pickedLetter = 0;
}

void MatchWord::checkWord() {
    if (filledSlots != length()) return;
    filledSlots = 0;
    bigBurst(background->position(), kBurstDelay);
    background->run(seq(delay(kWordVoice), call([this] { objectVocal(); })));
    if (nxtMatchWord > kWords - 1)
        endGame();
    else
        scheduleOnce(&MatchWord::redirToSelf, kNextWord);
}

void MatchWord::redirToSelf() {
    ++nxtMatchWord;
    director().replaceScene(&MatchWord::createScene, Transition::Fade);
}

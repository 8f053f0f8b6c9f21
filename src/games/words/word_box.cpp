#include "games/words/word_box.h"

#include <fmt/format.h>

#include "app/globals.h"
#include "games/words/word_table.h"
#include "stage/random.h"

using namespace stage;

namespace {

constexpr int kWords = 21;
// The answer row's art by word length (3 to 8), and the slots inside it, left to right.
constexpr std::array<Point, 9> kAnswerBoxAt = {
    {{}, {}, {}, {688, 68}, {700, 69}, {700, 69}, {700, 69}, {700, 69}, {636, 68}}};
constexpr std::array<std::array<float, 8>, 9> kSlotX = {{{},
                                                         {},
                                                         {},
                                                         {593, 686, 776},
                                                         {560, 652, 745, 835},
                                                         {517, 608, 698, 792, 883},
                                                         {467, 559, 651, 746, 836, 927},
                                                         {420, 513, 605, 695, 790, 880, 976},
                                                         {311, 403, 494, 585, 680, 770, 861, 956}}};
constexpr float kSlotY = 62;
// The sixteen cells of the board, four rows of four from the top left.
constexpr std::array<Point, 16> kGridCells = {{{60, 478},
                                               {146, 478},
                                               {231, 479},
                                               {317, 478},
                                               {61, 389},
                                               {147, 390},
                                               {232, 390},
                                               {317, 392},
                                               {61, 303},
                                               {148, 303},
                                               {232, 302},
                                               {318, 303},
                                               {62, 218},
                                               {148, 218},
                                               {231, 218},
                                               {318, 218}}};
constexpr Size kFingerBox{80, 80};  // what a finger can take: a letter I is only a sliver
constexpr Color kLetterColor{230, 74, 133, 255};
const TextStyle kLetterStyle{.font = "FLORET_SWASH_ACCENT002.TTF", .size = 70, .color = kLetterColor};
constexpr int kLetterZ = 10, kHeldZ = 20;
constexpr Opacity kHidden = 0, kShown = 255;
constexpr Seconds kGoHome = 0.4, kBurstDelay = 0.3, kWordVoice = 0.5, kNextWord = 1.0, kSkipWait = 0.3;

Point slotAt(int length, int i) {
    return {kSlotX[static_cast<std::size_t>(length)][static_cast<std::size_t>(i - 1)], kSlotY};
}

}  // namespace

bool WordBox::init() {
    buildHead({.background = "WordBox_Bg.png"});
    word = std::string(words::wordAt(words::kBoxWords, std::clamp(whichWordBox, 1, kWords)));
    addSkipButton();
    addSprite("WordBox_AlphaBox.png", {191, 355});
    addSprite("WordBox_ObjBox.png", {691, 352});
    addSprite(fmt::format("View19_Obj{}.png", std::clamp(whichWordBox, 1, kWords)), {691, 352});
    addSprite(fmt::format("AnsBox{}.png", length()), kAnswerBoxAt[static_cast<std::size_t>(length())]);
    for (int i = 1; i <= length(); ++i) {
        auto& slot = answerLetter[static_cast<std::size_t>(i)];
        slot = words::addLetterBox(*this, word[static_cast<std::size_t>(i - 1)], kLetterStyle,
                                   slotAt(length(), i), kFingerBox, kLetterZ);
        slot.label->setOpacity(kHidden);
    }
    cellOrder.draw(kTiles);
    for (int k = 1; k <= kTiles; ++k) {
        // The word's own letters first; an extra letter may well be one of the word's too.
        const char letter = k <= length() ? word[static_cast<std::size_t>(k - 1)]
                                          : static_cast<char>(stage::random().uniformInt('A', 'Z'));
        tileLetters[static_cast<std::size_t>(k)] = letter;
        auto& tile = letterTile[static_cast<std::size_t>(k)];
        tile =
            words::addLetterBox(*this, letter, kLetterStyle,
                                kGridCells[static_cast<std::size_t>(cellOrder[k] - 1)], kFingerBox, kLetterZ);
        tiles.add(*tile.box);
    }
    firstVisitDrag(0.4f, letterTile[1].box->position() + games::kHandOffset,
                   answerLetter[1].box->position() + games::kHandOffset);
    buildTail();
    return true;
}

void WordBox::touchBegan(Point p) {
    if (skipTapped(p)) {
        if (whichWordBox > kWords - 1) whichWordBox = 0;
        scheduleOnce(&WordBox::redirToSelf, kSkipWait);
    }
    if (tiles.pick(p) != 0) hideHand();
}

void WordBox::touchMoved(Point p) { tiles.follow(p, kHeldZ); }

// Of the free slots that the tile overlaps, the one nearest to it decides; a filled one is passed
// over. The boxes are a finger's width, wider than a thin letter, so a tile laid a little to one
// side of its own slot also touches the next one, and the first of the two must not take it.
int WordBox::freeSlotUnder(const Node& tile) const {
    const Rect box = tile.boundingBox();
    int nearest = 0;
    float best = 0;
    for (int i = 1; i <= length(); ++i) {
        const auto& slot = answerLetter[static_cast<std::size_t>(i)];
        const Rect slotBox = slot.box->boundingBox();
        if (slot.label->opacity() == kShown || !slotBox.intersects(box)) continue;
        const Point apart = slotBox.center() - box.center();
        const float distance = apart.x * apart.x + apart.y * apart.y;
        if (nearest == 0 || distance < best) nearest = i, best = distance;
    }
    return nearest;
}

void WordBox::touchEnded(Point) {
    if (const int k = tiles.held(); k != 0) {
        const int i = freeSlotUnder(*tiles.heldPiece());
        const char letter = tileLetters[static_cast<std::size_t>(k)];
        if (i != 0 && letter == word[static_cast<std::size_t>(i - 1)]) {
            auto& slot = answerLetter[static_cast<std::size_t>(i)];
            playSound(words::letterVoice(letter));
            smallBurst(slot.box->position(), kBurstDelay);
            ++filledSlots;
            Node& tile = *tiles.heldPiece();
            tiles.accept(slot.box->position(), 0);
            tile.setScale(0);
            tile.children().front()->setOpacity(kHidden);
            slot.label->setOpacity(kShown);
        } else {
            tiles.sendHome(kGoHome);
        }
    }
    checkWord();
}

// Run at every touch end, as the word is finished by the last drop.
void WordBox::checkWord() {
    if (filledSlots != length()) return;
    background->run(seq(delay(kWordVoice), call([this] { playSound(words::wordVoice(word)); })));
    bigBurst(background->position(), kBurstDelay);
    if (whichWordBox > kWords - 1) {
        filledSlots = 0;
        endGame();
    } else {
        scheduleOnce(&WordBox::redirToSelf, kNextWord);
    }
}

void WordBox::redirToSelf() {
    ++whichWordBox;
    director().replaceScene(&WordBox::createScene, Transition::Fade);
}

/*
 * Plays a drag game in which a word's letter pieces are dropped into its outline, one word after
 * another in the same scene. init builds the pairs of piece and slot once, and dealWord dresses
 * and places them for the current word. A drag runs from touchBegan through touchMoved to
 * touchEnded, which accepts the piece into the slot of its own number or sends it home. checkWord
 * compares filledSlots with the word's length and, when they agree, ends the game or schedules
 * genNxtObj to deal again.
 */
#include "games/words/word_jumble.h"

#include <fmt/format.h>

#include "games/words/word_table.h"

using namespace stage;

namespace {

// Word w's outline, and the place of each of its letters inside it.
struct Outline {
    Point at;
    // A shorter word fills only the first entries, a five-letter one places[0] to places[4];
    // dealWord does not read beyond the word's length.
    std::array<Point, 8> places;
};
// Entry w - 1 belongs to word w, so the order must match the word table and the numbers in the
// image names, and each entry needs as many places as its word has letters.
constexpr std::array<Outline, 10> kOutlines = {{
    {{697, 513}, {{{457, 513}, {578, 513}, {697, 513}, {817, 514}, {938, 514}}}},
    {{694, 519}, {{{422, 520}, {533, 520}, {639, 519}, {747, 519}, {860, 519}, {959, 520}}}},
    {{692, 509}, {{{426, 510}, {533, 509}, {639, 509}, {748, 509}, {851, 509}, {965, 510}}}},
    {{724, 509}, {{{507, 509}, {618, 508}, {725, 509}, {835, 509}, {935, 509}}}},
    {{724, 509}, {{{511, 508}, {617, 509}, {722, 508}, {827, 509}, {936, 508}}}},
    {{701, 507}, {{{436, 508}, {542, 507}, {648, 506}, {754, 506}, {861, 507}, {969, 506}}}},
    {{701, 506}, {{{435, 506}, {547, 506}, {649, 506}, {755, 505}, {861, 506}, {968, 506}}}},
    {{702, 508}, {{{437, 508}, {540, 509}, {652, 508}, {757, 507}, {863, 507}, {967, 508}}}},
    {{712, 507}, {{{551, 507}, {657, 506}, {765, 507}, {870, 507}}}},
    {{488, 507},
     {{{114, 507}, {222, 507}, {329, 507}, {436, 506}, {542, 507}, {648, 506}, {756, 507}, {859, 507}}}},
}};
// Where the pieces wait on the panel.
constexpr std::array<Point, 8> kScatter = {
    {{453, 354}, {486, 139}, {593, 306}, {745, 349}, {667, 132}, {821, 123}, {897, 348}, {937, 194}}};
constexpr float kPlacedScale = 0.8f;
// A slot's opacity doubles as its state: it counts as free at 0, so dealWord must put it back for
// each new word.
constexpr Opacity kFree = 0;
constexpr int kHeldZ = 10;
// kShowAfter equals kGlideIn, so the slot's letter begins to fade in just as the piece arrives,
// and is fully shown 0.5 seconds after the drop.
constexpr Seconds kGlideIn = 0.3, kShowAfter = 0.3, kShowIn = 0.2, kGoHome = 0.3, kBurstDelay = 0.3,
                  kWordVoice = 0.5, kNextWord = 1.0;

const Outline& outlineOf(int w) { return kOutlines[static_cast<std::size_t>(w - 1)]; }
std::string_view wordOf(int w) { return words::wordAt(words::kJumbleWords, w); }
std::string letterImage(int w, int i) { return fmt::format("WJ_Word{}_Alpha{}.png", w, i); }

}  // namespace

int WordJumble::length() const { return static_cast<int>(wordOf(wordNumber()).size()); }

bool WordJumble::init() {
    buildHead({.background = "WordJumble_Bg.png",
               .title = "Word And Color",
               .titleSize = 50,
               .titleAt = {523, 628}});
    lettersPanel = &addSprite("WJ_WhiteBox.png", {697, 222});
    wordOrder.draw(kWords);
    wordPicture = &addSprite("WJ_Object1.png", {197, 254});
    outlineBox = &addSprite("WJ_RectBox1.png", games::parkedPosition);
    for (int i = 1; i <= kPieces; ++i) {
        // Built from the one eight-letter word's pictures; each word then dresses them anew.
        auto& piece = addSprite(letterImage(kWords, i), games::parkedPosition);
        auto& slot = addSprite(letterImage(kWords, i), games::parkedPosition);
        letterPiece[static_cast<std::size_t>(i)] = &piece;
        slotLetter[static_cast<std::size_t>(i)] = &slot;
        // Pieces are added in index order, so the number that held() gives serves for letterPiece
        // and slotLetter alike.
        pieces.add(piece);
        addToBoard(piece);
        addToBoard(slot);
    }
    dealWord();
    // Until dealWord has run, piece and slot are both parked, and the hand would have no real path
    // to show.
    firstVisitDrag(0.5f, letterPiece[1]->position() + games::kHandOffset,
                   slotLetter[1]->position() + games::kHandOffset);
    buildTail();
    return true;
}

// The current word's picture, outline and pieces; pieces beyond its length stay parked.
void WordJumble::dealWord() {
    const int w = wordNumber();
    // Drawn over kPieces and not over length(), so a short word's pieces are not confined to the
    // first few spots. With placeOrder[1] = 5, piece 1 waits at (667, 132).
    placeOrder.draw(kPieces);
    wordPicture->setImage(fmt::format("WJ_Object{}.png", w));
    outlineBox->setImage(fmt::format("WJ_RectBox{}.png", w));
    outlineBox->setPosition(outlineOf(w).at);
    for (int i = 1; i <= kPieces; ++i) {
        Sprite& piece = *letterPiece[static_cast<std::size_t>(i)];
        Sprite& slot = *slotLetter[static_cast<std::size_t>(i)];
        const bool used = i <= length();
        pieces.setHome(i,
                       used ? kScatter[static_cast<std::size_t>(placeOrder[i] - 1)] : games::parkedPosition);
        pieces.reset(i);
        // Pieces accepted for the last word were scaled to 0 and must be made visible again.
        piece.setScale(1);
        slot.setScale(kPlacedScale);
        slot.setOpacity(kFree);
        slot.setPosition(used ? outlineOf(w).places[static_cast<std::size_t>(i - 1)] : games::parkedPosition);
        if (used) piece.setImage(letterImage(w, i)), slot.setImage(letterImage(w, i));
    }
}

void WordJumble::touchBegan(Point p) {
    if (pieces.pick(p) == 0) return;
    hideHand();
    playSound("tap.mp3");
}

void WordJumble::touchMoved(Point p) { pieces.follow(p, kHeldZ); }

void WordJumble::touchEnded(Point) {
    if (const int i = pieces.held(); i != 0) {
        // Only the piece's own place takes it, also where two letters of the word are equal.
        Sprite& slot = *slotLetter[static_cast<std::size_t>(i)];
        if (slot.opacity() == kFree && slot.boundingBox().intersects(pieces.heldPiece()->boundingBox())) {
            // Pieces count from 1 and the characters of the word from 0, so piece 1 speaks
            // character 0.
            playSound(words::letterVoice(wordOf(wordNumber())[static_cast<std::size_t>(i - 1)]));
            playSound("put.mp3");
            smallBurst(slot.position(), kBurstDelay);
            ++filledSlots;
            Node& piece = *pieces.heldPiece();
            pieces.accept(slot.position(), kGlideIn);
            // The piece vanishes in no time once its glide is over, and the slot's own letter
            // takes its place.
            piece.run(seq(delay(kGlideIn), scaleTo(0, 0)));
            slot.run(seq(delay(kShowAfter), fadeIn(kShowIn)));
        } else {
            pieces.sendHome(kGoHome);
        }
    }
    checkWord();
}

// Called at each touch end, with or without a piece held. Resetting filledSlots keeps a touch made
// before genNxtObj runs from finishing the same word twice.
void WordJumble::checkWord() {
    if (filledSlots != length()) return;
    filledSlots = 0;
    // Built now and captured by value, so the delayed sound does not depend on which word is
    // current when it plays.
    const std::string voice = words::wordVoice(wordOf(wordNumber()));
    background->run(seq(delay(kWordVoice), call([this, voice] { playSound(voice); })));
    bigBurst(background->position(), kBurstDelay);
    if (wordStep >= kWords)
        endGame();
    else
        scheduleOnce(&WordJumble::genNxtObj, kNextWord);
}

void WordJumble::genNxtObj() {
    moveOn();
    // The step must move before dealWord, which would otherwise deal the finished word again.
    ++wordStep;
    dealWord();
}

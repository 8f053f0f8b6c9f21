/*
 * Runs one bunch of five words as a scene: init builds the squares, letters, tiles and objects for
 * the words picked by whichBunch, and touches then fill the rows. Rows and columns count from 1
 * throughout, and opacity carries state that the touch code tests. A tile dropped on a matching
 * square, or the solve button, raises the row's filled count; checkCmpWord then marks and speaks
 * the full rows and activates the next open one. checkBunch, run as touches end, either ends the
 * game or has redirToSelf build the scene again for the next bunch.
 */
#include "games/words/word_search.h"

#include <fmt/format.h>

#include "app/globals.h"
#include "games/words/word_table.h"

using namespace stage;

namespace {

constexpr int kBunches = 5;
struct Hidden {
    Point at;
    float scale;
    Point numberAt;
};
// Each bunch's five objects: where they stand in the picture, how large, and their number label.
constexpr std::array<std::array<Hidden, 5>, kBunches> kBunchTable = {{
    {{{{670, 469}, 1.0f, {569, 540}},
      {{463, 356}, 1.0f, {403, 433}},
      {{672, 239}, 1.0f, {616, 314}},
      {{879, 227}, 1.0f, {755, 273}},
      {{905, 460}, 1.0f, {824, 543}}}},
    {{{{855, 232}, 0.5f, {791, 255}},
      {{691, 447}, 0.5f, {631, 503}},
      {{667, 222}, 0.5f, {608, 286}},
      {{882, 439}, 0.5f, {809, 503}},
      {{504, 381}, 1.0f, {399, 421}}}},
    {{{{901, 470}, 0.7f, {827, 540}},
      {{731, 489}, 0.6f, {685, 554}},
      {{878, 209}, 0.7f, {840, 272}},
      {{749, 281}, 0.4f, {705, 337}},
      {{536, 320}, 0.8f, {478, 409}}}},
    {{{{701, 416}, 0.5f, {632, 452}},
      {{897, 433}, 0.4f, {825, 481}},
      {{897, 205}, 0.5f, {788, 275}},
      {{469, 415}, 0.6f, {349, 515}},
      {{692, 209}, 0.5f, {578, 231}}}},
    {{{{663, 226}, 0.4f, {620, 276}},
      {{897, 466}, 0.5f, {796, 517}},
      {{494, 363}, 0.7f, {358, 431}},
      {{698, 451}, 0.4f, {643, 526}},
      {{883, 240}, 0.4f, {829, 287}}}},
}};
constexpr std::array<Point, 5> kRowStart = {{{100, 514}, {96, 420}, {92, 321}, {98, 229}, {100, 147}}};
constexpr std::array<Point, 5> kRowNumberAt = {{{50, 509}, {50, 413}, {50, 316}, {50, 220}, {50, 141}}};
constexpr float kSquareStep = 53;
constexpr Point kSquareLetterOffset{-3, -10};
// The tiles along the bottom: the first place by word length, 60 points apart; odd lengths 25 left.
constexpr std::array<float, 10> kTileStartX = {0, 0, 0, 480, 424, 420, 364, 360, 304, 300};
constexpr float kTileStep = 60, kTileY = 68, kOddShift = 25;
constexpr Point kTileLetterOffset{-2, -7};
// Opacity is state as well as looks. A tile at kOpen still waits to be placed and at kUsed is
// spent; a square's letter at kOpen means the square is taken; an object at kFinished no longer
// answers taps.
constexpr Opacity kOpen = 255, kUsed = 0, kFinished = 150;
constexpr int kHeldZ = 10, kBackZ = 1;
constexpr float kPulseShrink = 0.1f;
constexpr float kShownPop = 1.2f;
constexpr Point kTapHandOffset{40, -30}, kTileHandOffset{40, -40}, kSquareHandOffset{30, -30};
constexpr Seconds kLayoutStep = 0.1, kTitleDelay = 0.5, kPulse = 0.5, kPop = 0.1, kBurstDelay = 0.3,
                  kRowCheck = 0.4, kMissLock = 0.5, kGoHome = 0.5, kEndBurst = 0.5, kNextBunch = 1.0;
const char* const kRestingSquare = "Square1.png";
const char* const kActiveSquare = "Square5.png";

// Places count from 1 to length - 2, as the first and last letters have no tile. For five letters
// the start is 420 - 25 = 395, so the three tiles stand at x 395, 455 and 515.
Point tilePlace(int length, int place) {
    const float shift = length % 2 == 1 ? kOddShift : 0;
    return {kTileStartX[static_cast<std::size_t>(length)] + kTileStep * static_cast<float>(place - 1) - shift,
            kTileY};
}

}  // namespace

bool WordSearch::init() {
    buildHead({.background = "WordSearch_Bg.png"});
    // The clamp keeps both the word list and kBunchTable in range. Bunch 2 gives firstWord 6, so
    // its rows hold words 6 to 10.
    const int bunch = std::clamp(whichBunch, 1, kBunches);
    firstWord = 5 * (bunch - 1) + 1;
    for (int r = 1; r <= kRows; ++r)
        rowWord[static_cast<std::size_t>(r)] =
            std::string(words::wordAt(words::kSearchWords, firstWord + r - 1));
    solveButton = &addSprite("Setting_Solve.png", {975, 610});
    const TextStyle squareStyle{.font = "calibri.ttf", .size = 50, .color = kBlack};
    const TextStyle tileStyle{.font = "calibri.ttf", .size = 40, .color = kBlack};
    const TextStyle numberStyle{.font = "calibri.ttf", .size = 30, .color = kBlack};
    for (int r = 1; r <= kRows; ++r) {
        const Point start = kRowStart[static_cast<std::size_t>(r - 1)];
        for (int i = 1; i <= kLongest; ++i) {
            // Squares past the word's end are parked rather than left out, so loops over the whole
            // grid, as in showAnsBox, never meet a null pointer.
            const Point at = i <= length(r) ? start + Point{kSquareStep * static_cast<float>(i - 1), 0}
                                            : games::parkedPosition;
            letterSquare[static_cast<std::size_t>(r)][static_cast<std::size_t>(i)] =
                &addSprite(kRestingSquare, at);
        }
    }
    // All nine columns get a tile, even for short words, and in row order: piece numbers must
    // agree with tileIndex, which counts nine to a row.
    for (int r = 1; r <= kRows; ++r)
        for (int i = 1; i <= kLongest; ++i) {
            auto& box = addSprite("View23_AnsBox.png", games::parkedPosition);
            // Scale 0 keeps a row's tiles out of sight until showAnsBox sets the active row to 1.
            box.setScale(0);
            tileBox[static_cast<std::size_t>(r)][static_cast<std::size_t>(i)] = &box;
            tiles.add(box);
            addToBoard(box);
        }
    for (int r = 1; r <= kRows; ++r) {
        for (int i = 1; i <= length(r); ++i) {
            const std::string text(1, letter(r, i));
            auto& shownLetter = make<Label>(0, text, squareStyle);
            shownLetter.setPosition(square(r, i).position() + kSquareLetterOffset);
            shownLetter.setOpacity(kUsed);
            squareLetter[static_cast<std::size_t>(r)][static_cast<std::size_t>(i)] = &shownLetter;
            Sprite& box = tile(r, i);
            auto& tileLetter = box.make<Label>(0, text, tileStyle);
            tileLetter.setPosition(Point{box.contentSize().width / 2, box.contentSize().height / 2} +
                                   kTileLetterOffset);
        }
        for (int i : {1, length(r)}) {  // the first and last letter stand from the start and have no tile
            shown(r, i).setOpacity(kOpen);
            // The two given letters count as filled, so rowFilled can compare with the full word
            // length: CASTLE starts at 2 and needs four more.
            ++filled(r);
            putTileAway(r, i);
        }
    }
    const auto& bunchTable = kBunchTable[static_cast<std::size_t>(bunch - 1)];
    for (int p = 1; p <= kRows; ++p) {
        const Hidden& h = bunchTable[static_cast<std::size_t>(p - 1)];
        auto& object = addSprite(fmt::format("View23_Obj{}.png", firstWord + p - 1), h.at);
        object.setScale(h.scale);
        hiddenObject[static_cast<std::size_t>(p)] = &object;
        hiddenObjectScale[static_cast<std::size_t>(p)] = h.scale;
    }
    pulse(1);
    for (int p = 1; p <= kRows; ++p) {
        addLabel(fmt::format("{}.", p), "calibri.ttf", numberStyle.size,
                 kRowNumberAt[static_cast<std::size_t>(p - 1)], kBlack);
        addLabel(fmt::format("{}.", p), "calibri.ttf", numberStyle.size,
                 bunchTable[static_cast<std::size_t>(p - 1)].numberAt, kBlack);
    }
    scheduleRepeat(&WordSearch::setAnsAtBottom, kLayoutStep, kRows - 1);
    if (isLevelFirstTime[static_cast<std::size_t>(whichLevel)] == 0)
        scheduleOnce(&WordSearch::EntrySound, kTitleDelay);
    for (int i = 1; i <= length(1); ++i) square(1, i).setImage(kActiveSquare);
    buildTail();
    return true;
}

// The box and its letter are faded separately. The letter is the box's first child, made in init
// only for i up to length(r), so a column past the word's end must not be passed here.
void WordSearch::putTileAway(int r, int i) {
    Sprite& box = tile(r, i);
    box.setOpacity(kUsed);
    box.children().front()->setOpacity(kUsed);
}

// Swings between the stored scale and 0.1 below it, for example 0.4 to 0.3 and back. Working from
// hiddenObjectScale, not the present scale, keeps repeated restarts from shrinking the object. It
// never ends by itself; restAllObjects stops it.
void WordSearch::pulse(int p) {
    Sprite& object = *hiddenObject[static_cast<std::size_t>(p)];
    const float s = hiddenObjectScale[static_cast<std::size_t>(p)];
    object.run(forever(seq(scaleTo(kPulse, s - kPulseShrink), scaleTo(kPulse, s))));
}

// Stopping a pulse can leave an object part way through its swing, so its own scale is put back as
// well.
void WordSearch::restAllObjects() {
    for (int p = 1; p <= kRows; ++p) {
        hiddenObject[static_cast<std::size_t>(p)]->stopAllActions();
        hiddenObject[static_cast<std::size_t>(p)]->setScale(hiddenObjectScale[static_cast<std::size_t>(p)]);
    }
}

// Call c lays out row c's tiles in a shuffled order along the bottom.
void WordSearch::setAnsAtBottom() {
    const int c = ++layoutCalls;
    if (c > kRows) return;
    const int L = length(c);
    tileOrder.draw(L - 2);
    // Only the inner letters get homes. For CASTLE, tiles 2 to 5 share places 1 to 4, at x 364,
    // 424, 484 and 544, in the drawn order.
    for (int j = 2; j <= L - 1; ++j) tiles.setHome(tileIndex(c, j), tilePlace(L, tileOrder[j - 1]));
}

void WordSearch::EntrySound() {
    // The flag is tested again because a tap on an object during the title delay sets it in
    // chooseObject, and then the tap hint is no longer wanted.
    if (isLevelFirstTime[static_cast<std::size_t>(whichLevel)] == 0)
        hint->pressHint(0.4f, hiddenObject[1]->position() + kTapHandOffset);
    MinigameScene::EntrySound();
}

// Resets the whole grid first and then raises currentRow, so callers must set currentRow before
// the call. Spent tiles of that row return to scale 1 too, but their opacity of 0 keeps them
// unseen.
void WordSearch::showAnsBox() {
    tiles.sendHome(kGoHome);  // a tile in the finger belongs to the row that is leaving
    for (int r = 1; r <= kRows; ++r)
        for (int i = 1; i <= kLongest; ++i) {
            tile(r, i).setScale(0);
            square(r, i).setImage(kRestingSquare);
        }
    restAllObjects();
    pulse(currentRow);
    for (int i = 1; i <= length(currentRow); ++i) {
        tile(currentRow, i).setScale(1);
        square(currentRow, i).setImage(kActiveSquare);
    }
}

void WordSearch::touchBegan(Point p) {
    if (solveButton->boundingBox().contains(p)) {
        solveButton->run(kit::buttonPulse(0.1, 0.8f, 1.0f));
        solveRow();
    }
    for (int o = 1; o <= kRows; ++o) {
        Sprite& object = *hiddenObject[static_cast<std::size_t>(o)];
        // Finished objects are dimmed to 150 and fail this test, so a completed row cannot be
        // chosen again from the picture. Where objects overlap, the lowest number wins.
        if (object.opacity() == kOpen && object.boundingBox().contains(p)) {
            chooseObject(o);
            break;
        }
    }
    // A pick of 0 means no tile was under the finger, and the hand then stays. A locked board
    // stops only this step; the solve button and the objects are handled before it.
    if (!boardBusy() && tiles.pick(p) != 0) hideHand();
}

void WordSearch::solveRow() {
    hideHand();
    tiles.sendHome(kGoHome);
    const int r = currentRow;
    for (int i = 1; i <= length(r); ++i) {
        tile(r, i).setScale(0);
        putTileAway(r, i);
        shown(r, i).setScale(1);
        shown(r, i).setOpacity(kOpen);
    }
    // The count is set, not added to, so letters placed earlier are not counted twice and a second
    // press changes nothing.
    filled(r) = length(r);
    scheduleOnce(&WordSearch::checkCmpWord, kRowCheck);
}

void WordSearch::chooseObject(int o) {
    restAllObjects();
    pulse(o);
    hideHand();
    currentRow = o;
    showAnsBox();
    // The flag belongs to the level, not to this scene object, so the drag hint appears on the
    // first choice only and not again in later bunches of the same level.
    int& seen = isLevelFirstTime[static_cast<std::size_t>(whichLevel)];
    if (seen != 0) return;
    seen = 1;
    showHandFor(o);
}

// The hand carries the row's first tile still waiting to the first free square of its letter.
void WordSearch::showHandFor(int r) {
    for (int j = 2; j < length(r); ++j) {
        // A tile that is not at kOpen has already been placed, so the hand must not start from it.
        if (tile(r, j).opacity() != kOpen) continue;
        for (int i = 2; i < length(r); ++i)
            if (shown(r, i).opacity() != kOpen && letter(r, i) == letter(r, j)) {
                hint->OneWayHint(0.2f, tile(r, j).position() + kTileHandOffset,
                                 square(r, i).position() + kSquareHandOffset);
                return;
            }
    }
}

void WordSearch::touchMoved(Point p) { tiles.follow(p, kHeldZ); }

void WordSearch::touchEnded(Point) {
    if (const int k = tiles.held(); k != 0) {
        // Undoes tileIndex: piece 12 gives row (12 - 1) / 9 + 1 = 2 and tile 11 % 9 + 1 = 3.
        const int r = (k - 1) / kLongest + 1, j = (k - 1) % kLongest + 1;
        const Rect box = tiles.heldPiece()->boundingBox();
        int taken = 0;
        // Squares are matched by letter, not by the tile's own column, so either T of BUTTERFLY
        // fits square 3 or 4. If the tile touches both while they are free, the lower one is
        // taken.
        for (int i = 1; i <= length(r) && taken == 0; ++i)
            if (shown(r, i).opacity() != kOpen && letter(r, i) == letter(r, j) &&
                square(r, i).boundingBox().intersects(box))
                taken = i;
        if (taken != 0) {
            playSound(words::letterVoice(letter(r, j)));
            smallBurst(square(r, taken).position(), kBurstDelay);
            ++filled(r);
            // The piece is kept in a reference before accept, because it is still needed for
            // shrinking once the drag is over.
            Node& piece = *tiles.heldPiece();
            tiles.accept(piece.position(), 0);
            piece.setScale(0);
            // The tile put away is j while the letter revealed is at taken; the two differ when
            // equal letters are swapped.
            putTileAway(r, j);
            Label& l = shown(r, taken);
            l.setScale(kShownPop);
            l.run(backIn(scaleTo(kPop, 1.0f)));
            l.setOpacity(kOpen);
            if (rowFilled(r)) scheduleOnce(&WordSearch::checkCmpWord, kRowCheck);
        } else {
            // The lock lasts as long as the trip home, 0.5 seconds each, so no tile can be picked
            // up while this one travels.
            lockBoard(kMissLock);
            tiles.heldPiece()->setZ(kBackZ);
            tiles.sendHome(kGoHome);
        }
    }
    checkBunch();
}

// At every touch end: a bunch whose five rows are all filled moves on, or ends the game after the last.
void WordSearch::checkBunch() {
    if (bunchDone) return;
    for (int r = 1; r <= kRows; ++r)
        if (!rowFilled(r)) return;
    if (whichBunch > kBunches - 1) {
        // Set before endGame so that further touches, which also reach checkBunch, do not end the
        // game twice.
        bunchDone = true;  // the rows keep their letters, so the last word is still finished and spoken
        endGame(background->position(), kEndBurst);
    } else {
        // The 1.0 second wait is longer than the 0.4 seconds of kRowCheck, which gives
        // checkCmpWord time to mark and speak the last word.
        scheduleOnce(&WordSearch::redirToSelf, kNextBunch);
    }
}

// Looks at every row, not just the active one, and wordDone makes each word sound once however
// often this is scheduled.
void WordSearch::checkCmpWord() {
    for (int r = 1; r <= kRows; ++r) {
        if (!rowFilled(r) || wordDone[static_cast<std::size_t>(r)] != 0) continue;
        wordDone[static_cast<std::size_t>(r)] = 1;
        hiddenObject[static_cast<std::size_t>(r)]->setOpacity(kFinished);
        playSound(words::wordVoice(rowWord[static_cast<std::size_t>(r)]));
    }
    restAllObjects();
    // The lowest unfinished row becomes active: with rows 1 and 3 done, it is row 2. With all five
    // done nothing is activated and the objects stay at rest.
    for (int r = 1; r <= kRows; ++r)
        if (wordDone[static_cast<std::size_t>(r)] == 0) {
            currentRow = r;
            showAnsBox();
            return;
        }
}

// whichBunch outlives the scene, and the next init derives its words, objects and positions from
// it, so it must be raised before the new scene is created.
void WordSearch::redirToSelf() {
    ++whichBunch;
    director().replaceScene(&WordSearch::createScene, Transition::Fade);
}

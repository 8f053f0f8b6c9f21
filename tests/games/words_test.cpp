// The word games' own rules and the faults mended in them, each played by touches.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/globals.h"
#include "games/words/word_table.h"
#include "player.h"
#include "stage/sprite.h"

namespace {

using play::Player;
using play::Shown;
using stage::Point;

std::vector<Shown> byX(std::vector<Shown> v) {
    std::sort(v.begin(), v.end(), [](const Shown& a, const Shown& b) { return a.center().x < b.center().x; });
    return v;
}

// Single letters shown in a band of the screen, left to right.
std::vector<Shown> lettersBetween(Player& p, float low, float high) {
    return byX(p.onScreen([&](const Shown& s) {
        return s.isLabel && s.text.size() == 1 && s.center().y > low && s.center().y < high;
    }));
}

std::string spelt(const std::vector<Shown>& letters) {
    std::string out;
    for (const Shown& l : letters) out += l.text;
    return out;
}

// The lines the guess-the-word board draws, one per letter in the letters' order: drawn or not.
std::vector<bool> linesDrawn(Player& p) {
    std::vector<bool> out;
    const stage::Node* layer = p.first("View20_Dot.png")->node->parent();
    for (const auto& child : layer->children())
        if (const auto* line = dynamic_cast<const stage::LineNode*>(child.get()))
            out.push_back(!line->empty());
    return out;
}

// Where the top row's letter of the word's position k (from 0) has its dot: the dot under that letter.
Point letterDot(Player& p, char letter, int nth = 0) {
    for (const Shown& l : lettersBetween(p, 480, 560))
        if (l.text[0] == letter && nth-- == 0)
            for (const Shown& dot : p.onScreen("View20_Dot.png"))
                if (std::abs(dot.center().x - l.center().x) < 12) return dot.center();
    ADD_FAILURE() << "no letter " << letter;
    return {};
}

Point slotDot(Player& p, int i) {
    return byX(p.onScreen("View20_Dot2.png"))[static_cast<std::size_t>(i)].center();
}

TEST(WordGames, LollipopIsSpeltAndSpokenWithTwoLs) {
    Player p;
    nxtMatchWord = 28;
    p.open("MatchWord");
    p.wait(2.5f);
    EXPECT_EQ(p.effects("LOLLIPOP.mp3"), 1);
    auto top = spelt(lettersBetween(p, 480, 560));
    std::sort(top.begin(), top.end());
    EXPECT_EQ(top, "ILLLOOPP");
    EXPECT_EQ(spelt(lettersBetween(p, 0, 140)), "LOLLIPOP");  // the unseen letters of the slots

    Player s;
    whichBunch = 5;
    s.open("WordSearch");
    s.wait(0.8f);
    s.tap(s.first("View23_Obj24.png")->center());
    s.tap(s.first("Setting_Solve.png")->center());
    s.wait(0.6f);
    EXPECT_EQ(s.effects("LOLLIPOP.mp3"), 1);
    EXPECT_EQ(s.missing(), "");
}

// A quick stroke, as a child draws one: down, two moves, up.
void quickLine(Player& p, Point from, Point to) {
    p.d.down(from);
    p.d.move((from + to) * 0.5f);
    p.d.move(to);
    p.d.up();
}

// A wrong line is red for a moment; the timer that clears it clears only a line that is still red.
TEST(WordGames, TheRedLinesTimerLeavesALineDrawnSinceAlone) {
    Player p;
    nxtMatchWord = 2;  // DRESS
    p.open("MatchWord");
    p.wait(0.5f);
    quickLine(p, letterDot(p, 'R'), slotDot(p, 0));  // R into D's slot: red
    const auto red = linesDrawn(p);
    EXPECT_EQ(std::count(red.begin(), red.end(), true), 1);
    p.wait(0.1f);
    quickLine(p, letterDot(p, 'R'), slotDot(p, 1));  // and at once into its own
    quickLine(p, letterDot(p, 'D'), slotDot(p, 2));  // D into E's slot: red
    p.wait(0.1f);
    quickLine(p, letterDot(p, 'E'), slotDot(p, 2));  // E right, while D's red line shows
    EXPECT_EQ(p.effects("R.mp3"), 1);
    EXPECT_EQ(p.effects("E.mp3"), 1);
    p.wait(1.0f);
    const auto lines = linesDrawn(p);
    const auto word = std::string(words::kMatchWords[1]);
    for (std::size_t k = 0; k < word.size(); ++k)
        EXPECT_EQ(lines[k], word[k] == 'R' || word[k] == 'E') << "line of letter " << k + 1;
}

// A line that reaches a wrong slot turns red and ends there: going on to the right slot in the same
// stroke fills nothing, and the letter can be drawn again.
TEST(WordGames, ALineEndsAtTheFirstFreeSlotItReaches) {
    Player p;
    nxtMatchWord = 18;  // KEY
    p.open("MatchWord");
    p.wait(0.5f);
    p.d.down(letterDot(p, 'K'));
    for (const Point to : {slotDot(p, 1) + Point{0, 40}, slotDot(p, 1), slotDot(p, 0)}) p.d.move(to);
    p.d.up();
    EXPECT_EQ(p.effects("K.mp3"), 0);
    p.drag(letterDot(p, 'K'), slotDot(p, 0));
    EXPECT_EQ(p.effects("K.mp3"), 1);
}

// A child puts the finger on the letter itself, above its dot: that starts the letter's line too.
TEST(WordGames, ALineStartedOnTheLetterFillsItsSlot) {
    Player p;
    nxtMatchWord = 18;  // KEY
    p.open("MatchWord");
    p.wait(0.5f);
    for (const Shown& l : lettersBetween(p, 480, 560))
        if (l.text == "K") p.drag(l.center() + Point{0, -10}, slotDot(p, 0));
    EXPECT_EQ(p.effects("K.mp3"), 1);
}

// The letter board: an I is a sliver, yet a finger beside it takes it.
TEST(WordGames, ANarrowLetterIsTakenByAFingerBesideIt) {
    Player p;
    whichWordBox = 3;  // STICK
    p.open("WordBox");
    p.wait(0.5f);
    const auto slots = lettersBetween(p, 0, 120);
    ASSERT_EQ(spelt(slots), "STICK");
    for (const Shown& tile : lettersBetween(p, 150, 560))
        if (tile.text == "I" && tile.center().x < 400) {
            ASSERT_LT(tile.box.width, 30);
            p.drag(tile.center() + Point{28, -25}, slots[2].center());
            break;
        }
    EXPECT_EQ(p.effects("I.mp3"), 1);
    EXPECT_EQ(lettersBetween(p, 0, 120)[2].opacity, 255);
}

// The letter board: a tile laid a little to one side of its own slot fills it, though its box also
// touches the free slot beside it; laid on that other slot, it goes home.
TEST(WordGames, ATileNearItsOwnSlotFillsIt) {
    struct Drop {
        float offset;  // from the R's slot, along the row
        bool taken;
    };
    for (const Drop& drop : {Drop{-15, true}, Drop{15, true}, Drop{-30, true}, Drop{-91, false}}) {
        SCOPED_TRACE(drop.offset);
        Player p;
        whichWordBox = 1;  // DRESS
        p.open("WordBox");
        p.wait(0.5f);
        const auto slots = lettersBetween(p, 0, 120);
        ASSERT_EQ(spelt(slots), "DRESS");
        for (const Shown& tile : lettersBetween(p, 150, 560)) {
            if (tile.text != "R") continue;
            p.drag(tile.center(), slots[1].center() + Point{drop.offset, 0});
            break;
        }
        p.wait(0.6f);
        EXPECT_EQ(p.effects("R.mp3"), drop.taken ? 1 : 0);
        EXPECT_EQ(lettersBetween(p, 0, 120)[1].opacity, drop.taken ? 255 : 0);
    }
}

// The letter board's skip passes a word, and from the last word comes back to the first.
TEST(WordGames, TheSkipPassesAWordAndTheLastLeadsToTheFirst) {
    Player p;
    whichWordBox = 20;
    p.open("WordBox");
    p.wait(0.5f);
    ASSERT_TRUE(p.first("View19_Obj20.png"));
    for (const char* next : {"View19_Obj21.png", "View19_Obj1.png"}) {
        p.tap(p.first("Setting_Skip.png")->center());
        p.wait(1.0f);
        EXPECT_TRUE(p.first(next)) << next;
    }
    EXPECT_FALSE(p.ended());
}

// Word and colour: the two S of DRESS are pieces of their own colour and fit only their own places.
TEST(WordGames, EqualLettersFitOnlyThePlaceOfTheirColour) {
    Player p;
    p.open("WordJumble");
    p.wait(0.5f);
    for (int i = 0; i < 80 && !p.first("WJ_Object1.png"); ++i) play::games()[6].step(p);
    ASSERT_TRUE(p.first("WJ_Object1.png"));
    p.wait(1.5f);
    // A piece and its place show the same picture; the place shows it smaller.
    const auto find = [&p](int i, bool big) {
        for (const Shown& s : p.all("WJ_Word1_Alpha" + std::to_string(i) + ".png"))
            if (s.box.width > 0 && (s.box.width > 85) == big) return s;
        return Shown{};
    };
    const auto place = [&find](int i) { return find(i, false); };
    const auto piece = [&find](int i) { return find(i, true); };
    const int puts = p.effects("put.mp3");
    const Point home = piece(5).center();
    p.drag(home, place(4).center());
    p.wait(0.5f);
    EXPECT_EQ(p.effects("put.mp3"), puts);
    EXPECT_NEAR(piece(5).center().distanceTo(home), 0, 1);
    p.drag(piece(5).center(), place(5).center());
    EXPECT_EQ(p.effects("put.mp3"), puts + 1);
}

// The word search: a tile in the finger when the active row changes goes home, and a drop on its
// square then places nothing.
TEST(WordGames, ATileHeldWhileTheRowChangesGoesHome) {
    Player p;
    whichBunch = 1;  // CASTLE, DRESS, STICK, CROWN, BUTTERFLY
    p.open("WordSearch");
    p.wait(0.8f);
    const auto tileOf = [&p](const std::string& letter) {
        for (const Shown& tile : p.onScreen("View23_AnsBox.png"))
            for (const Shown& l : lettersBetween(p, 0, 120))
                if (l.text == letter && tile.box.contains(l.center())) return tile;
        return Shown{};
    };
    p.tap(p.first("View23_Obj3.png")->center());
    p.tap(p.first("Setting_Solve.png")->center());  // row 3 is full; in a moment row 1 comes up
    p.tap(p.first("View23_Obj2.png")->center());    // DRESS in the meantime
    const Shown r = tileOf("R");
    ASSERT_GT(r.box.width, 0);
    const Point square{96 + 53, 420};  // DRESS's second square
    p.d.down(r.center());
    p.d.move(r.center() + Point{0, 60});
    p.wait(0.5f);  // row 1 becomes active under the finger
    p.d.move(square);
    p.d.up();
    p.wait(0.6f);
    EXPECT_EQ(p.effects("R.mp3"), 0);
    p.tap(p.first("View23_Obj2.png")->center());
    p.wait(0.1f);
    const Shown back = tileOf("R");
    EXPECT_EQ(back.opacity, 255);
    EXPECT_NEAR(back.center().distanceTo(r.center()), 0, 1);
}

// The word search's ending: the row finished last is finished and spoken like the others, and no
// row opens again under the end panel.
TEST(WordGames, TheLastBunchEndsWithEveryWordSpokenAndNoRowReopened) {
    Player p;
    whichBunch = 5;
    p.open("WordSearch");
    p.wait(0.8f);
    for (int n = 22; n <= 25; ++n) {  // rows 2 to 5 by the solve button; row 1 comes back each time
        p.tap(p.first("View23_Obj" + std::to_string(n) + ".png")->center());
        p.tap(p.first("Setting_Solve.png")->center());
        p.wait(0.6f);
    }
    p.tap(p.first("Setting_Solve.png")->center());  // row 1, ICECREAM, last
    p.wait(2.0f);
    EXPECT_TRUE(p.ended());
    for (int n = 21; n <= 25; ++n)
        EXPECT_EQ(p.effects(std::string(words::wordAt(words::kSearchWords, n)) + ".mp3"), 1) << n;
    EXPECT_EQ(p.first("View23_Obj21.png")->opacity, 150);
    EXPECT_TRUE(p.onScreen("View23_AnsBox.png").empty());
    for (const Shown& l : lettersBetween(p, 120, 560))  // every letter of every row stays shown
        EXPECT_EQ(l.opacity, 255) << l.text;
}

// The word search's first-visit hands: the solve button hides the tap hand, and the drag hand starts
// at a tile still waiting and shows a true step.
TEST(WordGames, TheSearchHandsHideOnSolveAndShowAWaitingTile) {
    Player p;
    whichBunch = 1;
    isLevelFirstTime[23] = 0;
    p.open("WordSearch");
    ASSERT_TRUE(p.handGesture());  // the tap hand on the first object
    p.tap(p.first("Setting_Solve.png")->center());
    p.wait(0.6f);  // row 1 is finished; row 2, DRESS, comes up with its tiles
    EXPECT_FALSE(p.handShows());
    ASSERT_TRUE(play::games()[10].step(p));       // one of DRESS's tiles placed
    p.tap(p.first("View23_Obj2.png")->center());  // the first tap: the drag hand comes
    const auto hand = p.handGesture();
    ASSERT_TRUE(hand);
    ASSERT_TRUE(hand->isDrag);
    driver::perform(p.d, *hand);
    p.wait(0.2f);
    int letters = 0;
    for (char c : std::string("RES")) letters += p.effects(std::string(1, c) + ".mp3");
    EXPECT_EQ(letters, 2) << "the hand's step placed no letter";
}

// The word choice: each tick box stays clear of every word but its own, on every picture.
TEST(WordGames, ATickBoxNeverReachesUnderAnotherWord) {
    Player p;
    p.open("FindWord");
    p.wait(0.5f);
    for (int picture = 1; picture <= 16 && !p.ended(); ++picture) {
        const auto words =
            p.onScreen([](const Shown& s) { return s.isLabel && s.text.size() > 2 && s.center().y < 300; });
        for (const Shown& box : p.onScreen("FindWord_Box.png")) {
            EXPECT_GE(box.box.width, 120);
            for (const Shown& w : words) {
                const bool own =
                    std::abs(w.center().y - box.center().y) < 20 && w.box.left() > box.center().x;
                if (!own) {
                    EXPECT_FALSE(w.box.intersects(box.box)) << w.text << " under another's box";
                }
            }
        }
        ASSERT_TRUE(play::games()[7].step(p));
    }
    EXPECT_TRUE(p.ended());
}

}  // namespace

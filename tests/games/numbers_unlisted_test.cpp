// The two number games that no menu opens, played by touches: the three-row pattern game's answers
// and the sum game's walk-through, its judging of three drops and the box that keeps its right number.
#include <gtest/gtest.h>

#include <set>

#include "player.h"

namespace {

using play::Player;
using play::Shown;

std::vector<Shown> answers(const Player& p) {
    return p.onScreen(
        [](const Shown& s) { return s.image.rfind("View14Ans", 0) == 0 && s.center().x > 600; });
}

// Only the answer that completes the grid is taken, wherever the others are dropped; the right one
// then stands in the ninth cell, and the third grid brings the end panel.
TEST(WhatComesNext, OnlyTheRightAnswerCompletesEachGridAndTheThirdEndsTheGame) {
    Player p(5);
    p.open("WhatComesNext");
    p.wait(1.0f);
    std::set<std::string> grids;
    for (int question = 1; question <= 3; ++question) {
        const auto mark = p.first("View14QuestionMark.png");
        ASSERT_TRUE(mark) << "question " << question;
        const std::string grid = p.first("View14Question1_1.png")   ? "1"
                                 : p.first("View14Question2_1.png") ? "2"
                                                                    : "3";
        grids.insert(grid);
        ASSERT_EQ(answers(p).size(), 3u);
        for (const Shown& a : answers(p)) {
            if (a.image.ends_with("_1.png")) continue;
            for (const stage::Point to : {mark->center(), mark->center() + stage::Point{60, 60}}) {
                p.drag(a.center(), to);
                p.wait(0.4f);
                const auto back = p.first(a.image);
                ASSERT_TRUE(back) << a.image;
                EXPECT_EQ(back->center(), a.center()) << a.image << " did not go back to its place";
            }
        }
        EXPECT_EQ(p.effects("put.mp3"), question - 1) << "a wrong answer was taken";
        const auto right = p.first("View14Ans" + grid + "_1.png");
        ASSERT_TRUE(right);
        p.drag(right->center(), mark->center());
        p.wait(0.35f);
        // The ninth cell shows the right answer where the question mark stood.
        const auto filled = p.onScreen("View14Ans" + grid + "_1.png");
        ASSERT_EQ(filled.size(), 1u);
        EXPECT_LT(std::abs(filled.front().center().x - mark->center().x), 1.0f);
        EXPECT_FALSE(p.first("View14QuestionMark.png"));
        EXPECT_EQ(p.ended(), false);
        p.wait(1.0f);
    }
    EXPECT_EQ(grids.size(), 3u) << "a grid came twice";
    p.wait(1.5f);
    EXPECT_TRUE(p.ended());
    EXPECT_TRUE(p.first("Setting_3.png"));
    EXPECT_EQ(p.missing(), "");
}

struct SumGame {
    Player& p;
    play::Sum sum = play::sumShown(p);
    int want(int b) const { return b == 0 ? sum.first : b == 1 ? sum.second : sum.result; }
    // A number the box does not want that has a tile.
    int wrong(int b) const { return want(b) == 20 ? 19 : want(b) + 1; }
    void drop(int number, int b) {
        const auto tile = p.first("MathSumNo" + std::to_string(number) + ".png");
        ASSERT_TRUE(tile);
        p.drag(tile->center(), play::sumBoxes(p)[static_cast<std::size_t>(b)].center());
        p.wait(0.4f);
    }
    int shown(int b) const { return play::numberShown(play::sumBoxes(p)[static_cast<std::size_t>(b)]); }
    bool mark(const char* image) const { return p.first(image).has_value(); }
};

// The walk-through takes only the step the hand shows, shows the hand again after any other drop,
// and its third step solves the sum; the next sum starts in free play, with no hand.
TEST(MathsSum, TheWalkThroughTakesOnlyTheHandsStepAndEndsInFreePlay) {
    Player p(3);
    p.open("MathsSum");
    for (int step = 0; step < 3; ++step) {
        const auto gesture = p.handGesture();
        ASSERT_TRUE(gesture) << "no hand at step " << step + 1;
        SumGame g{p};
        // The right number for the next box, or a wrong one for this box: both refused, and the hand returns.
        const int other = step < 2 ? step + 1 : 0;
        g.drop(g.want(other), other);
        g.drop(g.wrong(step), step);
        EXPECT_EQ(p.effects("put.mp3"), step);
        EXPECT_EQ(g.shown(step), -1);
        const auto again = p.handGesture();
        ASSERT_TRUE(again) << "the hand did not come back at step " << step + 1;
        driver::perform(p.d, *again);
        p.wait(0.4f);
        EXPECT_EQ(p.effects("put.mp3"), step + 1) << "the hand's step was not taken";
        EXPECT_EQ(SumGame{p}.shown(step), g.want(step));
    }
    EXPECT_TRUE(SumGame{p}.mark("FindSame_Right.png"));
    EXPECT_EQ(p.effects("tapRight.mp3"), 1);
    p.wait(1.2f);
    EXPECT_EQ(p.count("scene", "MathsSum"), 2);
    EXPECT_FALSE(p.handGesture(1.0f));
    EXPECT_EQ(p.effects("TitleSnd1.mp3"), 1);
}

// The walk-through played as the hand shows it; the next sum is in free play.
void walkThrough(Player& p) {
    p.open("MathsSum");
    p.wait(0.6f);
    for (int i = 0; i < 10 && p.count("scene", "MathsSum") < 2; ++i) {
        const auto gesture = p.handGesture(1.0f);
        if (gesture) driver::perform(p.d, *gesture);
        p.wait(0.5f);
    }
    ASSERT_EQ(p.count("scene", "MathsSum"), 2);
    p.wait(0.6f);
    p.forget();
}

// Free play: three drops are judged together; a cross leaves the right ones counted, so the next
// check comes once the wrong box is put right. A wrong number dropped on a box that already holds
// its right one is refused: the box keeps its number and the false sum is never praised.
TEST(MathsSum, ThreeDropsAreJudgedTogetherAndARightBoxKeepsItsNumber) {
    for (std::uint64_t seed : {2u, 9u}) {
        Player p(seed);
        walkThrough(p);
        for (int sum = 1; sum <= 2; ++sum) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", sum " << sum);
            p.forget();
            SumGame g{p};
            g.drop(g.want(1), 1);
            g.drop(g.wrong(1), 1);  // refused by the box with its right number
            EXPECT_EQ(g.shown(1), g.want(1));
            EXPECT_EQ(p.effects("put.mp3"), 1);
            g.drop(g.wrong(0), 0);
            EXPECT_FALSE(g.mark("FindSame_Wrong.png"));
            g.drop(g.want(2), 2);  // the third drop taken: one wrong, so the cross
            EXPECT_TRUE(g.mark("FindSame_Wrong.png"));
            EXPECT_EQ(p.effects("tapWrong.mp3"), 1);
            EXPECT_EQ(g.shown(0), g.wrong(0));  // the wrong number stays shown
            g.drop(g.wrong(2), 2);              // refused again, after the check too
            EXPECT_EQ(g.shown(2), g.want(2));
            EXPECT_EQ(p.effects("tapRight.mp3") + p.effects("tapWrong.mp3"), 1);
            g.drop(g.want(0), 0);  // the one box still wrong put right: solved
            EXPECT_TRUE(g.mark("FindSame_Right.png"));
            EXPECT_EQ(p.effects("tapRight.mp3"), 1);
            EXPECT_TRUE(p.praisedSinceScene());
            p.wait(1.2f);
            EXPECT_EQ(p.count("scene", "MathsSum"), 1) << "the sum did not make way for a fresh one";
            EXPECT_FALSE(p.handShows());
        }
        EXPECT_EQ(p.missing(), "");
    }
}

// Three wrong drops leave nothing counted: three more right ones are needed, and they solve the sum.
TEST(MathsSum, ThreeWrongDropsCountForNothing) {
    Player p(4);
    walkThrough(p);
    SumGame g{p};
    for (int b = 0; b < 3; ++b) g.drop(g.wrong(b), b);
    EXPECT_TRUE(g.mark("FindSame_Wrong.png"));
    for (int b = 0; b < 2; ++b) g.drop(g.want(b), b);
    EXPECT_EQ(p.effects("tapWrong.mp3") + p.effects("tapRight.mp3"), 1);
    g.drop(g.want(2), 2);
    EXPECT_EQ(p.effects("tapRight.mp3"), 1);
}

// Sums are ones a child can build from the tiles: a subtraction is 5..10 less 1..4, an addition two
// numbers of 1..10; the panels show as many things as the numbers say.
TEST(MathsSum, EverySumCanBeBuiltFromTheTiles) {
    int subtractions = 0;
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        Player p(seed);
        p.open("MathsSum");
        p.wait(0.3f);
        const play::Sum s = play::sumShown(p);
        if (p.first("Math_AnsPnl2.png")) {
            ++subtractions;
            EXPECT_TRUE(s.first >= 5 && s.first <= 10 && s.second >= 1 && s.second <= 4) << "seed " << seed;
        } else {
            EXPECT_TRUE(s.first >= 1 && s.first <= 10 && s.second >= 1 && s.second <= 10) << "seed " << seed;
        }
        EXPECT_EQ(play::sumBoxes(p).size(), 3u);
    }
    EXPECT_GT(subtractions, 5);
    EXPECT_LT(subtractions, 25);
}

}  // namespace

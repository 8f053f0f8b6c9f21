// The faults mended in the number games, each played by touches.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "driver/play.h"
#include "player.h"

namespace {

using play::Player;
using play::Shown;

const play::Game& game(const std::string& name) {
    for (const play::Game& g : play::games())
        if (g.name == name) return g;
    throw std::runtime_error(name);
}

// The sums written on the picture's parts, worked out.
std::vector<int> sumsShown(Player& p) {
    std::vector<int> out;
    for (const Shown& s : p.onScreen([](const Shown& s) { return s.isLabel; }))
        if (const auto plus = s.text.find('+'); plus != std::string::npos)
            out.push_back(std::atoi(s.text.c_str()) + std::atoi(s.text.c_str() + plus + 1));
    return out;
}

int picturesOnScreen(Player& p, const std::string& prefix) {
    return static_cast<int>(
        p.onScreen([&](const Shown& s) { return s.opacity > 0 && s.image.rfind(prefix, 0) == 0; }).size());
}

// Two parts of one picture never share a result, so no right number is ever refused by the part it
// lands on: over many visits, the first picture's six sums differ, and every later picture's too.
TEST(NumberFaults, SortingSumsDifferWithinAPicture) {
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        Player p(seed);
        p.open("SortMath");
        p.wait(0.5f);
        const auto sums = sumsShown(p);
        ASSERT_EQ(sums.size(), 6u);
        EXPECT_EQ(std::set<int>(sums.begin(), sums.end()).size(), sums.size()) << "seed " << seed;
    }
    Player p(7);
    p.open("SortMath");
    p.wait(0.5f);
    for (int picture = 1; picture <= 10; ++picture) {
        const auto sums = sumsShown(p);
        EXPECT_EQ(std::set<int>(sums.begin(), sums.end()).size(), sums.size()) << "picture " << picture;
        // Each piece is taken by the one part with its sum, at the first try.
        const int before = p.effectsStarting("#");
        for (std::size_t i = 0; i < sums.size(); ++i) ASSERT_TRUE(game("SortMath").step(p));
        EXPECT_EQ(p.effectsStarting("#") - before, static_cast<int>(sums.size()));
        p.wait(1.0f);
    }
}

// A picture shows as many pieces as it has parts, and the pictures with fewer parts ask for no part
// picture beyond their own.
TEST(NumberFaults, SortingPicturesLoadOnlyTheirOwnParts) {
    constexpr int kParts[] = {6, 4, 8, 4, 3, 7, 5, 4, 5, 5};
    Player p(3);
    p.open("SortMath");
    p.wait(0.5f);
    for (int picture = 1; picture <= 10; ++picture) {
        ASSERT_TRUE(p.first("SortMath_FullImg" + std::to_string(picture) + ".png"));
        EXPECT_EQ(picturesOnScreen(p, "SortMath_Part"), kParts[picture - 1]) << "picture " << picture;
        for (int part = 0; part < kParts[picture - 1]; ++part) ASSERT_TRUE(game("SortMath").step(p));
        p.wait(0.6f);
    }
    EXPECT_EQ(p.missing(), "");
}

// The long train of the first picture never runs past 20, the highest tile: every gap can be filled.
TEST(NumberFaults, MissingNumbersStayWithinTheTiles) {
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        Player p(seed);
        p.open("MissingNumber");
        p.wait(0.5f);
        int highest = 0, numbers = 0;
        for (const Shown& s : p.d.nodes())
            if (s.isLabel && !s.text.empty() && std::isdigit(static_cast<unsigned char>(s.text[0])) &&
                s.center().x > 0 && s.center().x < 1024)
                highest = std::max(highest, std::atoi(s.text.c_str())), ++numbers;
        ASSERT_EQ(numbers, 16) << "the first picture is the train of sixteen";
        EXPECT_LE(highest, 20) << "seed " << seed;
        for (int gap = 0; gap < 8; ++gap) ASSERT_TRUE(game("MissingNumber").step(p)) << "seed " << seed;
        p.wait(0.2f);
        EXPECT_EQ(p.effects("magical_sweep_02.mp3"), 1) << "seed " << seed;
    }
}

// Touches while the tenth picture gives way to the first again neither break the game nor skip a
// picture: the train comes back, whole and ready.
TEST(NumberFaults, MissingNumbersTakeTouchesWhileTheCycleStartsAgain) {
    Player p(9);
    p.open("MissingNumber");
    p.wait(0.5f);
    // Ten pictures, each ending on its burst; between two pictures no gap shows for a moment.
    for (int steps = 0; p.effects("magical_sweep_02.mp3") < 10; ++steps) {
        ASSERT_LT(steps, 200);
        game("MissingNumber").step(p);
    }
    for (int i = 0; i < 5; ++i) p.tap({512, 400}), p.wait(0.1f);
    p.wait(1.0f);
    EXPECT_TRUE(p.first("View16_FullImg11.png"));
    EXPECT_TRUE(game("MissingNumber").step(p)) << "the train's gaps stand open";
    EXPECT_EQ(p.missing(), "");
}

// On a notched screen the pattern game's background fills the screen as every other game's does,
// with no strip left bare beside it.
TEST(NumberFaults, PatternBackgroundFillsANotchedScreen) {
    const auto backgroundBox = [](const std::string& game, const std::string& image) {
        driver::Driver d({.frame = {2436, 1125}});
        d.open(game);
        d.wait(0.5f);
        const auto bg = driver::all(d, image);
        EXPECT_EQ(bg.size(), 1u) << game;
        return bg.empty() ? stage::Rect{} : bg.front().box;
    };
    const stage::Rect pattern = backgroundBox("WhatComesNext2", "WhatComesNext_Bg_x.png");
    const stage::Rect counting = backgroundBox("Counting", "Counting_Bg_x.png");
    EXPECT_NEAR(pattern.left(), counting.left(), 0.5);
    EXPECT_NEAR(pattern.right(), counting.right(), 0.5);
}

// The pattern game's choices wait inside the screen on both frames, each at least 64 points across
// on the 4:3 frame, where the game's own points are the screen's, and clear of its neighbour.
TEST(NumberFaults, PatternChoicesLieInsideTheScreenAndAreLargeEnough) {
    for (const stage::Size frame : {stage::Size{1024, 768}, stage::Size{2436, 1125}}) {
        driver::Driver d({.frame = frame});
        d.open("WhatComesNext2");
        d.wait(1.5f);
        // The choices are the pieces shown smaller than the rows' cells.
        std::vector<stage::Rect> pieces, choices;
        for (const Shown& s : d.nodes())
            if (s.image.rfind("Level14_Obj", 0) == 0 && s.visible) pieces.push_back(s.box);
        float cell = 0;
        for (const stage::Rect& piece : pieces) cell = std::max(cell, piece.width);
        for (const stage::Rect& piece : pieces)
            if (piece.width < 0.8f * cell) choices.push_back(piece);
        ASSERT_EQ(choices.size(), 8u) << frame.width;
        for (const stage::Rect& c : choices) {
            EXPECT_GE(c.left(), 0.0f) << frame.width;
            EXPECT_LE(c.right(), 1024.0f) << frame.width;
            if (frame.width == 1024) {
                EXPECT_GE(c.width, 64.0f);
            }
            for (const stage::Rect& other : choices) {
                if (&other != &c) {
                    EXPECT_FALSE(c.intersects(other)) << "two choices overlap";
                }
            }
        }
    }
}

}  // namespace

// The faults mended in the game pattern and in the games, each played by touches.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "app/globals.h"
#include "player.h"

namespace {

using play::Player;
using play::Shown;
using stage::Point;

std::optional<Shown> card(Player& p, int n) { return p.first("Level1_Numbers" + std::to_string(n) + ".png"); }
std::optional<Shown> picture(Player& p, int n) {
    return p.first("Level1_Count" + std::to_string(n) + ".png");
}

// The numbers of the pairs on the picture-to-number screen.
std::vector<int> pairsShown(Player& p) {
    std::vector<int> out;
    for (const Shown& s : p.onScreen([](const Shown& s) { return s.image.rfind("Level1_Numbers", 0) == 0; }))
        out.push_back(std::atoi(s.image.c_str() + 14));
    std::sort(out.begin(), out.end());
    return out;
}

// A: a matched piece grabbed again while it glides into place is not counted or moved again.
TEST(MendedFaults, AnAcceptedPieceCannotBePickedAgainWhileItGlidesIn) {
    Player p;
    p.open("Mathematics");
    p.wait(0.6f);
    const auto pairs = pairsShown(p);
    ASSERT_EQ(pairs.size(), 2u);
    const int a = pairs[0], b = pairs[1];
    const Point target = picture(p, a)->center();
    p.drag(card(p, a)->center(), target);
    p.d.frame();
    p.drag(card(p, a)->center(), picture(p, b)->center());  // mid-glide, onto the other picture
    p.wait(0.5f);
    EXPECT_EQ(p.effects(std::to_string(a) + ".mp3"), 1);
    EXPECT_NEAR(card(p, a)->center().x, target.x + 180, 1);
    EXPECT_NEAR(card(p, a)->center().y, target.y, 1);
    EXPECT_EQ(pairsShown(p), pairs);  // the screen waits for its second pair
}

// B: a piece caught on its way home keeps its home and follows only the finger.
TEST(MendedFaults, APieceCaughtOnItsWayHomeKeepsItsHome) {
    Player p;
    p.open("Mathematics");
    p.wait(0.6f);
    const int a = pairsShown(p)[0];
    const Point home = card(p, a)->center();
    p.drag(home, {512, 720});  // on nothing: it glides back
    p.wait(0.2f);
    const Point midAir = card(p, a)->center();
    ASSERT_GT(midAir.distanceTo(home), 20);
    p.d.down(midAir);
    p.d.move(midAir + Point{0, -40});
    p.wait(0.3f);  // held still while the old glide would have gone on
    EXPECT_NEAR(card(p, a)->center().distanceTo(midAir + Point{0, -40}), 0, 1);
    p.d.up();
    p.wait(0.6f);
    EXPECT_NEAR(card(p, a)->center().distanceTo(home), 0, 1);
}

// C: steps of the last exercise do not act on the next: a cross due after the change of shape does
// not show on the new board, and every new candidate stands whole and open.
TEST(MendedFaults, MovingOnStopsTheLastExercisesLateSteps) {
    Player p;
    p.open("Shapes");
    p.wait(0.6f);
    const auto candidates = [&p] {
        return p.onScreen([](const Shown& s) {
            return s.image.rfind("Shapes", 0) == 0 && s.image.size() == 13 && s.image[7] == '_';
        });
    };
    Shown wrong, right;
    for (const Shown& c : candidates()) (c.image.ends_with("_1.png") ? right : wrong) = c;
    p.tap(right.center());
    p.wait(1.45f);
    p.tap(wrong.center());  // still open; its cross is due at 1.85 s, after the change at 1.6 s
    p.wait(1.0f);
    EXPECT_TRUE(p.onScreen("Shapes_Wrong.png").empty());
    EXPECT_TRUE(p.onScreen("Shapes_Right.png").empty());
    const auto fresh = candidates();
    ASSERT_EQ(fresh.size(), 4u);
    for (const Shown& c : fresh) {
        EXPECT_EQ(c.opacity, 255) << c.image;
        EXPECT_NEAR(c.box.width, right.box.width, 40) << c.image << " is not at full size";
    }
}

// C, a stroke: a touch on the last, hidden dot of a finished picture starts no line that the next
// picture would carry on.
TEST(MendedFaults, MovingOnEndsAStrokeInProgress) {
    Player p;
    p.open("ConnectDots");
    p.wait(0.6f);
    auto dots = p.onScreen("ConnectDot_Circle.png");
    const Point last = dots.back().center();
    for (std::size_t i = 0; i + 1 < dots.size(); ++i) p.drag(dots[i].center(), dots[i + 1].center());
    const int joined = p.effects("View3_numberSel.mp3");
    p.d.down(last);
    p.d.move(last + Point{5, 5});
    p.wait(1.0f);  // the next picture comes in under the finger
    dots = p.onScreen("ConnectDot_Circle.png");
    ASSERT_GE(dots.size(), 2u);
    p.d.move(dots[1].center());
    p.d.up();
    EXPECT_EQ(p.effects("View3_numberSel.mp3"), joined);
}

// D: the ending runs once, and a finished game keeps showing its last exercise.
TEST(MendedFaults, TheEndingRunsOnceAndTheLastExerciseStays) {
    Player s;
    s.open("Shapes");
    s.wait(0.6f);
    while (!s.ended()) ASSERT_TRUE(play::games()[1].step(s) || s.ended());
    s.wait(2.0f);
    int instructions = 0;
    for (int k = 1; k <= 6; ++k) instructions += s.effects("View2_SndShape" + std::to_string(k) + ".mp3");
    EXPECT_EQ(instructions, 6);  // the first and five more: none after the last shape
    EXPECT_EQ(s.onScreen([](const Shown& x) { return x.text.rfind("Tap On The", 0) == 0; }).size(), 1u);
}

// D too: under the panel the board goes on answering as its game's rules say, and the ending, panel,
// spoken line and big burst, does not come again.
struct AfterTheEnd {
    const char* game;
    const char* does;
    std::function<void(Player&)> touch;
    std::function<bool(Player&)> answered;
};

void tapFirst(Player& p, const std::string& image) {
    if (const auto s = p.first(image)) p.tap(s->center());
}
// The last of a board's look-alikes, a wrong one: the first is the one the player took.
std::function<void(Player&)> tapWrongChoice(std::string hitArea) {
    return [hitArea](Player& p) {
        const auto choices = p.onScreen([&](const Shown& s) { return s.image.rfind(hitArea, 0) == 0; });
        if (!choices.empty()) p.tap(choices.back().center());
    };
}
std::function<bool(Player&)> crossed(std::string cross) {
    return [cross](Player& p) { return p.effects("tapWrong.mp3") == 1 && !p.onScreen(cross).empty(); };
}

const AfterTheEnd kAfterTheEnd[] = {
    {"FindShadow", "the right shadow again: its sound and praise",
     [](Player& p) {
         const auto object =
             p.onScreen([](const Shown& s) { return s.image.rfind("FS_OriginalObj", 0) == 0; });
         if (!object.empty()) tapFirst(p, "FS_OriginalShadow" + object[0].image.substr(14));
     },
     [](Player& p) { return p.effects("tapRight.mp3") == 1; }},
    {"FindSame", "a wrong look-alike: the gentle sound and its cross", tapWrongChoice("FSame_SingleObj"),
     crossed("Shapes_Wrong.png")},
    {"FindMirror", "a wrong mirror image: the gentle sound and its cross",
     tapWrongChoice("FindMirror_SingleObj"), crossed("FindSame_Wrong.png")},
    {"Puzzle", "the skip after the last picture: the first picture",
     [](Player& p) { tapFirst(p, "Setting_Skip.png"); },
     [](Player& p) { return whichPuzzleImg == 1 && p.count("scene", "Puzzle") == 1; }},
    {"WordBox", "the skip under the panel: the first word",
     [](Player& p) { tapFirst(p, "Setting_Skip.png"); },
     [](Player& p) { return whichWordBox == 1 && p.count("scene", "WordBox") == 1; }},
    {"WhatComesNext", "any touch: a burst in the middle",
     [](Player& p) {
         p.tap({512, 400});
     },
     [](Player& p) { return p.effects("magical_sweep_02.mp3") == 1; }},
};

TEST(MendedFaults, UnderThePanelTheBoardStillAnswersAndTheEndingDoesNotComeAgain) {
    for (const AfterTheEnd& c : kAfterTheEnd) {
        SCOPED_TRACE(testing::Message() << c.game << ": " << c.does);
        const auto game = std::find_if(play::games().begin(), play::games().end(),
                                       [&c](const play::Game& g) { return std::string(g.name) == c.game; });
        ASSERT_NE(game, play::games().end());
        Player p;
        p.open(c.game);
        p.wait(0.6f);
        for (int step = 0; step < 2000 && !p.ended(); ++step)
            if (!game->step(p)) p.wait(0.2f);
        ASSERT_TRUE(p.ended());
        p.wait(2.0f);
        ASSERT_TRUE(islevecomplete);
        p.forget();
        c.touch(p);
        p.wait(1.5f);
        EXPECT_TRUE(c.answered(p));
        EXPECT_EQ(p.effects("CompleteVocal0.mp3"), 0);
    }
}

// Picture to number: a pick just after a match moves the piece picked, not the matched one; two quick matches
// change the screen once, after the pairs have glided to the middle.
TEST(MendedFaults, QuickPicksAfterAMatchMoveTheRightPieceAndTheScreenChangesOnce) {
    Player p;
    p.open("Mathematics");
    p.wait(0.6f);
    const auto pairs = pairsShown(p);
    const int a = pairs[0], b = pairs[1];
    p.drag(picture(p, a)->center(), card(p, a)->center());  // matched by its picture
    p.wait(0.1f);                                           // the picture is still snapping to its card
    p.d.down(card(p, b)->center());
    p.d.move(card(p, b)->center() + Point{-30, 0});
    p.d.move({500, 600});
    EXPECT_NEAR(card(p, b)->center().distanceTo({500, 600}), 0, 1);
    EXPECT_GT(picture(p, a)->center().distanceTo({500, 600}), 100)
        << "the matched picture followed the finger";
    p.d.move(picture(p, b)->center());
    p.d.up();  // the second match, 0.2 s after the first
    p.wait(0.15f);
    EXPECT_EQ(picture(p, a)->center(), (card(p, a)->center() - Point{180, 0}));

    p.wait(0.45f);
    EXPECT_EQ(pairsShown(p), pairs) << "the screen changed before its pairs had met in the middle";
    p.wait(0.5f);
    const auto next = pairsShown(p);
    ASSERT_EQ(next.size(), 2u);
    EXPECT_TRUE(std::find(next.begin(), next.end(), a) == next.end());
    std::vector<Point> places;
    places.reserve(next.size());
    for (int n : next) places.push_back(card(p, n)->center());
    p.wait(1.5f);
    EXPECT_EQ(pairsShown(p), next);
    for (std::size_t i = 0; i < next.size(); ++i) EXPECT_EQ(card(p, next[i])->center(), places[i]);
}

// Counting boxes: the first-visit hand never points at a box that is already answered.
TEST(MendedFaults, TheCountingHandPointsAtAnOpenBox) {
    Player p;
    p.open("Counting");
    p.wait(0.15f);
    ASSERT_TRUE(play::games()[5].step(p));  // box 1 answered before the hand comes
    const auto gesture = p.handGesture();
    ASSERT_TRUE(gesture);
    bool onOpenLabel = false;
    for (const Shown& l : p.onScreen([](const Shown& s) { return s.isLabel; }))
        onOpenLabel |= l.opacity == 255 && l.box.contains(gesture->from);
    EXPECT_TRUE(onOpenLabel);
    p.tap(gesture->from);
    EXPECT_EQ(p.effects("tapWrong.mp3"), 0);
    EXPECT_EQ(p.effects("tapRight.mp3"), 2);
}

// Dot to dot: an arrow tap just after a finished picture keeps the list within its ten panels.
TEST(MendedFaults, TheListStaysWithinItsPanels) {
    Player p;
    p.open("ConnectDots");
    p.wait(0.6f);
    const auto arrow = [&p](bool up) {
        for (const Shown& a : p.onScreen("Connect_Next.png"))
            if ((a.center().y > 384) == up) return a;
        return Shown{};
    };
    for (int i = 0; i < 7; ++i) {
        p.tap(arrow(true).center());
        p.wait(0.55f);
    }
    const auto dots = p.onScreen("ConnectDot_Circle.png");
    for (std::size_t i = 0; i + 1 < dots.size(); ++i) p.drag(dots[i].center(), dots[i + 1].center());
    p.wait(0.3f);  // after the praise's lock, before the list follows the finished picture
    p.tap(arrow(true).center());
    p.wait(0.55f);
    p.tap(arrow(true).center());
    p.wait(1.5f);
    std::vector<std::string> inView;
    for (const Shown& t : p.onScreen([](const Shown& s) {
             return s.image.rfind("ConnectDot_Obj", 0) == 0 && s.box.width < 150 && s.center().y > 65 &&
                    s.center().y < 553;
         }))
        inView.push_back(t.image);
    std::sort(inView.begin(), inView.end());
    EXPECT_EQ(inView, (std::vector<std::string>{"ConnectDot_Obj10.png", "ConnectDot_Obj9.png"}));
    EXPECT_EQ(arrow(true).opacity, 150);
    EXPECT_EQ(arrow(false).opacity, 255);
}

// Spot the difference: where two differences' boxes overlap, a tap circles the one whose centre is nearer.
TEST(MendedFaults, OverlappingDifferencesGoToTheNearerCentre) {
    Player p;
    p.open("FindDifference");
    p.wait(0.6f);
    const auto marks = p.all("DifferenceWrong.png");  // right 1, left 1, right 2, left 2, ...
    ASSERT_GE(marks.size(), 4u);
    ASSERT_TRUE(marks[0].box.intersects(marks[2].box)) << "pair 1's first two differences overlap";
    p.tap(marks[2].center() + Point{0, -3});
    p.wait(0.5f);
    const auto after = p.all("DifferenceWrong.png");
    EXPECT_FALSE(after[0].visible);
    EXPECT_TRUE(after[2].visible);
}

}  // namespace

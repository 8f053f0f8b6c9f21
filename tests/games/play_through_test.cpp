// Each game played by touches alone through all its exercises, the first step as the hand shows it,
// on a 4:3 screen and on a notched one; then rough play over all of them, after which the same
// player still finishes.
#include <gtest/gtest.h>

#include "driver/play.h"
#include "player.h"
#include "stage/random.h"

namespace {

using play::Player;
using stage::Point;

constexpr const char* kPraises[] = {"excellent.mp3", "great.mp3",   "fantastic.mp3", "very_nice.mp3",
                                    "well_done.mp3", "awesome.mp3", "correct.mp3"};

// Plays until the game is done; false if it stalls.
bool finish(Player& p, const play::Game& game, int steps = 900) {
    int idle = 0;
    for (int i = 0; i < steps && !game.done(p); ++i) {
        idle = game.step(p) ? 0 : idle + 1;
        if (idle > 12) return false;
    }
    return game.done(p);
}

// The frames a game is played on: the design surface's own, and a notched phone's, where the layer
// is drawn narrower about the middle and the edge buttons move outward.
constexpr stage::Size kFourByThree{1024, 768}, kNotched{2436, 1125};

class PlayThrough : public ::testing::TestWithParam<std::tuple<play::Game, stage::Size>> {};

TEST_P(PlayThrough, FromTheHandsGestureToTheEndWithTitlePraiseAndNothingMissing) {
    const auto& [game, frame] = GetParam();
    Player p({.frame = frame});
    if (game.pack == 0)
        p.open(game.name);
    else
        p.enterFromPackPage(game.pack, game.number);
    ASSERT_EQ(p.d.scene(), game.name);
    const auto gesture = p.handGesture();
    if (game.showsHand) {
        ASSERT_TRUE(gesture) << "no hand on the first visit";
        ASSERT_EQ(p.effectsStarting(game.rightSound), 0);
        driver::perform(p.d, *gesture);
        p.wait(0.1f);
        if (game.twoHands) {  // the first hand showed what to choose; the second shows the step
            const auto step = p.handGesture();
            ASSERT_TRUE(step) << "no second hand";
            driver::perform(p.d, *step);
            p.wait(0.1f);
        }
        // Doing what the fingertip showed was a right step: the hand is gone and nothing was refused.
        EXPECT_FALSE(p.handShows());
        EXPECT_EQ(p.effects("tapWrong.mp3"), 0) << "the hand showed a wrong answer";
        EXPECT_EQ(p.effectsStarting(game.rightSound), 1) << "the hand's step did not count";
    } else {
        EXPECT_FALSE(gesture) << "a hand where the game shows none";
    }

    ASSERT_TRUE(finish(p, game)) << game.name << " stalled";
    p.wait(1.5f);
    EXPECT_GE(p.effectsStarting(game.titleVoice), 1);
    int praises = 0;
    for (const char* praise : kPraises) praises += p.effects(praise);
    EXPECT_GE(praises, game.praises);
    EXPECT_EQ(p.missing(), "");

    // The way out: the end panel's button, or the back button in the games without end.
    const auto out = p.first(p.ended() ? "Setting_3.png" : "Setting_Back.png");
    ASSERT_TRUE(out);
    p.tap(out->center());
    p.wait(4.5f);
    EXPECT_EQ(p.d.scene(), "MinigameLevelScreen");
}

// A second visit from the pack page shows the hand again; a reload of the same game does not.
TEST(FirstVisit, TheHandAndTitleComeOncePerVisitFromThePackPage) {
    Player p;
    p.open("Counting");
    p.wait(1.0f);
    EXPECT_TRUE(p.handShows());
    EXPECT_EQ(p.effects("TitleSnd8.mp3"), 1);
    while (p.count("scene", "Counting") < 2)
        ASSERT_TRUE(play::games()[5].step(p) || p.count("scene", "Counting") >= 2);
    p.wait(1.5f);
    EXPECT_FALSE(p.handShows());
    EXPECT_EQ(p.effects("TitleSnd8.mp3"), 1);
}

class RoughPlay : public ::testing::TestWithParam<play::Game> {};

// Seeded random taps, drags, re-grabs and leaving, then the same player finishes.
TEST_P(RoughPlay, AfterRandomTouchesAndLeavingTheGameCanStillBeFinished) {
    const play::Game& game = GetParam();
    for (std::uint64_t seed : driver::roughSeeds({11, 23})) {
        SCOPED_TRACE(testing::Message() << game.name << " seed " << seed);
        Player p(seed);
        stage::Random chance(seed * 7919);
        p.open(game.name);
        p.wait(0.6f);
        const auto anywhere = [&chance] {
            return Point{chance.uniformReal(0, 1024), chance.uniformReal(0, 768)};
        };
        for (int i = 0; i < 120; ++i) {
            switch (chance.uniformInt(0, 9)) {
                case 0:
                case 1:
                case 2:
                    p.tap(anywhere());
                    break;
                case 3:
                case 4:
                    p.drag(anywhere(), anywhere());
                    break;
                case 5: {  // a grab, a short pull, let go and grab again at once
                    const Point a = anywhere();
                    p.d.down(a);
                    p.d.move(a + Point{40, -30});
                    p.d.up();
                    p.d.down(a + Point{40, -30});
                    p.d.move(anywhere());
                    p.d.up();
                    break;
                }
                case 6:
                    game.step(p);
                    break;  // a right step among the rough ones
                case 7:
                    p.wait(chance.uniformReal(0, 1.2f));
                    break;
                case 8:
                    if (chance.uniformInt(0, 5) == 0) p.d.back();
                    break;
                default:
                    p.d.frame();
            }
            if (p.d.scene() != game.name) {  // left: the child comes back
                p.wait(0.6f);
                p.open(game.name);
                p.wait(0.6f);
            }
        }
        EXPECT_EQ(p.missing(), "") << game.name;
        EXPECT_TRUE(p.d.loopingEffects().empty()) << p.d.loopingEffects().front().file << " still loops";
        if (game.done(p)) continue;
        p.forget();
        EXPECT_TRUE(finish(p, game)) << game.name << " could not be finished after rough play, seed " << seed;
    }
}

const auto kName = [](const auto& info) { return std::string(info.param.name); };
const auto kFramedName = [](const auto& info) {
    const play::Game& game = std::get<0>(info.param);
    return std::string(game.name) + (std::get<1>(info.param) == kNotched ? "_Notched" : "");
};
INSTANTIATE_TEST_SUITE_P(PackOne, PlayThrough,
                         ::testing::Combine(::testing::ValuesIn(play::games()),
                                            ::testing::Values(kFourByThree, kNotched)),
                         kFramedName);
INSTANTIATE_TEST_SUITE_P(PackOne, RoughPlay, ::testing::ValuesIn(play::games()), kName);

}  // namespace

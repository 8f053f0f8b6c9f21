// The one shuffle and the picker of wrong answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "games/game_kit/shuffle.h"
#include "stage/random.h"

namespace {

TEST(Shuffle, EveryDrawIsAnOrderOfOneToNAndRedrawsAreFresh) {
    stage::random().reseed(5);
    games::UniqueRandomFill fill;
    for (int n : {2, 3, 4, 6, 8, 10, 16, 31}) {
        std::vector<int> firsts;
        for (int round = 0; round < 40; ++round) {
            fill.draw(n);
            std::vector<int> got;
            for (int i = 1; i <= n; ++i) got.push_back(fill[i]);
            std::vector<int> sorted = got;
            std::sort(sorted.begin(), sorted.end());
            std::vector<int> want(static_cast<std::size_t>(n));
            std::iota(want.begin(), want.end(), 1);
            ASSERT_EQ(sorted, want) << "n = " << n;
            firsts.push_back(got.front());
        }
        std::sort(firsts.begin(), firsts.end());
        EXPECT_GT(std::unique(firsts.begin(), firsts.end()) - firsts.begin(), 1)
            << "always the same order, n = " << n;
    }
}

// The wrong answers are always enough, distinct, in range, and never the right one: the old picker
// looked only at its first ten draws and could leave a blank or the right number as a wrong choice.
TEST(DistractorDraw, AlwaysYieldsEnoughDistinctWrongValues) {
    struct Case {
        int lo, hi, count;
    };
    for (const Case c : {Case{1, 10, 2}, Case{10, 16, 3}, Case{1, 4, 3}}) {
        for (std::uint64_t seed = 1; seed <= 3000; ++seed) {
            stage::random().reseed(seed);
            const int right = c.lo + static_cast<int>(seed) % (c.hi - c.lo + 1);
            const std::vector<int> wrong = games::distractorDraw(c.lo, c.hi, right, c.count);
            ASSERT_EQ(static_cast<int>(wrong.size()), c.count);
            for (std::size_t i = 0; i < wrong.size(); ++i) {
                EXPECT_NE(wrong[i], right);
                EXPECT_GE(wrong[i], c.lo);
                EXPECT_LE(wrong[i], c.hi);
                for (std::size_t j = 0; j < i; ++j) EXPECT_NE(wrong[i], wrong[j]);
            }
        }
    }
}

}  // namespace

/*
 * Both routines draw again until no value repeats, so how many random values they use up depends
 * on the values drawn.
 */
#include "games/game_kit/shuffle.h"

#include <algorithm>

#include "stage/random.h"

namespace games {

void UniqueRandomFill::draw(int n) {
    n_ = n;
    used_.fill(false);
    value_.fill(0);
    const auto at = [](int i) { return static_cast<std::size_t>(i); };
    for (int duplicates = 1; duplicates > 0;) {
        // With n = 3 and draws 2, 2, 1, slot 2 is cleared; the next pass draws three times and
        // keeps just the draw for slot 2.
        for (int i = 1; i <= n; ++i) {
            // Every slot draws, also the ones that keep their value, as the sequence of chance expects.
            const int r = static_cast<int>(stage::random().next32() % static_cast<unsigned>(n)) + 1;
            if (!used_[at(i)]) used_[at(i)] = true, value_[at(i)] = r;
        }
        duplicates = 0;
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j < i; ++j)
                if (value_[at(i)] != 0 && value_[at(i)] == value_[at(j)]) {
                    value_[at(i)] = 0, used_[at(i)] = false;
                    ++duplicates;
                }
    }
}

std::vector<int> distractorDraw(int lo, int hi, int right, int count) {
    std::vector<int> wrong;
    const int available = (hi - lo + 1) - (right >= lo && right <= hi ? 1 : 0);
    // The cap at what the range holds lets the loop end: 1 to 3 without 2 gives two values even if
    // count is 5.
    const auto wanted = static_cast<std::size_t>(std::min(count, available));
    while (wrong.size() < wanted) {
        const int v = stage::random().uniformInt(lo, hi);
        if (v != right && std::find(wrong.begin(), wrong.end(), v) == wrong.end()) wrong.push_back(v);
    }
    return wrong;
}

}  // namespace games

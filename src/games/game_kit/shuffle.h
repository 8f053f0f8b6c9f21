#pragma once
// The two kinds of chance every game uses: a shuffle of 1..n and a picker of wrong answers. Both draw
// only from stage::random(), so a seed and a list of touches replay a game exactly.
#include <array>
#include <vector>

namespace games {

// A random order of 1..n: a value is drawn for every slot, later duplicates are cleared and only the
// cleared slots draw again, until none is left. value(i) for i = 1..n.
class UniqueRandomFill {
public:
    static constexpr int kSlots = 100;

    // A fresh order of 1..n (n at most kSlots - 1); whatever the last draw left is forgotten.
    void draw(int n);
    int operator[](int i) const { return value_[static_cast<std::size_t>(i)]; }
    int size() const { return n_; }

private:
    std::array<int, kSlots> value_{};
    std::array<bool, kSlots> used_{};
    int n_ = 0;
};

// Wrong answers for a choice whose right value is `right`: distinct values of lo..hi other than it,
// in the order they were first drawn. Draws go on until `count` such values are found, so a board
// never shows the right answer twice or a blank; the range must hold that many.
std::vector<int> distractorDraw(int lo, int hi, int right, int count);

}  // namespace games

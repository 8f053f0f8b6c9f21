#pragma once
// The only source of chance. Seeded once, so a seed and a list of inputs replay exactly.
#include <algorithm>
#include <cstdint>
#include <vector>

namespace stage {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) { reseed(seed); }
    void reseed(std::uint64_t seed);
    std::uint32_t next32();
    // Uniform in the closed range lo..hi.
    int uniformInt(int lo, int hi);
    // Uniform in the half-open range lo..hi.
    float uniformReal(float lo, float hi);
    template <class T>
    void shuffle(std::vector<T>& v) {
        for (std::size_t i = v.size(); i > 1; --i)
            std::swap(v[i - 1], v[static_cast<std::size_t>(uniformInt(0, static_cast<int>(i) - 1))]);
    }

private:
    std::uint64_t state_[2]{};
};

Random& random();
// A second generator that nothing seeds: the same sequence at every launch.
Random& unseededRandom();

}  // namespace stage

/*
 * Spreads a 64-bit seed over two state words and draws from them. uniformInt, uniformReal and
 * shuffle all take their bits from next32, so one draw more or less shifts the results that
 * follow. Both shared generators are built on first use with the default seed 1.
 */
#include "stage/random.h"

namespace stage {

void Random::reseed(std::uint64_t seed) {
    // splitmix64 spreads any seed, 0 included, over the whole state.
    for (auto& s : state_) {
        seed += 0x9e3779b97f4a7c15ULL;
        std::uint64_t z = seed;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        s = z ^ (z >> 31);
    }
}

std::uint32_t Random::next32() {  // xorshift128+
    std::uint64_t s1 = state_[0];
    const std::uint64_t s0 = state_[1];
    state_[0] = s0;
    s1 ^= s1 << 23;
    state_[1] = s1 ^ s0 ^ (s1 >> 17) ^ (s0 >> 26);
    return static_cast<std::uint32_t>((state_[1] + s0) >> 32);
}

int Random::uniformInt(int lo, int hi) {
    if (hi <= lo) return lo;
    // Counted in 64 bits, because lo..hi can span all 2^32 values.
    const auto range = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo) + 1;
    // For six values 2^32 % 6 is 4, so limit is 4294967292 and the four highest draws are thrown
    // back.
    const std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % range);
    std::uint64_t r;
    do r = next32();
    while (r >= limit);  // no bias toward low values
    return static_cast<int>(lo + static_cast<std::int64_t>(r % range));
}

float Random::uniformReal(float lo, float hi) {
    // A float holds 24 bits exactly, so unit stays below 1.
    const float unit = static_cast<float>(next32() >> 8) / static_cast<float>(1u << 24);
    return lo + (hi - lo) * unit;
}

Random& unseededRandom() {
    static Random r;
    return r;
}

Random& random() {
    static Random r;
    return r;
}

}  // namespace stage

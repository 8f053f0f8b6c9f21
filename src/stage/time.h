#pragma once
#include <chrono>

namespace stage {

// A span of game time. Scenes write plain numbers (0.5) or chrono literals (0.5s) alike.
struct Seconds {
    float value = 0;

    constexpr Seconds() = default;
    constexpr Seconds(double v) : value(static_cast<float>(v)) {}
    template <class Rep, class Period>
    constexpr Seconds(std::chrono::duration<Rep, Period> d)
        : value(std::chrono::duration<float>(d).count()) {}
    constexpr operator float() const { return value; }
};

}  // namespace stage

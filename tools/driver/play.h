#pragma once
// What the play tests share: finding things by picture as a child does, and reading what happened.
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "driver/driver.h"

namespace driver {

inline bool onScreen(const Shown& s) {
    constexpr stage::Rect screen{0, 0, 1024, 768};
    return s.visible && s.opacity > 0 && s.box.width > 0 && screen.contains(s.center());
}

// Every node with this picture, in drawing order.
inline std::vector<Shown> all(const Driver& d, const std::string& image) {
    std::vector<Shown> out;
    for (const auto& n : d.nodes())
        if (n.image == image) out.push_back(n);
    return out;
}

// Those of them that a child can see and touch.
inline std::vector<Shown> shownAll(const Driver& d, const std::string& image) {
    std::vector<Shown> out;
    for (const auto& n : all(d, image))
        if (onScreen(n)) out.push_back(n);
    return out;
}

inline std::optional<Shown> shown(const Driver& d, const std::string& image) {
    auto found = shownAll(d, image);
    if (found.empty()) return std::nullopt;
    return found.front();
}

// The seeds of a rough-play table: its usual few, or those that GLIMMER_ROUGH_SEEDS names, "N" for
// 1 to N or "A-B" for A to B, for long runs outside the usual tests.
inline std::vector<std::uint64_t> roughSeeds(std::initializer_list<std::uint64_t> usual) {
    const char* env = std::getenv("GLIMMER_ROUGH_SEEDS");
    unsigned long long first = 1, last = 0;
    if (env == nullptr || (std::sscanf(env, "%llu-%llu", &first, &last) != 2 &&
                           (first = 1, std::sscanf(env, "%llu", &last) != 1)))
        return usual;
    std::vector<std::uint64_t> seeds;
    for (auto seed = first; seed <= last; ++seed) seeds.push_back(seed);
    return seeds;
}

// Every answer of the driver since the last call, kept for the checks at the end of a test.
struct Journal {
    std::vector<stage::Event> events;
    const std::vector<stage::Event>& take(Driver& d) {
        auto more = d.takeEvents();
        events.insert(events.end(), more.begin(), more.end());
        return events;
    }
    int count(const std::string& kind, const std::string& name = {}) const {
        int n = 0;
        for (const auto& e : events) n += e.kind == kind && (name.empty() || e.name == name);
        return n;
    }
    // The analytics events sent, in order.
    std::vector<std::string> logged() const {
        std::vector<std::string> out;
        for (const auto& e : events)
            if (e.kind == "host" && e.name == "logEvent") out.push_back(e.argument);
        return out;
    }
    std::vector<std::string> names(const std::string& kind) const {
        std::vector<std::string> out;
        for (const auto& e : events)
            if (e.kind == kind) out.push_back(e.name);
        return out;
    }
    std::string missing() const {
        std::string out;
        for (const auto& e : events)
            if (e.kind == "missing") out += e.name + " ";
        return out;
    }
    void clear() { events.clear(); }
};

}  // namespace driver

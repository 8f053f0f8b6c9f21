#include "driver/monkey.h"

#include <fmt/format.h>

#include "driver/hand.h"
#include "driver/play.h"

namespace driver {
namespace {

constexpr float kInputOffLimit = 30;  // seconds: longer than any animation that holds the input
constexpr float kLookAfterTap = 1.2f;

std::vector<Shown> onScreenNow(const Driver& d) {
    std::vector<Shown> out;
    for (Shown& s : d.nodes())
        if (onScreen(s)) out.push_back(std::move(s));
    return out;
}

bool inputOn() { return stage::director().inputEnabled(); }

}  // namespace

Monkey::Monkey(Driver& d, const MonkeyOptions& o) : d_(d), options_(o), chance_(o.seed * 104729 + 17) {
    scene_ = d_.scene();
    sceneSince_ = d_.time();
    report_.visits[scene_] += 1;
    d_.takeEvents();
}

stage::Point Monkey::somewhere() { return {chance_.uniformReal(0, 1024), chance_.uniformReal(0, 768)}; }

stage::Point Monkey::something(const std::vector<Shown>& shownNow) {
    if (shownNow.empty()) return somewhere();
    const Shown& s =
        shownNow[static_cast<std::size_t>(chance_.uniformInt(0, static_cast<int>(shownNow.size()) - 1))];
    // Anywhere on it, not only its centre, and never outside the screen.
    const stage::Point p{s.box.x + s.box.width * chance_.uniformReal(0.2f, 0.8f),
                         s.box.y + s.box.height * chance_.uniformReal(0.2f, 0.8f)};
    return {std::clamp(p.x, 0.0f, 1023.0f), std::clamp(p.y, 0.0f, 767.0f)};
}

// A second finger while the first is down: a quick one the game must ignore, or one that comes after
// the first has lain still (a resting palm) and takes over.
void Monkey::secondFinger(const std::vector<Shown>& shownNow) {
    const stage::Point a = something(shownNow), b = something(shownNow), c = something(shownNow);
    d_.down(a, 0);
    const bool palm = chance_.uniformInt(0, 1) == 0;
    if (palm) d_.wait(0.7f);
    d_.down(b, 1);
    for (int i = 1; i <= 10; ++i) d_.move(b + (c - b) * (static_cast<float>(i) / 10), 1);
    if (palm) {
        d_.up(1);
        d_.up(0);
    } else {
        d_.move(c, 0);
        d_.up(0);
        d_.up(1);
    }
}

void Monkey::act() {
    look();
    if (d_.time() - sceneSince_ > options_.stayMinutes * 60) {
        ++report_.searches;
        leave();
        return;
    }
    ++report_.actions;
    const auto shownNow = onScreenNow(d_);
    const int roll = chance_.uniformInt(0, 99);
    if (roll < 38) {
        d_.tap(something(shownNow));
    } else if (roll < 46) {
        d_.tap(somewhere());
    } else if (roll < 62) {  // a drag, fast or slow, to a thing or anywhere
        const stage::Point from = something(shownNow);
        const stage::Point to = chance_.uniformInt(0, 1) == 0 ? something(shownNow) : somewhere();
        const int moves = chance_.uniformInt(2, 40);
        d_.down(from);
        if (chance_.uniformInt(0, 4) == 0) d_.wait(0.6f);  // held still first
        for (int i = 1; i <= moves; ++i) d_.move(from + (to - from) * (static_cast<float>(i) / moves));
        d_.up();
    } else if (roll < 67) {
        const stage::Point at = something(shownNow);
        rub(d_, at, at, chance_.uniformInt(5, 60), chance_.uniformReal(4, 30));
    } else if (roll < 71) {
        secondFinger(shownNow);
    } else if (roll < 74) {
        d_.back();
    } else if (roll < 76) {  // pause and resume, now and then in the middle of a drag
        const bool dragging = chance_.uniformInt(0, 1) == 0;
        const stage::Point at = something(shownNow);
        if (dragging) d_.down(at), d_.move(at + stage::Point{30, -20});
        d_.pause();
        d_.resume();
        if (dragging) d_.move(at + stage::Point{60, -40}), d_.up();
    } else if (roll < 82) {  // what the hand shows, if it shows
        if (const auto g = watchHand(d_, 1.0f)) perform(d_, *g);
    } else {
        d_.wait(chance_.uniformReal(0.05f, 2.5f));
    }
    if (chance_.uniformInt(0, 9) == 0) d_.show();
}

void Monkey::look() {
    for (const stage::Event& e : d_.takeEvents()) {
        if (e.kind == "scene") {
            report_.visits[e.name] += 1;
            if (e.name != scene_) scene_ = e.name, sceneSince_ = e.time;
        } else if (e.kind == "missing") {
            fault(fmt::format("missing {} in {}", e.name, scene_));
        }
    }
    for (const shell::LoopingEffect& l : d_.loopingEffects())
        if (l.scene != scene_) fault(fmt::format("{} loops on from {} into {}", l.file, l.scene, scene_));
    if (inputOn() || !stage::director().loopRunning()) {
        inputOffSince_ = -1;
    } else if (inputOffSince_ < 0) {
        inputOffSince_ = d_.time();
    } else if (d_.time() - inputOffSince_ > kInputOffLimit) {
        fault(fmt::format("input off for {} s in {}", kInputOffLimit, scene_));
    }
}

bool Monkey::leave(bool backKey) {
    look();
    const std::string from = scene_;
    const double until = d_.time() + options_.stayMinutes * 60;
    std::set<std::pair<int, int>> tried;  // by where they were, as a child remembers
    for (int round = 0; d_.time() < until; ++round) {
        if (backKey && round % 4 == 0) d_.back();
        d_.wait(kLookAfterTap);
        look();
        if (scene_ != from) return true;
        // The frontmost shown thing not yet tried; when all were, the child tries them all again.
        const auto shownNow = onScreenNow(d_);
        const Shown* pick = nullptr;
        for (auto it = shownNow.rbegin(); it != shownNow.rend() && pick == nullptr; ++it)
            if (!tried.contains({static_cast<int>(it->center().x), static_cast<int>(it->center().y)}))
                pick = &*it;
        if (pick == nullptr) {
            tried.clear();
            continue;
        }
        tried.insert({static_cast<int>(pick->center().x), static_cast<int>(pick->center().y)});
        d_.tap(pick->center());
    }
    fault(fmt::format("no way out of {} by {} within {} s", from, backKey ? "touch or back" : "touch",
                      options_.stayMinutes * 60));
    d_.open("MainScreen");  // the child is lifted out, and play goes on
    look();
    return false;
}

void Monkey::finish() {
    d_.wait(5);
    for (float waited = 0; !inputOn() && waited < kInputOffLimit; waited += 1) d_.wait(1);
    look();
    if (!inputOn()) fault("input stays off in " + scene_);
    // A tap on what is shown still works: it leads out of wherever the child ended.
    leave(false);
    look();
    report_.seconds = d_.time();
    report_.frames = stage::director().frame();
}

MonkeyReport playAtRandom(const MonkeyOptions& o) {
    Driver d({.seed = o.seed, .frame = o.frame, .renders = true});
    Monkey monkey(d, o);
    while (d.time() < o.minutes * 60) monkey.act();
    monkey.finish();
    return monkey.report();
}

}  // namespace driver

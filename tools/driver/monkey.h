#pragma once
// A child let loose on the whole app from launch: taps and drags on what is shown, a few blind taps,
// rubbing, a second finger, the back key, pause and resume, and now and then what the hand shows.
// It watches for what a child must never meet: a missing picture or sound, a sound that loops on into
// another scene, input that stays off, and a scene with no way out.
#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "driver/driver.h"
#include "stage/random.h"

namespace driver {

struct MonkeyOptions {
    std::uint64_t seed = 1;
    stage::Size frame{1024, 768};
    float minutes = 10;  // of game time
    // This long in one scene, and the child looks for the way out; as long again without finding
    // it, and the scene is a dead end.
    float stayMinutes = 3;
};

struct MonkeyReport {
    double seconds = 0;  // game time played
    unsigned frames = 0;
    int actions = 0;
    int searches = 0;                   // long stays, after which the child looked for the way out
    std::map<std::string, int> visits;  // scene changes into each scene
    std::set<std::string> faults;       // each told once
};

class Monkey {
public:
    Monkey(Driver& d, const MonkeyOptions& o);

    // One thing a child does.
    void act();
    // What happened since the last look: scene changes, missing assets, loops, input.
    void look();
    // Looks for the way out of the running scene, by the back key (if allowed) and by tapping every
    // shown thing from the front; true once another scene runs. A dead end is a fault.
    bool leave(bool backKey = true);
    // At the end of a run: input comes back, and a tap on a shown thing still leads out.
    void finish();

    MonkeyReport& report() { return report_; }

private:
    void fault(const std::string& what) { report_.faults.insert(what); }
    stage::Point somewhere();
    stage::Point something(const std::vector<Shown>& shownNow);
    void secondFinger(const std::vector<Shown>& shownNow);

    Driver& d_;
    MonkeyOptions options_;
    stage::Random chance_;
    MonkeyReport report_;
    std::string scene_;
    double sceneSince_ = 0;
    double inputOffSince_ = -1;
};

// A whole run from launch, with its checks.
MonkeyReport playAtRandom(const MonkeyOptions& o);

}  // namespace driver

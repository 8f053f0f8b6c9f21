// monkey [--seed N] [--runs K] [--minutes M] [--size WxH] [--stay MINUTES]: random play of the whole
// app from launch, K runs of M minutes of game time each from seed N on, with the checks of
// driver/monkey.h. One line a run, then what was played and seen; the exit status is 1 on any fault.
#include <chrono>
#include <cstdio>
#include <iostream>
#include <map>
#include <string>

#include "app/scene_table.h"
#include "driver/monkey.h"

namespace {

constexpr const char* kUsage =
    "usage: monkey [--seed N] [--runs K] [--minutes M] [--size WxH] [--stay MINUTES]\n";

// Fills only what the command line names, so the rest keeps the defaults the caller set. False
// means the usage text is due.
bool parse(int argc, char** argv, driver::MonkeyOptions& o, int& runs) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Every option takes a value, so a word left alone at the end is refused before its name
        // is even looked at.
        if (i + 1 >= argc) return false;
        const char* value = argv[++i];
        // The std::sto functions throw on text that is no number and on one out of range; both end
        // as a plain false.
        try {
            if (arg == "--seed") {
                o.seed = std::stoull(value);
            } else if (arg == "--runs") {
                runs = std::stoi(value);
            } else if (arg == "--minutes") {
                o.minutes = std::stof(value);
            } else if (arg == "--stay") {
                o.stayMinutes = std::stof(value);
            } else if (arg == "--size") {
                int w = 0, h = 0;
                if (std::sscanf(value, "%dx%d", &w, &h) != 2 || w < 64 || h < 64) return false;
                o.frame = {static_cast<float>(w), static_cast<float>(h)};
            } else {
                return false;
            }
        } catch (const std::exception&) {
            return false;
        }
    }
    // Checked once at the end, so the defaults pass through the same test. A NaN from stof fails
    // it too, as NaN > 0 is false.
    return runs > 0 && o.minutes > 0 && o.stayMinutes > 0;
}

}  // namespace

int main(int argc, char** argv) {
    driver::MonkeyOptions options;
    int runs = 1;
    if (!parse(argc, argv, options, runs)) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    // Checked before the first run. Status 2 means nothing was played, which keeps it apart from
    // status 1 for a run with faults.
    if (!driver::builtAssets()) {
        std::fputs("monkey: cannot find the built asset folder; build it first.\n", stderr);
        return 2;
    }
    const auto started = std::chrono::steady_clock::now();
    double seconds = 0;
    unsigned long frames = 0;
    int failed = 0;
    std::map<std::string, int> visits;
    const std::uint64_t first = options.seed;
    for (int run = 0; run < runs; ++run) {
        // Runs take consecutive seeds: --seed 5 --runs 3 plays 5, 6 and 7. The seed printed for a
        // run can be given back with --seed to start that one alone.
        options.seed = first + static_cast<std::uint64_t>(run);
        const driver::MonkeyReport r = driver::playAtRandom(options);
        seconds += r.seconds, frames += r.frames;
        for (const auto& [scene, n] : r.visits) visits[scene] += n;
        // The flush at the end of the line shows each run as soon as it is over, which matters
        // when a run lasts many minutes of game time.
        std::cout << "seed " << options.seed << ": " << r.seconds / 60 << " min, " << r.frames << " frames, "
                  << r.actions << " actions, " << r.visits.size() << " scenes, " << r.searches
                  << " long stays, "
                  << (r.faults.empty() ? "fine" : std::to_string(r.faults.size()) + " faults") << std::endl;
        for (const std::string& f : r.faults) std::cout << "  fault: " << f << std::endl;
        // Counts runs, not faults: a run with three faults adds one, so that passed and failed add
        // up to the number of runs.
        failed += r.faults.empty() ? 0 : 1;
    }
    // Real time covers all the runs together, so the factor printed below is an average: 1200 s of
    // game time in 40 s gives 30x.
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::cout << "played " << seconds / 3600 << " h of game time in " << frames << " frames at "
              << options.frame.width << "x" << options.frame.height << ", " << wall << " s of real time ("
              << (wall > 0 ? seconds / wall : 0) << "x)\n";
    std::cout << "scenes entered:";
    for (const auto& [scene, n] : visits) std::cout << " " << scene << " " << n;
    std::cout << "\nnever entered:";
    // Goes through the app's own scene table, not the visits, because a scene that was never
    // entered has no entry in the map.
    for (const SceneEntry& e : sceneTable())
        if (!visits.contains(std::string(e.name))) std::cout << " " << e.name;
    std::cout << "\nmonkey: " << runs - failed << " passed, " << failed << " failed" << std::endl;
    return failed == 0 ? 0 : 1;
}

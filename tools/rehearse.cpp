// rehearse [--seed N] [--size WxH] [SCRIPT]: runs the real game without a window on a virtual clock,
// one command a line from SCRIPT or standard input, each answered by one line of JSON.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <exception>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <string_view>

#include "driver/driver.h"

namespace {

using nlohmann::json;

constexpr const char* kUsage = "usage: rehearse [--seed N] [--size WxH] [SCRIPT]\n";

// Taking the events empties the driver's list, so each answer holds only what happened since the
// answer before it.
json eventsJson(driver::Driver& d) {
    json events = json::array();
    for (const stage::Event& e : d.takeEvents()) {
        // Times are rounded to the millisecond: 1.23456 becomes 1235 / 1000 = 1.235.
        json j = {{"time", std::round(e.time * 1000) / 1000}, {"kind", e.kind}, {"name", e.name}};
        if (e.hasArgument) j["argument"] = e.argument;
        events.push_back(std::move(j));
    }
    return events;
}

json nodesJson(const driver::Driver& d) {
    json nodes = json::array();
    // Boxes are rounded to a tenth of a design point, which keeps the last digits of float
    // arithmetic out of the answers.
    const auto r = [](float v) { return std::round(v * 10) / 10; };
    for (const driver::Shown& s : d.nodes()) {
        json j;
        if (s.isLabel)
            j["text"] = s.text;
        else
            j["image"] = s.image;
        j["box"] = {r(s.box.x), r(s.box.y), r(s.box.width), r(s.box.height)};
        j["opacity"] = s.opacity;
        j["visible"] = s.visible;
        nodes.push_back(std::move(j));
    }
    return nodes;
}

// One command; false on a bad one, with the reason.
bool run(driver::Driver& d, const std::string& line, json& answer, std::string& error) {
    std::istringstream in(line);
    std::string verb;
    in >> verb;
    // Reads exactly count numbers and fails if a word is left over, so "tap 10 20 30" is refused.
    // With a count of 0 it only checks that nothing follows the verb.
    const auto numbers = [&in](int count, float* out) {
        for (int i = 0; i < count; ++i)
            if (!(in >> out[i])) return false;
        std::string rest;
        return !(in >> rest);
    };
    float v[4];
    if (verb == "wait") {
        // The comma sets the reason and then returns false, here and in the branches below. The
        // range test comes second because v[0] is set only once numbers() has succeeded.
        if (!numbers(1, v) || v[0] < 0) return error = "wait wants SECONDS", false;
        d.wait(v[0]);
    } else if (verb == "down" || verb == "move" || verb == "tap") {
        if (!numbers(2, v)) return error = verb + " wants X Y", false;
        if (verb == "down")
            d.down({v[0], v[1]});
        else if (verb == "move")
            d.move({v[0], v[1]});
        else
            d.tap({v[0], v[1]});
    } else if (verb == "drag") {
        if (!numbers(4, v)) return error = "drag wants X1 Y1 X2 Y2", false;
        d.drag({v[0], v[1]}, {v[2], v[3]});
    } else if (verb == "up" || verb == "back" || verb == "pause" || verb == "resume" || verb == "nodes") {
        if (!numbers(0, v)) return error = verb + " takes nothing", false;
        if (verb == "up")
            d.up();
        else if (verb == "back")
            d.back();
        else if (verb == "pause")
            d.pause();
        else if (verb == "resume")
            d.resume();
        else
            answer["nodes"] = nodesJson(d);
    } else if (verb == "open") {
        std::string name, rest;
        // The second read must fail: a further word after the scene's name makes the command a bad
        // one.
        if (!(in >> name) || (in >> rest)) return error = "open wants CLASS", false;
        if (!d.open(name)) return error = "no scene called " + name, false;
    } else if (verb == "shot") {
        std::string file;
        // Takes the rest of the line after the leading blanks, so a file name may hold spaces. It
        // can't hold a '#', since the caller has already cut the line there.
        std::getline(in >> std::ws, file);
        if (file.empty()) return error = "shot wants FILE", false;
        if (!d.shot(file)) return error = d.error(), false;
    } else {
        return error = "unknown command " + verb, false;
    }
    return true;
}

// Returns 2 when the command line, the assets or the script stop it before any command runs, 1
// when at least one command failed, and 0 otherwise.
int rehearse(int argc, char** argv) {
    driver::Options options;
    options.renders = true;  // shots show off-screen pictures as they were painted
    std::string script;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--seed" && i + 1 < argc) {
            const std::string_view seed = argv[++i];
            const auto [end, error] = std::from_chars(seed.data(), seed.data() + seed.size(), options.seed);
            // The whole word must be a number: for "12x" from_chars succeeds but stops at the x,
            // and only the comparison with the end catches it.
            if (error != std::errc{} || end != seed.data() + seed.size()) {
                std::fputs(kUsage, stderr);
                return 2;
            }
        } else if (arg == "--size" && i + 1 < argc) {
            int w = 0, h = 0;
            if (std::sscanf(argv[++i], "%dx%d", &w, &h) != 2 || w < 64 || h < 64) {
                std::fputs(kUsage, stderr);
                return 2;
            }
            options.frame = {static_cast<float>(w), static_cast<float>(h)};
        } else if (arg == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (script.empty() && arg.rfind("--", 0) != 0) {
            // Only the first word without leading dashes is the script. A second one, an unknown
            // option, or --seed or --size with no value after it falls through to the usage text.
            script = arg;
        } else {
            std::fputs(kUsage, stderr);
            return 2;
        }
    }
    if (!driver::builtAssets()) {
        std::fputs("rehearse: cannot find the built asset folder; build it first.\n", stderr);
        return 2;
    }
    // Declared out here, and left unopened without a script, because the stream reference below
    // may refer to it until the last line is read.
    std::ifstream file;
    if (!script.empty()) {
        file.open(script);
        if (!file) {
            std::fprintf(stderr, "rehearse: cannot read %s\n", script.c_str());
            return 2;
        }
    }
    std::istream& in = script.empty() ? std::cin : file;

    // One driver serves the whole script, so each command acts on the state the earlier ones left:
    // a "down" stays down until a later "up".
    driver::Driver d(options);
    int status = 0;
    std::string line;
    while (std::getline(in, line)) {
        // Everything from a '#' on is a comment. A line left with nothing but blanks gets no
        // answer at all; the \r in the test below covers files with Windows line ends.
        if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        json answer;
        std::string error;
        if (!run(d, line, answer, error)) {
            std::cout << json{{"error", error}}.dump() << std::endl;
            // A bad command is answered and remembered in the exit status, but the script goes on.
            // Events are not taken on this path, so any that are waiting come with the next good
            // answer.
            status = 1;
            continue;
        }
        // Built after the command has run, so time, scene and events show its outcome.
        json out = {
            {"time", std::round(d.time() * 1000) / 1000}, {"scene", d.scene()}, {"events", eventsJson(d)}};
        if (answer.contains("nodes")) out["nodes"] = answer["nodes"];
        // The flush lets a program that talks to this one through pipes read each answer before it
        // sends the next command.
        std::cout << out.dump() << std::endl;
    }
    return status;
}

}  // namespace

// A failure that no command could answer ends the run with a message, not an abort.
int main(int argc, char** argv) {
    try {
        return rehearse(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "rehearse: %s\n", e.what());
        return 1;
    }
}

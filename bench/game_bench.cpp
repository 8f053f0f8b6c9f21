// The game's side of the benchmarks: the real program's start, window, renderer and frame loop, with
// scenes opened by name and touches given between frames.
//   game_bench launch [silent]     seconds from the start of the process to the home screen's first
//                                  picture, with the sound device (a dummy one under the script) or none
//   game_bench survey              what each scene draws: items, vertices, off-screen passes, stillness
//   game_bench frames SCENE N      the mean frame of a scene, drawn and presented N times without pacing
//   game_bench opening [SCENE]     every scene, or one: from the request to its first frame
//   game_bench popups              every room: each task popup as it opens for the first time
//   game_bench tour N              peak memory after one tour of every scene and after N (BENCH_EACH:
//                                  each scene's peak and what stays after it)
//   game_bench still SCENE SECONDS the share of a core of a board that waits for a touch
//   game_bench paused SECONDS      the same in the background
#include <SDL.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/android_entry.h"
#include "app/scene_table.h"
#include "driver/driver.h"
#include "driver/play.h"
#include "measure.h"
#include "shell/desktop_loop.h"
#include "shell/machine.h"
#include "stage/director.h"
#include "stage/render_target.h"

namespace {

constexpr double kFrame = 1.0 / 60;

// The program as main() makes it, without preferences on disk.
struct Game {
    shell::Machine machine;
    shell::Window window;
    std::unique_ptr<shell::SdlRenderer> renderer;
    std::unique_ptr<shell::FrameLoop> loop;

    explicit Game(bool sound)
        : machine({.assets = driver::builtAssets().value_or("assets"),
                   .sound = sound,
                   .interactive = false,
                   .keepPreferences = false,
                   .seed = 1,
                   .writableFolder = std::filesystem::temp_directory_path() / "glimmerhaven-bench"}),
          window((androidAppInit(nullptr), stage::Application::instance()->initSurfaceAttributes(),
                  shell::WindowOptions{})) {
        if (window.renderer == nullptr) {
            std::fprintf(stderr, "game_bench: no renderer: %s\n", SDL_GetError());
            std::exit(1);
        }
        const stage::Size px = window.pixels();
        stage::platform().view = std::make_unique<stage::View>("Glimmerhaven", px);
        renderer =
            std::make_unique<shell::SdlRenderer>(window.renderer, machine.assets(), machine.text(), false);
        auto& app = *stage::Application::instance();
        app.onLaunched();
        loop = std::make_unique<shell::FrameLoop>(window, *renderer, app);
    }

    // One turn of the loop, unpaced; its length in seconds.
    double turn() {
        stage::platform().frameInterval = 0;
        const double t0 = bench::now();
        loop->turn();
        return bench::now() - t0;
    }
    // Turns at the frame rate for this long; the longest of them.
    double run(double seconds) {
        double longest = 0;
        const double end = bench::now() + seconds;
        while (bench::now() < end) {
            const double t = turn();
            longest = std::max(longest, t);
            if (t < kFrame) SDL_Delay(static_cast<Uint32>((kFrame - t) * 1000));
        }
        return longest;
    }
    // The game's own time moved on without drawing, for the waits that are not measured.
    void skip(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) stage::director().step(kFrame);
    }
    void tap(stage::Point p) {
        stage::director().touch(stage::Director::Phase::Began, 0, p);
        turn();
        stage::director().touch(stage::Director::Phase::Ended, 0, p);
        turn();
    }
};

bool shows(const stage::DrawList& list, std::string_view image) {
    return std::ranges::any_of(list.items(), [image](const stage::DrawItem& i) { return i.key == image; });
}

std::vector<driver::Shown> onScreen(const std::string& image) {
    std::vector<driver::Shown> out;
    for (const driver::Shown& s : driver::shownNodes())
        if (s.image == image && driver::onScreen(s)) out.push_back(s);
    return out;
}

void launch(bool sound) {
    Game game(sound);
    while (!(game.loop->turn(), game.loop->presented() && game.renderer->frameComplete() &&
                                    shows(game.loop->shown(), "MainScreen_Bg.png"))) {
    }
    bench::report("launch", bench::sinceStart() * 1000, "ms");
}

// Without a window: what each scene draws over its first seconds, to find the busiest.
void survey() {
    driver::Driver d;
    for (const SceneEntry& e : sceneTable()) {
        d.open(std::string(e.name));
        std::size_t items = 0, vertices = 0, passes = 0;
        int still = 0, changes = 0;
        stage::DrawList list, last;
        for (int f = 0; f < 600; ++f) {
            stage::director().step(static_cast<float>(kFrame));
            passes = std::max(passes, stage::takeTargetPasses().size());
            stage::takeReleasedTargets();
            stage::director().drawFrame(list);
            items = std::max(items, list.items().size());
            vertices = std::max(vertices, list.vertices().size());
            if (list == last)
                ++still;
            else
                still = 0, ++changes;
            std::swap(list, last);
        }
        std::printf(
            "{\"scene\": \"%s\", \"items\": %zu, \"vertices\": %zu, \"passes\": %zu, "
            "\"changed frames\": %d, \"still at end\": %.2f}\n",
            std::string(e.name).c_str(), items, vertices, passes, changes, still * kFrame);
    }
}

void frames(const std::string& scene, int n) {
    Game game(false);
    driver::openScene(scene);
    game.run(3);
    double total = 0;
    int drawn = 0;
    const double c0 = bench::cpuSeconds();
    for (int i = 0; i < n; ++i) {
        const double t = game.turn();
        if (game.loop->presented()) total += t, ++drawn;
    }
    bench::report("frame " + scene, total / std::max(1, drawn) * 1000, "ms");
    bench::report("processor time a frame " + scene, (bench::cpuSeconds() - c0) / n * 1000, "ms");
    bench::report("frames drawn " + scene, drawn, "of " + std::to_string(n));
    bench::report("draw calls a frame " + scene, game.renderer->drawCalls(), "calls");
    bench::report("calls kept in the underlay " + scene, static_cast<double>(game.renderer->underlaidCalls()),
                  "calls");
}

void opening(std::string_view only) {
    Game game(false);
    game.run(1);
    double worst = 0, worstAfter = 0, worstHeld = 0;
    std::string worstScene, worstAfterScene, worstHeldScene;
    for (const SceneEntry& e : sceneTable()) {
        const std::string name(e.name);
        if (!only.empty() && name != only) continue;
        const double t0 = bench::now();
        driver::openScene(name);
        int turns = 0;
        double held = 0;  // the longest turn: how long the game thread was held at once
        do {
            held = std::max(held, game.turn());
            ++turns;
        } while (!(game.loop->presented() && stage::director().runningSceneName() == name) && turns < 600);
        const double took = bench::now() - t0;
        bench::report("longest frame while opening " + name, held * 1000, "ms");
        bench::report("frames until shown " + name, turns, "frames");
        // A scene that goes on building or decoding after its first frame stutters there.
        const double after = game.run(1.0);
        bench::report("open " + name, took * 1000, "ms");
        bench::report("longest frame after opening " + name, after * 1000, "ms");
        if (took > worst) worst = took, worstScene = name;
        if (held > worstHeld) worstHeld = held, worstHeldScene = name;
        if (after > worstAfter) worstAfter = after, worstAfterScene = name;
    }
    bench::report("open worst " + worstScene, worst * 1000, "ms");
    bench::report("longest frame while opening worst " + worstHeldScene, worstHeld * 1000, "ms");
    bench::report("longest frame after opening worst " + worstAfterScene, worstAfter * 1000, "ms");
}

void popups() {
    Game game(false);
    double worst = 0;
    std::string worstAt;
    for (const SceneEntry& e : sceneTable()) {
        if (e.room == 0) continue;
        const std::string room(e.name);
        driver::openScene(room);
        game.run(0.2);
        game.skip(3);
        game.run(0.2);
        const auto go = onScreen("Popup_Go.png");
        if (go.empty()) {
            std::fprintf(stderr, "game_bench: %s shows no start button\n", room.c_str());
            continue;
        }
        game.tap(go.front().center());
        game.skip(2.7);
        game.run(0.2);
        const auto markers = onScreen("RC_Hint.png");
        for (std::size_t m = 0; m < markers.size(); ++m) {
            game.tap(markers[m].center() + stage::Point{0, 10});
            const double longest = game.run(1.0);
            const std::string at = room + " popup " + std::to_string(m + 1);
            bench::report("longest frame opening " + at, longest * 1000, "ms");
            if (longest > worst) worst = longest, worstAt = at;
            for (int tries = 0; tries < 3; ++tries) {
                const auto close = onScreen("RC_Close.png");
                if (close.empty()) break;
                game.tap(close.front().center());
                game.skip(1);
                game.run(0.1);
            }
        }
    }
    bench::report("longest frame opening a popup, worst " + worstAt, worst * 1000, "ms");
}

void tour(int tours) {
    Game game(false);
    const bool each = std::getenv("BENCH_EACH") != nullptr;
    double peak = 0;  // of the whole run
    for (int t = 1; t <= tours; ++t) {
        double ours = 0;  // the most that our textures and targets held at a scene's end
        double tourPeak = 0;
        for (const SceneEntry& e : sceneTable()) {
            bench::resetPeak();
            driver::openScene(std::string(e.name));
            for (int f = 0; f < 120; ++f) game.turn();
            ours = std::max(ours, static_cast<double>(game.renderer->textureBytes()) / (1024 * 1024));
            const double scenePeak = bench::statusMiB("VmHWM");
            tourPeak = std::max(tourPeak, scenePeak);
            if (each) {
                const std::string at = "tour " + std::to_string(t) + " " + std::string(e.name);
                bench::report("peak in " + at, scenePeak, "MiB");
                bench::report("resident after " + at, bench::statusMiB("VmRSS"), "MiB");
#ifdef __GLIBC__
                const struct mallinfo2 heap = mallinfo2();
                bench::report("heap in use after " + at,
                              static_cast<double>(heap.uordblks + heap.hblkhd) / (1024 * 1024), "MiB");
                bench::report("heap free after " + at, static_cast<double>(heap.fordblks) / (1024 * 1024),
                              "MiB");
#endif
                bench::report("textures after " + at,
                              static_cast<double>(game.renderer->textureBytes()) / (1024 * 1024), "MiB");
            }
        }
        peak = std::max(peak, tourPeak);
        // The curve: what the process holds after each tour, and how much of it is our textures.
        const std::string n = std::to_string(t);
        bench::report("peak after tour " + n, peak, "MiB");
        bench::report("peak in tour " + n, tourPeak, "MiB");
        bench::report("resident after tour " + n, bench::statusMiB("VmRSS"), "MiB");
        bench::report("textures at most in tour " + n, ours, "MiB");
        bench::report("textures after tour " + n,
                      static_cast<double>(game.renderer->textureBytes()) / (1024 * 1024), "MiB");
        bench::report("fonts open after tour " + n, static_cast<double>(game.machine.text().openFonts()), "");
        bench::report("decoded pixels waiting at most, tours 1 to " + n,
                      static_cast<double>(game.renderer->decodedBytesAtMost()) / (1024 * 1024), "MiB");
    }
}

void still(const std::string& scene, double seconds) {
    Game game(false);
    // The hand shows on the first visit until the child answers; the second visit waits in peace.
    driver::openScene(scene);
    game.run(1);
    driver::openScene("MainScreen");
    game.run(1);
    driver::openScene(scene);
    game.run(6);  // the spoken title is over
    stage::platform().frameInterval = static_cast<float>(kFrame);
    int presented = 0, turns = 0;
    const double t0 = bench::now(), c0 = bench::cpuSeconds();
    while (bench::now() - t0 < seconds) {
        game.loop->turn();
        ++turns, presented += game.loop->presented();
    }
    bench::report("still " + scene, (bench::cpuSeconds() - c0) / (bench::now() - t0) * 100, "%");
    bench::report("frames presented while still " + scene, presented, "of " + std::to_string(turns));
}

// Wakes the waiting loop, and again each tenth of a second after, in case a wake came early.
Uint32 wake(Uint32, void*) {
    SDL_Event e{};
    e.type = SDL_USEREVENT;
    SDL_PushEvent(&e);
    return 100;
}

void paused(double seconds) {
    Game game(false);
    game.run(2);
    stage::platform().frameInterval = static_cast<float>(kFrame);
    stage::Application::instance()->onEnterBackground();
    int turns = 0;
    const double t0 = bench::now(), c0 = bench::cpuSeconds();
    SDL_AddTimer(static_cast<Uint32>(seconds * 1000), wake, nullptr);
    while (bench::now() - t0 < seconds) game.loop->turn(), ++turns;
    bench::report("paused", (bench::cpuSeconds() - c0) / (bench::now() - t0) * 100, "%");
    bench::report("loop turns while paused", turns, "turns");
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const auto number = [&](std::size_t i, double fallback) {
        return args.size() > i ? std::atof(args[i].c_str()) : fallback;
    };
    if (args.empty()) {
        std::fputs(
            "usage: game_bench launch [silent]|survey|frames SCENE N|opening [SCENE]|popups|tour N|still "
            "SCENE "
            "SECONDS|"
            "paused SECONDS\n",
            stderr);
        return 2;
    }
    const std::string& mode = args[0];
    if (mode == "survey") return survey(), 0;
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) return 1;
    if (mode == "launch")
        launch(args.size() < 2 || args[1] != "silent");
    else if (mode == "frames" && args.size() > 1)
        frames(args[1], static_cast<int>(number(2, 300)));
    else if (mode == "opening")
        opening(args.size() > 1 ? args[1] : "");
    else if (mode == "popups")
        popups();
    else if (mode == "tour")
        tour(static_cast<int>(number(1, 10)));
    else if (mode == "still" && args.size() > 1)
        still(args[1], number(2, 10));
    else if (mode == "paused")
        paused(number(1, 5));
    else
        return 2;
    SDL_Quit();
    return 0;
}

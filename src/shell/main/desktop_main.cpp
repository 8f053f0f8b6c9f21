// The desktop program: its options, the machine's services, and the window with its frame loop.
#include <SDL.h>

#include <charconv>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "app/android_entry.h"
#include "shell/desktop_loop.h"
#include "shell/machine.h"
#include "shell/prefs_file.h"
#include "shell/sdl_renderer.h"
#include "stage/application.h"

namespace {

struct Options {
    shell::WindowOptions window;
    bool verbose = false;
};

constexpr const char* kUsage =
    "usage: glimmerhaven [--size WxH] [--fullscreen] [--verbose] [--help]\n"
    "  --size WxH    window size in pixels (default 1024x768)\n"
    "  --fullscreen  fill the screen\n"
    "  --verbose     print debug lines\n";

std::optional<std::pair<int, int>> parseSize(std::string_view s) {
    const auto x = s.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    int w = 0, h = 0;
    const auto a = std::from_chars(s.data(), s.data() + x, w);
    const auto b = std::from_chars(s.data() + x + 1, s.data() + s.size(), h);
    if (a.ec != std::errc{} || b.ec != std::errc{} || a.ptr != s.data() + x || b.ptr != s.data() + s.size() ||
        w < 64 || h < 64 || w > 16384 || h > 16384)
        return std::nullopt;
    return std::make_pair(w, h);
}

int fail(const std::string& sentence) {
    std::fprintf(stderr, "glimmerhaven: %s\n", sentence.c_str());
    return 1;
}

// The options, or the exit status when the program should end at once.
std::variant<Options, int> parseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (arg == "--fullscreen") {
            options.window.fullscreen = true;
        } else if (arg == "--verbose") {
            options.verbose = true;
        } else if (arg == "--size" && i + 1 < argc) {
            const auto size = parseSize(argv[++i]);
            if (!size) return fail("--size wants WIDTHxHEIGHT in pixels, such as 1280x800.");
            options.window.width = size->first, options.window.height = size->second;
        } else {
            std::fputs(kUsage, stderr);
            return fail("unknown option " + std::string(arg) + ".");
        }
    }
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    const auto parsed = parseOptions(argc, argv);
    if (const int* status = std::get_if<int>(&parsed)) return *status;
    const Options& options = *std::get_if<Options>(&parsed);
    const auto folder = shell::findAssetFolder();
    if (!folder) return fail("cannot find the asset folder beside the program; build it with ./run.sh.");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        return fail(std::string("cannot open a display: ") + SDL_GetError());

    int status = 0;
    {
        shell::Machine machine({.assets = *folder,
                                .verbose = options.verbose,
                                .writableFolder = shell::defaultPrefsPath().parent_path()});
        androidAppInit(nullptr);
        auto& app = *stage::Application::instance();
        app.initSurfaceAttributes();
        shell::Window window(options.window);
        if (window.renderer == nullptr) {
            status = fail(std::string("cannot draw in a window (no OpenGL?): ") + SDL_GetError());
        } else {
            const stage::Size px = window.pixels();
            stage::platform().view = std::make_unique<stage::View>("Glimmerhaven", px);
            shell::SdlRenderer renderer(window.renderer, machine.assets(), machine.text(), px.width > 1280);
            app.onLaunched();
            shell::FrameLoop(window, renderer, app).run();
        }
    }
    SDL_Quit();
    return status;
}

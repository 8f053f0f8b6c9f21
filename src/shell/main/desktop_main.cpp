// The desktop program: a resizable window with the design surface stretched to it, at 60 frames a
// second. The mouse and touches are one finger each; Escape and the back key arrive as key code 6;
// minimising is the background and restoring the foreground.
#include <SDL.h>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "app/android_entry.h"
#include "shell/machine.h"
#include "shell/prefs_file.h"
#include "shell/sdl_renderer.h"
#include "stage/application.h"
#include "stage/director.h"
#include "stage/render_target.h"
#include "stage/services.h"

namespace {

// The default size is repeated by hand in kUsage, so the two must change together.
struct Options {
    int width = 1024, height = 768;
    bool fullscreen = false;
    bool verbose = false;
};

constexpr const char* kUsage =
    "usage: glimmerhaven [--size WxH] [--fullscreen] [--verbose] [--help]\n"
    "  --size WxH    window size in pixels (default 1024x768)\n"
    "  --fullscreen  fill the screen\n"
    "  --verbose     print debug lines\n";

// Splits at the first 'x' and demands that each number use up its whole side: "1280x800" gives
// 1280 and 800, while "1280x800px" fails because b.ptr stops before the end. An empty side or a
// number too big for int shows in ec; a negative one parses but falls below the limit of 64.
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

// Returns 1, so a caller can report a problem and hand back the exit status in one return.
int fail(const std::string& sentence) {
    std::fprintf(stderr, "glimmerhaven: %s\n", sentence.c_str());
    return 1;
}

// Owns both SDL handles, hence no copies: a second owner would destroy them twice. Whichever
// creation step fails, renderer ends up null, and that is what main tests.
class Window {
public:
    explicit Window(const Options& o) {
        const auto& s = stage::Application::instance()->surfaceAttributes();
        // SDL reads these attributes when it creates the window and its context; set later they
        // would not apply to this one.
        SDL_GL_SetAttribute(SDL_GL_RED_SIZE, s.red);
        SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, s.green);
        SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, s.blue);
        SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, s.alpha);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, s.depth);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, s.stencil);
        Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        window = SDL_CreateWindow("Glimmerhaven", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width,
                                  o.height, flags);
        if (window == nullptr) return;
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        // The second try asks for neither acceleration nor vsync, so a plainer renderer can still
        // serve; the delay at the end of runFrames then keeps the pace.
        if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, 0);
    }
    ~Window() {
        if (renderer != nullptr) SDL_DestroyRenderer(renderer);
        if (window != nullptr) SDL_DestroyWindow(window);
    }
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    stage::Size pixels() const {
        // On a high-DPI display the output can have more pixels than the window has units. Drawing
        // goes by these pixels, toDesign by window units, in which mouse events arrive.
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        return {static_cast<float>(w), static_cast<float>(h)};
    }

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
};

// Frame pixels to design points: the window may be any shape, the design surface is stretched.
stage::Point toDesign(const Window& w, float px, float py) {
    // SDL counts y down from the top, the design surface up from the bottom. In a 2048x1536 window
    // the pointer at (512, 384) gives x = 512 * 1024 / 2048 = 256 and y = (1536 - 384) * 768 /
    // 1536 = 576.
    int ww = 0, wh = 0;
    SDL_GetWindowSize(w.window, &ww, &wh);
    if (ww <= 0 || wh <= 0) return {};
    return {px * 1024 / static_cast<float>(ww), (static_cast<float>(wh) - py) * 768 / static_cast<float>(wh)};
}

// Sets quit and redraw but never clears them, so one call cannot undo what an earlier event of the
// same frame asked for.
void handle(const SDL_Event& e, const Window& w, stage::Application& app, bool& quit, bool& redraw) {
    using Phase = stage::Director::Phase;
    auto& d = stage::director();
    switch (e.type) {
        case SDL_QUIT:
            quit = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
            // SDL can also report touches as mouse events, marked SDL_TOUCH_MOUSEID. Skipping
            // those in all three mouse cases keeps a tap from arriving twice, once as the mouse
            // and once as a finger.
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                d.touch(Phase::Began, 0,
                        toDesign(w, static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID && (e.motion.state & SDL_BUTTON_LMASK) != 0)
                d.touch(Phase::Moved, 0,
                        toDesign(w, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                d.touch(Phase::Ended, 0,
                        toDesign(w, static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int ww = 0, wh = 0;
            SDL_GetWindowSize(w.window, &ww, &wh);
            // Finger positions run from 0 to 1 across the window, so they are scaled to window
            // units before toDesign divides them again.
            const stage::Point p =
                toDesign(w, e.tfinger.x * static_cast<float>(ww), e.tfinger.y * static_cast<float>(wh));
            const Phase phase = e.type == SDL_FINGERDOWN ? Phase::Began
                                : e.type == SDL_FINGERUP ? Phase::Ended
                                                         : Phase::Moved;
            // Number 0 is the mouse, so fingers start at 1: the low 16 bits of the id give 1 to
            // 65536.
            d.touch(phase, 1 + static_cast<int>(e.tfinger.fingerId & 0xffff), p);
            break;
        }
        case SDL_KEYUP:
            // Acting on the release makes a held key count once, since only SDL_KEYDOWN repeats.
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)
                d.keyReleased(stage::kBackKey);
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) app.onEnterBackground();
            // Leaving the maximised state raises RESTORED too; the loop test keeps that from
            // counting as a return from the background.
            if (e.window.event == SDL_WINDOWEVENT_RESTORED && !d.loopRunning()) app.onEnterForeground();
            // The window's contents may be stale although the draw list is unchanged, so the
            // comparison in runFrames must be overridden.
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_EXPOSED)
                redraw = true;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            app.onEnterBackground();
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            app.onEnterForeground();
            break;
        default:
            break;
    }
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
            options.fullscreen = true;
        } else if (arg == "--verbose") {
            options.verbose = true;
        } else if (arg == "--size" && i + 1 < argc) {
            const auto size = parseSize(argv[++i]);
            if (!size) return fail("--size wants WIDTHxHEIGHT in pixels, such as 1280x800.");
            options.width = size->first, options.height = size->second;
        } else {
            std::fputs(kUsage, stderr);
            return fail("unknown option " + std::string(arg) + ".");
        }
    }
    return options;
}

// Frames until the window closes or the game ends itself.
void runFrames(const Window& window, shell::SdlRenderer& renderer, stage::Application& app) {
    // list is the frame being built, shown the last one presented. Nothing has been presented at
    // first, so redraw starts true.
    stage::DrawList list, shown;
    bool quit = false, redraw = true;
    Uint64 last = SDL_GetPerformanceCounter();
    const double tick = 1.0 / static_cast<double>(SDL_GetPerformanceFrequency());
    while (!quit && !stage::director().ended()) {
        SDL_Event e;
        // With the loop stopped this sleeps until an event comes instead of spinning; the 250 ms
        // limit lets the loop condition be tested again regardless.
        if (!stage::director().loopRunning() && SDL_WaitEventTimeout(&e, 250) != 0)
            handle(e, window, app, quit, redraw);
        while (SDL_PollEvent(&e) != 0) handle(e, window, app, quit, redraw);
        const Uint64 now = SDL_GetPerformanceCounter();
        const auto dt = static_cast<float>(static_cast<double>(now - last) * tick);
        // Moved on before the check for a stopped loop, so time spent in the background does not
        // reach step as one huge dt.
        last = now;
        if (!stage::director().loopRunning()) continue;
        stage::director().step(dt);
        for (const stage::Event& event : stage::director().takeEvents())
            if (event.kind == "scene") stage::log().debug("main", "scene " + event.name);
        // A target's pixels can change while the draw list that shows it stays equal, so painting
        // one forces a redraw.
        if (stage::targetPassesPending()) {
            renderer.paint(stage::takeTargetPasses());
            redraw = true;
        } else if (stage::director().frame() % 60 == 0) {
            renderer.paint({});  // frees the pictures of targets that are gone
        }
        stage::director().drawFrame(list);
        if (redraw || !(list == shown)) {  // an unchanged picture is not drawn again
            const stage::Size out = window.pixels();
            SDL_SetRenderDrawColor(window.renderer, 0, 0, 0, 255);
            SDL_RenderClear(window.renderer);
            renderer.drawFrame(list, static_cast<int>(out.width), static_cast<int>(out.height));
            SDL_RenderPresent(window.renderer);
            std::swap(list, shown);
            redraw = false;
            if (stage::director().frame() % 120 == 0) renderer.evictUnused();
        }
        // Where the display does not pace presents, the frame interval does.
        const double left =
            stage::platform().frameInterval - static_cast<double>(SDL_GetPerformanceCounter() - now) * tick;
        // At an interval of 1/60 s, 4 ms of work leaves about 12.7 ms and the cast makes that a
        // delay of 12. If the present has already waited for the display, little or nothing is
        // left. A skipped present does not wait, so this line paces still pictures.
        if (left > 0.001) SDL_Delay(static_cast<Uint32>(left * 1000));
    }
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
        // Comes before the application because its constructor resets the director and installs
        // the services. The enclosing block makes the renderer, the window and the machine go, in
        // that order, before SDL_Quit.
        shell::Machine machine({.assets = *folder,
                                .verbose = options.verbose,
                                .writableFolder = shell::defaultPrefsPath().parent_path()});
        androidAppInit(nullptr);
        auto& app = *stage::Application::instance();
        // Must precede the Window, whose constructor reads these attributes.
        app.initSurfaceAttributes();
        Window window(options);
        if (window.renderer == nullptr) {
            status = fail(std::string("cannot draw in a window (no OpenGL?): ") + SDL_GetError());
        } else {
            const stage::Size px = window.pixels();
            stage::platform().view = std::make_unique<stage::View>("Glimmerhaven", px);
            // The width is in output pixels: a 1024-unit window on a double-density display has
            // 2048 and passes true.
            shell::SdlRenderer renderer(window.renderer, machine.assets(), machine.text(), px.width > 1280);
            app.onLaunched();
            runFrames(window, renderer, app);
        }
    }
    SDL_Quit();
    return status;
}

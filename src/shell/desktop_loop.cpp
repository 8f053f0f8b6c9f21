#include "shell/desktop_loop.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "stage/director.h"
#include "stage/render_target.h"
#include "stage/services.h"

namespace shell {
namespace {

// Frame pixels to design points: the window may be any shape, the design surface is stretched.
stage::Point toDesign(const Window& w, float px, float py) {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(w.window, &ww, &wh);
    if (ww <= 0 || wh <= 0) return {};
    return {px * 1024 / static_cast<float>(ww), (static_cast<float>(wh) - py) * 768 / static_cast<float>(wh)};
}

// A frame must fit in the display's interval, whatever the game asks of the loop's pacing.
constexpr double kDisplayInterval = 1.0 / 60;
// What is kept of the interval for what the estimate of a frame's cost misses.
constexpr double kUploadMargin = 0.002;

// The heaps keep what the old scene freed, spread over the threads' arenas where the next scene's
// blocks do not fit: it goes back to the system.
void returnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace

Window::Window(const WindowOptions& o) {
    const auto& s = stage::Application::instance()->surfaceAttributes();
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
    // Naming the driver turns SDL's batching off unless asked for; with it, a frame's draws go to
    // OpenGL together at the present, those of one picture as one.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, 0);
}

Window::~Window() {
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    if (window != nullptr) SDL_DestroyWindow(window);
}

stage::Size Window::pixels() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

FrameLoop::FrameLoop(const Window& window, SdlRenderer& renderer, stage::Application& app)
    : window_(window), renderer_(renderer), app_(app), last_(SDL_GetPerformanceCounter()) {}

void FrameLoop::handle(const SDL_Event& e) {
    using Phase = stage::Director::Phase;
    auto& d = stage::director();
    switch (e.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                d.touch(Phase::Began, 0,
                        toDesign(window_, static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID && (e.motion.state & SDL_BUTTON_LMASK) != 0)
                d.touch(Phase::Moved, 0,
                        toDesign(window_, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                d.touch(Phase::Ended, 0,
                        toDesign(window_, static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int ww = 0, wh = 0;
            SDL_GetWindowSize(window_.window, &ww, &wh);
            const stage::Point p =
                toDesign(window_, e.tfinger.x * static_cast<float>(ww), e.tfinger.y * static_cast<float>(wh));
            const Phase phase = e.type == SDL_FINGERDOWN ? Phase::Began
                                : e.type == SDL_FINGERUP ? Phase::Ended
                                                         : Phase::Moved;
            d.touch(phase, 1 + static_cast<int>(e.tfinger.fingerId & 0xffff), p);
            break;
        }
        case SDL_KEYUP:
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)
                d.keyReleased(stage::kBackKey);
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) app_.onEnterBackground();
            if (e.window.event == SDL_WINDOWEVENT_RESTORED && !d.loopRunning()) app_.onEnterForeground();
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                e.window.event == SDL_WINDOWEVENT_RESTORED)
                gate_.markStale();
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            app_.onEnterBackground();
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            app_.onEnterForeground();
            gate_.markStale();
            break;
        default:
            break;
    }
}

bool FrameLoop::turn() {
    auto& d = stage::director();
    presented_ = false;
    SDL_Event e;
    // In the background nothing moves: sleep until the system has something to say.
    if (!d.loopRunning() && !quit_ && SDL_WaitEvent(&e) != 0) handle(e);
    while (SDL_PollEvent(&e) != 0) handle(e);
    if (quit_ || d.ended()) return false;
    const double tick = 1.0 / static_cast<double>(SDL_GetPerformanceFrequency());
    const Uint64 now = SDL_GetPerformanceCounter();
    const auto dt = static_cast<float>(static_cast<double>(now - last_) * tick);
    last_ = now;
    if (!d.loopRunning()) return true;

    d.step(dt);
    for (const stage::Event& event : d.takeEvents())
        if (event.kind == "scene") stage::log().debug("main", "scene " + event.name);
    if (stage::targetPassesPending() || renderer_.passesWaiting()) {
        renderer_.paint(stage::takeTargetPasses());
        gate_.markStale();
    } else if (d.frame() % 60 == 0) {
        renderer_.paint({});  // frees the pictures of targets that are gone
    }
    d.drawFrame(list_);
    // A frame that lacks pictures still being decoded is held back for a few frames, so that a scene
    // or popup does not appear in pieces. It is not drawn meanwhile: a frame drawn and not presented
    // would leave its work queued for the one presented.
    bool held = false;
    const auto elapsed = [&] { return static_cast<double>(SDL_GetPerformanceCounter() - now) * tick; };
    if (gate_.needsDrawing(list_)) {
        // Pictures that later frames will want become textures in what this frame leaves of the
        // interval, judged by what the last frame drawn took: not on a frame that is already full.
        const double ahead = std::max(0.0, kDisplayInterval - kUploadMargin - elapsed() - lastDrawn_);
        if (!renderer_.prepare(list_, std::min(ahead, kDisplayInterval)) && ++heldFrames_ <= kHeldFrames) {
            held = true;
            gate_.markStale();
            // A new scene held back: the old one's pictures go now, not with its first presented
            // frame, or two rooms' pictures would be kept while the new one's are uploaded.
            if (d.runningScene() != shownScene_ && !d.isChangingScene()) {
                shownScene_ = d.runningScene();
                renderer_.keepOnly(list_);
                returnFreedMemory();
            }
        } else {
            const stage::Size out = window_.pixels();
            SDL_SetRenderDrawColor(window_.renderer, 0, 0, 0, 255);
            SDL_RenderClear(window_.renderer);
            renderer_.drawFrame(list_, static_cast<int>(out.width), static_cast<int>(out.height));
            SDL_RenderPresent(window_.renderer);
            presented_ = true;
            lastDrawn_ = elapsed();
            heldFrames_ = 0;
            const bool whole = renderer_.frameComplete();
            gate_.drawn(list_);
            if (!whole) gate_.markStale();
            // Once the old scene is gone, its pictures go on the new one's first presented frame, even
            // before all of the new one's are decoded: that frame asked for every picture the new scene
            // draws. Two rooms' pictures at once would be the game's highest use of memory.
            if (d.runningScene() != shownScene_ && !d.isChangingScene()) {
                shownScene_ = d.runningScene();
                renderer_.sceneChanged();
                returnFreedMemory();
            }
        }
        if (d.frame() % 120 == 0) renderer_.evictUnused();
    } else {
        // A still board: the interval is free.
        renderer_.uploadAhead(kDisplayInterval - kUploadMargin - elapsed());
    }
    // Where the display does not pace presents, and for the frames that are not drawn, the frame
    // interval does; a frame held back for its pictures goes on as soon as they are decoded.
    const double left =
        stage::platform().frameInterval - static_cast<double>(SDL_GetPerformanceCounter() - now) * tick;
    if (held)
        renderer_.waitForDecoding(left);
    else if (left > 0.001)
        SDL_Delay(static_cast<Uint32>(left * 1000));
    return true;
}

}  // namespace shell

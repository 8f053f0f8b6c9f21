#pragma once
// The desktop window and its frame loop: the design surface stretched to the window, at the frame
// interval. The mouse and touches are one finger each; Escape and the back key arrive as key code 6;
// minimising is the background and restoring the foreground.
#include <SDL.h>

#include "shell/frame_gate.h"
#include "shell/sdl_renderer.h"
#include "stage/application.h"
#include "stage/director.h"
#include "stage/draw_list.h"

namespace shell {

struct WindowOptions {
    int width = 1024, height = 768;
    bool fullscreen = false;
};

class Window {
public:
    explicit Window(const WindowOptions& o);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    stage::Size pixels() const;

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
};

class FrameLoop {
public:
    FrameLoop(const Window& window, SdlRenderer& renderer, stage::Application& app);
    // One turn: the events, a step, the off-screen passes, and the frame if it changed. False once
    // the window closed or the game ended itself.
    bool turn();
    void run() {
        while (turn()) {
        }
    }
    // Whether the last turn presented a frame.
    bool presented() const { return presented_; }
    // What is on screen.
    const stage::DrawList& shown() const { return gate_.shown(); }

private:
    void handle(const SDL_Event& e);

    const Window& window_;
    SdlRenderer& renderer_;
    stage::Application& app_;
    stage::DrawList list_;
    FrameGate gate_;
    Uint64 last_ = 0;
    bool quit_ = false;
    bool presented_ = false;
    static constexpr int kHeldFrames = 6;  // a tenth of a second
    int heldFrames_ = 0;
    double lastDrawn_ = 0;  // seconds that the last frame drawn took, from the step to the present
    const stage::Scene* shownScene_ = nullptr;
};

}  // namespace shell

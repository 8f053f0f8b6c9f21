#pragma once
// The real game on a virtual clock, driven by touches in design points: what rehearse and the tests
// share. It starts on the home screen as a launch does.
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;

#include "shell/recording.h"
#include "stage/director.h"
#include "stage/geometry.h"

namespace shell {
class Machine;
}

namespace driver {

struct Options {
    std::uint64_t seed = 1;
    stage::Size frame{1024, 768};                 // pixels; sets the device flags as a launch would
    std::optional<std::filesystem::path> assets;  // default: the built folder beside the program
    // Paint off-screen pictures as the game goes, so that shots show them; tests need no pixels.
    bool renders = false;
    // Play through the real mixer, which decodes every sound it is given; SDL_AUDIODRIVER=dummy
    // gives it a device that plays nowhere. Tests are silent.
    bool sound = false;
};

// A sprite or label as the child sees it.
struct Shown {
    std::string image;  // or
    std::string text;
    bool isLabel = false;
    stage::Rect box;  // on the screen, design points
    int opacity = 255;
    bool visible = true;
    const stage::Node* node = nullptr;
    stage::Point center() const { return box.center(); }
};

class Driver {
public:
    static constexpr float kFrame = 1.0f / 60;

    explicit Driver(const Options& options = {});
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    void wait(float seconds);
    void frame();
    // Finger 0 is the mouse or the first finger; finger 1 a second one on the glass at the same time.
    void down(stage::Point p, int finger = 0);
    void move(stage::Point p, int finger = 0);
    void up(int finger = 0);
    void tap(stage::Point p);
    void drag(stage::Point from, stage::Point to);
    void back();
    void pause();
    void resume();
    // Shows a scene at once, with the globals as the menus would leave them. False if no such class.
    bool open(const std::string& className);

    std::string scene() const;
    std::vector<Shown> nodes() const;
    // The first shown node with this picture or text, visible or not.
    std::optional<Shown> find(std::string_view imageOrText) const;
    // Where a point of the running scene's own layer shows on the screen, and how far a reach in its
    // points goes there: on a 4:3 screen the same, on a notched one the layer is drawn narrower about
    // the middle. For the places and reaches that a scene gives in its own points.
    stage::Point screenPoint(stage::Point scenePoint) const;
    stage::Point screenReach(stage::Point sceneReach) const;
    std::vector<stage::Event> takeEvents();
    // The looping effects that are still playing, with the scene that started each.
    std::vector<shell::LoopingEffect> loopingEffects() const;
    // Saves the frame as a PNG through the real renderer (OpenGL, without a window). False with a
    // reason in error() if that cannot be done.
    bool shot(const std::filesystem::path& file);
    // Draws the frame through the real renderer, as a screen would show it, and keeps no pixels.
    bool show();
    const std::string& error() const { return error_; }
    double time() const;
    // Something that watches a play as it goes, or a child who does something of their own between
    // its steps: called after every frame while set, and not again for the frames it runs itself.
    void afterEveryFrame(std::function<void(Driver&)> watch) { watcher_ = std::move(watch); }
    // Whether a finger is on the glass, and how often one was lifted (not counting the watcher's own).
    bool touching() const { return touching_[0] || touching_[1]; }
    int lifts() const { return lifts_; }

private:
    struct Screen;
    std::unique_ptr<shell::Machine> machine_;
    std::unique_ptr<Screen> screen_;
    std::array<stage::Point, 2> fingers_{};  // where each finger is, for its end
    std::array<bool, 2> touching_{};
    std::function<void(Driver&)> watcher_;
    bool watching_ = false;
    int lifts_ = 0;
    bool ensureScreen();
    std::string error_;
    bool renders_ = false;
};

// Shows a scene at once, with the globals as the menus would leave them; false if no such class. The
// scene appears with the next frame.
bool openScene(const std::string& className);
// Every sprite and label of the running scene, in drawing order.
std::vector<Shown> shownNodes();

// The asset folder the build made, for tests and rehearse.
std::optional<std::filesystem::path> builtAssets();
// A file in this process's own scratch folder (under the temporary folder, removed at exit), so that
// tests running side by side never read each other's shots.
std::filesystem::path scratchFile(std::string_view name);
// For a test that opens a window of its own: under the leak checker, keeps the graphics libraries
// mapped to the end, so that their leaks carry their names.
void keepMesaMapped();

// A hidden window with SDL's OpenGL renderer, as the game draws with, for a test of the renderer.
struct HiddenWindow {
    HiddenWindow(int width, int height);
    ~HiddenWindow();
    HiddenWindow(const HiddenWindow&) = delete;
    HiddenWindow& operator=(const HiddenWindow&) = delete;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;  // none if SDL could not make one: SDL_GetError says why
};

}  // namespace driver

#pragma once
// The real game on a virtual clock, driven by touches in design points: what rehearse and the tests
// share. It starts on the home screen as a launch does.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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
    void down(stage::Point p);
    void move(stage::Point p);
    void up();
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
    std::vector<stage::Event> takeEvents();
    // Saves the frame as a PNG through the real renderer (OpenGL, without a window). False with a
    // reason in error() if that cannot be done.
    bool shot(const std::filesystem::path& file);
    const std::string& error() const { return error_; }
    double time() const;

private:
    struct Screen;
    std::unique_ptr<shell::Machine> machine_;
    std::unique_ptr<Screen> screen_;
    stage::Point finger_;
    bool down_ = false;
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

}  // namespace driver

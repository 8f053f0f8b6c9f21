#pragma once
// What the platform's application shell offers the game: the app delegate's hooks, the view with
// its design surface, and the frame interval.
#include <functional>
#include <memory>
#include <string>

#include "stage/geometry.h"

namespace stage {

struct SurfaceAttributes {
    int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8;
};

// The window the game draws in. Once a design size is set, the window size reads as that size.
class View {
public:
    View(std::string name, Size frameSizeInPixels) : name_(std::move(name)), frame_(frameSizeInPixels) {}
    const std::string& name() const { return name_; }
    Size frameSize() const { return frame_; }
    // Exact fit: the design space is stretched to the frame without keeping the aspect ratio.
    void setDesignSize(Size s) { design_ = s; }
    Size windowSize() const { return design_.width > 0 ? design_ : frame_; }
    // Design points to the frame's pixels and back (frame pixels: origin top left, y down).
    Point toDesign(Point framePixel) const;

private:
    std::string name_;
    Size frame_;
    Size design_;
};

class Application {
public:
    Application();
    virtual ~Application();
    virtual void initSurfaceAttributes() {}
    virtual bool onLaunched() = 0;
    virtual void onEnterBackground() {}
    virtual void onEnterForeground() {}

    void setSurfaceAttributes(SurfaceAttributes a) { surface_ = a; }
    SurfaceAttributes surfaceAttributes() const { return surface_; }
    static Application* instance();

private:
    SurfaceAttributes surface_;
};

// The platform side that the shell fills in before launching.
struct Platform {
    std::unique_ptr<View> view;  // the host's view, if it made one
    float frameInterval = 1.0f / 60;
    std::string writableFolder;  // where the game may write files; empty: nowhere
    // Frees every picture that no node shows now; they load again when asked for.
    std::function<void()> emptyTextureCache;
    // A message box of the machine's own, with a message and a title.
    std::function<void(const std::string& message, const std::string& title)> messageBox;
    bool statsShown = true;
};
Platform& platform();
void resetPlatform();

// The window size the scenes read: the design size once it is set.
Size windowSize();

}  // namespace stage

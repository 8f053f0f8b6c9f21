/*
 * Holds the process-wide application pointer and platform record, and converts frame pixels to
 * design points through the view.
 */
#include "stage/application.h"

namespace stage {
namespace {
Application* theApp = nullptr;
}

Point View::toDesign(Point px) const {
    const Size d = windowSize();
    if (frame_.width <= 0 || frame_.height <= 0) return px;
    // On a 2048 by 1536 frame with a 1024 by 768 design, pixel (0, 1536) becomes (0, 0).
    return {px.x * d.width / frame_.width, (frame_.height - px.y) * d.height / frame_.height};
}

Application::Application() { theApp = this; }
Application::~Application() {
    if (theApp == this) theApp = nullptr;
}
Application* Application::instance() { return theApp; }

Platform& platform() {
    static Platform p;
    return p;
}

void resetPlatform() { platform() = Platform{}; }

Size windowSize() {
    const auto& view = platform().view;
    return view ? view->windowSize() : Size{1024, 768};
}

}  // namespace stage

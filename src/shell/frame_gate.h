#pragma once
// Whether a frame must be drawn. A picture that did not change is not drawn and presented again, so a
// still board costs next to nothing. The draw list is the whole of what a frame shows, so comparing
// it with the one on screen catches every change (a running action, a timer that moves something, a
// particle, a new label text); what changes the pixels without changing the list (an off-screen pass,
// a picture that has just been decoded, a window that was uncovered) marks the frame stale.
#include <utility>

#include "stage/draw_list.h"

namespace shell {

class FrameGate {
public:
    void markStale() { stale_ = true; }
    bool needsDrawing(const stage::DrawList& list) const { return stale_ || !(list == shown_); }
    // The list was drawn and presented; it is now the one on screen.
    void drawn(stage::DrawList& list) {
        std::swap(list, shown_);
        stale_ = false;
    }
    const stage::DrawList& shown() const { return shown_; }

private:
    stage::DrawList shown_;
    bool stale_ = true;  // nothing is on screen yet
};

}  // namespace shell

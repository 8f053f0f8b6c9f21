/*
 * Redraws one borrowed line node from a fixed start to the finger; a null line_ means no stroke is
 * under way, and the calls after begin() then do nothing.
 */
#include "games/game_kit/stroke.h"

namespace games {

void Stroke::begin(stage::LineNode& line, stage::Point from, Look look) {
    line_ = &line, from_ = from, look_ = look;
}

bool Stroke::follow(stage::Point finger, const stage::Rect& goal) {
    if (line_ == nullptr) return false;
    line_->clear();
    line_->segment(from_, finger, look_.radius, look_.color);
    if (!goal.contains(finger)) return false;
    line_ = nullptr;  // made: it stays, ending where the finger entered
    return true;
}

void Stroke::redraw(stage::Point finger) {
    if (line_ == nullptr) return;
    line_->clear();
    line_->segment(from_, finger, look_.radius, look_.color);
}

void Stroke::endAt(stage::Point to, stage::Color color) {
    if (line_ == nullptr) return;
    line_->clear();
    line_->segment(from_, to, look_.radius, color);
    line_ = nullptr;
}

// After a made stroke line_ is already null, so lifting the finger leaves the finished line
// standing.
void Stroke::cancel() {
    if (line_ != nullptr) line_->clear();
    line_ = nullptr;
}

}  // namespace games

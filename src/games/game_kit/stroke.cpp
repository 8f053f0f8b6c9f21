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

void Stroke::cancel() {
    if (line_ != nullptr) line_->clear();
    line_ = nullptr;
}

}  // namespace games

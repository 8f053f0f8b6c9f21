#include "games/game_kit/stroke.h"

namespace games {

void Stroke::begin(stage::LineNode& line, stage::Point from, Look look) {
    line_ = &line, from_ = from, look_ = look;
}

bool Stroke::follow(stage::Point finger, const stage::Rect& goal, stage::Point end) {
    if (line_ == nullptr) return false;
    const bool made = goal.contains(finger);
    line_->clear();
    line_->segment(from_, made ? end : finger, look_.radius, look_.color);
    if (made) line_ = nullptr;  // made: it stays
    return made;
}

void Stroke::cancel() {
    if (line_ != nullptr) line_->clear();
    line_ = nullptr;
}

}  // namespace games

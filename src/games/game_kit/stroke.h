#pragma once
// Draw a line: one stroke from a fixed start to the finger, made once the finger enters the goal's box,
// where it ends on the finger or snaps onto the goal's dot. A stroke lifted short of its goal vanishes.
#include "stage/sprite.h"

namespace games {

class Stroke {
public:
    struct Look {
        float radius = 2;
        stage::Color color = stage::kBlack;
    };

    void begin(stage::LineNode& line, stage::Point from, Look look);
    bool active() const { return line_ != nullptr; }
    // Redraws to the finger; true when the finger is inside the goal, where the stroke then stays.
    bool follow(stage::Point finger, const stage::Rect& goal) { return follow(finger, goal, finger); }
    // The same, but a made stroke is redrawn to end on `end`, the goal's own dot.
    bool follow(stage::Point finger, const stage::Rect& goal, stage::Point end);
    // Lifted short of the goal: the unfinished line goes.
    void cancel();

private:
    stage::LineNode* line_ = nullptr;
    stage::Point from_;
    Look look_;
};

}  // namespace games

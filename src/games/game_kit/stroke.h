#pragma once
// Draw a line: one stroke from a fixed start to the finger, made once the finger enters the goal's box.
// A stroke lifted short of its goal vanishes.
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
    bool follow(stage::Point finger, const stage::Rect& goal);
    // Redraws to the finger, for a stroke whose goals the game judges itself.
    void redraw(stage::Point finger);
    // Ends the stroke with its line drawn to `to` in `color`, where it stays until the game clears it.
    void endAt(stage::Point to, stage::Color color);
    // Lifted short of the goal: the unfinished line goes.
    void cancel();

private:
    stage::LineNode* line_ = nullptr;
    stage::Point from_;
    Look look_;
};

}  // namespace games

#pragma once
// Choose one of several: candidates tried in index order, an answered one taking no more taps, and a
// tick or a cross shown on it a moment later.
#include <string>
#include <vector>

#include "stage/sprite.h"

namespace games {

class ChoiceBoard {
public:
    static constexpr stage::Opacity kOpen = 255;
    static constexpr stage::Opacity kAnswered = 250;

    struct MarkLook {
        std::string tick = "Shapes_Right.png";
        std::string cross = "Shapes_Wrong.png";
        float scale = 1;
        bool centred = false;  // on the candidate's middle, as in a tick box; else at its right edge
    };

    // Candidate j (from 1), with its hidden mark as a child when a mark look is given.
    void add(stage::Node& choice);
    void addMarked(stage::Sprite& choice, const MarkLook& look);
    // Puts a fresh hidden tick on candidate j, placed by its current picture's size.
    void remark(int j);

    // The first open candidate whose box holds the point, or 0.
    int hit(stage::Point p) const;
    int size() const { return static_cast<int>(choices_.size()) - 1; }
    stage::Node& operator[](int j) const { return *choices_[static_cast<std::size_t>(j)]; }

    // Answered: takes no more taps; its mark (tick or cross) shows after the delay.
    void answer(int j, bool right, float markDelay);
    bool isOpen(int j) const { return (*this)[j].opacity() == kOpen; }
    // Every candidate open again and every mark hidden.
    void reopenAll();

private:
    std::vector<stage::Node*> choices_{nullptr};
    std::vector<stage::Sprite*> marks_{nullptr};
    MarkLook look_;
};

}  // namespace games

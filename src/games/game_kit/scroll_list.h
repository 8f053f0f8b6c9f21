#pragma once
// A scrolling list of panels with a few places in view and an arrow at each end. The top panel stays
// within 1 .. count - places + 1 whatever is tapped and when, and each arrow dims where the list ends.
#include <span>
#include <vector>

#include "stage/sprite.h"

namespace games {

class ScrollList {
public:
    static constexpr stage::Opacity kUsable = 255;
    static constexpr stage::Opacity kDimmed = 150;

    struct Places {
        std::span<const stage::Point> inView;  // the places in view, from the top
        stage::Point above, below;             // where panels wait out of view
        // Panels out of view are hidden: one hides as it leaves and shows once it has arrived.
        bool hidesOutOfView = false;
    };

    void build(std::vector<stage::Node*> panels, Places places, stage::Sprite& forward,
               stage::Sprite& backward);
    int top() const { return top_; }
    int count() const { return static_cast<int>(panels_.size()) - 1; }
    bool canForward() const { return top_ + shown() <= count(); }
    bool canBackward() const { return top_ > 1; }
    // One step on (the top panel leaves upwards) or back; false where the list ends.
    bool forward();
    bool backward();
    // The panel under the point, 0 if none.
    int panelAt(stage::Point p) const;
    stage::Node& panel(int j) const { return *panels_[static_cast<std::size_t>(j)]; }

private:
    int shown() const { return static_cast<int>(places_.inView.size()); }
    void slideInView();
    void slideOut(int j, stage::Point to);
    void slide(int j, stage::Point to, bool showsOnArrival);
    void dimArrows();
    std::vector<stage::Node*> panels_{nullptr};
    Places places_;
    stage::Sprite* forward_ = nullptr;
    stage::Sprite* backward_ = nullptr;
    int top_ = 1;
};

}  // namespace games

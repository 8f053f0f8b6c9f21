#include "games/game_kit/scroll_list.h"

using namespace stage;

namespace games {
namespace {
constexpr Seconds kSlide = 0.3;
constexpr int kSlideTag = 7;  // a slide replaces a slide, and leaves a panel's pulse alone
}  // namespace

void ScrollList::build(std::vector<Node*> panels, Places places, Sprite& forward, Sprite& backward) {
    panels_.insert(panels_.end(), panels.begin(), panels.end());
    places_ = places;
    forward_ = &forward, backward_ = &backward;
    for (int j = 1; j <= count(); ++j)
        panel(j).setPosition(j == 1 ? places.upper : j == 2 ? places.lower : places.below);
    dimArrows();
}

bool ScrollList::forward() {
    if (!canForward()) return false;
    ++top_;
    slide(top_ - 1, places_.above);
    slide(top_, places_.upper);
    slide(top_ + 1, places_.lower);
    dimArrows();
    return true;
}

bool ScrollList::backward() {
    if (!canBackward()) return false;
    --top_;
    slide(top_, places_.upper);
    slide(top_ + 1, places_.lower);
    slide(top_ + 2, places_.below);
    dimArrows();
    return true;
}

int ScrollList::panelAt(Point p) const {
    for (int j = 1; j <= count(); ++j)
        if (panel(j).boundingBox().contains(p)) return j;
    return 0;
}

void ScrollList::slide(int j, Point to) {
    panel(j).stopActionsByTag(kSlideTag);
    panel(j).run(seq(delay(0), moveTo(kSlide, to)), kSlideTag);
}

void ScrollList::dimArrows() {
    forward_->setOpacity(canForward() ? kUsable : kDimmed);
    backward_->setOpacity(canBackward() ? kUsable : kDimmed);
}

}  // namespace games

/*
 * Steps a window over a list of panels numbered from 1: slot 0 of the vector is null, so count()
 * is one less than its size. build() must come first, as it sets the places and arrows the other
 * methods use. forward() and backward() shift top_ and then work out from it which panels stand in
 * view and which one leaves.
 */
#include "games/game_kit/scroll_list.h"

using namespace stage;

namespace games {
namespace {
constexpr Seconds kSlide = 0.3;
constexpr int kSlideTag = 7;  // a slide replaces a slide, and leaves a panel's pulse alone
}  // namespace

void ScrollList::build(std::vector<Node*> panels, Places places, Sprite& forward, Sprite& backward) {
    panels_.insert(panels_.end(), panels.begin(), panels.end());
    // The span in Places is a view, so its array of points must outlive the list.
    places_ = places;
    forward_ = &forward, backward_ = &backward;
    for (int j = 1; j <= count(); ++j) {
        const bool inView = j <= shown();
        panel(j).setPosition(inView ? places.inView[static_cast<std::size_t>(j - 1)] : places.below);
        if (places.hidesOutOfView) panel(j).setVisible(inView);
    }
    dimArrows();
}

bool ScrollList::forward() {
    if (!canForward()) return false;
    // With 5 panels and 3 places, top_ goes from 1 to 2: panel 1 leaves and 2 to 4 take the
    // places.
    ++top_;
    slideOut(top_ - 1, places_.above);
    slideInView();
    dimArrows();
    return true;
}

bool ScrollList::backward() {
    if (!canBackward()) return false;
    --top_;
    slideInView();
    slideOut(top_ + shown(), places_.below);
    dimArrows();
    return true;
}

int ScrollList::panelAt(Point p) const {
    for (int j = 1; j <= count(); ++j)
        if (panel(j).boundingBox().contains(p)) return j;
    return 0;
}

void ScrollList::slideInView() {
    for (int i = 0; i < shown(); ++i) slide(top_ + i, places_.inView[static_cast<std::size_t>(i)], true);
}

void ScrollList::slideOut(int j, Point to) {
    if (places_.hidesOutOfView) panel(j).setVisible(false);
    slide(j, to, false);
}

void ScrollList::slide(int j, Point to, bool showsOnArrival) {
    Node& node = panel(j);
    // Stopping the old slide also drops its pending setVisible, so a panel sent out while still
    // arriving stays hidden.
    node.stopActionsByTag(kSlideTag);
    if (showsOnArrival && places_.hidesOutOfView)
        node.run(seq(delay(0), moveTo(kSlide, to), call([&node] { node.setVisible(true); })), kSlideTag);
    else
        node.run(seq(delay(0), moveTo(kSlide, to)), kSlideTag);
}

void ScrollList::dimArrows() {
    forward_->setOpacity(canForward() ? kUsable : kDimmed);
    backward_->setOpacity(canBackward() ? kUsable : kDimmed);
}

}  // namespace games

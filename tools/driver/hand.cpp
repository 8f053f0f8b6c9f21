#include "driver/hand.h"

#include <cmath>
#include <vector>

namespace driver {
namespace {

constexpr stage::Rect kScreen{0, 0, 1024, 768};
constexpr float kJump = 40;  // a one-way hint jumps back to its start: more than any glide in a frame

// The fingertip lies as far from the centre as the layer that holds the hand scales it: on a
// notched screen the scene's layer is drawn narrower. The hand's own pulse is left out, so that a
// pressing hand's fingertip stays where it presses.
std::optional<stage::Point> handAt(const Driver& d) {
    const auto hand = d.find("HandHint.png");
    if (!hand || !hand->visible || !kScreen.contains(hand->center())) return std::nullopt;
    const stage::Node& n = *hand->node;
    const stage::Size size = n.contentSize();
    if (size.width <= 0 || size.height <= 0 || n.scaleX() == 0 || n.scaleY() == 0) return std::nullopt;
    const float layerX = std::abs(hand->box.width / (size.width * n.scaleX()));
    const float layerY = std::abs(hand->box.height / (size.height * n.scaleY()));
    return hand->center() + stage::Point{kFingertip.x * layerX, kFingertip.y * layerY};
}

}  // namespace

std::optional<Gesture> watchHand(Driver& d, float patience) {
    std::optional<stage::Point> at = handAt(d);
    for (float waited = 0; !at && waited < patience; waited += Driver::kFrame) {
        d.frame();
        at = handAt(d);
    }
    if (!at) return std::nullopt;
    std::vector<stage::Point> seen{*at};
    for (int frame = 0; frame < 300; ++frame) {  // a cycle lasts 2 s; a jump back marks its end
        d.frame();
        const auto now = handAt(d);
        if (!now) return std::nullopt;
        if (now->distanceTo(seen.back()) > kJump) {
            if (seen.size() > 2 && seen.front().distanceTo(seen.back()) > 1) {
                // Started mid-glide: the whole glide runs from the point it jumps back to.
                return Gesture{true, *now, seen.back()};
            }
        }
        seen.push_back(*now);
        if (frame > 70 && seen.front().distanceTo(seen.back()) < 1 &&
            std::all_of(seen.begin(), seen.end(),
                        [&](stage::Point p) { return p.distanceTo(seen.front()) < 1; }))
            return Gesture{false, seen.front(), seen.front()};
    }
    return Gesture{false, seen.front(), seen.front()};
}

void perform(Driver& d, const Gesture& g) {
    if (g.isDrag)
        d.drag(g.from, g.to);
    else
        d.tap(g.from);
}

void rub(Driver& d, stage::Point from, stage::Point over, int moves, float reach) {
    d.down(from);
    d.move(over);
    for (int i = 0; i < moves; ++i) {
        const float a = static_cast<float>(i) * 1.3f;
        d.move(over + stage::Point{std::cos(a) * reach, std::sin(a * 0.7f) * reach});
    }
    d.up();
}

}  // namespace driver

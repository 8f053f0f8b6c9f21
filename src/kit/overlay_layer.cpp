/*
 * Records the latest touch in the layer's own coordinates, with moves also written to the debug
 * log, and builds the two-step button pulse. The second form of the pulse scales each axis
 * separately, for layouts whose x and y factors differ.
 */
#include "kit/overlay_layer.h"

#include <fmt/format.h>

#include "stage/services.h"

namespace kit {

void QuietOverlay::onTouchBegan(const Touch& t) { touchPoint = toNodeSpace(t.location); }
void QuietOverlay::onTouchMoved(const Touch& t) {
    touchPoint = toNodeSpace(t.location);
    stage::log().debug("main",
                       fmt::format("locationx:{:2.0f}   Locationy:{:2.0f}", touchPoint.x, touchPoint.y));
}
void QuietOverlay::onTouchEnded(const Touch& t) { touchPoint = toNodeSpace(t.location); }

stage::Action buttonPulse(stage::Seconds each, float low, float high) {
    return stage::seq(stage::scaleTo(each, low), stage::scaleTo(each, high));
}

stage::Action buttonPulse(stage::Seconds each, float lowX, float lowY, float highX, float highY) {
    return stage::seq(stage::scaleTo(each, lowX, lowY), stage::scaleTo(each, highX, highY));
}

}  // namespace kit

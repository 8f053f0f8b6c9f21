#pragma once
// The kit's overlays that hear no touches of their own (effects, hints): they only remember where a
// touch would have been, should a listener ever be registered.
#include "kit/scene_layer.h"

namespace kit {

class QuietOverlay : public SceneLayer {
protected:
    void onTouchBegan(const Touch& t) override;
    void onTouchMoved(const Touch& t) override;
    void onTouchEnded(const Touch& t) override;
    stage::Point touchPoint;
};

// A pressed button shrinks to `low` and grows back to `high`, each in `each` seconds.
stage::Action buttonPulse(stage::Seconds each, float low, float high);
stage::Action buttonPulse(stage::Seconds each, float lowX, float lowY, float highX, float highY);

}  // namespace kit

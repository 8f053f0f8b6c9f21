#pragma once
// The pointing hand: it shows a drag or a tap by repeating it until the scene hides it. Points are
// where the hand picture's centre goes, in the scene layer's design points; its fingertip is drawn
// about (-32, +34) from there.
#include "kit/overlay_layer.h"

class Hint final : public kit::QuietOverlay, public kit::Creatable<Hint> {
public:
    static constexpr stage::Point hintParkPoint{100000, 100000};

    // A new hint runs beside one already running; callers hide the hand first.
    void OneWayHint(float delay, stage::Point from, stage::Point to);
    void TwoWayHint(float delay, stage::Point from, stage::Point to);
    void pressHint(float delay, stage::Point position);
    void HideHandHint();
    void ShowRoundHint(float delay, stage::Point position);
    void HideRoundHint();
    static std::unique_ptr<stage::Scene> scene() { return createScene(); }

    stage::Sprite* ringSprite = nullptr;
    stage::Sprite* handSprite = nullptr;

protected:
    bool init() override;
};

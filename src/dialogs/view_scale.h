#pragma once
// An empty layer that keeps one node for scaling and counts the touches that end on it.
#include "kit/scene_layer.h"

class ViewScale final : public kit::SceneLayer, public kit::Creatable<ViewScale> {
public:
    void scaleView(stage::Node* node) { scaled = node; }
    void EntrySound() {}
    using SceneLayer::TouchOff;
    using SceneLayer::TouchOn;

protected:
    bool init() override;
    void onTouchBegan(const Touch& t) override;
    void onTouchMoved(const Touch& t) override;
    void onTouchEnded(const Touch& t) override;

private:
    int touchCounter = 0;
    stage::Node* scaled = nullptr;
    stage::Point touchPoint;
};

#pragma once
// A snapshot of one node (the object) with a hole in the shape of a sprite (the mask): where the mask
// is opaque the snapshot is clear, elsewhere it shows the object as drawn. The snapshot is a window-sized
// render target, this node's only child, so the mask stands in the scene at its own z like any node.
// The object and the mask stay where their owner put them, and the owner keeps them alive; a pass draws
// them once, when asked, and does not follow them afterwards.
#include "stage/render_target.h"
#include "stage/sprite.h"

namespace games {

class ObjectMask : public stage::Node {
public:
    static std::unique_ptr<ObjectMask> createMaskForObject(stage::Node* object, stage::Sprite* mask);
    // Keeps both and makes the empty snapshot. A missing object or mask is logged, and then every pass
    // draws nothing, so the snapshot stays clear.
    void initWithObject(stage::Node* object, stage::Sprite* mask);

    // A pass over what the snapshot holds: the object, then the mask cutting its hole.
    void mask() { maskWithoutClear(); }
    void maskWithoutClear();
    // The same pass over a snapshot first cleared to this colour (channels 0..1).
    void maskWithClear(float r, float g, float b, float a);
    // Cuts the hole again without drawing the object.
    void reDrawMask();

    void setObject(stage::Node* node) { objectNode = node; }
    // The new mask carries the erase blend from now on, in the scene as well; an old one keeps it.
    void setMask(stage::Sprite* sprite);
    stage::Sprite* maskSprite() const { return maskNode; }
    stage::RenderTarget* getMasked() const { return maskedTexture; }
    // Points to another snapshot; the children stay as they are.
    void setMasked(stage::RenderTarget* texture) { maskedTexture = texture; }

private:
    bool ready() const {
        return complete && objectNode != nullptr && maskNode != nullptr && maskedTexture != nullptr;
    }
    void pass(bool withObject);

    stage::Node* objectNode = nullptr;
    stage::Sprite* maskNode = nullptr;
    stage::RenderTarget* maskedTexture = nullptr;
    bool complete = false;  // both nodes were given at set-up
};

}  // namespace games

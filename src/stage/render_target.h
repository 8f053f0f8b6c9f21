#pragma once
// An off-screen picture that nodes are drawn into, once or pass after pass, and that stands in the
// tree like a sprite. Passes are queued as draw lists and painted by the renderer before the next
// frame; without a renderer they are dropped, and only the layout is kept.
#include <functional>
#include <string>
#include <vector>

#include "stage/blend.h"
#include "stage/draw_list.h"
#include "stage/node.h"

namespace stage {

struct TargetPass {
    std::string target;  // the target's id
    Size size;           // in points
    bool clears = false;
    Color clearColor{0, 0, 0, 0};
    DrawList list;
    std::string saveAs;  // a file to write after the pass, in the writable folder
    std::function<void(bool written)> saved;
};

class RenderTarget : public Node {
public:
    explicit RenderTarget(Size size);
    ~RenderTarget() override;
    const std::string& id() const { return id_; }

    // A pass that starts from a clear picture, or one that keeps what is there.
    void begin(Color clear = {0, 0, 0, 0});
    void beginKeep();
    // Draws a node (and its children) as it is placed in its parent, as if that parent stood at the
    // target's origin, with this blend in place of the node's own.
    void draw(const Node& node, BlendFunc blend = blend::normal);
    // The same, each node with the blend it is drawn with in the scene.
    void drawAsPlaced(const Node& node);
    void end();
    // Writes the picture as a PNG with alpha; the call-back tells whether it was written.
    void saveToFile(std::string file, std::function<void(bool written)> saved);

    void draw(DrawList& list, const Affine& world) const override;
    std::string_view shows() const override { return id_; }

private:
    std::string id_;
    TargetPass open_;
    bool passOpen_ = false;
};

// The targets whose nodes are gone since the last call, so the renderer can free their pictures.
std::vector<std::string> takeReleasedTargets();

// The passes queued since the last frame, in order, for the renderer.
std::vector<TargetPass> takeTargetPasses();
bool targetPassesPending();

}  // namespace stage

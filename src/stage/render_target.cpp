/*
 * Records drawing into an off-screen picture and hands it on as data. begin or beginKeep opens a
 * pass, the draw calls append to its list, and end moves it to a queue that all targets share,
 * which takeTargetPasses empties. Drawing with no pass open does nothing.
 */
#include "stage/render_target.h"

#include <fmt/format.h>

#include <utility>

#include "stage/director.h"

namespace stage {
namespace {

std::vector<TargetPass>& queued() {
    static std::vector<TargetPass> passes;
    return passes;
}

std::vector<std::string>& released() {
    static std::vector<std::string> ids;
    return ids;
}

// Only counts up, so the id of a destroyed target is not given to a later one.
unsigned nextTarget = 0;

}  // namespace

RenderTarget::RenderTarget(Size size) : id_(fmt::format("target:{}", ++nextTarget)) { setContentSize(size); }

RenderTarget::~RenderTarget() {
    // Passes still queued for it would paint a picture that nothing shows.
    std::erase_if(queued(), [this](const TargetPass& p) { return p.target == id_ && !p.saved; });
    // The id outlives the node here until takeReleasedTargets collects it.
    released().push_back(id_);
}

void RenderTarget::begin(Color clear) {
    // Replaces a pass that is still open, and its drawing is lost: only end puts a pass in the
    // queue.
    open_ = {id_, contentSize(), true, clear, {}, {}, {}};
    passOpen_ = true;
}

void RenderTarget::beginKeep() {
    open_ = {id_, contentSize(), false, {}, {}, {}, {}};
    passOpen_ = true;
}

void RenderTarget::draw(const Node& node, BlendFunc blend) {
    if (!passOpen_) return;
    // Items from this index on are the ones this call adds, so earlier drawing in the pass keeps
    // its blend.
    const std::size_t first = open_.list.items().size();
    drawAsPlaced(node);
    open_.list.setBlendFrom(first, blend);
}

void RenderTarget::drawAsPlaced(const Node& node) {
    if (!passOpen_) return;
    // visitInDrawOrder places the node by its own transform from the origin, which is what a parent
    // at the target's origin means.
    visitInDrawOrder(node, [this](const Node& n, const Affine& world, bool visible) {
        if (visible) n.draw(open_.list, world);
    });
}

void RenderTarget::end() {
    if (!passOpen_) return;
    passOpen_ = false;
    queued().push_back(std::move(open_));
    open_ = {};
}

void RenderTarget::saveToFile(std::string file, std::function<void(bool written)> saved) {
    // Goes behind the passes already ended, with an empty list and no clearing. A pass still open
    // is queued later, so call end first to have it in the file.
    queued().push_back({id_, contentSize(), false, {}, {}, std::move(file), std::move(saved)});
}

void RenderTarget::draw(DrawList& list, const Affine& world) const {
    const Size s = contentSize();
    if (opacity() == 0 || s.width <= 0) return;
    const Point c[4] = {world.apply({0, 0}), world.apply({s.width, 0}), world.apply({s.width, s.height}),
                        world.apply({0, s.height})};
    list.quad({DrawItem::Source::Target, id_, nullptr, blend::normal}, c, 0, 0, 1, 1,
              vertexColor(tint(), opacity()));
}

std::vector<std::string> takeReleasedTargets() { return std::exchange(released(), {}); }

std::vector<TargetPass> takeTargetPasses() { return std::exchange(queued(), {}); }
bool targetPassesPending() { return !queued().empty(); }

}  // namespace stage

/*
 * Keeps the node tree, turns placement into transforms, and files a node's actions, timers and
 * updates with the director. Those entries sit in lists shared by the nodes and are matched by
 * node pointer; stopping one here only marks it dead, so these calls never shorten a list that is
 * being walked. Removing a node marks the entries of its whole subtree, then hands the node to the
 * director's removed list.
 */
#include "stage/node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "stage/director.h"
#include "stage/scheduler.h"

namespace stage {

// The generation is fixed here, and the action, timer and update entries this node makes later
// carry it.
Node::Node() : generation_(director().currentGeneration()) {}

// The children go first, while this node is still whole, and each one's destructor takes its own
// entries out. The director may already be gone when a node dies, hence the test.
Node::~Node() {
    children_.clear();
    if (Director* d = Director::alive()) d->internals().forget(this);
}

void Node::attach(std::unique_ptr<Node> child, int z) {
    if (!child || child->parent_ != nullptr) return;
    child->parent_ = this;
    child->z_ = z;
    // Stable: a child goes after every sibling of the same or lower z.
    auto at = std::upper_bound(children_.begin(), children_.end(), z,
                               [](int zz, const std::unique_ptr<Node>& n) { return zz < n->z_; });
    // With siblings at z 0, 0 and 1, a new child of z 0 goes in at index 2, before the 1.
    children_.insert(at, std::move(child));
}

// Takes the node out and attaches it again, so it lands after siblings of equal z even when its z
// is unchanged. This alters the parent's child list, so don't call it while looping over
// children().
void Node::setZ(int z) {
    if (parent_ == nullptr) {
        z_ = z;
        return;
    }
    Node* p = parent_;
    auto& siblings = p->children_;
    auto it =
        std::find_if(siblings.begin(), siblings.end(), [this](const auto& n) { return n.get() == this; });
    std::unique_ptr<Node> self = std::move(*it);
    siblings.erase(it);
    // attach turns away a child that still has a parent.
    parent_ = nullptr;
    p->attach(std::move(self), z);
}

void Node::removeFromParent() {
    if (parent_ == nullptr) return;
    auto& siblings = parent_->children_;
    auto it =
        std::find_if(siblings.begin(), siblings.end(), [this](const auto& n) { return n.get() == this; });
    if (it == siblings.end()) return;
    cleanupTree();
    // Ownership moves to the removed list first, so the erase below drops an emptied pointer and
    // not the node, which may be running the current call-back.
    director().internals().removed.push_back(std::move(*it));
    siblings.erase(it);
    parent_ = nullptr;
}

void Node::cleanupTree() {
    stopAllActions();
    unscheduleAll();
    unscheduleUpdate();
    for (auto& child : children_) child->cleanupTree();
}

Affine Node::localTransform() const {
    const float rad = rotation_ * std::numbers::pi_v<float> / 180.0f;
    const float cs = std::cos(rad), sn = std::sin(rad);
    // Rotation is clockwise in a y-up space.
    const Affine rs{cs * scaleX_, -sn * scaleX_, sn * scaleY_, cs * scaleY_, 0, 0};
    // The anchor point must land on the position, so the offset is the position less the
    // transformed anchor. Size 100 by 50, anchor at the middle, scale 2 and position (200, 100): a
    // is (50, 25), moved is (100, 50), and the node's origin goes to (100, 50).
    const Point a{anchor_.x * size_.width, anchor_.y * size_.height};
    const Point moved = rs.apply(a);
    Point at = position_;
    if (ignoresAnchor_) at += a;
    return {rs.a, rs.b, rs.c, rs.d, at.x - moved.x, at.y - moved.y};
}

Affine Node::worldTransform() const {
    Affine t = localTransform();
    // Parents multiply from the left: a point passes through this node's transform first and the
    // root's last.
    for (const Node* p = parent_; p != nullptr; p = p->parent_) t = p->localTransform() * t;
    return t;
}

Rect Node::boundingBox() const { return localTransform().applyToBox({0, 0, size_.width, size_.height}); }

Rect Node::worldBox() const { return worldTransform().applyToBox({0, 0, size_.width, size_.height}); }

Point Node::toNodeSpace(Point world) const { return worldTransform().inverse().apply(world); }
Point Node::toWorldSpace(Point local) const { return worldTransform().apply(local); }

// --- actions

void Node::run(Action action, int actionTag) {
    auto& in = director().internals();
    auto slot =
        std::make_unique<ActionSlot>(ActionSlot{this, std::move(action), nullptr, actionTag, generation_});
    // Started from the recipe in the slot, as the parameter has been moved from. The slot is on
    // the heap, so its address holds when the list grows; finishActions relies on that.
    slot->run = slot->recipe.start(*this);
    in.actions.push_back(std::move(slot));
}

void Node::stopAllActions() {
    for (auto& slot : director().internals().actions)
        if (slot->target == this) slot->dead = true;
}

void Node::finishActions() {
    auto& in = director().internals();
    std::vector<ActionSlot*> mine;  // a call-back on the way may start more, which keep running
    for (auto& slot : in.actions)
        if (slot->target == this && !slot->dead) mine.push_back(slot.get());
    // Kept and put back at the end, because this may be called from the call-back of an action
    // that is itself running.
    ActionSlot* const outer = in.runningAction;
    for (ActionSlot* slot : mine) {
        if (slot->dead) continue;  // stopped by the call-back of one finished before it
        // An endless action has no end to step to, so it is only marked dead.
        if (const float rest = slot->recipe.duration(); std::isfinite(rest)) {
            in.runningAction = slot;
            slot->run->step(*this, rest);  // a run's own elapsed time only shortens what is left
        }
        slot->dead = true;
    }
    in.runningAction = outer;
}

void Node::stopActionsByTag(int actionTag) {
    for (auto& slot : director().internals().actions)
        if (slot->target == this && slot->tag == actionTag) slot->dead = true;
}

int Node::runningActions() const {
    int count = 0;
    for (const auto& slot : director().internals().actions)
        if (slot->target == this && !slot->dead) ++count;
    return count;
}

// --- timers

void Node::scheduleOnce(TimerKey key, Seconds delay, std::function<void()> call) {
    scheduleRepeat(key, delay, 0, std::move(call));
}

void Node::scheduleRepeat(TimerKey key, Seconds interval, int repeats, std::function<void()> call) {
    // A pending timer keeps its old interval and call; to change them, unschedule the key first.
    // That works at once, since a dead slot no longer counts as scheduled.
    if (isScheduled(key)) return;
    const float t = std::max(0.0f, interval.value);
    director().internals().timers.push_back(
        std::make_unique<TimerSlot>(TimerSlot{this, key, t, t, repeats, std::move(call), generation_}));
}

void Node::unschedule(TimerKey key) {
    for (auto& slot : director().internals().timers)
        if (slot->owner == this && slot->key == key) slot->dead = true;
}

void Node::unscheduleAll() {
    for (auto& slot : director().internals().timers)
        if (slot->owner == this) slot->dead = true;
}

bool Node::isScheduled(TimerKey key) const {
    const auto& timers = director().internals().timers;
    return std::any_of(timers.begin(), timers.end(),
                       [&](const auto& s) { return s->owner == this && s->key == key && !s->dead; });
}

void Node::scheduleUpdate() {
    auto& updates = director().internals().updates;
    // A second live entry would be a second update for the same node. A dead one does not count,
    // so switching off and on again within a frame adds a new entry.
    for (const auto& u : updates)
        if (u.owner == this && !u.dead) return;
    updates.push_back({this, generation_});
}

void Node::unscheduleUpdate() {
    for (auto& u : director().internals().updates)
        if (u.owner == this) u.dead = true;
}

// With the anchor ignored, the origin stays at the position at scale 1. At scale 2 it moves to
// (-512, -384), which keeps the centre at (512, 384).
Layer::Layer() {
    setContentSize({1024, 768});
    setIgnoresAnchorForPosition(true);
}

}  // namespace stage

/*
 * Runs the frame: step() delivers queued touches, runs updates, timers and actions, then applies a
 * pending scene change, advances the fade and sweeps dead entries. Entries are marked dead while
 * the loops run and erased only in the sweep, so handlers may stop things in mid-frame. Each entry
 * carries a scene generation, and those of another generation than the running one stand still.
 * Touches wait in a queue until dispatch() reduces them to one finger's events and deliver()
 * passes these to the listeners found in the scene tree.
 */
#include "stage/director.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "stage/scheduler.h"
#include "stage/services.h"

namespace stage {
namespace {

std::unique_ptr<Director>& theDirector() {
    static std::unique_ptr<Director> d;
    return d;
}
// Node destructors ask this pointer, not director(): unique_ptr::reset() clears itself before
// deleting, so director() would build a second director while the first is going.
Director* current = nullptr;  // alive from the director's construction until its scenes are gone

template <class Slots>
void sweepDead(Slots& slots) {
    slots.erase(std::remove_if(slots.begin(), slots.end(), [](const auto& s) { return s->dead; }),
                slots.end());
}

// Walks the tree, not the registration list, so a listener outside the running scene is left out.
// With children of z 1 and -1 the order is the z 1 child, the parent, the z -1 child.
void collectListeners(const Node& node, const std::vector<InputLayer*>& registered,
                      std::vector<InputLayer*>& out) {
    // Children of negative z draw under their parent, so they hear after it.
    for (const auto& child : node.children())
        if (child->z() >= 0) collectListeners(*child, registered, out);
    if (auto* layer = dynamic_cast<const InputLayer*>(&node);
        layer != nullptr && std::find(registered.begin(), registered.end(), layer) != registered.end())
        out.push_back(const_cast<InputLayer*>(layer));
    for (const auto& child : node.children())
        if (child->z() < 0) collectListeners(*child, registered, out);
}

}  // namespace

Director& director() {
    auto& d = theDirector();
    if (!d) d = std::make_unique<Director>();
    return *d;
}

void resetDirector() {
    auto& d = theDirector();
    // The old director must go first: its destructor clears `current`, which would otherwise wipe
    // out the pointer the new one had just set.
    d.reset();
    d = std::make_unique<Director>();
}

bool actionStopped() {
    const ActionSlot* running = director().internals().runningAction;
    return running != nullptr && running->dead;
}

Scene::Scene() {
    setContentSize({1024, 768});
    setIgnoresAnchorForPosition(true);
}

InputLayer::~InputLayer() {
    if (Director* d = Director::alive()) {
        std::erase(d->internals().touchListeners, this);
        std::erase(d->internals().keyListeners, this);
        // The claimed flag stays set, so the rest of that touch reaches nobody instead of falling
        // through to the layers beneath.
        if (d->internals().claim == this) d->internals().claim = nullptr;
    }
}

TouchSwallower::TouchSwallower(const Node& scope) {
    swallowTouches(scope);
    listenToTouches();
}

void InputLayer::listenToTouches() {
    auto& list = director().internals().touchListeners;
    // A second call keeps the first place in the list; claimFor() relies on that order to find the
    // newest swallowing layer.
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void InputLayer::listenToKeys() {
    auto& list = director().internals().keyListeners;
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

// Marks entries because step() may be walking these lists by index. Clearing the pointer keeps a
// later node at the same address from matching a stale entry.
void Director::Internals::forget(const Node* node) {
    for (auto& s : actions)
        if (s->target == node) s->dead = true, s->target = nullptr;
    for (auto& s : timers)
        if (s->owner == node) s->dead = true, s->owner = nullptr;
    for (auto& u : updates)
        if (u.owner == node) u.dead = true, u.owner = nullptr;
}

void Director::Internals::sweep() {
    removed.clear();  // may mark more entries dead
    sweepDead(actions);
    sweepDead(timers);
    std::erase_if(updates, [](const UpdateSlot& u) { return u.dead; });
}

Director::Director() : in_(std::make_unique<Internals>()) { current = this; }

// The scenes go while in_ and `current` are still valid, since the destructors of their input
// layers reach the listener lists through alive().
Director::~Director() {
    leaving_.reset();
    scene_.reset();
    in_->removed.clear();
    current = nullptr;
}

Director* Director::alive() { return current; }

unsigned Director::currentGeneration() const {
    if (!in_) return 0;
    // What a factory creates belongs to the coming scene, although the old generation is still the
    // running one.
    return in_->buildingGeneration != 0 ? in_->buildingGeneration : in_->generation;
}

void Director::runWithScene(std::unique_ptr<Scene> scene) {
    scene_ = std::move(scene);
    if (scene_) in_->generation = scene_->generation();
    record("scene", runningSceneName());
}

// Only stores the factory, because the caller may belong to the scene that is to be replaced.
void Director::replaceScene(SceneFactory make, Transition transition) {
    if (pending_ || isChangingScene()) return;
    pending_ = std::move(make);
    pendingTransition_ = transition;
}

bool Director::isChangingScene() const { return pending_ != nullptr || fadeLeft_ > 0; }

const std::string& Director::runningSceneName() const {
    static const std::string none;
    return scene_ ? scene_->name() : none;
}

void Director::applySceneChange() {
    if (!pending_) return;
    SceneFactory make = std::move(pending_);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly; other
    // methods test pending_ for a waiting change.
    pending_ = nullptr;
    in_->buildingGeneration = in_->nextGeneration++;
    std::unique_ptr<Scene> next = make();
    const unsigned built = in_->buildingGeneration;
    in_->buildingGeneration = 0;
    // A factory that yields nothing leaves the old scene running, with its finger and queue
    // untouched.
    if (!next) return;
    // The new scene must not receive the move or end of a touch it never saw begin.
    in_->finger = -1;
    in_->queue.clear();
    if (pendingTransition_ == Transition::Fade) {
        leaving_ = std::move(scene_);
        fadeLeft_ = kFadeSeconds;
        inputEnabled_ = false;
    }
    scene_ = std::move(next);  // with no fade the old scene goes now
    in_->generation = built;
    record("scene", runningSceneName());
}

void Director::step(float dt) {
    if (!loopRunning_ || ended_) return;
    // A stall of 2 s advances everything by 0.1 s, and a negative dt counts as 0.
    dt = std::clamp(dt, 0.0f, kLongestStep);
    time_ += dt;
    ++frame_;
    dispatch();
    audio().update();

    auto& in = *in_;
    const unsigned gen = in.generation;
    // Each loop fixes its count at its start, so an entry appended by a handler in that loop waits
    // for the next frame.
    for (std::size_t i = 0, n = in.updates.size(); i < n; ++i) {
        // Copied, since update() may append to the vector and move its storage; timers and actions
        // are held by pointer and stay put.
        const UpdateSlot u = in.updates[i];
        if (!u.dead && u.generation == gen) u.owner->update(dt);
    }
    for (std::size_t i = 0, n = in.timers.size(); i < n; ++i) {
        TimerSlot* t = in.timers[i].get();
        if (t->dead || t->generation != gen) continue;
        t->untilNext -= dt;
        // Catches up on missed intervals: with 0.03 due and an interval of 0.03, a step of 0.1
        // calls at -0.07, -0.04 and -0.01 and leaves 0.02.
        while (!t->dead && t->untilNext <= 0) {
            // Counts the calls still to come after this one: 2 gives three calls, and a negative
            // value never runs out.
            if (t->repeatsLeft == 0)
                t->dead = true;  // the last call may schedule the same key again
            else if (t->repeatsLeft > 0)
                --t->repeatsLeft;
            // The copy keeps the closure alive while it runs, even if the call changes this slot.
            const auto call = t->call;
            call();
            if (t->interval <= 0) {
                t->untilNext = 0;
                break;  // at most once a frame
            }
            t->untilNext += t->interval;
        }
    }
    for (std::size_t i = 0, n = in.actions.size(); i < n; ++i) {
        ActionSlot* a = in.actions[i].get();
        if (a->dead || a->generation != gen || a->target == nullptr) continue;
        in.runningAction = a;
        const float left = a->run->step(*a->target, dt);
        in.runningAction = nullptr;
        if (left >= 0) a->dead = true;
    }

    // Runs after the loops because, without a fade, the old scene is destroyed here and none of
    // its handlers may still be running.
    applySceneChange();
    if (fadeLeft_ > 0) {
        fadeLeft_ -= dt;
        // In steps of 0.1 the fade goes 0.4, 0.3, 0.2, and the old scene is freed at 0.2, the
        // first value not above 0.25.
        if (fadeLeft_ <= kFadeSeconds / 2) leaving_.reset();
        if (fadeLeft_ <= 0) {
            fadeLeft_ = 0;
            inputEnabled_ = true;
        }
    }
    in.sweep();
}

// --- input

void Director::touch(Phase phase, int finger, Point location) {
    in_->queue.push_back({phase, finger, location});
}

void Director::keyReleased(int keyCode) {
    if (!inputEnabled_ || !scene_) return;
    // A snapshot: handlers may change the registered list, so each pointer is looked up again
    // before use.
    std::vector<InputLayer*> order;
    collectListeners(*scene_, in_->keyListeners, order);
    for (InputLayer* l : order) {
        if (std::find(in_->keyListeners.begin(), in_->keyListeners.end(), l) == in_->keyListeners.end())
            continue;
        l->onKeyReleased(keyCode);
        if (pending_) break;
    }
}

void Director::deliver(Phase phase, Point location) {
    const Point previous = in_->last;
    // Stored even when nobody will hear the touch, so that the next `previous` and the
    // still-finger test in dispatch() stay right.
    in_->last = location;
    if (!inputEnabled_ || !scene_ || pending_) return;
    std::vector<InputLayer*> order;
    collectListeners(*scene_, in_->touchListeners, order);
    claimFor(phase, order);
    const InputLayer::Touch t{location, phase == Phase::Began ? location : previous};
    for (InputLayer* l : order) {
        // A handler may destroy a later listener.
        auto& live = in_->touchListeners;
        if (std::find(live.begin(), live.end(), l) == live.end()) continue;
        switch (phase) {
            case Phase::Began:
                l->onTouchBegan(t);
                break;
            case Phase::Moved:
                l->onTouchMoved(t);
                break;
            case Phase::Ended:
            case Phase::Cancelled:
                l->onTouchEnded(t);
                break;
        }
    }
}

void Director::claimFor(Phase phase, std::vector<InputLayer*>& order) {
    auto& in = *in_;
    if (phase == Phase::Began) {
        in.claim = nullptr;
        // There is no early exit: the last match is the most recently registered.
        for (InputLayer* l : in.touchListeners)
            if (l->swallowScope() != nullptr && std::find(order.begin(), order.end(), l) != order.end())
                in.claim = l;
        in.claimed = in.claim != nullptr;
    }
    if (!in.claimed) return;
    // If the claiming layer is gone the scope is null, no ancestor matches and the order ends up
    // empty.
    const Node* scope = in.claim != nullptr ? in.claim->swallowScope() : nullptr;
    std::erase_if(order, [scope](const InputLayer* l) {
        for (const Node* n = l; n != nullptr; n = n->parent())
            if (n == scope) return false;
        return true;
    });
    // Released after the filter, so the end itself still stays within the scope.
    if (phase == Phase::Ended || phase == Phase::Cancelled) in.claim = nullptr, in.claimed = false;
}

void Director::dispatch() {
    auto& in = *in_;
    std::vector<Internals::Queued> queue;
    // Swapped out, so events queued by handlers wait for the next frame and cannot disturb this
    // loop.
    queue.swap(in.queue);
    bool moved = false;  // one move a frame: rubbing counts moves
    std::optional<Point> heldMove;
    const auto flushMove = [&] {
        if (!heldMove) return;
        if (!moved) {
            deliver(Phase::Moved, *heldMove);
            moved = true;
            heldMove.reset();
        }
    };
    for (const auto& e : queue) {
        switch (e.phase) {
            case Phase::Began:
                flushMove();
                if (in.finger == e.finger) break;
                if (in.finger != -1) {
                    // If finger 0 was last active at 3.0 s, finger 1 is ignored at 3.4 s but takes
                    // over at 3.6 s.
                    if (time_ - in.lastActivity < kRestingTouch) break;  // the followed finger is in use
                    deliver(Phase::Cancelled, in.last);                  // a resting palm gives way
                }
                in.finger = e.finger;
                in.lastActivity = time_;
                deliver(Phase::Began, e.location);
                break;
            case Phase::Moved:
                if (e.finger != in.finger) break;
                // A repeat of the last place is not activity, so a resting finger can still give
                // way; with a move held back, it must replace that one.
                if (e.location == in.last && !heldMove) break;
                in.lastActivity = time_;
                heldMove = e.location;
                break;
            case Phase::Ended:
            case Phase::Cancelled:
                if (e.finger != in.finger) break;
                flushMove();
                heldMove.reset();
                // Cleared before delivery, so a handler that calls stopLoop() does not send a
                // second end.
                in.finger = -1;
                deliver(e.phase, e.location);
                break;
        }
    }
    if (heldMove) {
        // If one finger moved and lifted and another then moved in the same frame, the second move
        // goes to the front of the queue for the next frame.
        if (!moved)
            deliver(Phase::Moved, *heldMove);
        else
            in.queue.insert(in.queue.begin(), Internals::Queued{Phase::Moved, in.finger, *heldMove});
    }
}

void Director::stopLoop() {
    if (in_->finger != -1) {
        in_->finger = -1;
        deliver(Phase::Cancelled, in_->last);
    }
    in_->queue.clear();
    loopRunning_ = false;
}

void Director::startLoop() { loopRunning_ = true; }

// --- drawing

void visitInDrawOrder(const Node& node, const std::function<void(const Node&, const Affine&, bool)>& fn) {
    struct Walk {
        const std::function<void(const Node&, const Affine&, bool)>& fn;
        void operator()(const Node& n, const Affine& parent, bool visible) const {
            // The node's own transform applies first, then its parent's. Hidden nodes are walked
            // too, and the callback decides what to skip.
            const Affine world = parent * n.localTransform();
            const bool shown = visible && n.isVisible();
            for (const auto& c : n.children())
                if (c->z() < 0) (*this)(*c, world, shown);
            fn(n, world, shown);
            for (const auto& c : n.children())
                if (c->z() >= 0) (*this)(*c, world, shown);
        }
    };
    Walk{fn}(node, Affine{}, true);
}

void Director::drawFrame(DrawList& list) const {
    list.clear();
    const Scene* shown = leaving_ ? leaving_.get() : scene_.get();
    if (shown != nullptr) {
        visitInDrawOrder(*shown, [&list](const Node& n, const Affine& world, bool visible) {
            if (visible) n.draw(list, world);
        });
    }
    if (fadeLeft_ > 0) {  // through black: out over the first half, in over the second
        const float half = kFadeSeconds / 2;
        // With 0.375 left, 0.125 / 0.25 gives 0.5 and alpha 127; with 0.125 left the second
        // formula gives the same. The clamp holds full black when there was no old scene to leave.
        const float k = leaving_ ? (kFadeSeconds - fadeLeft_) / half : fadeLeft_ / half;
        const auto alpha = static_cast<unsigned char>(std::clamp(k, 0.0f, 1.0f) * 255);
        const Point cover[4] = {{-200, -100}, {1224, -100}, {1224, 868}, {-200, 868}};
        list.quad({DrawItem::Source::Solid}, cover, 0, 0, 1, 1, {0, 0, 0, alpha});
    }
}

// --- events

void Director::record(std::string kind, std::string name) {
    events_.push_back({time_, std::move(kind), std::move(name), {}, false});
}

void Director::record(std::string kind, std::string name, std::string argument) {
    // The flag tells an empty argument from none at all.
    events_.push_back({time_, std::move(kind), std::move(name), std::move(argument), true});
}

std::vector<Event> Director::takeEvents() { return std::exchange(events_, {}); }

}  // namespace stage

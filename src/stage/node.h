#pragma once
// The node tree. A parent owns its children; scenes keep plain references to the nodes they made. A
// node's actions and timers die with it, and a removed node lives on until the end of the frame, so a
// call-back may remove the very node that is running it.
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "stage/action.h"
#include "stage/geometry.h"
#include "stage/time.h"

namespace stage {

class Director;
class DrawList;

// Opacity is a byte, as scenes store state in it (255 untouched, 254 loaded, 250 placed).
using Opacity = unsigned char;

// The identity of a timer on its node: a member function, or any other stable pointer.
class TimerKey {
public:
    template <class T>
    TimerKey(void (T::*member)()) {
        static_assert(sizeof(member) <= sizeof(bytes_));
        std::memcpy(bytes_.data(), &member, sizeof(member));
    }
    explicit TimerKey(const void* token) { std::memcpy(bytes_.data(), &token, sizeof(token)); }
    bool operator==(const TimerKey&) const = default;

private:
    std::array<unsigned char, 16> bytes_{};
};

class Node {
public:
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // --- tree
    template <class T>
    T& add(std::unique_ptr<T> child, int z = 0) {
        T& ref = *child;
        attach(std::move(child), z);
        return ref;
    }
    template <class T, class... Args>
    T& make(int z, Args&&... args) {
        return add(std::make_unique<T>(std::forward<Args>(args)...), z);
    }
    // Detaches this node at once; it is destroyed at the end of the frame. Stops its actions and timers.
    void removeFromParent();
    Node* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    int z() const { return z_; }
    void setZ(int z);

    // --- placement
    Point position() const { return position_; }
    void setPosition(Point p) { position_ = p; }
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    float scale() const { return scaleX_; }
    void setScale(float s) { scaleX_ = scaleY_ = s; }
    void setScale(float sx, float sy) { scaleX_ = sx, scaleY_ = sy; }
    void setScaleX(float s) { scaleX_ = s; }
    void setScaleY(float s) { scaleY_ = s; }
    float rotation() const { return rotation_; }  // degrees, clockwise
    void setRotation(float degrees) { rotation_ = degrees; }
    Point anchor() const { return anchor_; }
    void setAnchor(Point a) { anchor_ = a; }
    Size contentSize() const { return size_; }
    void setContentSize(Size s) { size_ = s; }

    // --- look; opacity and tint belong to this node alone and do not pass to its children
    Opacity opacity() const { return opacity_; }
    void setOpacity(Opacity o) { opacity_ = o; }
    Color tint() const { return tint_; }
    void setTint(Color c) { tint_ = c; }
    bool isVisible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }
    int tag() const { return tag_; }
    void setTag(int t) { tag_ = t; }
    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }

    // --- space. The box is in the parent's space; a hidden node keeps it; at scale 0 it is a point.
    Affine localTransform() const;
    Affine worldTransform() const;
    Rect boundingBox() const;
    Rect worldBox() const;
    Point toNodeSpace(Point world) const;
    Point toWorldSpace(Point local) const;

    // --- actions
    void run(Action action, int actionTag = -1);
    void stopAllActions();
    // Brings every timed action to its end at once, as if its time had passed: steps reach their
    // targets and the call-backs on the way run. What runs for ever is stopped where it stands.
    void finishActions();
    void stopActionsByTag(int actionTag);
    int runningActions() const;

    // --- timers: a key that is pending already changes nothing
    void scheduleOnce(TimerKey key, Seconds delay, std::function<void()> call);
    // Runs repeats + 1 times, the first one interval after now; repeats < 0 runs for ever.
    void scheduleRepeat(TimerKey key, Seconds interval, int repeats, std::function<void()> call);
    template <class T>
    void scheduleOnce(void (T::*member)(), Seconds delay) {
        scheduleOnce(member, delay, [this, member] { (static_cast<T*>(this)->*member)(); });
    }
    template <class T>
    void scheduleRepeat(void (T::*member)(), Seconds interval, int repeats) {
        scheduleRepeat(member, interval, repeats, [this, member] { (static_cast<T*>(this)->*member)(); });
    }
    void unschedule(TimerKey key);
    void unscheduleAll();
    bool isScheduled(TimerKey key) const;
    // The per-frame hook, update(dt), while switched on.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt) { (void)dt; }

    // Draws this node alone, with the given world transform, into the list.
    virtual void draw(DrawList& list, const Affine& world) const { (void)list, (void)world; }
    // The file or text this node shows, for listings and tests.
    virtual std::string_view shows() const { return {}; }
    bool isLabel() const { return isLabel_; }

    // Runs with the scene's generation: entries made now belong to the scene being built or running.
    unsigned generation() const { return generation_; }

protected:
    // Layers cover the design surface and scale about its centre while standing at the origin.
    void setIgnoresAnchorForPosition(bool ignores) { ignoresAnchor_ = ignores; }
    void markAsLabel() { isLabel_ = true; }

private:
    void attach(std::unique_ptr<Node> child, int z);
    void cleanupTree();

    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;  // kept sorted by z, stable
    int z_ = 0;
    Point position_;
    float scaleX_ = 1, scaleY_ = 1, rotation_ = 0;
    Point anchor_{0.5f, 0.5f};
    Size size_;
    Opacity opacity_ = 255;
    Color tint_ = kWhite;
    bool visible_ = true;
    bool ignoresAnchor_ = false;
    bool isLabel_ = false;
    int tag_ = -1;
    std::string name_;
    unsigned generation_;
};

// A node that covers the whole design surface and scales about its centre.
class Layer : public Node {
public:
    Layer();
};

}  // namespace stage

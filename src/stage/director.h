#pragma once
// The one running scene, the frame step, input, and scene changes. Time comes only from step(), so a
// seed and a list of inputs replay exactly.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "stage/draw_list.h"
#include "stage/node.h"

namespace stage {

// The root of what is shown. Its name is the class of the layer it was made for.
class Scene : public Node {
public:
    Scene();
};

// A layer that hears touches and keys. Only one finger is followed; a cancelled touch arrives as an end.
class InputLayer : public Layer {
public:
    struct Touch {
        Point location;  // design points on the screen
        Point previous;
    };
    ~InputLayer() override;
    virtual void onTouchBegan(const Touch& touch) { (void)touch; }
    virtual void onTouchMoved(const Touch& touch) { (void)touch; }
    virtual void onTouchEnded(const Touch& touch) { (void)touch; }
    virtual void onKeyReleased(int keyCode) { (void)keyCode; }

    void listenToTouches();
    void listenToKeys();

    // A touch that begins while this layer listens goes, to its end, only to the listeners inside
    // scope (a modal dialog and its buttons); nothing outside hears it. The newest such layer wins.
    void swallowTouches(const Node& scope) { swallowScope_ = &scope; }
    const Node* swallowScope() const { return swallowScope_; }

private:
    const Node* swallowScope_ = nullptr;
};

// The listener that a modal node adds to itself: it claims every touch for what lies inside it.
class TouchSwallower : public InputLayer {
public:
    explicit TouchSwallower(const Node& scope);
};

inline constexpr int kBackKey = 6;

struct Event {
    double time;
    std::string kind;  // scene, effect, music, host, missing
    std::string name;
    std::string argument;
    bool hasArgument = false;
};

using SceneFactory = std::function<std::unique_ptr<Scene>()>;
enum class Transition { None, Fade };

class Director {
public:
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kLongestStep = 0.1f;   // a stall is caught up as one short step
    static constexpr float kRestingTouch = 0.5f;  // a finger that lay still this long gives way

    Director();
    ~Director();

    // The first scene, shown at once.
    void runWithScene(std::unique_ptr<Scene> scene);
    // Takes effect after the running handler returns. While one change is pending or fading, further
    // requests are dropped before their scene is built.
    void replaceScene(SceneFactory make, Transition transition = Transition::Fade);
    bool isChangingScene() const;
    Scene* runningScene() const { return scene_.get(); }
    const std::string& runningSceneName() const;

    // One frame of dt seconds: input, timers, per-frame hooks, actions.
    void step(float dt);
    double time() const { return time_; }
    unsigned frame() const { return frame_; }

    // Input, in design points. A finger id distinguishes touches; the mouse is finger 0.
    enum class Phase { Began, Moved, Ended, Cancelled };
    void touch(Phase phase, int finger, Point location);
    void keyReleased(int keyCode);
    void setInputEnabled(bool on) { inputEnabled_ = on; }
    bool inputEnabled() const { return inputEnabled_; }

    // Background and foreground: no frames run while the loop is stopped, and the touch is cancelled.
    void stopLoop();
    void startLoop();
    bool loopRunning() const { return loopRunning_; }
    void end() { ended_ = true; }
    bool ended() const { return ended_; }

    // What the frame shows.
    void drawFrame(DrawList& list) const;

    // What happened, for rehearsals and tests.
    void record(std::string kind, std::string name);
    void record(std::string kind, std::string name, std::string argument);
    std::vector<Event> takeEvents();

    // --- for the nodes
    struct Internals;
    Internals& internals() { return *in_; }
    unsigned currentGeneration() const;
    static Director* alive();

private:
    void dispatch();
    void applySceneChange();
    void deliver(Phase phase, Point location);
    // The listeners that hear this touch: all of them, or those inside the layer that claimed it.
    void claimFor(Phase phase, std::vector<InputLayer*>& order);

    std::unique_ptr<Internals> in_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<Scene> leaving_;  // shown under the first half of a fade
    SceneFactory pending_;
    Transition pendingTransition_ = Transition::None;
    float fadeLeft_ = 0;
    double time_ = 0;
    unsigned frame_ = 0;
    bool inputEnabled_ = true;
    bool loopRunning_ = true;
    bool ended_ = false;
    std::vector<Event> events_;
};

// The one director. Tests make a fresh one with resetDirector().
Director& director();
void resetDirector();

// Inside an action's step: true once that action was stopped, so a sequence goes no further.
bool actionStopped();

// Walks the shown tree in drawing order: negative z under the parent, the rest above, equal z in the
// order added. visible is false if the node or an ancestor is hidden.
void visitInDrawOrder(const Node& root,
                      const std::function<void(const Node&, const Affine&, bool visible)>& fn);

}  // namespace stage

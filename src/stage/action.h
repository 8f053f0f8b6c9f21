#pragma once
// Timed actions. An Action is a recipe; running it on a node makes a fresh run, so one recipe can serve
// many nodes. Every timed step ends exactly on its target whatever the easing and the frame times, and
// steps of zero length work anywhere in a sequence.
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "stage/geometry.h"
#include "stage/time.h"

namespace stage {

class Node;

enum class Ease { Linear, BackIn, BackOut, CircleOut, ElasticIn, ElasticOut, SineInOut, QuadOut };

// The per-run state of an action. step() consumes up to dt seconds and returns what is left over
// once the action has finished (so a sequence carries it on), or a negative number while it runs.
class ActionRun {
public:
    virtual ~ActionRun() = default;
    virtual float step(Node& target, float dt) = 0;
};

class ActionRecipe {
public:
    virtual ~ActionRecipe() = default;
    virtual std::unique_ptr<ActionRun> start(Node& target) const = 0;
    virtual float duration() const = 0;  // for ever: infinity
};

class Action {
public:
    explicit Action(std::shared_ptr<const ActionRecipe> recipe) : recipe_(std::move(recipe)) {}
    std::unique_ptr<ActionRun> start(Node& target) const { return recipe_->start(target); }
    float duration() const { return recipe_->duration(); }

private:
    std::shared_ptr<const ActionRecipe> recipe_;
};

// --- timed steps
Action moveTo(Seconds t, Point to);
Action jumpTo(Seconds t, Point to, float height, int jumps);
Action scaleTo(Seconds t, float s);
Action scaleTo(Seconds t, float sx, float sy);
Action rotateTo(Seconds t, float degrees);
Action rotateBy(Seconds t, float degrees);
Action fadeTo(Seconds t, int opacity);
Action fadeIn(Seconds t);
Action fadeOut(Seconds t);
Action delay(Seconds t);
// Progress of a ProgressBar node, in percent.
Action progressTo(Seconds t, float percent);
Action progressFromTo(Seconds t, float from, float to);
// Frame animation: shows each file in turn for frameTime; loops < 0 for ever.
Action animate(std::vector<std::string> frames, Seconds frameTime, int loops = 1, bool restoreFirst = false);

// --- instant steps
Action show();
Action hide();
Action place(Point p);
Action call(std::function<void()> f);
Action removeSelf();

// --- combinations
Action sequence(std::vector<Action> steps);
Action spawn(std::vector<Action> steps);
Action repeat(int times, Action a);
Action forever(Action a);
Action eased(Ease e, Action a);

template <class... A>
Action seq(A&&... steps) {
    return sequence({Action(std::forward<A>(steps))...});
}
template <class... A>
Action together(A&&... steps) {
    return spawn({Action(std::forward<A>(steps))...});
}
inline Action backOut(Action a) { return eased(Ease::BackOut, std::move(a)); }
inline Action backIn(Action a) { return eased(Ease::BackIn, std::move(a)); }
inline Action circleOut(Action a) { return eased(Ease::CircleOut, std::move(a)); }

float applyEase(Ease e, float p);

}  // namespace stage

/*
 * Builds actions from shared recipes: a recipe holds the parameters, and start makes a run with
 * the progress on one node. A run's step takes the frame's time and returns a negative value while
 * it needs more, or else the time it did not use. Combinations pass that rest on to the next step,
 * so that chains do not lose time at frame borders. The builder functions at the end wrap the
 * recipes in Action.
 */
#include "stage/action.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "stage/director.h"
#include "stage/node.h"
#include "stage/sprite.h"

namespace stage {
namespace {

// The duration of what has no end. Sums and maxima keep it, so a sequence or spawn that holds an
// endless step is endless too.
constexpr float kForever = std::numeric_limits<float>::infinity();

// --- timed steps share one shape: capture the start on the first step, then apply a progress 0..1,
// and apply exactly 1 on the last.
class TweenRun : public ActionRun {
public:
    explicit TweenRun(float duration) : duration_(duration) {}

    // With a duration of 0.5 and 0.48 elapsed, a dt of 0.05 reaches 0.53: progress 1 is applied
    // and 0.03 is returned for the step that follows.
    float step(Node& target, float dt) final {
        elapsed_ += dt;
        // A zero duration ends here at its first step, so the division below does not meet it.
        if (elapsed_ >= duration_) {
            progress(target, 1.0f);
            return elapsed_ - duration_;
        }
        progress(target, elapsed_ / duration_);
        return -1;
    }
    // Kept apart from step so that an eased run can drive the tween by its own clock. That path
    // leaves elapsed_ untouched, so one run is driven by either step or progress, not both.
    void progress(Node& target, float p) {
        // The start is read at the first progress and not when the run is made, so it is the
        // node's state at that moment.
        if (!begun_) {
            begin(target);
            begun_ = true;
        }
        apply(target, p);
    }
    float duration() const { return duration_; }

protected:
    virtual void begin(Node& target) = 0;
    // An eased p can lie below 0, so an implementation cannot count on 0..1; the last call has
    // exactly 1.
    virtual void apply(Node& target, float p) = 0;

private:
    float duration_;
    float elapsed_ = 0;
    bool begun_ = false;
};

// Keeps the arguments that Run's constructor takes after the duration, in that order. Each start
// builds a new run from copies of them, so one recipe can serve many nodes and many passes.
template <class Run, class... Args>
class TweenRecipe final : public ActionRecipe {
public:
    // A negative duration counts as zero: the tween jumps to its end at the first step.
    TweenRecipe(float duration, Args... args) : duration_(std::max(0.0f, duration)), args_(args...) {}
    std::unique_ptr<ActionRun> start(Node&) const override {
        return std::apply([this](const Args&... a) { return std::make_unique<Run>(duration_, a...); }, args_);
    }
    float duration() const override { return duration_; }

private:
    float duration_;
    std::tuple<Args...> args_;
};

template <class Run, class... Args>
Action tween(Seconds t, Args... args) {
    return Action(std::make_shared<TweenRecipe<Run, Args...>>(t.value, args...));
}

// At the end this gives b itself, as a + (b - a) can miss it by a rounding error.
float lerp(float a, float b, float p) { return p >= 1.0f ? b : a + (b - a) * p; }
Point lerp(Point a, Point b, float p) { return {lerp(a.x, b.x, p), lerp(a.y, b.y, p)}; }

class MoveRun final : public TweenRun {
public:
    MoveRun(float d, Point to) : TweenRun(d), to_(to) {}
    void begin(Node& n) override { from_ = n.position(); }
    // Positions are computed from the captured start, not added to the current one, so whatever
    // else moves the node meanwhile is overwritten at the next step.
    void apply(Node& n, float p) override { n.setPosition(lerp(from_, to_, p)); }

private:
    Point from_, to_;
};

class JumpRun final : public TweenRun {
public:
    JumpRun(float d, Point to, float height, int jumps)
        : TweenRun(d), to_(to), height_(height), jumps_(std::max(1, jumps)) {}
    void begin(Node& n) override { from_ = n.position(); }
    void apply(Node& n, float p) override {
        // The share of the current hop that is done. With 2 jumps, p 0.25 gives 0.5, the top of
        // the first hop, and p 0.5 gives 0, the ground between the two. At the end it is set to 0
        // so that the node lands exactly on to_.
        const float f = p >= 1.0f ? 0.0f : std::fmod(p * static_cast<float>(jumps_), 1.0f);
        // 4 * f * (1 - f) is a parabola, 0 at both ends of a hop and 1 in its middle, so height_
        // is the peak above the straight line.
        n.setPosition(lerp(from_, to_, p) + Point{0, height_ * 4 * f * (1 - f)});
    }

private:
    Point from_, to_;
    float height_;
    int jumps_;
};

class ScaleRun final : public TweenRun {
public:
    ScaleRun(float d, float sx, float sy) : TweenRun(d), toX_(sx), toY_(sy) {}
    void begin(Node& n) override { fromX_ = n.scaleX(), fromY_ = n.scaleY(); }
    void apply(Node& n, float p) override { n.setScale(lerp(fromX_, toX_, p), lerp(fromY_, toY_, p)); }

private:
    float fromX_ = 1, fromY_ = 1, toX_, toY_;
};

class RotateRun final : public TweenRun {
public:
    RotateRun(float d, float degrees, bool relative) : TweenRun(d), to_(degrees), relative_(relative) {}
    // Until here a relative to_ holds the turn to make; afterwards to_ is the final angle in both
    // cases.
    void begin(Node& n) override {
        from_ = n.rotation();
        if (relative_) {
            // A relative turn is not shortened: 720 from 30 ends at 750, two full turns.
            to_ = from_ + to_;
        } else {  // the short way round, ending on the exact angle asked for
            // From 350 to 10 the difference is -340, which becomes 20, so the start is rewritten
            // as -10 and the node turns 20 degrees forward. Shifting the start instead of the end
            // keeps the final angle as given.
            float diff = std::fmod(to_ - from_, 360.0f);
            if (diff > 180) diff -= 360;
            if (diff < -180) diff += 360;
            from_ = to_ - diff;
        }
    }
    void apply(Node& n, float p) override { n.setRotation(lerp(from_, to_, p)); }

private:
    float from_ = 0, to_;
    bool relative_;
};

class FadeRun final : public TweenRun {
public:
    FadeRun(float d, int to) : TweenRun(d), to_(std::clamp(to, 0, 255)) {}
    void begin(Node& n) override { from_ = n.opacity(); }
    void apply(Node& n, float p) override {
        // Rounds to the nearest step: halfway from 255 to 0 is 127.5, which gives 128.
        n.setOpacity(
            static_cast<Opacity>(std::lround(lerp(static_cast<float>(from_), static_cast<float>(to_), p))));
    }

private:
    int from_ = 255, to_;
};

// Changes nothing on the node; the clock in TweenRun does the waiting and hands on the time left
// over.
class DelayRun final : public TweenRun {
public:
    explicit DelayRun(float d) : TweenRun(d) {}
    void begin(Node&) override {}
    void apply(Node&, float) override {}
};

class ProgressRun final : public TweenRun {
public:
    ProgressRun(float d, float from, float to, bool fromCurrent)
        : TweenRun(d), from_(from), to_(to), fromCurrent_(fromCurrent) {}
    void begin(Node& n) override {
        // The given from_ is replaced by the bar's own value when fromCurrent_ is set. On a node
        // that is no ProgressBar the run takes its full time without effect.
        if (auto* bar = dynamic_cast<ProgressBar*>(&n); bar && fromCurrent_) from_ = bar->percentage();
    }
    void apply(Node& n, float p) override {
        if (auto* bar = dynamic_cast<ProgressBar*>(&n)) bar->setPercentage(lerp(from_, to_, p));
    }

private:
    float from_, to_;
    bool fromCurrent_;
};

// --- frame animation
class AnimateRecipe final : public ActionRecipe {
public:
    AnimateRecipe(std::vector<std::string> frames, float frameTime, int loops, bool restoreFirst)
        : frames_(std::move(frames)),
          frameTime_(std::max(frameTime, 1e-3f)),
          loops_(loops),
          restoreFirst_(restoreFirst) {}

    class Run final : public ActionRun {
    public:
        // Refers to the recipe without keeping it alive, so the recipe must outlast the run.
        explicit Run(const AnimateRecipe& r) : r_(r) {}
        float step(Node& target, float dt) override {
            auto* sprite = dynamic_cast<Sprite*>(&target);
            // Without a sprite or frames there is nothing to play: the run ends at once and gives
            // back the whole dt.
            if (sprite == nullptr || r_.frames_.empty()) return dt;
            elapsed_ += dt;
            const float total = r_.duration();
            // Zero loops give a total of 0, so the first step sets the closing image and ends.
            // Endless loops have an infinite total and do not get in here.
            if (elapsed_ >= total) {
                sprite->setImage(r_.restoreFirst_ ? r_.frames_.front() : r_.frames_.back());
                return elapsed_ - total;
            }
            const auto count = r_.frames_.size();
            // With 3 frames of 0.1 s, 0.45 s is the fifth frame time, index 4, and wraps to frame
            // 1. A long dt skips frames instead of slowing the animation.
            const auto index = static_cast<std::size_t>(elapsed_ / r_.frameTime_) % count;
            // The image is set only when the index changes, not at every step.
            if (index != shown_) sprite->setImage(r_.frames_[index]), shown_ = index;
            return -1;
        }

    private:
        const AnimateRecipe& r_;
        float elapsed_ = 0;
        // The largest size_t matches no index, so the first step sets an image.
        std::size_t shown_ = static_cast<std::size_t>(-1);
    };

    std::unique_ptr<ActionRun> start(Node&) const override { return std::make_unique<Run>(*this); }
    float duration() const override {
        return loops_ < 0 ? kForever
                          : frameTime_ * static_cast<float>(frames_.size()) * static_cast<float>(loops_);
    }

private:
    std::vector<std::string> frames_;
    float frameTime_;
    int loops_;
    bool restoreFirst_;
};

// --- instant steps
class InstantRecipe final : public ActionRecipe {
public:
    explicit InstantRecipe(std::function<void(Node&)> effect) : effect_(std::move(effect)) {}
    class Run final : public ActionRun {
    public:
        // As in the frame animation, the run only refers to its recipe, which must outlast it.
        explicit Run(const InstantRecipe& r) : r_(r) {}
        float step(Node& target, float dt) override {
            r_.effect_(target);
            // The effect takes no time, so all of dt goes on to the next step. The target is not
            // touched again here, as the effect may have removed it from its parent.
            return dt;
        }

    private:
        const InstantRecipe& r_;
    };
    std::unique_ptr<ActionRun> start(Node&) const override { return std::make_unique<Run>(*this); }
    float duration() const override { return 0; }

private:
    std::function<void(Node&)> effect_;
};

Action instant(std::function<void(Node&)> effect) {
    return Action(std::make_shared<InstantRecipe>(std::move(effect)));
}

// --- combinations. The recipes they hold outlive their runs: a run keeps its recipe alive.
class SequenceRecipe final : public ActionRecipe, public std::enable_shared_from_this<SequenceRecipe> {
public:
    explicit SequenceRecipe(std::vector<Action> steps) : steps_(std::move(steps)) {}
    class Run final : public ActionRun {
    public:
        explicit Run(std::shared_ptr<const SequenceRecipe> r) : r_(std::move(r)) {}
        float step(Node& target, float dt) override {
            // One call can finish several steps: with two delays of 0.1 and a dt of 0.25, the
            // first leaves 0.15, the second 0.05, and that is returned. An empty sequence returns
            // dt whole.
            while (index_ < r_->steps_.size()) {
                // A step starts only when its turn comes, so it finds the node as the steps before
                // left it.
                if (!current_) current_ = r_->steps_[index_].start(target);
                const float left = current_->step(target, dt);
                // The check comes straight after the inner step, whose effect may have stopped the
                // action: neither the members nor the next step are touched then.
                if (left < 0 || actionStopped()) return -1;
                current_.reset();
                ++index_;
                dt = left;
            }
            return dt;
        }

    private:
        std::shared_ptr<const SequenceRecipe> r_;
        std::size_t index_ = 0;
        std::unique_ptr<ActionRun> current_;
    };
    std::unique_ptr<ActionRun> start(Node&) const override {
        // shared_from_this needs a recipe owned by a shared_ptr, as the builder functions make it;
        // on any other it throws.
        return std::make_unique<Run>(shared_from_this());
    }
    float duration() const override {
        float total = 0;
        for (const Action& a : steps_) total += a.duration();
        return total;
    }

private:
    std::vector<Action> steps_;
};

class SpawnRecipe final : public ActionRecipe, public std::enable_shared_from_this<SpawnRecipe> {
public:
    explicit SpawnRecipe(std::vector<Action> steps) : steps_(std::move(steps)) {}
    class Run final : public ActionRun {
    public:
        Run(std::shared_ptr<const SpawnRecipe> r, Node& target) : r_(std::move(r)) {
            // All runs are made together, in the order given, but a tween among them reads its
            // start only at its first step.
            for (const Action& a : r_->steps_) runs_.push_back(a.start(target));
        }
        float step(Node& target, float dt) override {
            float leftover = dt;
            bool running = false;
            for (auto& run : runs_) {
                // A run that has ended is null and gets no more time while the others go on.
                if (!run) continue;
                const float left = run->step(target, dt);
                // Once the action is stopped, the runs that come later in the list do not get this
                // step.
                if (actionStopped()) return -1;
                if (left < 0) {
                    running = true;
                } else {
                    // The run that ends last decides: when runs of 0.1 and 0.2 both end within a
                    // dt of 0.25, they leave 0.15 and 0.05, and 0.05 is passed on.
                    leftover = std::min(leftover, left);
                    run.reset();
                }
            }
            return running ? -1 : leftover;
        }

    private:
        std::shared_ptr<const SpawnRecipe> r_;
        std::vector<std::unique_ptr<ActionRun>> runs_;
    };
    std::unique_ptr<ActionRun> start(Node& target) const override {
        return std::make_unique<Run>(shared_from_this(), target);
    }
    float duration() const override {
        float longest = 0;
        for (const Action& a : steps_) longest = std::max(longest, a.duration());
        return longest;
    }

private:
    std::vector<Action> steps_;
};

class RepeatRecipe final : public ActionRecipe, public std::enable_shared_from_this<RepeatRecipe> {
public:
    RepeatRecipe(int times, Action inner) : times_(times), inner_(std::move(inner)) {}
    class Run final : public ActionRun {
    public:
        explicit Run(std::shared_ptr<const RepeatRecipe> r) : r_(std::move(r)) {}
        float step(Node& target, float dt) override {
            // A negative count has no end; a count of zero falls through and returns dt whole.
            while (r_->times_ < 0 || done_ < r_->times_) {
                const bool fresh = !current_;
                // Each pass gets a new run that reads its start anew: a repeated rotateBy turns
                // further each time, while a repeated moveTo stands still from the second pass on.
                if (fresh) current_ = r_->inner_.start(target);
                const float left = current_->step(target, dt);
                if (left < 0 || actionStopped()) return -1;
                current_.reset();
                ++done_;
                // A whole pass that took no time would spin for ever: go on next frame.
                if (fresh && left >= dt && r_->inner_.duration() <= 0 && r_->times_ < 0) return -1;
                // The rest goes into the next pass, which keeps the rhythm: a 0.1 s action with a
                // dt of 0.25 does two whole passes and is 0.05 into the third.
                dt = left;
            }
            return dt;
        }

    private:
        std::shared_ptr<const RepeatRecipe> r_;
        int done_ = 0;
        std::unique_ptr<ActionRun> current_;
    };
    std::unique_ptr<ActionRun> start(Node&) const override {
        return std::make_unique<Run>(shared_from_this());
    }
    float duration() const override {
        return times_ < 0 ? kForever : inner_.duration() * static_cast<float>(times_);
    }

private:
    int times_;
    Action inner_;
};

class EasedRecipe final : public ActionRecipe {
public:
    EasedRecipe(Ease ease, Action inner) : ease_(ease), inner_(std::move(inner)) {}
    class Run final : public ActionRun {
    public:
        Run(Ease ease, std::unique_ptr<ActionRun> inner) : ease_(ease), inner_(std::move(inner)) {}
        float step(Node& target, float dt) override {
            // Only a tween has a progress to bend. Its own step is then bypassed, and this run
            // keeps the time for it.
            auto* tween = dynamic_cast<TweenRun*>(inner_.get());
            if (tween == nullptr) return inner_->step(target, dt);  // only single steps take an ease
            elapsed_ += dt;
            const float d = tween->duration();
            if (elapsed_ >= d) {
                tween->progress(target, 1.0f);
                return elapsed_ - d;
            }
            // The ease changes how far the tween is, not how long it takes: the end is decided by
            // the plain elapsed time.
            tween->progress(target, applyEase(ease_, elapsed_ / d));
            return -1;
        }

    private:
        Ease ease_;
        std::unique_ptr<ActionRun> inner_;
        float elapsed_ = 0;
    };
    std::unique_ptr<ActionRun> start(Node& target) const override {
        return std::make_unique<Run>(ease_, inner_.start(target));
    }
    float duration() const override { return inner_.duration(); }

private:
    Ease ease_;
    Action inner_;
};

}  // namespace

// Maps linear progress to eased progress. The ends are cut to exactly 0 and 1 because some curves
// miss them: the ElasticIn formula gives about -0.0005 at 0.
float applyEase(Ease e, float p) {
    if (p <= 0) return 0;
    if (p >= 1) return 1;
    constexpr float kBack = 1.70158f;
    constexpr float kPi = std::numbers::pi_v<float>;
    switch (e) {
        case Ease::Linear:
            return p;
        case Ease::BackIn:
            // Below 0 until p is about 0.63, for instance -0.088 at 0.5, so a move first backs
            // away from its target.
            return p * p * ((kBack + 1) * p - kBack);
        case Ease::BackOut: {
            const float q = p - 1;
            // BackIn mirrored, 1 - BackIn(1 - p), written with q = p - 1.
            return q * q * ((kBack + 1) * q + kBack) + 1;
        }
        case Ease::CircleOut: {
            const float q = p - 1;
            // A quarter circle, fast at first and flat at the end: 0.5 gives about 0.87.
            return std::sqrt(1 - q * q);
        }
        case Ease::ElasticIn: {
            constexpr float period = 0.3f;
            const float q = p - 1;
            // A sine with a swing every 0.3 of the time, whose size doubles with each tenth of p.
            return -std::pow(2.0f, 10 * q) * std::sin((q - period / 4) * kPi * 2 / period);
        }
        case Ease::ElasticOut: {
            constexpr float period = 0.3f;
            // ElasticIn mirrored: the swings are around 1 and halve with each tenth of p.
            return std::pow(2.0f, -10 * p) * std::sin((p - period / 4) * kPi * 2 / period) + 1;
        }
        case Ease::SineInOut:
            // Half a cosine wave, slow at both ends: 0.25 gives about 0.15, 0.5 gives 0.5.
            return -0.5f * (std::cos(kPi * p) - 1);
        case Ease::QuadOut:
            // Slows steadily towards the end: 0.5 gives 0.75.
            return -p * (p - 2);
    }
    // An Ease without a case above runs linearly.
    return p;
}

Action moveTo(Seconds t, Point to) { return tween<MoveRun>(t, to); }
Action jumpTo(Seconds t, Point to, float height, int jumps) { return tween<JumpRun>(t, to, height, jumps); }
Action scaleTo(Seconds t, float s) { return tween<ScaleRun>(t, s, s); }
Action scaleTo(Seconds t, float sx, float sy) { return tween<ScaleRun>(t, sx, sy); }
Action rotateTo(Seconds t, float degrees) { return tween<RotateRun>(t, degrees, false); }
Action rotateBy(Seconds t, float degrees) { return tween<RotateRun>(t, degrees, true); }
Action fadeTo(Seconds t, int opacity) { return tween<FadeRun>(t, opacity); }
// Starts from the opacity the node has, not from 0: a node already at 255 stays as it is for the
// whole time.
Action fadeIn(Seconds t) { return fadeTo(t, 255); }
Action fadeOut(Seconds t) { return fadeTo(t, 0); }
Action delay(Seconds t) { return tween<DelayRun>(t); }
// The 0 only fills the place of the start, which the run reads from the bar when it begins.
Action progressTo(Seconds t, float percent) { return tween<ProgressRun>(t, 0.0f, percent, true); }
Action progressFromTo(Seconds t, float from, float to) { return tween<ProgressRun>(t, from, to, false); }
// A negative loops plays without end.
Action animate(std::vector<std::string> frames, Seconds frameTime, int loops, bool restoreFirst) {
    return Action(std::make_shared<AnimateRecipe>(std::move(frames), frameTime.value, loops, restoreFirst));
}

Action show() {
    return instant([](Node& n) { n.setVisible(true); });
}
Action hide() {
    return instant([](Node& n) { n.setVisible(false); });
}
Action place(Point p) {
    return instant([p](Node& n) { n.setPosition(p); });
}
// The recipe keeps f and all it captured, and calls it again at each pass of a repeat. An empty f
// throws when its step comes.
Action call(std::function<void()> f) {
    return instant([f = std::move(f)](Node&) { f(); });
}
Action removeSelf() {
    return instant([](Node& n) { n.removeFromParent(); });
}

Action sequence(std::vector<Action> steps) {
    return Action(std::make_shared<SequenceRecipe>(std::move(steps)));
}
Action spawn(std::vector<Action> steps) { return Action(std::make_shared<SpawnRecipe>(std::move(steps))); }
Action repeat(int times, Action a) {
    // A negative count becomes 0 and does nothing, since inside the recipe a negative count means
    // endless; that is left to forever.
    return Action(std::make_shared<RepeatRecipe>(std::max(0, times), std::move(a)));
}
Action forever(Action a) { return Action(std::make_shared<RepeatRecipe>(-1, std::move(a))); }
// An ease around a sequence, spawn or repeat has no effect, so ease the single steps inside it.
Action eased(Ease e, Action a) { return Action(std::make_shared<EasedRecipe>(e, std::move(a))); }

}  // namespace stage

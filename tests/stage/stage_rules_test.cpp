// The rules scenes rely on: steps end on their targets, boxes, timers' identity and counts, and
// call-backs that remove or stop what runs them.
#include <gtest/gtest.h>

#include "stage/director.h"
#include "stage/sprite.h"

using namespace stage;

namespace {

// Gives each test a fresh director with an empty scene. The director owns the scene, so root is a
// plain pointer, good until the reset in TearDown.
struct Stage : ::testing::Test {
    void SetUp() override {
        resetDirector();
        auto scene = std::make_unique<Scene>();
        scene->setName("Test");
        root = scene.get();
        director().runWithScene(std::move(scene));
    }
    void TearDown() override { resetDirector(); }
    void frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i) director().step(dt);
    }
    // The scene owns the node; the reference is good until the node is removed. The size gives the
    // box test its numbers, and the node's position is the centre of that box.
    Node& node() {
        auto& n = root->make<Node>(0);
        n.setContentSize({100, 50});
        return n;
    }
    Scene* root = nullptr;
};

// The values are compared exactly, so the last frame has to set the target itself and not a sum or
// an eased value close to it.
TEST_F(Stage, TimedStepsEndExactlyOnTheirTargetWhateverTheEaseAndFrameTimes) {
    const Ease eases[] = {Ease::Linear, Ease::BackIn, Ease::BackOut, Ease::CircleOut, Ease::ElasticIn};
    const float frameTimes[] = {1.0f / 60, 1.0f / 7, 0.033f};
    for (Ease e : eases) {
        for (float dt : frameTimes) {
            Node& n = node();
            n.run(eased(e, scaleTo(0.37, 1.0f)));
            n.setScale(0);
            Node& m = node();
            m.run(seq(fadeTo(0.29, 250), moveTo(0.41, {13, 7})));
            // At least about one second at any of the frame times, such as 8 frames of 1/7 s,
            // while the longest sequence takes 0.29 + 0.41 = 0.7 s.
            frames(static_cast<int>(1.0f / dt) + 1, dt);
            EXPECT_EQ(n.scale(), 1.0f) << static_cast<int>(e) << " at " << dt;
            EXPECT_EQ(m.opacity(), 250);
            EXPECT_EQ(m.position(), (Point{13, 7}));
            EXPECT_EQ(n.runningActions(), 0);
        }
    }
}

TEST_F(Stage, StepsOfZeroLengthRunAnywhereInASequenceWithinOneFrame) {
    Node& n = node();
    std::vector<int> order;
    n.run(seq(call([&] { order.push_back(1); }), scaleTo(0, 0.5f), delay(0),
              call([&] { order.push_back(2); }), moveTo(0, {5, 5}), call([&] { order.push_back(3); })));
    // A single frame has to run all six steps; if a step of no length cost a frame, order would
    // stop short of 3.
    frames(1);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(n.scale(), 0.5f);
    EXPECT_EQ(n.position(), (Point{5, 5}));
}

TEST_F(Stage, LeftoverTimeCarriesIntoTheNextStep) {
    Node& n = node();
    n.run(seq(moveTo(0.05, {10, 0}), moveTo(0.1, {20, 0})));
    // The first move uses 0.05 s of the frame and the other 0.05 s is half of the second move: 10
    // + 10 / 2 = 15. Were the rest of the frame lost, x would be 10.
    frames(1, 0.1f);
    EXPECT_FLOAT_EQ(n.position().x, 15);
}

TEST_F(Stage, BoxesHiddenScaledToZeroMirroredAndTheirEdges) {
    Node& n = node();
    n.setPosition({200, 100});
    n.setVisible(false);
    EXPECT_EQ(n.boundingBox(), (Rect{150, 75, 100, 50}));  // hidden keeps its box
    EXPECT_TRUE(n.boundingBox().contains({150, 75}));      // edges count
    EXPECT_TRUE(n.boundingBox().contains({250, 125}));
    EXPECT_FALSE(n.boundingBox().contains({250.5f, 125}));
    // Mirroring swaps the left and right corners, so the box has to be put in order again; a
    // negative width would make contains fail for points inside.
    n.setScale(-1, 1);
    EXPECT_EQ(n.boundingBox(), (Rect{150, 75, 100, 50}));  // mirrored: a normal box
    n.setScale(0);
    EXPECT_EQ(n.boundingBox(), (Rect{200, 100, 0, 0}));
    EXPECT_TRUE(n.boundingBox().contains({200, 100}));  // only the one point
    EXPECT_FALSE(n.boundingBox().contains({200.5f, 100}));
    EXPECT_TRUE((Rect{0, 0, 10, 10}).intersects({10, 10, 5, 5}));  // touching rectangles overlap
}

TEST_F(Stage, ALayerCoversTheSurfaceAndScalesAboutItsCentre) {
    Layer& layer = root->make<Layer>(0);
    Node& child = layer.make<Node>(0);
    child.setPosition({512, 384});
    layer.setScale(0.5f);
    // The child sits on the layer's centre, so scaling leaves it there; scaled about the corner it
    // would be at 256, 192. Going back, 100 above the centre is divided by 0.5 and becomes 200.
    EXPECT_EQ(child.toWorldSpace({0, 0}), (Point{512, 384}));
    EXPECT_EQ(layer.toNodeSpace({512, 384 + 100}), (Point{512, 384 + 200}));
}

TEST_F(Stage, ATimerThatIsPendingIsNotScheduledAgainAndRepeatsRunOneMoreTime) {
    Node& n = node();
    int once = 0, repeated = 0;
    // The key is made from the variable's address, not its value: token and other both hold 0.
    const int token = 0;
    n.scheduleOnce(TimerKey(&token), 0.5, [&] { ++once; });
    frames(15);
    n.scheduleOnce(TimerKey(&token), 0.5, [&] { once += 100; });  // pending: keeps the first and its time
    // 31 frames since the first call, about 0.52 s, but only 16 since the second. A timer started
    // over would not have fired yet, and one with its call-back replaced would give 100.
    frames(16);
    EXPECT_EQ(once, 1);
    const int other = 0;
    n.scheduleRepeat(TimerKey(&other), 0.25, 3, [&] { ++repeated; });
    frames(14);
    EXPECT_EQ(repeated, 0);  // the first one interval after scheduling
    // Three repeats come on top of the first call, due at 0.25, 0.5, 0.75 and 1 s; 74 frames are
    // about 1.23 s.
    frames(60);
    EXPECT_EQ(repeated, 4);
}

// Three ways to pull the ground from under running code: a sequence that removes its own node,
// along with a child whose action never ends; one that stops itself; and a timer that removes its
// node. Any step run after that would raise after. The references n, child and o must not be used
// once the frames have run.
TEST_F(Stage, ACallbackMayRemoveTheNodeThatRunsItAndStopItsOwnSequence) {
    Node& n = node();
    Node& child = n.make<Node>(0);
    int after = 0;
    child.run(forever(delay(1)));
    n.run(seq(delay(0.1), call([&] { n.removeFromParent(); }), call([&] { ++after; })));
    Node& m = node();
    m.run(seq(call([&] { m.stopAllActions(); }), call([&] { ++after; })));
    const int key = 0;
    Node& o = node();
    o.scheduleOnce(TimerKey(&key), 0.05, [&] { o.removeFromParent(); });
    frames(20);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(root->children().size(), 1u);  // only m is left
}

// Finishing a node's actions is as if their time had passed: each step on its target, each call-back
// once, a call-back's own new step left to run, and what runs for ever stopped where it stands.
TEST_F(Stage, FinishedActionsReachTheirEndsAtOnce) {
    Node& n = node();
    int calls = 0;
    n.run(seq(delay(3.0), backOut(scaleTo(0.5, 2.0f)), call([&] {
                  ++calls;
                  n.run(moveTo(1.0, {50, 0}));
              })));
    n.run(seq(fadeTo(0.3, 0), scaleTo(0, 0.5f)));
    n.run(forever(seq(rotateTo(0.5, 90), rotateTo(0.5, 0))));
    // About 0.17 s: the first sequence is still in its delay and the second in its fade, so
    // finishing has to cover both the step under way and those not yet begun.
    frames(10);
    const float turned = n.rotation();
    n.finishActions();
    // Both sequences set the scale, the first to 2 and the second to 0.5. The second one's value
    // stays, although the first has the longer time to run.
    EXPECT_EQ(n.scaleX(), 0.5f);
    EXPECT_EQ(n.opacity(), 0);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(n.rotation(), turned);
    EXPECT_EQ(n.runningActions(), 1) << "the move that the call-back started";
    // About 1.17 s, enough for the 1 s move that the call-back started.
    frames(70);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(n.position().x, 50);
    EXPECT_EQ(n.runningActions(), 0);
}

TEST_F(Stage, OpacityAndTintBelongToTheNodeAlone) {
    Node& parent = node();
    parent.setOpacity(0);
    parent.setTint({10, 20, 30, 255});
    LineNode& line = parent.make<LineNode>(0);
    line.dot({0, 0}, 5, {255, 255, 255, 255});
    DrawList list;
    // The parent draws nothing itself, so the one item is the child's dot. Opacity or tint handed
    // down would show in its vertex colour.
    director().drawFrame(list);
    ASSERT_EQ(list.items().size(), 1u);
    EXPECT_EQ(list.vertices()[list.items()[0].first].color, (Color{255, 255, 255, 255}));
}

TEST_F(Stage, ChildrenDrawByZThenInTheOrderAdded) {
    std::vector<std::string> order;
    // Only the first pair is spelled out; it settles the type that the others take. "b" and "c"
    // share a z and are added with "a" between them, so sorting must keep equal ones in their
    // order.
    for (auto [name, z] : {std::pair{"b", 1}, {"a", 0}, {"c", 1}, {"under", -1}})
        root->make<Node>(z).setName(name);
    visitInDrawOrder(*root, [&](const Node& n, const Affine&, bool) {
        // The visit includes the scene itself, named "Test" in SetUp, which is passed over here.
        if (!n.name().empty() && n.name() != "Test") order.push_back(n.name());
    });
    EXPECT_EQ(order, (std::vector<std::string>{"under", "a", "b", "c"}));
}

}  // namespace

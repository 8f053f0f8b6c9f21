// One finger at a time, one move a frame, and scene changes that wait for the handler and drop
// what comes while one is under way.
#include <gtest/gtest.h>

#include "stage/director.h"

using namespace stage;
using Phase = Director::Phase;

namespace {

// Writes each event down as its kind and the whole part of x, so a test compares one list for
// content, order and count together: a touch that begins at {10, 0} is heard as "began 10". The y
// coordinate is left out.
struct Listener : InputLayer {
    std::vector<std::string> heard;
    Listener() { listenToTouches(), listenToKeys(); }
    void onTouchBegan(const Touch& t) override { heard.push_back(fmt("began", t)); }
    void onTouchMoved(const Touch& t) override { heard.push_back(fmt("moved", t)); }
    void onTouchEnded(const Touch& t) override { heard.push_back(fmt("ended", t)); }
    void onKeyReleased(int code) override { heard.push_back("key " + std::to_string(code)); }
    static std::string fmt(const char* what, const Touch& t) {
        return std::string(what) + " " + std::to_string(static_cast<int>(t.location.x));
    }
};

// The order of the members matters: scene is made first, because the initialiser of listener adds
// a node to it. The plain pointer stays good when scene is moved out, since the node itself
// doesn't move, but it lasts no longer than the scene does.
struct SceneWithListener {
    std::unique_ptr<Scene> scene = std::make_unique<Scene>();
    Listener* listener = &scene->make<Listener>(0);
};

struct Input : ::testing::Test {
    // The director is shared by the tests, so it is reset on both sides of each one. A test that
    // replaces the scene must not use listener afterwards.
    void SetUp() override {
        resetDirector();
        SceneWithListener s;
        listener = s.listener;
        director().runWithScene(std::move(s.scene));
    }
    void TearDown() override { resetDirector(); }
    void frame() { director().step(1.0f / 60); }
    // Counts whole frames, rounding down: 0.25 s is 15 frames.
    void wait(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) frame();
    }
    Listener* listener = nullptr;
};

// After the 0.6 s rest, the third finger's start makes the director end the first one itself, at
// its last known place: "ended 11" comes before "began 700". Finger 1's own end, sent later, must
// not add a second "ended 11".
TEST_F(Input, ASecondFingerIsIgnoredWhileTheFirstIsInUseAndTakesOverFromARestingOne) {
    director().touch(Phase::Began, 1, {10, 0});
    frame();
    director().touch(Phase::Moved, 1, {11, 0});
    director().touch(Phase::Began, 2, {500, 0});  // the first finger is moving
    director().touch(Phase::Moved, 2, {501, 0});
    director().touch(Phase::Ended, 2, {501, 0});
    frame();
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"began 10", "moved 11"}));
    wait(0.6f);  // finger 1 lies still: a resting palm
    director().touch(Phase::Began, 3, {700, 0});
    frame();
    director().touch(Phase::Ended, 1, {11, 0});  // the palm's end is no longer heard
    director().touch(Phase::Ended, 3, {700, 0});
    frame();
    EXPECT_EQ(listener->heard,
              (std::vector<std::string>{"began 10", "moved 11", "ended 11", "began 700", "ended 700"}));
}

// Eighteen moves, x from 2 to 19, are sent before one frame. The second frame shows that no older
// move was queued up behind the latest.
TEST_F(Input, AtMostOneMoveADeliveredFrameAndTheLatestPositionWins) {
    director().touch(Phase::Began, 0, {1, 0});
    for (int x = 2; x < 20; ++x) director().touch(Phase::Moved, 0, {static_cast<float>(x), 0});
    frame();
    frame();
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"began 1", "moved 19"}));
}

TEST_F(Input, PausingCancelsTheTouchAndNoFramesRunUntilResumed) {
    director().touch(Phase::Began, 0, {5, 0});
    frame();
    director().stopLoop();
    const double t = director().time();
    frame();
    EXPECT_EQ(director().time(), t);
    director().startLoop();
    // The list below has a single end, though the touch is cancelled by the pause and also lifted
    // after it.
    director().touch(Phase::Ended, 0, {5, 0});
    frame();
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"began 5", "ended 5"}));
}

TEST_F(Input, SwitchedOffInputIsNotHeard) {
    director().setInputEnabled(false);
    director().touch(Phase::Began, 0, {5, 0});
    director().keyReleased(kBackKey);
    frame();
    EXPECT_TRUE(listener->heard.empty());
}

// make returns a builder that counts its calls, so built tells a request that was dropped from one
// whose scene was built and thrown away.
TEST_F(Input, ASceneChangeWaitsForTheHandlerAndLaterRequestsAreDroppedUnbuilt) {
    int built = 0;
    const auto make = [&built](const char* name) {
        return [&built, name] {
            ++built;
            SceneWithListener s;
            s.scene->setName(name);
            // A member isn't moved by a plain return, and a unique_ptr can't be copied, hence the
            // move.
            return std::move(s.scene);
        };
    };
    director().replaceScene(make("First"), Transition::Fade);
    director().replaceScene(make("Second"), Transition::None);
    EXPECT_EQ(built, 0);  // not inside the running handler
    frame();
    EXPECT_EQ(built, 1);
    EXPECT_EQ(director().runningSceneName(), "First");
    director().replaceScene(make("Third"), Transition::None);  // while fading
    // With the frame above this is 13 frames, about 0.22 s, still inside the fade; the 24 frames
    // of the next wait bring it to about 0.62 s, past its end.
    wait(0.2f);
    EXPECT_FALSE(director().inputEnabled());  // held off during the fade
    wait(0.4f);
    EXPECT_TRUE(director().inputEnabled());
    // Still 1 after the fade: "Third" was dropped, not kept for later.
    EXPECT_EQ(built, 1);
    EXPECT_EQ(director().runningSceneName(), "First");
}

TEST_F(Input, TheNewScenesClockStartsWithTheFade) {
    Node* made = nullptr;
    // The builder runs in a later frame, not in this call, so made is null until then.
    director().replaceScene([&made] {
        auto scene = std::make_unique<Scene>();
        made = &scene->make<Node>(0);
        made->setOpacity(0);
        made->run(fadeTo(0.25, 255));
        return scene;
    });
    frame();
    // 16 frames in all, about 0.27 s, just enough for the 0.25 s step. A clock that started later
    // than the fade would leave the opacity short of 255.
    wait(0.25f);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->opacity(), 255);  // it ran during the first half of the fade
}

}  // namespace

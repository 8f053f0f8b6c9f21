// A picture that did not change is not drawn again, and every change is drawn: no stale frame.
#include <gtest/gtest.h>

#include <functional>

#include "driver/driver.h"
#include "shell/frame_gate.h"
#include "stage/action.h"
#include "stage/sprite.h"

namespace {

// The running scene owns the three nodes and these pointers only borrow them, so an entry that
// takes a node out of the tree must set its pointer anew.
struct Board {
    driver::Driver d;
    shell::FrameGate gate;
    stage::DrawList list;
    stage::Sprite* play = nullptr;
    stage::Label* label = nullptr;
    stage::Node* root = nullptr;

    Board() {
        stage::director().replaceScene(
            [this] {
                auto scene = std::make_unique<stage::Scene>();
                scene->make<stage::Sprite>(0, "MainScreen_Bg.png").setPosition({512, 384});
                play = &scene->make<stage::Sprite>(1, "MS_Play.png");
                play->setPosition({300, 200});
                label = &scene->make<stage::Label>(2, "one",
                                                   stage::TextStyle{"Big_Bottom_Typeface_Normal.ttf", 30});
                label->setPosition({512, 600});
                root = scene.get();
                return scene;
            },
            stage::Transition::None);
        // This frame goes past the gate, so the gate has still seen nothing when a test first
        // calls frameDraws().
        d.frame();
    }
    // One frame as the desktop loop runs it: whether it is drawn and presented.
    bool frameDraws() {
        // The step comes first, so that what timers and actions change is already in the list that
        // the gate judges.
        d.frame();
        stage::director().drawFrame(list);
        const bool draws = gate.needsDrawing(list);
        if (draws) gate.drawn(list);
        return draws;
    }
};

TEST(FrameGate, DrawsTheFirstFrameAndEveryChangeButNotAStillOne) {
    Board b;
    EXPECT_TRUE(b.frameDraws()) << "the first frame";
    EXPECT_FALSE(b.frameDraws()) << "a still frame";

    stage::Sprite& play = *b.play;
    const struct {
        const char* change;
        std::function<void()> make;
    } changes[] = {
        {"a move",
         [&] {
             play.setPosition({301, 200});
         }},
        {"a scale", [&] { play.setScale(1.01f); }},
        {"a turn", [&] { play.setRotation(1); }},
        {"opacity", [&] { play.setOpacity(254); }},
        {"tint",
         [&] {
             play.setTint({250, 255, 255});
         }},
        {"another picture", [&] { play.setImage("MS_Rate.png"); }},
        {"a mirrored picture", [&] { play.setFlipX(true); }},
        {"hidden", [&] { play.setVisible(false); }},
        {"shown again", [&] { play.setVisible(true); }},
        {"a label's text", [&] { b.label->setText("two"); }},
        {"a label's colour",
         [&] {
             b.label->setTextColor({200, 0, 0});
         }},
        {"a label replaced by another of the same text",
         [&] {
             b.label->removeFromParent();
             b.label = &b.root->make<stage::Label>(2, "two",
                                                   stage::TextStyle{"Big_Bottom_Typeface_Normal.ttf", 32});
             b.label->setPosition({512, 600});
         }},
        {"a new node",
         [&] {
             b.root->make<stage::Sprite>(3, "MS_Share.png").setPosition({800, 200});
         }},
        {"a node gone", [&] { b.root->children().back()->removeFromParent(); }},
        {"a timer that changes something",
         [&] { play.scheduleOnce(stage::TimerKey(&play), 0, [&] {
                   // With a delay of 0 the move happens inside the frame that frameDraws() runs,
                   // not before it as in the other entries.
                   play.setPosition({320, 200});
               }); }},
    };
    // The entries run in order on one board and build on each other: "shown again" needs "hidden"
    // before it, and "a node gone" takes out the sprite that "a new node" added. The still frame
    // after each one settles it, so that the next draw can only come from the next entry.
    for (const auto& c : changes) {
        c.make();
        EXPECT_TRUE(b.frameDraws()) << c.change;
        EXPECT_FALSE(b.frameDraws()) << "still after " << c.change;
    }

    // A running action draws every one of its frames, and stops drawing when it ends.
    play.run(stage::moveTo(0.5, {420, 200}));
    for (int f = 0; f < 27; ++f) EXPECT_TRUE(b.frameDraws()) << "frame " << f << " of a move";
    // Up to five frames may pass before the first still one, so the exact frame on which the move
    // ends is left open.
    for (int f = 0; f < 5 && b.frameDraws(); ++f) {
    }
    EXPECT_FALSE(b.frameDraws()) << "after the move";

    // What changes the pixels without changing the list.
    b.gate.markStale();
    // No node changed since the last still frame, so only the mark can cause this draw, and
    // drawing uses the mark up.
    EXPECT_TRUE(b.frameDraws()) << "a stale frame";
    EXPECT_FALSE(b.frameDraws());
}

}  // namespace

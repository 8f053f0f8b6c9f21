// The shared mechanics where no game of this pack plays them in full: copies dragged from a source
// to a slot, and the skip button. A small game scene stands in.
#include <gtest/gtest.h>

#include "driver/driver.h"
#include "games/game_kit/drag_pieces.h"
#include "games/game_kit/minigame_scene.h"

namespace {

using stage::Point;

class CopyHost final : public games::MinigameScene, public kit::Creatable<CopyHost> {
public:
    static inline CopyHost* last = nullptr;
    games::DragPieces pieces;
    stage::Sprite* source = nullptr;
    stage::Sprite* slot = nullptr;
    int skips = 0, placed = 0;
    stage::Sprite& skip() const { return *skipButton; }

protected:
    bool init() override {
        buildHead({.background = "Mathematics_Bg.png"});
        source = &addSprite("Level1_Numbers3.png", {200, 300});
        slot = &addSprite("Level1_Count3.png", {700, 300});
        pieces.addSource(*source);
        pieces.addSlot(*slot);
        addSkipButton();
        buildTail();
        last = this;
        return true;
    }
    void touchBegan(Point p) override {
        if (skipTapped(p)) ++skips;
        pieces.pick(p);
    }
    void touchMoved(Point p) override { pieces.follow(p, 2); }
    void touchEnded(Point) override {
        if (pieces.slotUnderHeld() == 1) {
            ++placed;
            pieces.accept(slot->position(), 0.2);
        } else {
            pieces.sendHome(0.3);
        }
    }
};

struct Mechanics : ::testing::Test {
    driver::Driver d;
    CopyHost& host() { return *CopyHost::last; }
    void SetUp() override {
        stage::director().replaceScene(&CopyHost::createScene, stage::Transition::None);
        d.frame();
    }
    int copies() const {
        int n = 0;
        for (const auto& s : d.nodes()) n += s.image == "Level1_Numbers3.png";
        return n - 1;  // less the source
    }
};

TEST_F(Mechanics, ACopyLeavesItsSourceAndASlotTakesItEvenEdgeToEdge) {
    const float cardWidth = host().source->contentSize().width;
    const float slotLeft = host().slot->boundingBox().left();
    d.down({200, 300});
    d.move({400, 320});
    EXPECT_EQ(copies(), 1);
    EXPECT_EQ(host().source->position(), (Point{200, 300}));  // the source stays
    d.move({slotLeft - cardWidth / 2, 300});                  // the copy's right edge on the slot's left
    d.up();
    d.wait(0.3f);
    EXPECT_EQ(host().placed, 1);
    EXPECT_EQ(copies(), 1);

    d.drag({200, 300}, {500, 650});  // a second copy, dropped on nothing: back to its source and gone
    d.wait(0.1f);
    EXPECT_EQ(copies(), 2);
    d.wait(0.4f);
    EXPECT_EQ(copies(), 1);
    EXPECT_EQ(host().placed, 1);
    d.down(host().slot->position());  // the placed copy cannot be picked again
    EXPECT_EQ(host().pieces.held(), 0);
    d.up();
}

TEST_F(Mechanics, TheSkipButtonPulsesAndAnswersOnlyOnItsPicture) {
    const Point skip = host().skip().boundingBox().center();
    d.tap({skip.x - 100, skip.y});
    EXPECT_EQ(host().skips, 0);
    d.tap(skip);
    EXPECT_EQ(host().skips, 1);
    EXPECT_LT(host().skip().scale(), 1.0f);
    d.wait(0.3f);
    EXPECT_EQ(host().skip().scale(), 1.0f);
}

}  // namespace

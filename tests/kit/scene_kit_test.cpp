// The scene kit as a room or game uses it: the intro, the back button and key, the level-complete
// panel, the hand and the bursts. A small host scene stands in for a room.
#include <gtest/gtest.h>

#include "app/globals.h"
#include "driver/driver.h"
#include "driver/play.h"
#include "kit/hint.h"
#include "kit/particle.h"
#include "kit/setting_penal.h"
#include "stage/particles.h"
#include "stage/services.h"

namespace {

// Builds the overlay, the bursts and the hand in init and keeps a pointer to each, so a test can
// call their methods directly as well as touch the screen.
class KitHost final : public kit::SceneLayer, public kit::Creatable<KitHost> {
public:
    // Replaced by each new host and never cleared, so use it only while the host's scene is the
    // running one.
    static inline KitHost* last = nullptr;
    setting_penal* overlay = nullptr;
    Particle* particles = nullptr;
    Hint* hint = nullptr;

protected:
    bool init() override {
        beginBuild();
        overlay = &add(setting_penal::create(), 100);
        particles = &add(Particle::create(), 100);
        hint = &add(Hint::create(), 99);
        endBuild();
        last = this;
        return true;
    }
};

struct Kit : ::testing::Test {
    driver::Driver d;
    // The room number is set before the scene is built, because the intro depends on it. The frame
    // lets the change of scene happen, and taking the events drops those of the opening, so
    // heard() starts from an empty record.
    void open(int room) {
        whichCleaningLevel = room;
        stage::director().replaceScene(&KitHost::createScene, stage::Transition::None);
        d.frame();
        d.takeEvents();
    }
    KitHost& host() { return *KitHost::last; }
    // Takes the events of every kind and then picks one kind by name. Asking for music therefore
    // also uses up the effects heard so far, and a second call returns only what came later.
    std::vector<std::string> heard(const std::string& kind) {
        return driver::Journal{d.takeEvents()}.names(kind);
    }
    stage::Point at(const char* image) {
        // A missing picture fails the test but still gives a point, so the rest runs without
        // reading an empty optional.
        auto shown = d.find(image);
        EXPECT_TRUE(shown) << image;
        return shown ? shown->center() : stage::Point{-1, -1};
    }
};

TEST_F(Kit, TheRoomIntroSpeaksItsLineThenTheStartButtonHandsOverTheRoom) {
    open(2);
    EXPECT_TRUE(isExitShow);
    EXPECT_TRUE(isStartPopup);
    d.back();  // refused while the intro is up
    EXPECT_EQ(d.scene(), "KitHost");
    d.wait(3.1);
    EXPECT_EQ(heard("music"), (std::vector<std::string>{"popVocal2.mp3"}));
    EXPECT_FLOAT_EQ(stage::audio().musicVolume(), 1.0f);
    d.wait(5.43);
    EXPECT_EQ(heard("music"), (std::vector<std::string>{"princess_cleaning_bg_music.mp3"}));
    EXPECT_FLOAT_EQ(stage::audio().musicVolume(), 0.2f);
    d.tap(at("Popup_Go.png"));
    // The two waits bracket the hand-over: the flag still holds 2.3 s after the tap and is down by
    // 2.7 s.
    d.wait(2.3);
    EXPECT_TRUE(isExitShow);
    d.wait(0.4);
    EXPECT_FALSE(isExitShow);
    EXPECT_FALSE(isStartPopup);
    d.back();
    d.frame();
    EXPECT_EQ(d.scene(), "StartScreen");
}

// Tapping start before the line began used to let the line stop the music for good once the child
// had left.
TEST_F(Kit, StartingBeforeTheLineBeginsCancelsTheLine) {
    open(1);
    // Short of the 3.1 s by which the intro test hears the line; the 12 s afterwards would be
    // ample for it to play.
    d.wait(2.6);
    d.tap(at("Popup_Go.png"));
    d.wait(12);
    const auto music = heard("music");
    EXPECT_EQ(music, (std::vector<std::string>{"princess_cleaning_bg_music.mp3"}));
    EXPECT_FALSE(isExitShow);
}

TEST_F(Kit, TheTaskTextUsesTheRoomsSizeAndFitsItsBox) {
    for (int room : {5, 6, 7}) {
        open(room);
        const setting_penal& o = *host().overlay;
        EXPECT_FLOAT_EQ(o.taskLabel->style().size, room == 6 ? 13 : room == 5 ? 15 : 16);
        EXPECT_LE(o.taskLabel->contentSize().width, 260);
        EXPECT_LE(o.taskLabel->contentSize().height, 257);
    }
}

TEST_F(Kit, TheLevelCompletePanelGrowsSpeaksAndLeadsBack) {
    open(0);  // a game: no intro
    EXPECT_EQ(host().overlay->popupLayer, nullptr);
    host().overlay->Setting_btn_effect_Open();
    host().overlay->level_btn_effect();
    d.wait(0.45);
    EXPECT_EQ(heard("effect"), (std::vector<std::string>{"CompleteVocal0.mp3"}));
    const stage::Point button = host().overlay->panelButton->worldBox().center();
    d.tap(button);  // still growing: nothing
    EXPECT_EQ(d.scene(), "KitHost");
    d.back();
    EXPECT_EQ(d.scene(), "KitHost");
    d.wait(0.6);
    EXPECT_EQ(host().overlay->panelLayer->scale(), 1.0f);
    // The centre is read again because the button's world box changes as the panel grows.
    d.tap(host().overlay->panelButton->worldBox().center());
    d.frame();
    EXPECT_EQ(d.scene(), "StartScreen");
}

TEST_F(Kit, TheBackButtonLeavesAtOnceAndSilencesEffectsOnly) {
    open(0);
    d.wait(0.2);
    const stage::Point back = at("Setting_Back.png");
    d.tap({back.x + 20, back.y - 20});  // anywhere on its picture
    d.frame();
    EXPECT_EQ(d.scene(), "StartScreen");
    EXPECT_TRUE(heard("music").empty());
}

TEST_F(Kit, TheHandWaitsThenRepeatsItsGestureUntilHidden) {
    open(0);
    Hint& hint = *host().hint;
    hint.OneWayHint(0.5, {100, 100}, {300, 100});
    d.wait(0.4);
    EXPECT_EQ(hint.handSprite->position(), Hint::hintParkPoint);
    d.wait(1.1);
    // At 1.5 s the hand has moved for 1 s after its 0.5 s delay: half of the way from 100 to 300,
    // so 100 units a second.
    EXPECT_NEAR(hint.handSprite->position().x, 200, 3);
    d.wait(1.5);
    // At 3.0 s it has moved for 2.5 s: one full stroke of 2 s, then 0.5 s of the next, which is
    // 100 + 50.
    EXPECT_NEAR(hint.handSprite->position().x, 150, 3);  // jumped back and begun again
    hint.HideHandHint();
    hint.pressHint(0.5, {400, 400});
    hint.HideHandHint();  // during the delay: nothing ever shows
    d.wait(1.0);
    EXPECT_EQ(hint.handSprite->position(), Hint::hintParkPoint);
}

TEST_F(Kit, APendingBurstOfOneKindOnlyMoves) {
    open(0);
    Particle& p = *host().particles;
    p.showParticle({100, 100}, true, 0.7f);
    d.wait(0.2);
    p.showParticle({600, 300}, false, 0);
    // Asked for before a frame has passed, so it moves the burst still pending from the line above
    // instead of adding a second.
    p.showParticle({700, 300}, false, 0);
    d.frame();
    std::vector<stage::Point> bursts;
    for (const auto& child : p.children()) bursts.push_back(child->position());
    EXPECT_EQ(bursts, (std::vector<stage::Point>{{700, 300}}));
    d.wait(0.5);
    bursts.clear();
    for (const auto& child : p.children()) bursts.push_back(child->position());
    // The burst delayed by 0.7 s is now due. It was asked for at 100, 100 but appears at 700, 300,
    // since a later request of the other kind moves it too.
    EXPECT_EQ(bursts, (std::vector<stage::Point>{{700, 300}, {700, 300}}));
    EXPECT_EQ(heard("effect").back(), "magical_sweep_02.mp3");
}

}  // namespace

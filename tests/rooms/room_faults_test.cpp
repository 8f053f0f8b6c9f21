// The faults mended in the room pattern and in the bedroom, each shown once in the bedroom.
#include "app/globals.h"
#include "room_play.h"
#include "stage/services.h"
#include "stage/sprite.h"

namespace {

using namespace rooms_test;

// The bedroom's markers, where a child sees them.
constexpr stage::Point kMarker[] = {{},         {147, 630}, {231, 640}, {613, 665}, {690, 618},
                                    {889, 613}, {978, 541}, {737, 404}, {140, 368}, {487, 227}};

struct BedroomFault : ::testing::Test {
    Driver d;
    void SetUp() override { startRoom(d, "RoomClean"); }
    void open(int task) {
        d.tap(kMarker[task]);
        d.wait(0.6);
    }
    Shown find(const char* image) {
        auto s = shown(d, image);
        EXPECT_TRUE(s) << image;
        return s.value_or(Shown{});
    }
    int opened() { return driver::Journal{d.takeEvents()}.count("effect", "pop_up_open.mp3"); }
};

// A: a reopened popup starts from scratch, and the last attempt's steps do not act on it.
TEST_F(BedroomFault, AReopenedPopupStartsAfreshAndTheOldStepsStop) {
    open(1);
    d.drag(find("RC_Popup1_Tool.png").center(), find("RC_Popup1_Tool2.png").center());  // takes filler
    d.wait(1.0);
    const auto loaded = find("RC_Popup1_Tool1.png");
    EXPECT_EQ(loaded.opacity, 254);
    d.drag(loaded.center(), find("RC_PopupCrack.png").center());  // starts smoothing it on
    d.wait(0.3);
    d.tap(kPopupClose);
    d.wait(0.8);
    open(1);
    d.wait(3.0);  // long past the old steps' ends
    const auto knife = find("RC_Popup1_Tool.png");
    EXPECT_EQ(knife.opacity, 255);
    EXPECT_NEAR(knife.center().x, 736, 1);
    EXPECT_NEAR(knife.center().y, 408, 1);
    EXPECT_FALSE(shown(d, "RC_PopupPaintBrush.png"));  // still at scale 0
    const auto* filler =
        dynamic_cast<const stage::ProgressBar*>(driver::all(d, "RC_PopupCrack2.png").front().node);
    ASSERT_NE(filler, nullptr);
    EXPECT_EQ(filler->percentage(), 0);
}

// B: from a task's last step on, its object does not open it again.
TEST_F(BedroomFault, ATaskBeingFinishedCannotBeReopened) {
    open(7);
    opened();
    d.drag(find("RC_PopupLamp2.png").center(), {362, 452});
    d.wait(0.1);
    d.tap({728, 314});  // the lamp in the room, while the popup is about to shrink
    d.tap(kMarker[7]);
    d.wait(1.5);
    EXPECT_EQ(opened(), 0);
    EXPECT_EQ(driver::all(d, "RC_Popup.png")[6].box.width, 0);  // popup 7 gone for good
}

// C: one touch opens one popup.
TEST_F(BedroomFault, OneTouchOpensOnePopup) {
    for (int task = 1; task <= 9; ++task) {
        open(task);
        EXPECT_EQ(opened(), 1) << "task " << task;
        d.tap(kPopupClose);
        d.wait(0.8);
    }
}

// D: a piece gliding into its place cannot be picked again and counted twice.
TEST_F(BedroomFault, APlacedPieceCannotBeTakenAgain) {
    open(3);
    const auto piece = find("RC_Popup3_ProperJumar1.png");
    const auto socket = find("RC_Popup3_BrokenJumar1.png");
    d.drag(piece.center(), socket.center());
    d.drag(socket.center(), {900, 200});  // grabbing it as it glides in
    d.wait(1.0);
    EXPECT_EQ(driver::all(d, "RC_Popup3_ProperJumar1.png").size(),
              2u);  // the piece and the socket showing it
    EXPECT_GT(find("RC_Hint.png").box.width, 0);
    EXPECT_TRUE(shown(d, "RC_Popup3_ProperJumar2.png"));  // the task waits for the second piece
}

// G: a step's hint replaces the running one instead of joining it.
TEST_F(BedroomFault, OneHintAtATime) {
    open(4);
    d.drag(find("RC_PopupWindowFix1.png").center(), find("RC_PopupWindowCrack1.png").center());
    d.wait(0.2);
    const auto hand = driver::all(d, "HandHint.png").front();
    EXPECT_EQ(hand.node->runningActions(), 1);
}

// The putty's hint ends on the pot: the pot takes the knife.
TEST_F(BedroomFault, TheFillerPotLoadsTheKnife) {
    open(5);
    d.drag(find("RC_Popup1_Tool.png").center(), find("RC_Popup1_Tool2.png").center());
    d.wait(1.0);
    EXPECT_TRUE(shown(d, "RC_Popup1_Tool1.png"));
}

}  // namespace

namespace {

// Remembers which effects play looped and which are stopped.
class AudioSpy final : public stage::GameAudio {
public:
    std::vector<stage::EffectId> loops, stopped;
    void playMusic(std::string_view, bool) override {}
    void stopMusic() override {}
    void pauseMusic() override {}
    void resumeMusic() override {}
    void setMusicVolume(float) override {}
    float musicVolume() const override { return 1; }
    stage::EffectId playEffect(std::string_view, EffectParams p) override {
        if (p.loop) loops.push_back(next);
        return next++;
    }
    void stopEffect(stage::EffectId id) override { stopped.push_back(id); }
    void stopAllEffects() override {}
    void pauseAllEffects() override {}
    void resumeAllEffects() override {}
    void setEffectsVolume(float) override {}
    float effectsVolume() const override { return 1; }

private:
    stage::EffectId next = 1;
};

// E: two sprays within the first one's time: both loops are stopped, none is left looping.
TEST_F(BedroomFault, TwoQuickSpraysLeaveNoLoopPlaying) {
    repairEverything(d, 9);
    d.wait(3.5);
    auto spy = std::make_unique<AudioSpy>();
    AudioSpy& audio = *spy;
    stage::install(std::move(spy));
    for (const char* stain : {"RC_WallDust1.png", "RC_WallDust2.png"}) {
        d.drag(find("RC_DustTool1.png").center(), find(stain).center());
        d.wait(0.2);
        if (const auto frame = shown(d, "RC_DustTool1_1.png")) d.drag(frame->center(), find(stain).center());
        d.wait(0.3);
    }
    d.wait(2.0);
    ASSERT_EQ(audio.loops.size(), 2u);
    for (stage::EffectId loop : audio.loops)
        EXPECT_NE(std::find(audio.stopped.begin(), audio.stopped.end(), loop), audio.stopped.end()) << loop;
}

// The cupboard as the last repair counts at once, not only through the 3 s timer of touch ends.
TEST_F(BedroomFault, TheCupboardAsTheLastTaskHandsTheRoomOn) {
    for (int task : {1, 2, 3, 4, 5, 7, 8, 9}) {
        open(task);
        for (int step = 0; step < 10 && shown(d, "RC_Popup.png"); ++step) {
            const auto g = driver::watchHand(d, 3.5f);
            if (!g) break;
            driver::perform(d, *g);
            d.wait(3.5);
        }
    }
    ASSERT_EQ(markersLeft(d), 1);
    open(6);
    const auto stow = driver::watchHand(d);
    ASSERT_TRUE(stow);
    driver::perform(d, *stow);
    const auto shut = driver::watchHand(d);  // the door
    ASSERT_TRUE(shut && !shut->isDrag);
    driver::perform(d, *shut);
    d.wait(0.5 + 0.5 + 1.2 + 0.5);  // well before the 3 s timer of the tap's end would count it
    EXPECT_EQ(markersLeft(d), 0);
    EXPECT_TRUE(shown(d, "RC_DustTool1.png")) << "the spray bottle slides in without waiting for a touch end";
}

}  // namespace

namespace {

// The loaded putty knife is taken only where the hand carries it, at the crack's start: wiggled at
// its home, even where the crack's picture lies under it, it stays loaded.
TEST(PuttyKnife, IsTakenWhereTheHandCarriesItAndNotAtItsHome) {
    struct Crack {
        const char* room;
        stage::Point marker;
    };
    for (const Crack& c : {Crack{"RoomClean", {147, 621}}, Crack{"RoomClean", {889, 604}},
                           Crack{"PrincessCastle", {253, 474}}, Crack{"PrincessCastle", {572, 260}}}) {
        SCOPED_TRACE(testing::Message() << c.room << " at (" << c.marker.x << ", " << c.marker.y << ")");
        Driver d;
        startRoom(d, c.room);
        d.tap(c.marker);
        d.wait(0.6);
        const auto load = driver::watchHand(d);
        ASSERT_TRUE(load);
        driver::perform(d, *load);
        d.wait(1.0);
        const auto knife = shown(d, "RC_Popup1_Tool1.png");
        ASSERT_TRUE(knife);
        ASSERT_EQ(knife->opacity, 254) << "loaded";
        const auto apply = driver::watchHand(d);
        ASSERT_TRUE(apply);
        d.down(knife->center());
        for (float dx : {1.0f, 2.0f, 3.0f}) d.move(knife->center() + stage::Point{dx, 0});
        d.up();
        d.wait(0.6);
        EXPECT_EQ(shown(d, "RC_Popup1_Tool1.png").value_or(Shown{}).opacity, 254)
            << "a wiggle at home fills nothing";
        driver::perform(d, *apply);
        d.wait(0.3);
        EXPECT_EQ(driver::all(d, "RC_Popup1_Tool1.png").front().opacity, 250)
            << "where the hand shows, it fills";
    }
}

}  // namespace

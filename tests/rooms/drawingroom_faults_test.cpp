// The faults mended in the living room, each shown once.
#include <fmt/format.h>

#include "app/globals.h"
#include "drawingroom_play.h"

namespace {

using namespace rooms_test;

constexpr stage::Point kNeedlePoint{-70, -50};  // where the sofa and chair needles sew, from the finger

struct LivingRoomFault : ::testing::Test {
    Driver d;
    driver::Journal j;
    void SetUp() override { startRoom(d, "DrawingRoom"); }
    Shown find(const std::string& image) {
        auto s = shown(d, image);
        EXPECT_TRUE(s) << image;
        return s.value_or(Shown{});
    }
    void open(int task) {
        d.tap(find(kLivingRoomThings[static_cast<std::size_t>(task - 1)]).center());
        d.wait(1.0);
    }
    // A stitch fades out once its seam is sewn.
    bool sewn(const std::string& stitch) {
        const auto all = driver::all(d, stitch);
        return !all.empty() && all.front().opacity == 0;
    }
    // Both springs onto the tray as the hand shows, then the right thread tapped.
    void springsAndThread() {
        for (int i = 0; i < 3; ++i) {
            const auto g = driver::watchHand(d, 2.5f);
            ASSERT_TRUE(g);
            driver::perform(d, *g);
            d.wait(1.2);
        }
        d.wait(0.6);
        ASSERT_TRUE(shown(d, "DR_Popup3Needle.png")) << "the needle is out";
    }
};

// A photo is judged against its own frame only: held where it meets the frame above as well as its
// own, it goes into its own.
TEST_F(LivingRoomFault, APhotoOverItsOwnFrameAndAnotherGoesIntoItsOwn) {
    open(1);
    const Shown photo = find("DR_Popup1_Photo3.png");
    const auto places = driver::all(d, "DR_Popup1_Photo2.png");
    const Shown& above = places.front();
    const Shown own = driver::all(d, "DR_Popup1_Photo3.png").front();
    const stage::Point between{own.center().x, (above.box.y + own.box.top()) / 2};
    const stage::Rect held{between.x - photo.box.width / 2, between.y - photo.box.height / 2, photo.box.width,
                           photo.box.height};
    ASSERT_TRUE(held.intersects(above.box) && held.intersects(own.box));
    d.drag(photo.center(), between);
    d.wait(0.6);
    EXPECT_TRUE(driver::all(d, "DR_Popup1_Photo3.png").front().visible) << "in its frame";
    EXPECT_FALSE(driver::all(d, "DR_Popup1_Photo2.png").front().visible) << "the frame above stays empty";
}

// Every needle hand on the sofa and the armchair sews the tear it shows, when followed as slowly as a
// child does: on its way the needle passes over no other tear.
TEST_F(LivingRoomFault, EveryNeedleHandSewsTheTearItShows) {
    struct Chair {
        int task;
        const char* stitch;
        int tears;
    };
    for (const Chair& c : {Chair{3, "drStitches{}.png", 4}, Chair{4, "DR_Popup4_Stitch{}.png", 3}}) {
        open(c.task);
        springsAndThread();
        for (int k = 1; k <= c.tears; ++k) {
            const auto g = driver::watchHand(d, 3.5f);
            ASSERT_TRUE(g && g->isDrag) << "tear " << k;
            d.down(g->from);
            constexpr int kMoves = 150;  // a move every 2 points or so
            for (int i = 1; i <= kMoves; ++i)
                d.move(g->from + (g->to - g->from) * (static_cast<float>(i) / kMoves));
            d.up();
            d.wait(2.5);
            EXPECT_TRUE(sewn(fmt::format(fmt::runtime(c.stitch), k))) << "task " << c.task << " tear " << k;
        }
        d.wait(3.5);
    }
    EXPECT_EQ(markersLeft(d), 5);
}

// The loose flap over the sofa's fourth tear goes when that tear is sewn, and comes back with the
// tear when the popup is closed and opened again.
TEST_F(LivingRoomFault, TheSofaFlapComesBackWhenThePopupStartsAgain) {
    open(3);
    springsAndThread();
    const Shown needle = find("DR_Popup3Needle.png");
    const Shown tear = find("drTear4.png");
    d.down(needle.center());
    d.move(tear.center() - kNeedlePoint);  // straight there, over no other tear
    d.up();
    d.wait(2.6);
    ASSERT_TRUE(sewn("drStitches4.png"));
    EXPECT_FALSE(shown(d, "DR_SofaHandle1.png"));
    d.tap(kPopupClose);
    d.wait(1.0);
    open(3);
    EXPECT_TRUE(shown(d, "DR_SofaHandle1.png"));
}

// A chair spring over the tray is taken once: one sound, one flight.
TEST_F(LivingRoomFault, AChairSpringOverTheTrayIsTakenOnce) {
    open(4);
    j.take(d);
    j.clear();
    d.drag(find("DR_Popup4Spring1.png").center(), find("DR_Tray.png").center());
    d.wait(0.6);
    j.take(d);
    EXPECT_EQ(j.count("effect", "put.mp3"), 1);
    EXPECT_EQ(shownAll(d, "DR_Popup4Spring1.png").size(), 1u) << "on the tray";
}

// A needle brought where two chair rips meet sews one of them: it has one stitch path to run.
TEST_F(LivingRoomFault, OneNeedleDropSewsOneTear) {
    open(4);
    springsAndThread();
    const Shown needle = find("DR_Popup3Needle.png");
    const stage::Rect first = find("DR_Popup4_Tear1.png").box, third = find("DR_Popup4_Tear3.png").box;
    const stage::Point both{(std::max(first.x, third.x) + std::min(first.right(), third.right())) / 2,
                            (std::max(first.y, third.y) + std::min(first.top(), third.top())) / 2};
    d.down(needle.center());
    d.move(both - kNeedlePoint);
    d.up();
    d.wait(2.6);
    EXPECT_TRUE(sewn("DR_Popup4_Stitch1.png"));
    EXPECT_FALSE(sewn("DR_Popup4_Stitch3.png")) << "the other rip waits for its own drop";
}

}  // namespace

// The scenes that no menu opens, played by touches: the loading overlay behind the hidden next
// button, the pack picker, the leave-game popup and the cross-promotion layer.
#include <fmt/format.h>
#include "app/globals.h"
#include "menu_play.h"
#include "menus/exit_popup_view.h"
#include "menus/in_house_ads.h"
#include "stage/director.h"

namespace {

using namespace menus_test;

constexpr stage::Point kHiddenNext{974, 80};  // the overlay's next button, at scale 0

// A room or game with the loading overlay put up by the hidden next button.
void openWithOverlay(Driver& d, const std::string& scene) {
    d.open(scene);
    d.wait(3.0);
    // A room's intro holds the overlay's buttons off until 2.5 s after its start button.
    if (const auto go = driver::shown(d, "Popup_Go.png")) {
        d.tap(go->center());
        d.wait(2.7);
    }
    d.tap(kHiddenNext);
    ASSERT_TRUE(d.find("LoadingAnim1.png")) << scene;
    EXPECT_TRUE(isExitShow);
}

TEST(LoadingOverlay, FromARoomItAsksForTheAdAndOpensTheNextRoom) {
    Driver d;
    Journal j;
    openWithOverlay(d, "RoomClean");
    EXPECT_TRUE(onScreen(*d.find("loading_LandScape_background.png")));
    d.wait(5.9);
    EXPECT_EQ(j.count("host", "showInterstitial"), 0);
    d.wait(0.15);
    j.take(d);
    EXPECT_EQ(j.count("host", "showInterstitial"), 1);
    d.wait(0.7);
    EXPECT_EQ(d.scene(), "Kitchen");
    EXPECT_EQ(whichCleaningLevel, 2);
    j.take(d);
    EXPECT_EQ(j.missing(), "");
}

TEST(LoadingOverlay, WhereNoRoomFollowsItLeavesThroughTheLoadingScene) {
    struct Case {
        std::string scene;
        int room;  // set after the build, as the seventh room would hold it; -1 keeps the scene's own
        std::string menu;
    };
    for (const Case& c :
         {Case{"Mathematics", -1, "MinigameLevelScreen"}, Case{"Kitchen", 7, "LevelScreen"}}) {
        Driver d;
        openWithOverlay(d, c.scene);
        if (c.room >= 0) whichCleaningLevel = c.room;
        d.wait(6.2);
        EXPECT_EQ(d.scene(), "StartScreen") << c.scene;
        d.wait(4.2);
        EXPECT_EQ(d.scene(), c.menu) << c.scene;
    }
}

TEST(LoadingOverlay, TheBackKeyOnlyStopsTheEffectsAndTouchesDoNotReachTheRoom) {
    Driver d;
    openWithOverlay(d, "Kitchen");
    d.back();
    d.tap({512, 384});
    d.wait(1);
    EXPECT_EQ(d.scene(), "Kitchen");
    EXPECT_TRUE(d.find("loading_LandScape_background.png"));
}

TEST(PackPicker, EachPackLeadsToItsPageWithTheLevelTheMapWouldStore) {
    const int levels[] = {0, 1, 9, 17, 25, 33};
    for (int pack = 1; pack <= 5; ++pack) {
        Driver d;
        d.open("SelectPack");
        const stage::Point at = centerOf(d, fmt::format("SelectPack_Pack{}.png", pack));
        d.tap(at);
        d.tap(centerOf(d, "Setting_Back.png"));  // input is off until the pack page is in
        EXPECT_EQ(whichPack, pack);
        EXPECT_EQ(whichLevel, levels[pack]);
        d.wait(1.1);
        EXPECT_EQ(d.scene(), "MinigameLevelScreen");
    }
}

TEST(PackPicker, BackButtonBackKeyAndTheHiddenMoreAppsButton) {
    Driver d;
    Journal j;
    d.open("SelectPack");
    d.tap({970, 601});  // beside the hidden button's single point
    d.tap({970, 600});
    d.wait(0.6);
    j.take(d);
    EXPECT_EQ(j.count("host", "showMore"), 1);
    EXPECT_TRUE(onScreen(*d.find("Setting_4.png")));
    EXPECT_EQ(j.count("host", "cacheInterstitial"), 1);

    d.tap(centerOf(d, "Setting_Back.png"));
    d.wait(1.1);
    EXPECT_EQ(d.scene(), "LevelScreen");

    Driver k;
    k.open("SelectPack");
    isExitShow = true;
    k.back();
    k.wait(0.6);
    EXPECT_EQ(k.scene(), "LevelScreen");
}

TEST(LeaveGamePopup, YesAndNoAnswerOnlyWhileTheOverlayOwnsTheInput) {
    struct Case {
        bool exitShow;
        int level;
        std::string button, after;
    };
    const Case cases[] = {{false, 0, "exit_yes.png", "ExitPopoupView"},
                          {false, 0, "exit_no.png", "ExitPopoupView"},
                          {true, 0, "exit_yes.png", "LevelScreen"},
                          {true, 3, "exit_yes.png", "MinigameLevelScreen"}};
    for (const Case& c : cases) {
        Driver d;
        d.open("ExitPopoupView");
        isExitShow = c.exitShow;
        whichLevel = c.level;
        d.tap(centerOf(d, c.button));
        d.wait(0.7);
        EXPECT_EQ(d.scene(), c.after) << c.button << " " << c.exitShow;
        EXPECT_FALSE(onScreen(*d.find("exit_LandsacpeBg.png")));
    }
    // No closes the confirmation, and the scene under it is left empty.
    Driver d;
    d.open("ExitPopoupView");
    isExitShow = true;
    d.tap(centerOf(d, "exit_no.png"));
    d.wait(0.1);
    EXPECT_FALSE(isExitShow);
    EXPECT_TRUE(d.nodes().empty());
}

TEST(LeaveGamePopup, MoreAppsAnswersAlwaysAndTheDotsItNeverMadeAreSkipped) {
    Driver d;
    Journal j;
    d.open("ExitPopoupView");
    d.tap(centerOf(d, "exit_more.png"));
    d.wait(1.1);
    j.take(d);
    EXPECT_EQ(j.count("host", "showMore"), 1);
    auto view = ExitPopoupView::create();
    ASSERT_TRUE(view);
    view->dotAction();  // would reach through three empty slots
}

TEST(CrossPromotion, TapsAreRecordedAndTheHiddenFullAdTakesNone) {
    Driver d;
    d.open("InHouseAds");
    Whichadsclick = whichAdds_open = 0;
    d.tap({512, 384});  // where the full ad would be
    EXPECT_EQ(Whichadsclick + whichAdds_open, 0);
    d.tap(centerOf(d, "BannerAd_and_8.png"));
    EXPECT_EQ(Whichadsclick, 1);

    // Nothing in the game shows the full ad; shown, it takes taps outside its close area, and a tap
    // in that area (not where the close picture stands) hides it.
    auto* layer = dynamic_cast<InHouseAds*>(stage::director().runningScene()->children().front().get());
    ASSERT_NE(layer, nullptr);
    layer->FullAdsShow();
    d.wait(1.1);
    EXPECT_EQ(d.find("FullAd_and_land_9.png")->box.width, 1024);
    d.tap({300, 400});
    EXPECT_EQ(Whichadsclick, 2);
    EXPECT_EQ(whichAdds_open, 1);
    Whichadsclick = 0;
    d.tap({859, 735});  // the area's corner: edges count
    EXPECT_EQ(Whichadsclick, 0);
    d.wait(1.4);
    EXPECT_EQ(d.find("FullAd_and_land_9.png")->box.width, 0);

    d.open("ViewScale");  // an empty layer; nothing to see
    EXPECT_TRUE(d.nodes().empty());
}

}  // namespace

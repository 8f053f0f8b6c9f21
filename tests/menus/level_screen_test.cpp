// The castle map played by touches: pages, room icons, pack icons, the way home.
#include <fmt/format.h>

#include <random>

#include "app/globals.h"
#include "app/scene_table.h"
#include "menu_play.h"
#include "stage/director.h"

namespace {

using namespace menus_test;

constexpr float kScroll = 1.6f;  // the map scrolls for 1.5 s

// The arrows in drawing order: the next-page arrow was added first.
Shown nextArrow(const Driver& d) { return all(d, "ls_next.png").at(0); }
Shown prevArrow(const Driver& d) { return all(d, "ls_next.png").at(1); }

void turnTo(Driver& d, int page) {
    while (lsNxtPrev < page) d.tap(nextArrow(d).center()), d.wait(kScroll);
    while (lsNxtPrev > page) d.tap(prevArrow(d).center()), d.wait(kScroll);
}

// The scene that a room or game number leads to: itself once it is in the table, else the one it
// was tapped on.
std::string sceneFor(const SceneEntry* entry, const char* stays) {
    return entry != nullptr ? std::string(entry->name) : stays;
}

TEST(CastleMap, TheLoadingSceneLeadsToTheMapAfterItsBarHasFilled) {
    Driver d;
    Journal j;
    d.wait(5.0);
    d.tap(centerOf(d, "MS_Play.png"));
    d.wait(0.3 + 0.1);
    EXPECT_EQ(d.scene(), "StartScreen");
    d.wait(3.3);
    EXPECT_EQ(d.scene(), "StartScreen");
    d.wait(0.3);
    EXPECT_EQ(d.scene(), "LevelScreen");
    d.wait(1.0);
    j.take(d);
    EXPECT_EQ(j.count("host", "cacheInterstitial"), 1);
    EXPECT_EQ(lsNxtPrev, 0);
    for (int room = 1; room <= 7; ++room) {
        const auto icon = d.find(fmt::format("LS_Lvl{}.png", room));
        ASSERT_TRUE(icon);
        EXPECT_TRUE(onScreen(*icon)) << room;
    }
    EXPECT_EQ(prevArrow(d).opacity, 150);
    EXPECT_EQ(nextArrow(d).opacity, 255);
    EXPECT_EQ(j.missing(), "");
}

TEST(CastleMap, PagingThroughTheFourPagesAndBackStaysWithinThem) {
    Driver d;
    Journal j;
    d.open("LevelScreen");
    // What stands in the middle of each page.
    const char* landmark[] = {"LS_House1.png", "LS_House2.png", "LS_House3.png", "LS_House4.png"};
    const auto centred = [&](int page) {
        const auto house = d.find(landmark[page]);
        return house && std::abs(house->center().x - 512) < 100;
    };
    d.tap(prevArrow(d).center());  // dimmed on page 0
    d.wait(kScroll);
    EXPECT_EQ(lsNxtPrev, 0);
    EXPECT_TRUE(centred(0));
    for (int page = 1; page <= 3; ++page) {
        d.tap(nextArrow(d).center());
        d.tap(nextArrow(d).center());  // while the map scrolls an arrow does nothing
        d.wait(kScroll);
        EXPECT_EQ(lsNxtPrev, page);
        EXPECT_TRUE(centred(page)) << page;
        EXPECT_EQ(prevArrow(d).opacity, 255);
    }
    EXPECT_EQ(nextArrow(d).opacity, 150);
    d.tap(nextArrow(d).center());
    d.wait(kScroll);
    EXPECT_EQ(lsNxtPrev, 3);
    for (int page = 2; page >= 0; --page) {
        d.tap(prevArrow(d).center());
        d.wait(kScroll);
        EXPECT_EQ(lsNxtPrev, page);
        EXPECT_TRUE(centred(page)) << page;
    }
    EXPECT_EQ(prevArrow(d).opacity, 150);
    EXPECT_EQ(nextArrow(d).opacity, 255);
    j.take(d);
    EXPECT_EQ(j.count("effect", "tapButton.mp3"), 6);
    EXPECT_EQ(j.missing(), "");
}

TEST(CastleMap, ARoomIconSendsItsEventAndOpensTheRoomWhenItIsBuilt) {
    for (int room = 1; room <= 7; ++room) {
        Driver d;
        Journal j;
        d.open("LevelScreen");
        const stage::Point icon = centerOf(d, fmt::format("LS_Lvl{}.png", room));
        d.drag(icon, icon + stage::Point{20, 0});  // a swipe is no tap
        d.wait(1.0);
        EXPECT_EQ(whichCleaningLevel, 0);
        d.tap(icon);
        EXPECT_EQ(whichCleaningLevel, room);
        d.wait(0.7);
        j.take(d);
        EXPECT_TRUE(j.logged().empty()) << "sent before 0.8 s";
        d.wait(0.15);
        j.take(d);
        EXPECT_EQ(j.logged(), std::vector<std::string>{fmt::format("Level_{}", room)});
        EXPECT_EQ(j.count("effect", "magical_sweep_02.mp3"), 1);
        EXPECT_EQ(d.scene(), sceneFor(findRoom(room), "LevelScreen")) << room;
        d.wait(1.0);
        j.take(d);
        EXPECT_EQ(j.missing(), "");
    }
}

TEST(CastleMap, ASecondRoomTappedBeforeTheFadeIsTheOneThatOpens) {
    Driver d;
    Journal j;
    d.open("LevelScreen");
    d.tap(centerOf(d, "LS_Lvl1.png"));
    d.wait(0.3);
    d.tap(centerOf(d, "LS_Lvl6.png"));
    d.wait(1.0);
    j.take(d);
    EXPECT_EQ(j.logged(), std::vector<std::string>{"Level_6"});
    EXPECT_EQ(d.scene(), sceneFor(findRoom(6), "LevelScreen"));
}

TEST(CastleMap, APackIconLeadsToThatPackWithInputHeldUntilItHasFadedIn) {
    for (int pack = 1; pack <= 5; ++pack) {
        Driver d;
        Journal j;
        d.open("LevelScreen");
        turnTo(d, 1);
        d.takeEvents();
        d.tap(centerOf(d, fmt::format("LS_MinigamePack{}.png", pack)));
        EXPECT_EQ(whichPack, pack);
        EXPECT_EQ(whichLevel, 1 + 8 * (pack - 1));
        d.back();  // all input is off: the back key waits too
        d.wait(0.6);
        EXPECT_EQ(d.scene(), "MinigameLevelScreen");
        EXPECT_FALSE(stage::director().inputEnabled());
        d.wait(0.5);
        EXPECT_TRUE(stage::director().inputEnabled());
        j.take(d);
        EXPECT_EQ(j.count("scene", "MainScreen"), 0);
        EXPECT_TRUE(j.logged().empty());
        EXPECT_EQ(j.missing(), "");
    }
}

TEST(CastleMap, TheHomeButtonAndTheBackKeyLeadHomeAndHomeStartsAtPageZero) {
    for (bool byKey : {false, true}) {
        Driver d;
        d.open("LevelScreen");
        turnTo(d, 2);
        if (byKey)
            d.back();
        else
            d.tap(centerOf(d, "Setting_2.png"));
        d.wait(0.6);
        EXPECT_EQ(d.scene(), "MainScreen") << byKey;
        EXPECT_EQ(lsNxtPrev, 0);
    }
}

TEST(CastleMap, TheHiddenMinigamesButtonAnswersOnlyAtItsExactPoint) {
    Driver d;
    d.open("LevelScreen");
    d.tap({241, 595});
    d.wait(1.0);
    EXPECT_EQ(d.scene(), "LevelScreen");
    whichPack = 4;
    d.tap({240, 595});
    d.wait(0.6);
    EXPECT_EQ(d.scene(), "MinigameLevelScreen");
    EXPECT_TRUE(d.find("LS_Level16.png")->box.width > 0);
}

// A room icon tapped just before the hidden button: the pack page opens first, and the game chosen
// there must not find the room's number.
TEST(CastleMap, APackPageOpenedAfterARoomTapForgetsTheRoom) {
    Driver d;
    d.open("LevelScreen");
    d.tap(centerOf(d, "LS_Lvl2.png"));
    d.tap({240, 595});
    d.wait(0.6);
    EXPECT_EQ(d.scene(), "MinigameLevelScreen");
    EXPECT_EQ(whichCleaningLevel, 0);
    d.wait(1.0);
    EXPECT_EQ(d.scene(), "MinigameLevelScreen");
}

// On a notched screen the first pack stands beside the rooms on page 0, so a room and a pack can be
// tapped together. A room that opens must not keep the pack's whichLevel, or the loading scene after
// it would lead to the pack page.
TEST(CastleMap, ARoomOpenedAfterAPackTapForgetsThePack) {
    Driver d({.frame = {2436, 1125}});
    Journal j;
    d.wait(1.0);  // past the home screen's first banner call
    d.open("LevelScreen");
    const auto pack = d.find("LS_MinigamePack1.png");
    ASSERT_TRUE(pack && onScreen(*pack));
    d.tap(centerOf(d, "LS_Lvl1.png"));
    d.wait(0.4);
    d.tap(pack->center());
    EXPECT_EQ(whichLevel, 1);
    d.wait(0.45);  // the room's call-back has run, the pack's has not
    j.take(d);
    EXPECT_EQ(j.logged(), std::vector<std::string>{"Level_1"});
    EXPECT_EQ(whichLevel, 0);
    EXPECT_EQ(whichCleaningLevel, 1);
    d.wait(1.5);
    EXPECT_EQ(d.scene(), sceneFor(findRoom(1), "MinigameLevelScreen"));
}

// Seeded rough play over the map and the pack page: taps, swipes and back keys anywhere, after which
// the same child still reaches a game.
TEST(MenusRoughPlay, AfterRandomTapsSwipesAndBackKeysAGameCanStillBeOpened) {
    for (const std::uint64_t seed : driver::roughSeeds({1, 2, 3})) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        Driver d({.seed = seed});
        Journal j;
        std::mt19937 chance(static_cast<std::mt19937::result_type>(seed));
        std::uniform_real_distribution<float> x(0, 1024), y(0, 768);
        std::uniform_int_distribution<int> kind(0, 9);
        d.open("LevelScreen");
        for (int step = 0; step < 300; ++step) {
            const stage::Point p{x(chance), y(chance)};
            switch (kind(chance)) {
                case 0:
                    d.back();
                    break;
                case 1:
                    d.drag(p, {x(chance), y(chance)});
                    break;
                case 2:
                    d.wait(0.6f);
                    break;
                default:
                    d.tap(p);
            }
            d.wait(0.05f);
            if (d.scene() != "LevelScreen" && d.scene() != "MinigameLevelScreen") {
                d.wait(1.0);
                d.open(step % 2 ? "LevelScreen" : "MinigameLevelScreen");
            }
            j.take(d);
        }
        d.wait(2.0);
        d.open("LevelScreen");
        turnTo(d, 1);
        d.tap(centerOf(d, "LS_MinigamePack2.png"));
        d.wait(1.1);
        ASSERT_EQ(d.scene(), "MinigameLevelScreen") << seed;
        j.take(d);
        j.clear();
        d.tap(centerOf(d, "LS_Level8.png"));
        d.wait(0.6);
        j.take(d);
        EXPECT_EQ(j.logged(), std::vector<std::string>{"Level_minig_8"}) << seed;
        EXPECT_EQ(j.missing(), "");
    }
}

}  // namespace

// The pack page played by touches: each pack's games where its page puts them, a game icon, the way
// back to the map, and the hidden pager.
#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "app/globals.h"
#include "app/scene_table.h"
#include "menu_play.h"
#include "stage/director.h"

namespace {

using namespace menus_test;

struct PackLayout {
    int pack;
    std::vector<int> games;
    std::vector<stage::Point> at;
};

const std::vector<stage::Point> kFive = {{208, 462}, {514, 463}, {821, 462}, {349, 163}, {681, 163}};
const std::vector<stage::Point> kFour = {{349, 463}, {681, 463}, {349, 163}, {681, 163}};

const std::vector<PackLayout> kPacks = {
    {1, {1, 2, 3, 4, 5}, kFive},  {2, {6, 8, 9, 10}, kFour},    {3, {11, 12, 13, 14, 15}, kFive},
    {4, {16, 18, 19, 20}, kFour}, {5, {21, 22, 23, 24}, kFour},
};

// The game icons a child can see, by number, with their centres.
std::map<int, stage::Point> shownGames(const Driver& d) {
    std::map<int, stage::Point> out;
    for (const auto& n : d.nodes()) {
        int game = 0;
        if (std::sscanf(n.image.c_str(), "LS_Level%d.png", &game) == 1 && onScreen(n)) out[game] = n.center();
    }
    return out;
}

void openPack(Driver& d, int pack) {
    whichPack = pack;
    d.open("MinigameLevelScreen");
}

TEST(PackPage, EachPackFromTheMapShowsItsGamesWhereItsPagePutsThem) {
    for (const PackLayout& layout : kPacks) {
        Driver d;
        Journal j;
        d.open("LevelScreen");
        d.tap(all(d, "ls_next.png").at(0).center());
        d.wait(1.6);
        isLevelFirstTime[5] = isLevelFirstTime[30] = isLevelFirstTime[31] = 1;
        whichMaze = whichPuzzleImg = nxtMatchWord = whichWordBox = whichBunch = 4;
        d.tap(centerOf(d, fmt::format("LS_MinigamePack{}.png", layout.pack)));
        d.wait(1.1);
        ASSERT_EQ(d.scene(), "MinigameLevelScreen");
        const auto shown = shownGames(d);
        ASSERT_EQ(shown.size(), layout.games.size()) << "pack " << layout.pack;
        for (std::size_t i = 0; i < layout.games.size(); ++i) {
            const stage::Point c = shown.at(layout.games[i]);
            EXPECT_NEAR(c.x, layout.at[i].x, 0.5f) << layout.games[i];
            EXPECT_NEAR(c.y, layout.at[i].y, 0.5f) << layout.games[i];
        }
        // Every visit starts the games afresh.
        EXPECT_EQ(isLevelFirstTime[5] + isLevelFirstTime[30], 0);
        EXPECT_EQ(isLevelFirstTime[31], 1);
        EXPECT_EQ(whichMaze + whichPuzzleImg + nxtMatchWord + whichWordBox + whichBunch, 5);
        j.take(d);
        EXPECT_EQ(j.count("effect", "Select a level.mp3"), 0);
        EXPECT_EQ(j.missing(), "");
    }
}

TEST(PackPage, AGameIconSendsItsEventAndOpensTheGameWhenItIsBuilt) {
    for (const PackLayout& layout : kPacks) {
        for (int game : layout.games) {
            Driver d;
            Journal j;
            openPack(d, layout.pack);
            const stage::Point icon = centerOf(d, fmt::format("LS_Level{}.png", game));
            d.down(icon);
            d.move(icon + stage::Point{200, 0});  // the tap counts where the touch began
            d.up();
            EXPECT_EQ(whichLevel, game);
            d.wait(0.4);
            j.take(d);
            EXPECT_TRUE(j.logged().empty());
            d.wait(0.15);
            j.take(d);
            EXPECT_EQ(j.logged(), std::vector<std::string>{fmt::format("Level_minig_{}", game)});
            EXPECT_EQ(j.count("effect", "blub.mp3"), 1);
            EXPECT_EQ(d.scene(), findGame(game) ? std::string(findGame(game)->name) : "MinigameLevelScreen");
            EXPECT_EQ(j.missing(), "");
        }
    }
}

TEST(PackPage, ASecondIconTappedBeforeTheFadeIsTheGameThatOpens) {
    Driver d;
    Journal j;
    openPack(d, 2);
    // The icon that no game stands behind cannot be reached.
    EXPECT_FALSE(onScreen(*d.find("LS_Level7.png")));
    d.tap(centerOf(d, "LS_Level6.png"));
    d.wait(0.2);
    d.tap(centerOf(d, "LS_Level10.png"));
    d.wait(1.0);
    j.take(d);
    EXPECT_EQ(j.logged(), std::vector<std::string>{"Level_minig_10"});
    EXPECT_EQ(d.scene(), "ColorBox");
}

TEST(PackPage, TheBackButtonAndTheBackKeyReturnToTheMapOnItsPage) {
    for (bool byKey : {false, true}) {
        Driver d;
        Journal j;
        d.open("LevelScreen");
        d.tap(all(d, "ls_next.png").at(0).center());
        d.wait(1.6);
        d.tap(centerOf(d, "LS_MinigamePack3.png"));
        d.wait(1.1);
        ASSERT_EQ(d.scene(), "MinigameLevelScreen");
        if (byKey)
            d.back();
        else
            d.tap(centerOf(d, "PrevBtn.png"));
        d.wait(0.6);
        EXPECT_EQ(d.scene(), "LevelScreen") << byKey;
        d.wait(0.5);
        EXPECT_EQ(lsNxtPrev, 1);
        EXPECT_TRUE(onScreen(*d.find("LS_MinigamePack3.png")));
        j.take(d);
        EXPECT_EQ(j.count("effect", "tap.mp3"), byKey ? 0 : 1);
        EXPECT_EQ(j.missing(), "");
    }
}

// The pager's arrows and dots stand at scale 0: only a touch at an arrow's exact point reaches it.
// Its first page has nothing before it, so the previous arrow is dimmed from the start.
TEST(PackPage, TheHiddenPagerStaysOnItsFourPages) {
    Driver d;
    Journal j;
    openPack(d, 1);
    const auto litDot = [&] {
        const auto lit = all(d, "LS_PagingDot2.png");
        EXPECT_EQ(lit.size(), 1u);
        return lit.empty() ? -1 : static_cast<int>(std::lround((lit[0].center().x - 461) / 38));
    };
    const stage::Point prev{41, 288}, next{980, 289};
    d.tap(prev);
    d.wait(1.2);
    EXPECT_EQ(litDot(), 0);
    j.take(d);
    EXPECT_EQ(j.count("effect", "tap.mp3"), 0);
    EXPECT_EQ(shownGames(d).size(), 5u);

    d.tap({981, 289});  // beside the point: nothing
    d.wait(1.2);
    EXPECT_EQ(litDot(), 0);
    for (int page = 1; page <= 4; ++page) {  // the fourth press finds the arrow dimmed
        d.tap(next);
        d.wait(1.2);
        EXPECT_EQ(litDot(), std::min(page, 3));
    }
    EXPECT_TRUE(shownGames(d).empty());  // pack 1's icons belong to the pager's first page
    for (int page = 2; page >= -1; --page) {
        d.tap(prev);
        d.wait(1.2);
        EXPECT_EQ(litDot(), std::max(page, 0));
    }
    EXPECT_EQ(shownGames(d).size(), 5u);
    j.take(d);
    EXPECT_EQ(j.count("effect", "tap.mp3"), 6);
    EXPECT_EQ(j.missing(), "");
}

}  // namespace

/*
 * Shows the games of the chosen pack and opens the one tapped. init resets the games' progress,
 * then buildIcons makes all 25 icons and places just those of whichPack. A tap stores whichLevel,
 * and half a second later redirectToLevels reads it to open the game. The pager has its own path,
 * from pagerArrowHit through turnPager to showNextPrev, with pagerPage as its state and the
 * arrows' opacity and the background's actions as its locks.
 */
#include "menus/minigame_level_screen.h"

#include <fmt/format.h>

#include "app/globals.h"
#include "app/navigation.h"
#include "host/host_calls.h"
#include "stage/particles.h"

using namespace stage;

namespace {

// Where icons wait, out of sight and out of reach, when their pack is not shown.
constexpr Point kParkedPosition{-5000, -5000};
// More than looks: pagerArrowHit accepts a press only at full opacity, so a dimmed arrow is also
// switched off.
constexpr Opacity kArrowActive = 255, kArrowDimmed = 150;
constexpr int kIconsPerBlock = 5;  // pack p owns icons 5(p - 1) + 1 to 5p
constexpr int kFirstVisitFlagsCleared = 30;

// Three over two for a pack of five, two over two for a pack of four.
constexpr std::array<Point, 5> kSlots = {{{208, 462}, {514, 463}, {821, 462}, {349, 163}, {681, 163}}};
constexpr std::array<Point, 4> kGrid = {{{349, 463}, {681, 463}, {349, 163}, {681, 163}}};

// The icon of each block that no game stands behind; 0 for a full pack.
constexpr std::array<int, 6> kUnusedIcon = {0, 0, 7, 0, 17, 25};

// The icons each pager page grows; the rest shrink away.
struct PagerPage {
    // Both ends are included; the pages are cut by eights, not by packs.
    int first, last;
};
constexpr std::array<PagerPage, 4> kPagerIcons = {{{1, 8}, {9, 16}, {17, 24}, {25, 25}}};

}  // namespace

bool MinigameLevelScreen::init() {
    beginBuild();
    whichWordBox = nxtMatchWord = whichPuzzleImg = whichBunch = whichMaze = 1;
    for (int game = 1; game <= kFirstVisitFlagsCleared; ++game)
        isLevelFirstTime[static_cast<std::size_t>(game)] = 0;
    // Only a room reads whichCleaningLevel. A room icon tapped just before a pack icon leaves it set, and
    // a game must never take a room's intro for its own.
    whichCleaningLevel = 0;
    // SelectPack::init raises this flag; lowering it here lets the spoken prompt play once on the
    // way in and not after each return from a game.
    if (isFromMainScreen) {
        isFromMainScreen = false;
        scheduleOnce(&MinigameLevelScreen::EntrySound, 0.1);
    }
    particleLayer = &add(Particle::create(), 100);

    background = &addSprite("SelectPack_Bg.png", {512, 384});
    palace = &addSprite("LevelScreen_Palace.png", {512, 384});
    palace->setScale(0);
    buildIcons();
    buildPager();

    backButton = &addSprite("PrevBtn.png", {}, 10);
    backButton->setPosition({62 - static_cast<float>(i5_Width), 600});

    if (isNotchedScreen()) {
        setScale(thisScaleX, thisScaleY);
        background->setImage("SelectPack_Bg_x.png");
    }
    endBuild();
    SceneLayer::TouchOn();
    return true;
}

// Pack 2 gives first = 6, so icons 6 to 10 take the five slots; then 7 is parked and 6, 8, 9 and
// 10 move to the grid. Pack 3 has no unused icon and keeps the slots. A pack number outside 1 to 5
// leaves every icon parked and returns before the table is read.
void MinigameLevelScreen::buildIcons() {
    const int pack = whichPack;
    const int first = kIconsPerBlock * (pack - 1) + 1;
    for (int game = 1; game <= kIcons; ++game) {
        Sprite& icon = make<Sprite>(0, fmt::format("LS_Level{}.png", game));
        icon.setScale(0);
        icon.setPosition(kParkedPosition);
        gameIcons[static_cast<std::size_t>(game)] = &icon;
        if (game >= first && game < first + kIconsPerBlock) {
            const Point slot = kSlots[static_cast<std::size_t>(game - first)];
            icon.setScale(1.0f);
            icon.setPosition({slot.x * sx, slot.y * sy});
        }
    }
    // Parked whatever the pack, since the loop above has put one of them in a slot when its pack
    // is shown. Touches test position and not opacity, so hiding alone would leave it tappable.
    for (int unused : {7, 25, 17}) {
        gameIcons[static_cast<std::size_t>(unused)]->setPosition(kParkedPosition);
        gameIcons[static_cast<std::size_t>(unused)]->setOpacity(0);
    }
    if (pack < 1 || pack >= static_cast<int>(kUnusedIcon.size())) return;
    const int unused = kUnusedIcon[static_cast<std::size_t>(pack)];
    if (unused == 0) return;
    std::size_t cell = 0;
    for (int game = first; game < first + kIconsPerBlock; ++game) {
        // cell stands still here, which closes the gap and keeps it within the grid's four places.
        if (game == unused) continue;
        const Point at = kGrid[cell++];
        gameIcons[static_cast<std::size_t>(game)]->setPosition({at.x * sx, at.y * sy});
    }
}

void MinigameLevelScreen::buildPager() {
    nextArrow = &make<Sprite>(0, "LSNextBtn.png");
    nextArrow->setScale(0);
    nextArrow->setPosition({980 * sx, 289 * sy});
    prevArrow = &make<Sprite>(0, "LSNextBtn.png");
    prevArrow->setScale(0);
    prevArrow->setPosition({41 * sx, 288 * sy});
    prevArrow->setFlipX(true);
    // The pager opens on its first page, so there is nothing before it.
    prevArrow->setOpacity(kArrowDimmed);
    for (int i = 1; i <= kPagerPages; ++i) {
        Sprite& dot = make<Sprite>(0, "LS_PagingDot1.png");
        dot.setScale(0);
        dot.setPosition({(361 + 38 * static_cast<float>(i - 1)) * sx + 100, 15 * sy});
        pagingDots[static_cast<std::size_t>(i)] = &dot;
    }
    pagingDots[1]->setImage("LS_PagingDot2.png");
}

// A running background action counts as a lock: turnPager puts a one-second delay on it, and
// neither arrow answers until that ends.
bool MinigameLevelScreen::pagerArrowHit(const Sprite& arrow, Point p) const {
    return arrow.boundingBox().contains(p) && arrow.opacity() == kArrowActive &&
           background->runningActions() == 0;
}

void MinigameLevelScreen::turnPager(Sprite& arrow, int by) {
    audio().playEffect("tap.mp3");
    // A hidden arrow grows into view on its first press and stays.
    arrow.run(seq(scaleTo(0.1, 0.8f), scaleTo(0.1, 1.0f), delay(1.2)));
    background->run(delay(1.0));  // holds both arrows while the icons change
    // pagerPage stays within 0 to 3 because the arrow at either end is dimmed. showNextPrev sets
    // that at 0.3 s, before the one-second hold lets another press in; keep that order when
    // changing the times.
    pagerPage += by;
    scheduleOnce(&MinigameLevelScreen::showNextPrev, 0.3);
}

void MinigameLevelScreen::showNextPrev() {
    for (int i = 1; i <= kPagerPages; ++i)
        pagingDots[static_cast<std::size_t>(i)]->setImage(i == pagerPage + 1 ? "LS_PagingDot2.png"
                                                                             : "LS_PagingDot1.png");
    prevArrow->setOpacity(pagerPage == 0 ? kArrowDimmed : kArrowActive);
    nextArrow->setOpacity(pagerPage == kPagerPages - 1 ? kArrowDimmed : kArrowActive);

    const Ease shrink = pagerPage == 2 ? Ease::ElasticIn : Ease::BackIn;
    const PagerPage shown = kPagerIcons[static_cast<std::size_t>(pagerPage)];
    for (int game = 1; game <= kIcons; ++game) {
        Sprite& icon = *gameIcons[static_cast<std::size_t>(game)];
        // Each icon shrinks for 0.5 s, and those on the new page wait just that long before
        // growing. Started 0.3 s after the press, both are over at 1.3 s, the earliest a following
        // press can change the icons.
        icon.run(seq(delay(0), eased(shrink, scaleTo(0.5, 0.0f))));
        if (game >= shown.first && game <= shown.last)
            icon.run(seq(delay(0.5), circleOut(scaleTo(0.5, 1.0f))));
    }
}

void MinigameLevelScreen::onTouchBegan(const Touch& t) {
    const Point p = toNodeSpace(t.location);
    if (backButton->boundingBox().contains(p)) {
        audio().playEffect("tap.mp3");
        backButton->run(seq(circleOut(scaleTo(0.2, 0.8f)), scaleTo(0.2, 1.0f)));
        scheduleOnce(&MinigameLevelScreen::redirectToHome, 0.5);
    }
    if (pagerArrowHit(*prevArrow, p)) {
        turnPager(*prevArrow, -1);
    } else if (pagerArrowHit(*nextArrow, p)) {
        turnPager(*nextArrow, +1);
    } else {
        // Icons of other packs are tested too and are missed only because they are parked far
        // away.
        for (int game = 1; game <= kIcons; ++game) {
            Sprite& icon = *gameIcons[static_cast<std::size_t>(game)];
            if (!icon.boundingBox().contains(p)) continue;
            make<ParticleSystem>(0, "soundGameSuccess.plist").setPosition(icon.position());
            audio().playEffect("blub.mp3");
            whichLevel = game;  // a second icon before the fade replaces it
            icon.run(seq(scaleTo(0.1, 0.8f), scaleTo(0.1, 1.0f)));
            scheduleOnce(&MinigameLevelScreen::redirectToLevels, 0.5);
            break;
        }
    }
}

void MinigameLevelScreen::onKeyReleased(int keyCode) {
    if (keyCode != kBackKey) return;
    audio().stopAllEffects();
    unscheduleUpdate();
    // Drops a pending redirect, or a game tapped just before could open while the map is coming
    // in.
    unscheduleAll();
    nav::toLevelScreen();
}

void MinigameLevelScreen::redirectToLevels() {
    // The name is a temporary string that ends with this statement, so logEvent must not keep the
    // pointer.
    logEvent(fmt::format("Level_minig_{}", whichLevel).c_str());
    nav::toGame(whichLevel);
}

void MinigameLevelScreen::redirectToHome() { nav::toLevelScreen(); }

void MinigameLevelScreen::logEvent(const char* name) { host::logEvent(name); }

void MinigameLevelScreen::EntrySound() { audio().playEffect("Select a level.mp3"); }

void MinigameLevelScreen::moreapp() { host::showMore(); }

void MinigameLevelScreen::showFullAds() { host::showInterstitial(); }

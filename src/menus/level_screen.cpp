/*
 * Shows a wide map that scrolls by pages and opens the room or minigame pack tapped on it. Houses,
 * clouds and icons are children of mapLayer and move with it, while the home button, the arrows
 * and the bird stay on the screen's own layer. Controls react when a finger goes down; icons react
 * when it lifts, if it hardly moved and the map stands still. A chosen icon is stored in globals
 * at once, and the scene change follows after a short delay. The page number lsNxtPrev is global
 * too, so the map reopens where it was left.
 */
#include "menus/level_screen.h"

#include <cmath>

#include <fmt/format.h>

#include "app/globals.h"
#include "app/navigation.h"
#include "host/host_calls.h"
#include "stage/particles.h"

using namespace stage;

namespace {

constexpr float kScrollSeconds = 1.5f;
constexpr float kTapSlop = 15;  // a touch that travels this far is a swipe, not a tap
constexpr Opacity kArrowActive = 255, kArrowDimmed = 150;
constexpr Point kMinigameButtonAt{240, 595};

struct Placed {
    Point at;
    int z;
};
struct ScenerySprite {
    const char* image;
    Placed place;
};

// Page 0: the rooms around the castle, in RoomNumber order.
constexpr std::array<Point, 7> kRoomIcons = {
    {{508, 477}, {214, 412}, {221, 155}, {502, 174}, {807, 161}, {790, 408}, {806, 585}}};

// Page 1: the packs around the playhouse. whichLevel is only set non-zero so that the loading scene
// takes the games' road; the pack page puts the chosen game's number there.
struct PackIcon {
    Point at;
    int whichLevelStored;
};
constexpr std::array<PackIcon, 5> kPackIcons = {
    {{{1212, 416}, 1}, {{1507, 452}, 9}, {{1803, 416}, 17}, {{1215, 165}, 25}, {{1810, 167}, 33}}};

// Map positions, not screen positions: the x values run across the pages, roughly 1020 apart.
constexpr std::array<Point, 4> kHouses = {{{512, 384}, {1507, 359}, {2555, 384}, {3594, 360}}};
constexpr std::array<Point, 2> kComingSoon = {{{2544, 321}, {3607, 335}}};

// Numbers start at 1: "MS_BirdAnim{}.png" with count 3 gives MS_BirdAnim1.png to MS_BirdAnim3.png.
std::vector<std::string> frames(const char* pattern, int count) {
    std::vector<std::string> out;
    // The pattern arrives as an argument, so fmt cannot check it while compiling; runtime marks
    // that.
    for (int i = 1; i <= count; ++i) out.push_back(fmt::format(fmt::runtime(pattern), i));
    return out;
}

// One round takes 1.5 s: 0.3 s out, 0.2 s back and a second at rest.
Action wiggle(float degrees) { return forever(seq(rotateTo(0.3, degrees), rotateTo(0.2, 0), delay(1.0))); }

Action iconPress() { return seq(scaleTo(0.1, 0.8f), scaleTo(0.1, 1.0f)); }

}  // namespace

bool LevelScreen::init() {
    // Comes first because it sets sx and sy, which the map and the controls are placed with.
    beginBuild();
    isLevelScreen = true;
    isExitShow = false;
    audio().stopAllEffects();
    // Whatever an earlier visit chose is forgotten: the icon tapped next decides.
    whichCleaningLevel = 0;
    // Back to 0 so that a minigame played earlier does not steer the next loading scene.
    whichLevel = 0;
    particleLayer = &add(Particle::create(), 100);
    host::cacheInterstitial();

    mapLayer = &make<Layer>(0);
    // The map's x for each page. At page 1 it lies at -1020, so the pack at map x 1507 appears at
    // x 487.
    pageOffsets = {-static_cast<float>(i5_Width), -1020, -2050, -3050};
    buildMap();
    buildControls();
    // Needs the sprites made by the two builds above. setArrows follows, as it stops whatever the
    // arrows run and starts their own wiggle.
    startAnimations();
    setArrows();
    // Placed directly, without scrolling, at the page remembered from the last visit.
    mapLayer->setPosition({pageOffsets[static_cast<std::size_t>(lsNxtPrev)], 0});
    scheduleOnce(&LevelScreen::EntrySound, 0.1);

    if (isNotchedScreen()) {
        setScale(thisScaleX, thisScaleY);
        for (int i : {1, 2}) backgrounds[i]->setScale(bgScaleX, bgScaleY);
    }
    // Touches are listened to only now, since the handlers use the sprites and the map without
    // null checks.
    endBuild();
    // Tapping a pack switches input off for the whole director, so it is switched on again here.
    SceneLayer::TouchOn();
    return true;
}

void LevelScreen::buildMap() {
    Layer& map = *mapLayer;
    for (int i : {1, 2}) {
        backgrounds[i] = &addSprite(map, fmt::format("LevelScreen_BG{}.png", i), {}, 0);
        // Set after addSprite, which would multiply x by sx; the backgrounds keep plain x values,
        // as the page offsets do.
        backgrounds[i]->setPosition({i == 1 ? 1024.0f : 3069.0f, 384 * sy});
    }
    clouds[1] = &addSprite(map, "MS_Cloud1.png", {-530, 628}, 0);
    fountains[1] = &addSprite(map, "LS_Fountain.png", {200, 30}, 2);
    grass[1] = &addSprite(map, "LS_Grass.png", {31, 173}, 2);
    clouds[2] = &addSprite(map, "MS_Cloud2.png", {2650, 622}, 0);
    fountains[2] = &addSprite(map, "LS_Fountain.png", {837, 30}, 2);
    grass[2] = &addSprite(map, "LS_Grass.png", {978, 180}, 2);
    // Replaces the sx and sy scale that addSprite gave the clouds.
    for (int i : {1, 2}) clouds[i]->setScale(0.9f);

    for (int i = 1; i <= 4; ++i)
        houses[i] =
            &addSprite(map, fmt::format("LS_House{}.png", i), kHouses[static_cast<std::size_t>(i - 1)], 1);
    for (int i : {1, 2})
        comingSoon[i] = &addSprite(map, "LS_ComingSoon.png", kComingSoon[static_cast<std::size_t>(i - 1)], 1);
    for (int room = 1; room <= 7; ++room)
        roomIcons[room] = &addSprite(map, fmt::format("LS_Lvl{}.png", room),
                                     kRoomIcons[static_cast<std::size_t>(room - 1)], 2);
    for (int pack = 1; pack <= 5; ++pack)
        packIcons[pack] = &addSprite(map, fmt::format("LS_MinigamePack{}.png", pack),
                                     kPackIcons[static_cast<std::size_t>(pack - 1)].at, 2);
}

void LevelScreen::buildControls() {
    // Moves the controls outwards by i5_Width. With sx 1.25 and a width of 20 the next arrow's x
    // is 978 * 1.25 + 20 = 1242.5, and the previous arrow's is 60 - 20 = 40.
    const auto edge = static_cast<float>(i5_Width);
    homeButton = &addSprite("Setting_2.png", {}, 10);
    homeButton->setPosition({62 - edge, 600});

    // Hidden: at scale 0 only a touch at exactly its point reaches it.
    minigameButton = &addSprite("MinigameBtn1.png", kMinigameButtonAt, 10);
    minigameButton->setScale(0);

    bird = &addSprite("MS_BirdAnim1.png", {667, 640});

    nextArrow = &addSprite("ls_next.png", {}, 0);
    nextArrow->setPosition({978 * sx + edge, 43 * sy});
    prevArrow = &addSprite("ls_next.png", {}, 0);
    prevArrow->setPosition({48 * sx - edge, 43 * sy});
    // Both arrows use the same picture, mirrored for going back.
    prevArrow->setFlipX(true);
}

void LevelScreen::startAnimations() {
    homeButton->run(wiggle(40));
    minigameButton->run(animate(frames("MinigameBtn{}.png", 2), 0.3, -1));
    // The cloud drifts right for 20 s and jumps back to the left end; cloud 2 does the reverse in
    // 25 s.
    clouds[1]->run(forever(seq(moveTo(20, {2650 * sx, 628 * sy}), place({-500 * sx, 628 * sy}))));
    clouds[2]->run(forever(seq(moveTo(25, {-500 * sx, 622 * sy}), place({2650 * sx, 622 * sy}))));
    bird->run(animate(frames("MS_BirdAnim{}.png", 3), 0.2, -1));
    // Runs beside the wing animation. Every crossing takes 10 s, so the first one, from 667, is
    // slower than the later ones from 1200.
    bird->run(forever(seq(moveTo(10, {-110 * sx, 641 * sy}), place({1200, 641}))));
}

// An active arrow wiggles at full opacity; a dimmed one stands still at 150 and ignores taps.
void LevelScreen::setArrows() {
    const auto set = [](Sprite& arrow, bool active) {
        // Without this, each page turn would stack another wiggle on the arrow.
        arrow.stopAllActions();
        if (active) {
            // The opacity is also the arrow's state: activeHit in onTouchBegan compares it with
            // kArrowActive to decide whether a tap counts.
            arrow.setOpacity(kArrowActive);
            arrow.run(wiggle(-40));
        } else {
            arrow.setOpacity(kArrowDimmed);
            arrow.setRotation(0);
        }
    };
    set(*prevArrow, lsNxtPrev > 0);
    set(*nextArrow, lsNxtPrev < kPages - 1);
}

// Does not check the range itself; it relies on the arrow being dimmed at the first and last page.
// From page 0, +1 makes lsNxtPrev 1 and scrolls the map to x -1020.
void LevelScreen::turnPage(int by) {
    audio().playEffect("tapButton.mp3");
    lsNxtPrev += by;
    mapLayer->run(moveTo(kScrollSeconds, {pageOffsets[static_cast<std::size_t>(lsNxtPrev)], 0}));
    // The arrows show the new page at once, but taps on them are refused until the scroll ends.
    setArrows();
}

void LevelScreen::onTouchBegan(const Touch& t) {
    const Point p = toNodeSpace(t.location);
    touchStart = p;
    // A page turn is an action on the map, so this is false during the 1.5 s scroll and a second
    // turn cannot start.
    const bool mapIdle = mapLayer->runningActions() == 0;
    const auto activeHit = [&](const Sprite& arrow) {
        return arrow.boundingBox().contains(p) && arrow.opacity() == kArrowActive && mapIdle;
    };
    if (homeButton->boundingBox().contains(p)) {
        audio().playEffect("tapButton.mp3");
        const float kx = homeButton->scaleX(), ky = homeButton->scaleY();
        homeButton->run(seq(circleOut(scaleTo(0.2, kx - 0.2f, ky - 0.2f)), scaleTo(0.2, kx, ky)));
        scheduleOnce(&LevelScreen::redirectToHome, 0.5);
    } else if (minigameButton->boundingBox().contains(p)) {
        audio().playEffect("tapButton.mp3");
        minigameButton->run(seq(circleOut(scaleTo(0.2, 0.8f)), scaleTo(0.2, 1.0f)));
        scheduleOnce(&LevelScreen::redirectToMinigames, 0.5);
    } else if (activeHit(*nextArrow)) {
        turnPage(+1);
    } else if (activeHit(*prevArrow)) {
        turnPage(-1);
    }
}

// Takes a point in map coordinates and returns the room number, or 0 for none. Where icons
// overlap, the lowest number wins.
int LevelScreen::roomIconAt(Point p) const {
    for (int room = 1; room <= 7; ++room)
        if (roomIcons[room]->boundingBox().contains(p)) return room;
    return 0;
}

int LevelScreen::packIconAt(Point p) const {
    for (int pack = 1; pack <= 5; ++pack)
        if (packIcons[pack]->boundingBox().contains(p)) return pack;
    return 0;
}

void LevelScreen::iconBurst(Sprite& icon) {
    // Added to the map, so the burst stays at the icon if the page is turned.
    mapLayer->make<ParticleSystem>(10, "soundGameSuccess.plist").setPosition(icon.position());
    audio().playEffect("magical_sweep_02.mp3");
    icon.run(iconPress());
}

void LevelScreen::onTouchEnded(const Touch& t) {
    // Icons are tested in map coordinates. On page 1 of a 1024 x 768 window, a touch at (487, 452)
    // becomes (1507, 452), which is pack 2, and whichLevel is set to 9.
    const Point onMap = mapLayer->toNodeSpace(t.location);
    const Point p = toNodeSpace(t.location);
    // Measured in a straight line: 9 across and 12 up is exactly 15 and already counts as a swipe.
    const bool tap =
        std::hypot(p.x - touchStart.x, p.y - touchStart.y) < kTapSlop && mapLayer->runningActions() == 0;
    if (tap) {
        // A room icon leaves input on: another room tapped before the fade is the one that opens.
        if (const int room = roomIconAt(onMap); room != 0) {
            // openRoom reads this when the delay is over, so a room tapped in the meantime
            // replaces the first.
            whichCleaningLevel = room;
            iconBurst(*roomIcons[room]);
            scheduleOnce(&LevelScreen::redirectToLevels, 0.5);
        }
        if (const int pack = packIconAt(onMap); pack != 0) {
            SceneLayer::TouchOff();  // back on when the pack page has faded in
            whichPack = pack;
            whichLevel = kPackIcons[static_cast<std::size_t>(pack - 1)].whichLevelStored;
            iconBurst(*packIcons[pack]);
            scheduleOnce(&LevelScreen::redirectToMinigames, 0.5);
        }
    }
    log().debug("main", fmt::format("touch ended at x:{:.0f} y:{:.0f}", p.x, p.y));
}

void LevelScreen::onKeyReleased(int keyCode) {
    if (keyCode != kBackKey) return;
    audio().stopAllEffects();
    // Timers go before the scene change, so an icon tapped just before the back key does not open
    // from a redirect still waiting.
    unscheduleUpdate();
    unscheduleAll();
    nav::toMainScreen(Transition::Fade);
}

void LevelScreen::redirectToLevels() {
    // Together with the 0.5 s timer a room opens 0.8 s after the tap, a pack after 0.5 s. A pack
    // tapped 0.1 s after a room therefore goes first, at 0.6 s, and openRoom gives way if that
    // change is still running.
    run(seq(delay(0.3), call([this] { openRoom(); })));
}

void LevelScreen::openRoom() {
    // Once one scene change is under way this one is dropped, and must not touch the globals that the
    // opening scene reads. A room tapped together with a pack is a room: the loading scene after it
    // must lead back to the map, not to a pack page.
    if (director().isChangingScene()) return;
    whichLevel = 0;
    logEvent(fmt::format("Level_{}", whichCleaningLevel).c_str());
    nav::toRoom(whichCleaningLevel);
}

void LevelScreen::redirectToMinigames() { nav::toMinigameLevelScreen(); }

void LevelScreen::redirectToHome() { nav::toMainScreen(Transition::Fade); }

void LevelScreen::logEvent(const char* name) { host::logEvent(name); }

void LevelScreen::EntrySound() { audio().stopAllEffects(); }

void LevelScreen::moreapp() { host::showMore(); }

void LevelScreen::showFullAds() { host::showInterstitial(); }

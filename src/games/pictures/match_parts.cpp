/*
 * Runs a drag game on 24 objects, four to a screen, all built at the start with scale 0 and
 * brought in or out by scale. touchBegan lifts a part, touchMoved carries it, and touchEnded
 * either sends it home or swaps gap and part for the whole picture. placedCount drives the rest:
 * each fourth match turns touch off and schedules showNext, which opens the next four or ends the
 * game.
 */
#include "games/pictures/match_parts.h"

#include <fmt/format.h>

using namespace stage;

namespace {

// The whole picture has a spot of its own because it need not be centred where the gap was: the
// two agree for objects 1 to 12 and differ from 13 on.
struct Place {
    Point partHome, gap, target, full;
};
constexpr std::array<Place, 24> kPlaces = {{
    {{97, 87}, {154, 414}, {181, 420}, {154, 414}},   {{892, 91}, {508, 176}, {470, 164}, {508, 176}},
    {{271, 194}, {509, 422}, {506, 409}, {509, 422}}, {{760, 217}, {742, 434}, {720, 505}, {742, 434}},
    {{572, 142}, {161, 444}, {136, 412}, {161, 444}}, {{770, 138}, {378, 434}, {375, 383}, {378, 434}},
    {{151, 146}, {600, 444}, {553, 425}, {600, 444}}, {{341, 146}, {824, 436}, {875, 434}, {824, 436}},
    {{606, 110}, {114, 452}, {108, 399}, {114, 452}}, {{404, 124}, {343, 448}, {320, 489}, {343, 448}},
    {{149, 108}, {559, 443}, {509, 424}, {559, 443}}, {{833, 124}, {861, 432}, {775, 415}, {861, 432}},
    {{848, 181}, {159, 453}, {247, 474}, {204, 475}}, {{619, 166}, {381, 451}, {470, 451}, {427, 450}},
    {{169, 161}, {602, 453}, {699, 467}, {653, 468}}, {{392, 165}, {823, 453}, {916, 453}, {869, 453}},
    {{375, 117}, {214, 515}, {214, 425}, {216, 470}}, {{804, 113}, {409, 515}, {409, 426}, {409, 470}},
    {{589, 117}, {601, 515}, {602, 425}, {602, 469}}, {{173, 134}, {794, 516}, {795, 441}, {794, 488}},
    {{919, 115}, {74, 451}, {169, 452}, {121, 453}},  {{626, 141}, {279, 439}, {364, 442}, {322, 441}},
    {{380, 112}, {485, 447}, {571, 447}, {522, 446}}, {{144, 107}, {752, 434}, {920, 427}, {857, 435}},
}};
const Place& placeOf(int i) { return kPlaces[static_cast<std::size_t>(i - 1)]; }

constexpr int kPartZ = 2, kHeldZ = 5;
constexpr float kFirstScreenTarget = 0.5f;  // the first screen's drop areas are half the part's size
constexpr float fullScale(int i) { return i == 24 ? 0.9f : 1.0f; }
constexpr Seconds kSnap = 0.2, kBack = 0.3, kNext = 0.7, kInputOff = 1.0;

}  // namespace

bool MatchParts::init() {
    buildHead({.background = "MatchParts_Bg.png",
               .title = "Match The Parts",
               .titleSize = 50,
               .titleAt = {524, 629}});
    for (int i = 1; i <= kObjects; ++i) {
        const Place& at = placeOf(i);
        auto& part = addSprite(fmt::format("View12_Part{}.png", i), at.partHome, kPartZ);
        part.setScale(0);
        pieces.add(part);
        Object& o = objects[static_cast<std::size_t>(i)];
        o.target = &addSprite(fmt::format("View12_Part{}.png", i), at.target);
        o.target->setScale(0);
        // Invisible, yet its bounding box is the drop area in touchEnded, so its scale sets how
        // exact a drop must be.
        o.target->setVisible(false);
        o.gap = &addSprite(fmt::format("View12_PartFull{}.png", i), at.gap);
        o.gap->setScale(0);
        o.full = &addSprite(fmt::format("View12_Full{}.png", i), at.full);
        o.full->setScale(0);
        addToBoard(part);
        addToBoard(*o.gap);
        addToBoard(*o.full);
    }
    showScreen(1);
    // Has to follow showScreen, which sets these targets to full size.
    for (int i = 1; i <= kPerScreen; ++i)
        objects[static_cast<std::size_t>(i)].target->setScale(kFirstScreenTarget);
    firstVisitDrag(0.4f, placeOf(1).partHome + games::kHandOffset, placeOf(1).target + games::kHandOffset);
    buildTail();
    return true;
}

// Objects first to first + 3 come in; every other object leaves the board.
void MatchParts::showScreen(int first) {
    // showScreen(5) gives objects 5 to 8 scale 1 and the rest 0; whole pictures go to 0 for every
    // object, which clears those matched on the screen before.
    for (int i = 1; i <= kObjects; ++i) {
        const float s = i >= first && i < first + kPerScreen ? 1.0f : 0.0f;
        Object& o = objects[static_cast<std::size_t>(i)];
        pieces.piece(i).setScale(s);
        o.target->setScale(s);
        o.gap->setScale(s);
        o.full->setScale(0);
    }
}

void MatchParts::touchBegan(Point p) {
    const int i = pieces.pick(p);
    if (i == 0) return;
    hideHand();
    playSound("tap.mp3");
    pieces.piece(i).setZ(kHeldZ);
}

void MatchParts::touchMoved(Point p) { pieces.follow(p, kHeldZ); }

void MatchParts::touchEnded(Point) {
    const int i = pieces.held();
    if (i == 0) return;
    Node& part = pieces.piece(i);
    Object& o = objects[static_cast<std::size_t>(i)];
    if (!o.target->boundingBox().intersects(part.boundingBox())) {
        pieces.sendHome(kBack);
        part.setZ(kPartZ);
        return;
    }
    playSound("put.mp3");
    ++placedCount;
    if (placedCount % 2 == 0) praise(0);
    // The part slides for 0.2 s and then vanishes at once; gap and whole picture wait the same 0.2
    // s, so the three change together.
    pieces.accept(seq(moveTo(kSnap, o.target->position()), scaleTo(0, 0)));
    o.gap->run(seq(delay(kSnap), scaleTo(0, 0)));
    o.full->run(seq(delay(kSnap), scaleTo(0, fullScale(i))));
    if (placedCount % kPerScreen == 0) {
        // Touch stays off for 1.0 s, past the change of screen at 0.7 s, so the new parts are in
        // place before it returns.
        TouchOff();
        scheduleOnce(&MatchParts::inputBack, kInputOff);
        scheduleOnce(&MatchParts::showNext, kNext);
    }
}

void MatchParts::showNext() {
    if (placedCount == kObjects) {
        endGame(background->position(), 0.2f);  // the last screen stays with its four whole pictures
        return;
    }
    moveOn();
    // After four matches this is 5, after twenty 21: the count gives the next object because a
    // screen is left only when its four parts are placed.
    showScreen(placedCount + 1);
}

/*
 * Runs ten rounds of finding five differences between two pictures. Each difference has two mark
 * sprites, one on each picture, which serve as hidden touch targets until found and as visible
 * rings afterwards. dealPair places and hides them for pairNumber, touchBegan asks differenceAt
 * which one was meant, shows both its marks and counts it. The fifth find schedules showNextObj,
 * which moves to the next pair, or ends the game after the last.
 */
#include "games/pictures/find_difference.h"

#include <fmt/format.h>

#include <limits>

using namespace stage;

namespace {

// Each pair's five differences, where they stand on the right picture; on the left one the same
// places lie copyOffsetX further left.
struct Pair {
    // Given for the right picture only; dealPair derives the left places. Spot 1 of pair 2, (585,
    // 455) with offset 448, has its twin at (137, 455).
    std::array<Point, 5> spots;
    float copyOffsetX;
};
constexpr std::array<Pair, 10> kPairTable = {{
    {{{{727, 385}, {737, 351}, {733, 301}, {781, 71}, {695, 539}}}, 460},
    {{{{585, 455}, {675, 302}, {805, 296}, {721, 239}, {615, 399}}}, 448},
    {{{{737, 479}, {742, 227}, {743, 155}, {862, 211}, {739, 299}}}, 458},
    {{{{631, 465}, {748, 320}, {628, 234}, {850, 284}, {591, 405}}}, 460},
    {{{{638, 427}, {688, 302}, {751, 159}, {827, 149}, {644, 383}}}, 440},
    {{{{732, 519}, {757, 465}, {810, 436}, {736, 274}, {737, 243}}}, 460},
    {{{{736, 329}, {720, 482}, {876, 206}, {687, 136}, {739, 177}}}, 460},
    {{{{733, 434}, {794, 324}, {733, 250}, {674, 203}, {733, 380}}}, 460},
    {{{{853, 406}, {829, 353}, {621, 176}, {729, 498}, {697, 443}}}, 468},
    {{{{824, 379}, {761, 277}, {838, 493}, {738, 353}, {666, 366}}}, 471},
}};

// Indexes leftMarks, so it must lie in 1 to 5.
constexpr int kHintedSpot = 4;  // the hand taps this difference's twin on the left picture
constexpr Point kHandOffset{50, -40};
constexpr Seconds kBurstDelay = 0.3, kRing = 0.3, kPraiseDelay = 0.2, kEndDelay = 0.5, kNext = 0.5;

}  // namespace

bool FindDifference::init() {
    buildHead({.background = "FindDifference_Bg.png", .title = "Find The Difference", .titleAt = {536, 621}});
    pairPictures[1] = &addSprite("Difference1_1.png", {275, 298});
    pairPictures[2] = &addSprite("Difference1_2.png", {735, 298});
    // Slot 0 stays unused, so differenceAt can return 0 for no hit.
    for (int i = 1; i <= kSpots; ++i) {
        for (auto* marks : {&rightMarks, &leftMarks}) {
            auto& mark = make<Sprite>(0, "DifferenceWrong.png");
            mark.setVisible(false);
            (*marks)[static_cast<std::size_t>(i)] = &mark;
            addToBoard(mark);
        }
    }
    addSprite("Difference_Tab.png", {964, 625});
    foundLabel = &addLabel("0", "ARLRDBD.TTF", 40, {942, 626});
    addLabel("/", "ARLRDBD.TTF", 40, {969, 626});
    addLabel(fmt::format("{}", kSpots), "ARLRDBD.TTF", 40, {996, 626});
    // Must come before the hand, which takes its place from a left mark that has no position until
    // the pair is dealt.
    dealPair();
    firstVisitPress(0.3f, leftMarks[kHintedSpot]->position() + kHandOffset);
    buildTail();
    return true;
}

void FindDifference::dealPair() {
    const Pair& pair = kPairTable[static_cast<std::size_t>(pairNumber - 1)];
    foundCount = 0;
    foundLabel->setText("0");
    for (int side = 1; side <= 2; ++side)
        pairPictures[static_cast<std::size_t>(side)]->setImage(
            fmt::format("Difference{}_{}.png", pairNumber, side));
    for (int i = 1; i <= kSpots; ++i) {
        const Point spot = pair.spots[static_cast<std::size_t>(i - 1)];
        for (Sprite* mark :
             {rightMarks[static_cast<std::size_t>(i)], leftMarks[static_cast<std::size_t>(i)]}) {
            // Hidden marks are still hit by their boxes, so they need their full scale even while
            // unseen.
            mark->setScale(1);
            mark->setVisible(false);
        }
        rightMarks[static_cast<std::size_t>(i)]->setPosition(spot);
        leftMarks[static_cast<std::size_t>(i)]->setPosition({spot.x - pair.copyOffsetX, spot.y});
    }
}

int FindDifference::differenceAt(Point p) const {
    int nearest = 0;
    float best = std::numeric_limits<float>::max();
    for (int i = 1; i <= kSpots; ++i)
        for (const Sprite* mark :
             {rightMarks[static_cast<std::size_t>(i)], leftMarks[static_cast<std::size_t>(i)]}) {
            // A visible mark is a difference already found. Boxes can overlap, so the nearest
            // centre decides: in pair 1, a touch at (735, 360) inside both boxes is about 26 from
            // spot 1 at (727, 385) and 9 from spot 2 at (737, 351), so spot 2 wins.
            if (mark->isVisible() || !mark->boundingBox().contains(p)) continue;
            const float d = mark->position().distanceTo(p);
            if (d < best) best = d, nearest = i;
        }
    return nearest;
}

void FindDifference::touchBegan(Point p) {
    const int i = differenceAt(p);
    if (i == 0) return;
    Sprite& right = *rightMarks[static_cast<std::size_t>(i)];
    Sprite& left = *leftMarks[static_cast<std::size_t>(i)];
    hideHand();
    playSound("View4_TapSnd2.mp3");
    // The burst goes to the side that was touched, though both sides get a ring.
    smallBurst((right.boundingBox().contains(p) ? right : left).position(), kBurstDelay);
    for (Sprite* mark : {&right, &left}) {
        // From scale 0 the ring grows to full size, slightly overshooting on the way.
        mark->setScale(0);
        mark->run(seq(show(), backOut(scaleTo(kRing, 1.0f))));
    }
    ++foundCount;
    foundLabel->setText(fmt::format("{}", foundCount));
    // Finds 2 and 4 are praised; the fifth leads on to the next pair or the end instead.
    if (foundCount % 2 == 0 && foundCount < kSpots) praise(kPraiseDelay);
    if (foundCount < kSpots) return;
    if (pairNumber == kPairs) {
        endGame(background->position(), kEndDelay);
    } else {
        scheduleOnce(&FindDifference::showNextObj, kNext);
    }
}

// pairNumber goes up only here, and pair 10 never schedules this, so the index into kPairTable
// stays in range.
void FindDifference::showNextObj() {
    moveOn();
    ++pairNumber;
    dealPair();
}

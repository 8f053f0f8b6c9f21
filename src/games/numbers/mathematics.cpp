/*
 * Shows pairs of a picture and a card two at a time and lets either one be dragged onto the other.
 * touchEnded() judges the drop and match() counts it; the second match of a screen leads to
 * moveToCenter() and then checkCmplte(), which shows the next screen or ends the game.
 * matchedPairs runs on across screens, so its value tells which pairs have just been finished.
 */
#include "games/numbers/mathematics.h"

#include <fmt/format.h>

using namespace stage;

namespace {

struct Place {
    Point picture, card;              // where a pair stands on its screen
    Point pictureCentre, cardCentre;  // where it glides once its screen is done
};
// Entry 0 is a blank, so that the shuffled places 1 and 2 index the table directly.
constexpr std::array<Place, 3> kPlaces = {{
    {},
    {{353, 392}, {898, 405}, {426, 417}, {608, 417}},
    {{143, 155}, {688, 162}, {426, 200}, {608, 200}},
}};

// The probe trails the finger on the side of the partner, so a drop counts only well over it.
constexpr Point kProbeBesidePicture{80, 0};
constexpr Point kProbeBesideCard{-70, 0};
constexpr Seconds kSnap = 0.3, kBack = 0.5, kToCentre = 0.5, kScreenGap = 0.5;
constexpr int kHeldZ = 2;

}  // namespace

bool Mathematics::init() {
    buildHead({.background = "Mathematics_Bg.png"});
    // Ten numbers are shuffled but four screens of two use eight; pairs 9 and 10 keep their scale
    // of 0.
    numberOrder.draw(kNumbers);
    for (int i = 1; i <= kNumbers; ++i) {
        const auto at = static_cast<std::size_t>(i);
        countPicture[at] =
            &addSprite(fmt::format("Level1_Count{}.png", numberOrder[i]), games::parkedPosition);
        numberCard[at] =
            &addSprite(fmt::format("Level1_Numbers{}.png", numberOrder[i]), games::parkedPosition);
        countPicture[at]->setScale(0);
        numberCard[at]->setScale(0);
        // Picture before card, as pairOf() and isPicture() rely on it: pair 3 is pieces 5 and 6.
        pieces.add(*countPicture[at]);
        pieces.add(*numberCard[at]);
        addToBoard(*countPicture[at]);
        addToBoard(*numberCard[at]);
    }
    showScreen(1);
    probeSprite = &make<Sprite>(-1, "dot.png");
    probeSprite->setScale(0.8f);
    probeSprite->setTint(kBlack);
    firstVisitDrag(0.4f, numberCard[1]->position(), countPicture[1]->position());
    buildTail();
    return true;
}

void Mathematics::showScreen(int n) {
    screen = n;
    picturePlaceOrder.draw(kPairsPerScreen);
    cardPlaceOrder.draw(kPairsPerScreen);
    for (int k = 1; k <= kPairsPerScreen; ++k) {
        const int pair = (n - 1) * kPairsPerScreen + k;
        const auto at = static_cast<std::size_t>(pair);
        countPicture[at]->setScale(sx, sy);
        numberCard[at]->setScale(sx, sy);
        // The tag remembers the place, from which moveToCenter() later finds the row to glide to.
        countPicture[at]->setTag(picturePlaceOrder[k]);
        numberCard[at]->setTag(cardPlaceOrder[k]);
        pieces.setHome(2 * pair - 1, kPlaces[static_cast<std::size_t>(picturePlaceOrder[k])].picture);
        pieces.setHome(2 * pair, kPlaces[static_cast<std::size_t>(cardPlaceOrder[k])].card);
    }
}

void Mathematics::touchBegan(Point p) {
    if (pieces.pick(p) != 0) hideHand();
}

void Mathematics::touchMoved(Point p) {
    const int held = pieces.held();
    if (held == 0) return;
    pieces.follow(p, kHeldZ);
    probeSprite->setPosition(p + (isPicture(held) ? kProbeBesidePicture : kProbeBesideCard));
}

void Mathematics::touchEnded(Point) {
    const int held = pieces.held();
    if (held == 0) return;
    const int pair = pairOf(held);
    const Node& partner = pieces.piece(isPicture(held) ? held + 1 : held - 1);
    // The partner's box must meet both the held piece and the probe, so a mere brush of the edges
    // sends the piece home.
    const Rect goal = partner.boundingBox();
    if (goal.intersects(pieces.piece(held).boundingBox()) && goal.intersects(probeSprite->boundingBox()))
        match(pair, isPicture(held));
    else
        pieces.sendHome(kBack);
}

void Mathematics::match(int pair, bool pictureHeld) {
    const auto at = static_cast<std::size_t>(pair);
    playSound(fmt::format("{}.mp3", numberOrder[pair]));
    ++matchedPairs;
    const Point card = numberCard[at]->position(), picture = countPicture[at]->position();
    // The held piece is aimed 180 beside its partner, picture left of card: a card at x = 688
    // draws its picture to 508.
    pieces.accept(pictureHeld ? card - Point{180, 0} : picture + Point{180, 0}, kSnap);
    (pictureHeld ? numberCard[at] : countPicture[at])->setOpacity(games::DragPieces::kPlaced);
    // The screen changes once, when both of its pairs are matched.
    if (matchedPairs == screen * kPairsPerScreen) scheduleOnce(&Mathematics::moveToCenter, kSnap);
}

void Mathematics::moveToCenter() {
    // The last two matches are this screen's pairs: with 4 matched, pairs 3 and 4.
    for (int pair = matchedPairs - 1; pair <= matchedPairs; ++pair) {
        const auto at = static_cast<std::size_t>(pair);
        // The picture's place serves for both, so the card joins it in one row even if it stood in
        // the other.
        const Place& place = kPlaces[static_cast<std::size_t>(pictureTag(pair))];
        countPicture[at]->run(moveTo(kToCentre, place.pictureCentre));
        numberCard[at]->run(moveTo(kToCentre, place.cardCentre));
    }
    particles->appreciationSnd();
    scheduleOnce(&Mathematics::checkCmplte, kScreenGap);
}

void Mathematics::checkCmplte() {
    if (screen == kScreens) {
        endGame();  // the last pairs stay in the middle under the panel
        return;
    }
    moveOn();
    // Scale 0 hides the finished pairs; the next two, which showScreen() brings up, lie beyond
    // this range.
    for (int pair = 1; pair <= matchedPairs; ++pair) {
        countPicture[static_cast<std::size_t>(pair)]->setScale(0);
        numberCard[static_cast<std::size_t>(pair)]->setScale(0);
    }
    showScreen(screen + 1);
}

/*
 * Matches pictures to number boxes by drawn lines, up to four pairs to a screen. Picture, box,
 * dots and line of a pair share one index, so a match is a test against the box of the same index,
 * and the mixing comes from where placeBoxes() puts the boxes. touchBegan() starts a stroke;
 * touchMoved() finishes it and calls match(), which counts on across screens and schedules
 * showNextObj() or ends the game. init() makes the pieces of all screens, and those of later
 * screens wait at scale 0.
 */
#include "games/numbers/mathematics_box.h"

#include <algorithm>

#include <fmt/format.h>

#include "stage/random.h"

using namespace stage;

namespace {

// How many pictures each number has, MBox_Count<n>_1 .. _<variants>.
constexpr std::array<int, 16> kPictureVariants = {0, 1, 4, 3, 7, 7, 6, 6, 6, 3, 4, 2, 1, 1, 1, 1};
constexpr std::array<float, 4> kPictureX = {160, 385, 616, 853};
constexpr float kPictureY = 444;
constexpr std::array<Point, 5> kBoxSpot = {{{}, {163, 105}, {391, 105}, {624, 106}, {853, 110}}};
// The dots: under each picture, over each box (plain heights, not scaled).
constexpr float kPictureDotDx = 5, kPictureDotY = 327, kBoxDotDx = 2, kBoxDotY = 185;

constexpr Color kTitleColor{238, 65, 141, 255};
constexpr Color kNumeralColor{214, 30, 60, 255};
constexpr games::Stroke::Look kLineLook{.radius = 3, .color = {165, 57, 222, 255}};
constexpr Point kHandOffset{30, -30};
constexpr Seconds kGrow = 0.3, kNextScreen = 0.5, kPraiseDelay = 0.6, kBurstDelay = 0.3, kEndBurstDelay = 0.5;
constexpr int kLineZ = 2;
constexpr Opacity kOpen = 255, kMatched = 250;  // a dot's state

}  // namespace

bool MathematicsBox::init() {
    buildHead({.background = "MathematicsBox_Bg.png",
               .title = "Count And Match",
               .titleSize = 35,
               .titleAt = {521, 620}});
    title->setTextColor(kTitleColor);
    numberOrder.draw(kNumbers);
    boxSpotOrder.draw(kPerScreen);
    for (int i = 1; i <= kNumbers; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const int n = numberOrder[i];
        // Entry n of the table is the highest variant, so n = 4 picks one of 7 pictures.
        const int variant = stage::random().uniformInt(1, kPictureVariants[static_cast<std::size_t>(n)]);
        // The columns repeat on each screen: picture 6 has index 5 % 4 = 1, hence 385 before
        // scaling.
        const float x = kPictureX[static_cast<std::size_t>((i - 1) % kPerScreen)] * sx;
        countPicture[at] = &addSprite(fmt::format("MBox_Count{}_{}.png", n, variant), {x, kPictureY * sy});
        pictureDot[at] = &addSprite("View20_Dot.png", {x + kPictureDotDx, kPictureDotY});
        numberBox[at] = &addSprite("MathematicsBox_BottomBox.png", games::parkedPosition);
        boxDot[at] = &addSprite("View20_Dot2.png", games::parkedPosition);
        Sprite& box = *numberBox[at];
        auto& numeral = box.make<Label>(
            0, fmt::format("{}", n),
            TextStyle{.font = "FLORET_SWASH_ACCENT002.TTF", .size = 25, .color = kNumeralColor});
        numeral.setPosition({box.contentSize().width / 2 - 1, box.contentSize().height / 2 - 33});
        for (Sprite* s : {countPicture[at], pictureDot[at], numberBox[at], boxDot[at]}) {
            onScreen(i) ? s->setScale(sx, sy) : s->setScale(0);
            addToBoard(*s);
        }
        matchLine[at] = &make<LineNode>(kLineZ);
    }
    // Boxes and their dots are parked until here, and the drag hint below reads a box dot's
    // position.
    placeBoxes(1);
    firstVisitDrag(1.5f, pictureDot[1]->position() + kHandOffset, boxDot[1]->position() + kHandOffset);
    buildTail();
    return true;
}

void MathematicsBox::placeBoxes(int screen) {
    for (int i = firstOf(screen); i <= lastOf(screen); ++i) {
        const auto at = static_cast<std::size_t>(i);
        // boxSpotOrder must already hold the draw for this screen. Its slots restart at 1: picture
        // 5, the first of screen 2, reads slot 1.
        const Point spot = kBoxSpot[static_cast<std::size_t>(boxSpotOrder[i - firstOf(screen) + 1])];
        numberBox[at]->setPosition({spot.x * sx, spot.y * sy});
        boxDot[at]->setPosition({numberBox[at]->position().x + kBoxDotDx, kBoxDotY});
    }
}

void MathematicsBox::touchBegan(Point p) {
    for (int i = firstOf(screenNumber); i <= lastOf(screenNumber); ++i) {
        const Sprite& dot = *pictureDot[static_cast<std::size_t>(i)];
        // Opacity doubles as the state of a dot: 255 can start a line, 250 is matched. Fading a
        // dot for another reason would lock its picture.
        if (dot.opacity() != kOpen || !dot.boundingBox().contains(p)) continue;
        hideHand();
        pickedPicture = i;
        // Each picture has a line node of its own, so lines already made stay while this one is
        // drawn.
        stroke.begin(*matchLine[static_cast<std::size_t>(i)], dot.position(), kLineLook);
        return;
    }
}

void MathematicsBox::touchMoved(Point p) {
    if (!stroke.active()) return;
    stroke.redraw(p);
    // Only the picture's own box makes the line; passing over another box does nothing.
    const auto at = static_cast<std::size_t>(pickedPicture);
    if (!boxDot[at]->boundingBox().contains(p) && !numberBox[at]->boundingBox().contains(p)) return;
    // endAt() makes the stroke inactive, so later moves of the same touch return at the top and
    // the pair is counted once.
    stroke.endAt(boxDot[at]->position(), kLineLook.color);
    match(pickedPicture);
}

void MathematicsBox::touchEnded(Point) { stroke.cancel(); }

void MathematicsBox::match(int i) {
    const auto at = static_cast<std::size_t>(i);
    playSound(fmt::format("{}.mp3", numberOrder[i]));
    smallBurst(boxDot[at]->position(), kBurstDelay);
    ++matchedCount;
    boxDot[at]->setOpacity(kMatched);
    pictureDot[at]->setOpacity(kMatched);
    if (matchedCount % 2 == 0) praise(kPraiseDelay);
    // lastOf() gives 4, 8 and 12 for the first three screens; at 15 the second test fails and the
    // end branch runs.
    if (matchedCount == lastOf(screenNumber) && matchedCount < kNumbers) {
        scheduleOnce(&MathematicsBox::showNextObj, kNextScreen);
    } else if (matchedCount == kNumbers) {
        endGame(background->position(), kEndBurstDelay);
    }
}

void MathematicsBox::showNextObj() {
    moveOn();
    // Hiding comes before screenNumber goes up, while firstOf() and lastOf() still name the old
    // pictures.
    for (int i = firstOf(screenNumber); i <= lastOf(screenNumber); ++i) {
        const auto at = static_cast<std::size_t>(i);
        for (Sprite* s : {countPicture[at], pictureDot[at], numberBox[at], boxDot[at]}) s->setScale(0);
        matchLine[at]->setScale(0);
    }
    ++screenNumber;
    // The last screen has 15 - 13 + 1 = 3 pictures, so the fourth spot stays empty there.
    boxSpotOrder.draw(lastOf(screenNumber) - firstOf(screenNumber) + 1);
    placeBoxes(screenNumber);
    for (int i = firstOf(screenNumber); i <= lastOf(screenNumber); ++i) {
        const auto at = static_cast<std::size_t>(i);
        for (Sprite* s : {countPicture[at], pictureDot[at], numberBox[at], boxDot[at]})
            s->run(eased(Ease::BackOut, scaleTo(kGrow, sx, sy)));
    }
}

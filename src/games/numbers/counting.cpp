/*
 * Builds a board of counting boxes, judges taps on their number labels and replaces itself with a
 * new board once all are answered. init() draws the counts and creates the labels parked, the
 * right one first for each box; a repeating timer then moves them to shuffled spots. touchBegan()
 * settles a box and counts it, while touchEnded() checks that count, so the board changes on the
 * lift of the finger.
 */
#include "games/numbers/counting.h"

#include <fmt/format.h>

#include "app/globals.h"
#include "stage/director.h"

using namespace stage;

namespace {

struct Box {
    Point centre;
    std::array<Point, 3> labelSpots;
};
constexpr std::array<Box, 6> kBoxTable = {{
    {{190, 445}, {{{108, 347}, {183, 347}, {266, 347}}}},
    {{527, 445}, {{{445, 347}, {521, 347}, {603, 347}}}},
    {{873, 446}, {{{792, 347}, {866, 347}, {950, 347}}}},
    {{191, 145}, {{{110, 47}, {186, 47}, {267, 47}}}},
    {{527, 145}, {{{445, 47}, {521, 47}, {604, 47}}}},
    {{868, 145}, {{{787, 47}, {862, 47}, {945, 47}}}},
}};

// Where n things stand inside a box (box-local points), and how large: rows grow denser with n.
struct Layout {
    float scale;
    std::array<Point, 10> spots;
};
// Entry n - 1 lists n spots and leaves the rest of the ten at their default, so a caller must stop
// at n.
constexpr std::array<Layout, 10> kLayouts = {{
    {1.0f, {{{136, 178}}}},
    {1.0f, {{{88, 178}, {185, 178}}}},
    {1.0f, {{{57, 216}, {212, 216}, {151, 148}}}},
    {1.0f, {{{47, 224}, {135, 224}, {125, 140}, {215, 140}}}},
    {0.8f, {{{46, 229}, {128, 229}, {208, 229}, {112, 146}, {195, 146}}}},
    {0.8f, {{{43, 233}, {133, 233}, {218, 233}, {43, 139}, {133, 139}, {218, 139}}}},
    {0.8f, {{{46, 222}, {101, 222}, {157, 222}, {217, 222}, {98, 133}, {157, 133}, {210, 133}}}},
    {0.7f, {{{48, 241}, {128, 241}, {206, 241}, {97, 182}, {178, 182}, {53, 125}, {139, 125}, {214, 125}}}},
    {0.7f,
     {{{44, 234},
       {114, 234},
       {182, 234},
       {80, 170},
       {156, 170},
       {230, 170},
       {43, 115},
       {129, 115},
       {204, 115}}}},
    {0.7f,
     {{{43, 247},
       {110, 247},
       {178, 247},
       {234, 247},
       {80, 186},
       {150, 186},
       {214, 186},
       {54, 129},
       {131, 129},
       {205, 129}}}},
}};

constexpr Color kLabelColor = kBlack;
constexpr float kLabelSize = 50;
constexpr Seconds kLabelStep = 0.1;  // the labels of box b appear about b x 0.1 s after the start
constexpr Seconds kTitleDelay = 0.5, kHandDelay = 0.3, kPraiseDelay = 0.4, kNextBoard = 1.0;

const Box& boxAt(int b) { return kBoxTable[static_cast<std::size_t>(b - 1)]; }

}  // namespace

bool Counting::init() {
    buildHead({.background = "Counting_Bg.png"});
    // The order covers 1 to 10 but six boxes read it, so their counts differ from each other; the
    // kinds of object differ in the same way.
    numberOrder.draw(kMostThings);
    objectKind.draw(kObjectKinds);
    for (int b = 1; b <= kBoxes; ++b) {
        countBox[static_cast<std::size_t>(b)] = &addSprite("Counting_Box.png", boxAt(b).centre);
        fillBox(b);
    }
    for (int b = 1; b <= kBoxes; ++b) {
        // Two wrong values per box, both different from its count. They are added after label 1,
        // which keeps the choice index at (b - 1) * 3 + k.
        const std::vector<int> wrong = games::distractorDraw(1, kMostThings, numberOrder[b], kLabels - 1);
        for (int k = 1; k <= kLabels; ++k) {
            const int shown = k == 1 ? numberOrder[b] : wrong[static_cast<std::size_t>(k - 2)];
            auto& l = addLabel(fmt::format("{}", shown), "ARLRDBD.TTF", kLabelSize, games::parkedPosition,
                               kLabelColor);
            l.setScale(sx, sy);
            labels.add(l);
        }
    }
    for (int b = 1; b <= kBoxes; ++b)
        answerMark[static_cast<std::size_t>(b)] = &addSprite("Counting_Right.png", games::parkedPosition);
    // The counter goes up before the call, so the first tick places box 1.
    scheduleRepeat(TimerKey(&boxesPlaced), kLabelStep, kBoxes - 1, [this] { placeLabels(++boxesPlaced); });
    // By 0.5 s the labels of box 1 have left their parked position, which matters because the hint
    // reads where the label stands.
    if (isLevelFirstTime[static_cast<std::size_t>(whichLevel)] == 0)
        scheduleOnce(&Counting::EntrySound, kTitleDelay);
    buildTail();
    return true;
}

void Counting::fillBox(int b) {
    Sprite& box = *countBox[static_cast<std::size_t>(b)];
    const int count = numberOrder[b];
    const Layout& layout = kLayouts[static_cast<std::size_t>(count - 1)];
    for (int i = 1; i <= count; ++i) {
        auto& thing = box.make<Sprite>(0, fmt::format("MathSumObj{}.png", objectKind[b]));
        thing.setPosition(layout.spots[static_cast<std::size_t>(i - 1)]);
        thing.setScale(layout.scale);
    }
}

Label& Counting::label(int b, int k) const { return static_cast<Label&>(labels[(b - 1) * kLabels + k]); }

void Counting::placeLabels(int b) {
    // A new order for each box, or the right label would stand at the same spot in all six. With
    // 3, 1, 2 drawn for box 1, label 1 goes to the third spot, x = 266 before scaling.
    labelPlaceOrder.draw(kLabels);
    for (int k = 1; k <= kLabels; ++k) {
        const Point spot = boxAt(b).labelSpots[static_cast<std::size_t>(labelPlaceOrder[k] - 1)];
        label(b, k).setPosition({spot.x * sx, spot.y * sy});
    }
}

void Counting::EntrySound() {
    MinigameScene::EntrySound();
    if (!takeFirstVisit()) return;
    // The hand taps the right label of the first box that is still open.
    for (int b = 1; b <= kBoxes; ++b)
        if (labels.isOpen((b - 1) * kLabels + 1)) {
            hint->pressHint(kHandDelay, label(b, 1).position() + games::kHandOffset);
            return;
        }
}

void Counting::touchBegan(Point p) {
    const int j = labels.hit(p);
    if (j == 0) return;
    // Choice 8 gives b = 7 / 3 + 1 = 3 and k = 7 % 3 + 1 = 2, the second label of box 3.
    const int b = (j - 1) / kLabels + 1, k = (j - 1) % kLabels + 1;
    hideHand();
    ++answeredCount;
    playSound(fmt::format("{}.mp3", label(b, k).text()));
    Sprite& mark = *answerMark[static_cast<std::size_t>(b)];
    if (k == 1) {
        praise(kPraiseDelay);
        playSound("tapRight.mp3");
        mark.setImage("Counting_Right.png");
    } else {
        mark.setImage("Counting_Wrong.png");
        playSound("tapWrong.mp3");
    }
    mark.setPosition(label(b, k).position());
    for (int other = 1; other <= kLabels; ++other) labels.answer((b - 1) * kLabels + other, k == 1, 0);
}

void Counting::touchEnded(Point) {
    if (answeredCount < kBoxes) return;
    // Reset at once, or another lift during the wait for the new board would burst and schedule
    // again.
    answeredCount = 0;
    bigBurst(background->position(), 0);
    scheduleOnce(&Counting::redirToSelf, kNextBoard);
}

void Counting::redirToSelf() { director().replaceScene(&Counting::createScene, Transition::Fade); }

/*
 * Runs a dot-to-dot game over a table of ten outlines. init builds one pool of circles and lines,
 * and showSelCenterObj lays that pool out for the picture pictureNumber names. A touch on dot
 * nextDot begins a stroke, and touchMoved advances nextDot when the stroke reaches the following
 * dot. The last dot leads to clearNumberDots, which hides the dots and schedules the next picture.
 * A tap on a list panel sets pictureNumber directly and deals through the same showSelCenterObj.
 */
#include "games/pictures/connect_dots.h"

#include <fmt/format.h>

#include "app/globals.h"

using namespace stage;

namespace {

// Only the first dots entries of at are read; the rest stay at (0, 0). So dots must equal the
// number of points listed, and a picture with more than 44 points needs both this array and
// kMostDots enlarged.
struct Picture {
    Point place;
    float dotScale;
    int dots;
    std::array<Point, 44> at;  // dot i at at[i - 1]; the outline of the picture passes through them
};
// Entry n goes with the image ConnectDot_Obj{n}.png and with list panel n, so the entries cannot
// be reordered without renaming the images.
constexpr std::array<Picture, 10> kPictureTable = {{
    {{687, 298},
     1.0f,
     12,
     {{{568, 65},
       {575, 233},
       {594, 318},
       {641, 429},
       {666, 361},
       {695, 405},
       {731, 353},
       {754, 431},
       {785, 357},
       {797, 307},
       {820, 239},
       {828, 65}}}},
    {{704, 279},
     1.0f,
     10,
     {{{536, 65},
       {484, 240},
       {521, 439},
       {615, 447},
       {649, 498},
       {756, 498},
       {789, 447},
       {886, 445},
       {922, 251},
       {879, 64}}}},
    {{686, 280}, 0.6f, 32, {{{691, 84},  {613, 102}, {587, 47},  {581, 83},  {541, 58},  {561, 97},
                             {514, 90},  {550, 119}, {464, 202}, {594, 161}, {634, 220}, {572, 363},
                             {640, 444}, {620, 485}, {659, 462}, {663, 507}, {685, 469}, {709, 518},
                             {711, 464}, {741, 476}, {727, 443}, {798, 365}, {740, 221}, {779, 161},
                             {911, 198}, {818, 107}, {859, 89},  {811, 87},  {829, 56},  {787, 82},
                             {789, 45},  {758, 103}}}},
    {{695, 284},
     1.0f,
     11,
     {{{550, 138},
       {503, 251},
       {483, 316},
       {532, 278},
       {672, 391},
       {699, 455},
       {722, 391},
       {860, 280},
       {932, 295},
       {890, 242},
       {839, 138}}}},
    {{727, 291},
     1.0f,
     12,
     {{{578, 70},
       {716, 350},
       {656, 351},
       {689, 422},
       {682, 496},
       {753, 482},
       {825, 518},
       {830, 439},
       {884, 392},
       {818, 358},
       {790, 290},
       {750, 332}}}},
    {{704, 303}, 0.6f, 44, {{{507, 253}, {560, 338}, {605, 335}, {586, 373}, {540, 375}, {538, 445},
                             {572, 448}, {551, 465}, {573, 478}, {564, 529}, {599, 483}, {620, 470},
                             {653, 484}, {656, 458}, {694, 452}, {675, 428}, {725, 435}, {727, 403},
                             {774, 376}, {743, 349}, {806, 279}, {874, 273}, {867, 128}, {871, 159},
                             {906, 120}, {805, 95},  {782, 157}, {804, 232}, {738, 190}, {777, 95},
                             {762, 74},  {708, 190}, {716, 107}, {689, 90},  {669, 199}, {604, 274},
                             {581, 257}, {585, 202}, {563, 191}, {563, 280}, {616, 295}, {622, 316},
                             {571, 311}, {539, 252}}}},
    {{706, 291},
     0.6f,
     13,
     {{{515, 150},
       {561, 225},
       {542, 256},
       {594, 287},
       {609, 258},
       {686, 328},
       {824, 434},
       {897, 352},
       {882, 270},
       {847, 147},
       {803, 147},
       {798, 234},
       {698, 148}}}},
    {{699, 296},
     0.6f,
     14,
     {{{550, 187},
       {554, 355},
       {592, 340},
       {595, 402},
       {639, 371},
       {698, 492},
       {760, 370},
       {804, 392},
       {804, 342},
       {847, 365},
       {853, 195},
       {882, 155},
       {840, 99},
       {547, 101}}}},
    {{688, 288},
     0.6f,
     19,
     {{{604, 221},
       {605, 270},
       {629, 331},
       {606, 353},
       {597, 413},
       {657, 487},
       {653, 520},
       {676, 512},
       {684, 542},
       {701, 511},
       {723, 521},
       {713, 488},
       {777, 411},
       {772, 350},
       {750, 331},
       {776, 275},
       {775, 226},
       {859, 38},
       {518, 39}}}},
    {{707, 300},
     0.6f,
     16,
     {{{554, 171},
       {651, 284},
       {647, 335},
       {711, 437},
       {769, 445},
       {790, 486},
       {807, 454},
       {856, 464},
       {844, 419},
       {878, 403},
       {843, 373},
       {815, 275},
       {711, 239},
       {684, 240},
       {597, 141},
       {544, 117}}}},
}};

// Pictures count from 1, the array from 0: picture 1 is entry 0. n must lie in 1 to 10, as 0 would
// wrap to a huge index.
const Picture& pictureAt(int n) { return kPictureTable[static_cast<std::size_t>(n - 1)]; }

constexpr std::array<Point, 2> kListInView{{{181, 434}, {181, 184}}};
constexpr games::ScrollList::Places kListPlaces{kListInView, {181, 677}, {181, -159}};
constexpr float kListWindowBottom = 65, kListWindowTop = 553;  // panels answer only inside the window
// Opacity doubles as state: a line can start only from a dot at exactly 255, so 250 marks a dot as
// done while it looks almost the same. kFaint is for the unfinished picture.
constexpr Opacity kFaint = 100, kOpen = 255, kPassed = 250;
constexpr Color kNumberColor{203, 52, 106, 255};
constexpr Point kHandOffset{40, -30};
constexpr games::Stroke::Look kLineLook{.radius = 2, .color = kBlack};
constexpr Seconds kArrowLock = 0.5, kListStep = 0.5, kNextPicture = 0.8, kPraiseDelay = 0.2;
constexpr int kBoardZ = 2;

}  // namespace

bool ConnectDots::init() {
    buildHead({.background = "ConnectDots_Bg.png",
               .title = "Connect The Dots",
               .titleAt = {538, 621},
               .titleZ = 5});
    pictureBoard = &addSprite("ConnectDot_CenterWhite.png", {692, 293}, kBoardZ);
    centrePicture = &addSprite("ConnectDot_Obj1.png", pictureAt(1).place, kBoardZ);
    // Slot 0 of dotCircles and dotLines stays empty, so that the index is also the number printed
    // on the dot.
    for (int i = 1; i <= kMostDots; ++i) {
        auto& circle = addSprite("ConnectDot_Circle.png", games::parkedPosition, kBoardZ);
        auto& number = circle.make<Label>(0, fmt::format("{}", i),
                                          TextStyle{.font = "ARIAL.TTF", .size = 20, .color = kNumberColor});
        number.setPosition({circle.contentSize().width / 2 - 2, circle.contentSize().height / 2});
        dotCircles[static_cast<std::size_t>(i)] = &circle;
        addToBoard(circle);
    }
    downArrow = &addSprite("Connect_Next.png", {173, 40}, kBoardZ);
    downArrow->setFlipY(true);
    upArrow = &addSprite("Connect_Next.png", {170, 574}, kBoardZ);
    std::vector<Node*> panels;
    for (int j = 1; j <= kPictures; ++j) {
        auto& panel = addSprite("ConnectDot_PnlWhite.png", kListPlaces.below);
        auto& thumb = panel.make<Sprite>(0, fmt::format("ConnectDot_Obj{}.png", j));
        thumb.setScale(0.3f);
        thumb.setPosition({panel.contentSize().width / 2, panel.contentSize().height / 2});
        panels.push_back(&panel);
    }
    list.build(panels, kListPlaces, *upArrow, *downArrow);
    listFrame = &addSprite("ConnectDots_Bg2.png", {512, 384});
    for (int i = 1; i <= kMostDots; ++i) dotLines[static_cast<std::size_t>(i)] = &make<LineNode>(kBoardZ);
    // Needs the centre picture, circles and lines made above, and must come before the hand, whose
    // path is read from the places given here: dots 1 and 2 at (568, 65) and (575, 233) send it
    // from (608, 35) to (615, 203).
    showSelCenterObj();
    firstVisitDrag(0.4f, dot(1).position() + kHandOffset, dot(2).position() + kHandOffset);
    if (isNotchedScreen()) listFrame->setImage("ConnectDots_Bg2_x.png");
    buildTail();
    return true;
}

// Resets all that the picture before may have changed: opacity, visibility, scale, places and
// lines. It runs from init, from a panel tap and from the timer set in clearNumberDots.
void ConnectDots::showSelCenterObj() {
    moveOn();
    const Picture& picture = pictureAt(pictureNumber);
    nextDot = 1;
    dotCount = picture.dots;
    centrePicture->setImage(fmt::format("ConnectDot_Obj{}.png", pictureNumber));
    centrePicture->setPosition(picture.place);
    centrePicture->setOpacity(kFaint);
    for (int i = 1; i <= kMostDots; ++i) {
        Sprite& d = dot(i);
        d.setOpacity(kOpen);
        d.setVisible(true);
        d.setScale(picture.dotScale);
        // The whole pool is visited because the picture before may have used more of it: going
        // from 44 dots to 13 parks circles 14 to 44.
        d.setPosition(i <= dotCount ? picture.at[static_cast<std::size_t>(i - 1)] : games::parkedPosition);
        dotLines[static_cast<std::size_t>(i)]->clear();
    }
}

// The first match takes the touch: an arrow, then the current dot, then a list panel. The last dot
// starts no line, so with 10 dots the starts are 1 to 9, and once nextDot equals dotCount no
// stroke can begin until a picture is dealt.
void ConnectDots::touchBegan(Point p) {
    if (arrowTapped(*downArrow, p, kArrowLock)) {
        list.backward();
    } else if (arrowTapped(*upArrow, p, kArrowLock)) {
        list.forward();
    } else if (nextDot < dotCount && dot(nextDot).isVisible() && dot(nextDot).opacity() == kOpen &&
               dot(nextDot).boundingBox().contains(p)) {
        hideHand();
        stroke.begin(*dotLines[static_cast<std::size_t>(nextDot)], dot(nextDot).position(), kLineLook);
    } else if (const int j = list.panelAt(p); j != 0) {
        hideHand();
        // The touch itself must lie in the window, even when panelAt has found a panel under it.
        if (p.y < kListWindowBottom || p.y > kListWindowTop) return;
        // Tapping the picture already on show only pulses its panel and keeps the lines drawn so
        // far.
        if (j != pictureNumber) {
            pictureNumber = j;
            showSelCenterObj();
        }
        list.panel(j).run(kit::buttonPulse(0.1, 0.8f, 1.0f));
    }
}

// Dot nextDot + 1 exists because a stroke begins only while nextDot is below dotCount. With 10
// dots, the stroke from 9 to 10 raises nextDot to 10, which is no longer below dotCount, and the
// picture is complete.
void ConnectDots::touchMoved(Point p) {
    if (!stroke.active() || !stroke.follow(p, dot(nextDot + 1).boundingBox())) return;
    playSound("View3_numberSel.mp3");
    dot(nextDot).setOpacity(kPassed);
    ++nextDot;
    if (nextDot < dotCount) return;
    smallBurst(background->position(), 0);
    praise(kPraiseDelay);
    centrePicture->setOpacity(kOpen);
    clearNumberDots();
}

// Lifting the finger between dots leaves nextDot as it was, so the child starts again from the
// same dot.
void ConnectDots::touchEnded(Point) { stroke.cancel(); }

void ConnectDots::clearNumberDots() {
    for (int i = 1; i <= kMostDots; ++i) {
        dot(i).setVisible(false);
        dotLines[static_cast<std::size_t>(i)]->clear();
    }
    // The list follows the pictures while it can; a step it cannot take is not taken.
    scheduleOnce(TimerKey(&list), kListStep, [this] { list.forward(); });
    // The new picture comes at 0.8 s, after the list's step at 0.5 s. After picture 10 none is
    // scheduled: it stays at full strength, without dots, until another panel is tapped.
    if (pictureNumber < kPictures) {
        ++pictureNumber;
        scheduleOnce(&ConnectDots::showSelCenterObj, kNextPicture);
    }
}

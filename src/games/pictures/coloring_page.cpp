#include "games/pictures/coloring_page.h"

#include <cmath>

#include <fmt/format.h>

#include "app/globals.h"
#include "stage/random.h"

using namespace stage;

namespace {

// The paint colours, also the tints of the colour buttons; 11 and 15 are the same gold.
constexpr std::array<Color, 19> kColourTable = {{
    {},
    {255, 254, 44, 255},
    {121, 23, 127, 255},
    {254, 240, 144, 255},
    {40, 165, 96, 255},
    {1, 110, 194, 255},
    {2, 43, 143, 255},
    {255, 118, 28, 255},
    {57, 231, 0, 255},
    {44, 229, 187, 255},
    {10, 121, 26, 255},
    {254, 204, 9, 255},
    {97, 58, 25, 255},
    {66, 36, 17, 255},
    {246, 193, 143, 255},
    {254, 204, 9, 255},
    {97, 194, 227, 255},
    {146, 40, 141, 255},
    {214, 36, 36, 255},
}};

constexpr std::array<Point, 19> kColourButtonAt = {{
    {},         {929, 495}, {930, 440}, {929, 387}, {930, 333}, {930, 281}, {931, 227},
    {930, 172}, {930, 119}, {930, 67},  {992, 494}, {992, 440}, {991, 388}, {993, 334},
    {992, 280}, {992, 227}, {992, 172}, {991, 121}, {992, 67},
}};
constexpr std::array<Point, 3> kToolButtonAt = {{{}, {935, 539}, {983, 539}}};

// Three thumbnails in view; the others wait above or below, hidden, under the upper frame.
constexpr std::array<Point, 3> kListInView{{{106, 443}, {106, 290}, {106, 142}}};
constexpr games::ScrollList::Places kListPlaces{kListInView, {106, 590}, {106, -159}, true};
constexpr float kListWindowBottom = 70, kListWindowTop = 516;  // thumbnails answer only inside the window

constexpr Point kPictureAt{543, 287}, kCanvasAt{512, 384};
constexpr Size kCanvas{1024, 768};
constexpr float kDotScale = 0.5f;  // the brush: "dot.png" at half size
constexpr Seconds kArrowLock = 0.5;
constexpr int kListZ = 2, kArrowZ = 3, kTitleZ = 11;

}  // namespace

bool ColoringPage::init() {
    buildHead({.background = "ColoringPage_Bg.png",
               .title = "Coloring Page",
               .titleAt = {503, 610},
               .titleZ = kTitleZ,
               .titleRisesOnNotch = false});
    showSelCenterObj();
    listDownArrow = &addSprite("Coloring_Next.png", {102, 44}, kArrowZ);
    listDownArrow->setFlipY(true);
    listUpArrow = &addSprite("Coloring_Next.png", {102, 558}, kArrowZ);
    std::vector<Node*> thumbnails;
    for (int k = 1; k <= kPictures; ++k)
        thumbnails.push_back(
            &addSprite(fmt::format("ColoringPage_Levels{}.png", k), kListPlaces.below, kListZ));
    list.build(thumbnails, kListPlaces, *listUpArrow, *listDownArrow);
    addSprite("Coloring_BGUpper.png", {512, 384}, kListZ);
    Node& panelLayer = make<Node>(kListZ);
    addSprite(panelLayer, "ColoringPage_Panel.png", {959, 304});
    for (int b = 1; b <= 2; ++b)
        toolButton[static_cast<std::size_t>(b)] = &addSprite(
            panelLayer, fmt::format("ColoringPage_Btn{}.png", b), kToolButtonAt[static_cast<std::size_t>(b)]);
    for (int k = 1; k <= kColours; ++k) {
        const auto i = static_cast<std::size_t>(k);
        colourButton[i] = &addSprite(panelLayer, "ColoringPage_ColorBtn.png", kColourButtonAt[i]);
        colourButton[i]->setTint(kColourTable[i]);
    }
    if (takeFirstVisit()) scheduleOnce(&MinigameScene::EntrySound, 0.2f);  // no hand here
    buildTail();
    return true;
}

// Picture currentPicture on a new, empty canvas: all paint is lost.
void ColoringPage::showSelCenterObj() {
    for (Node* old :
         std::initializer_list<Node*>{maskCopy, pictureSprite, canvas, pictureMask, pictureBorder})
        if (old != nullptr) old->removeFromParent();
    const std::string white = fmt::format("ColoringPage_WhiteObj{}.png", currentPicture);
    maskCopy = &addSprite(white, kPictureAt);
    pictureSprite = &addSprite(white, kPictureAt);
    canvas = &make<RenderTarget>(1, kCanvas);
    canvas->setPosition(kCanvasAt);
    canvas->begin();
    canvas->end();
    // From here maskCopy carries the erase blend: in the scene it cuts its shape out of the background,
    // and pictureSprite, drawn right after it, fills the hole with the picture. The mask's snapshot is
    // the background with the same hole, lying over the paint.
    pictureMask = &add(games::ObjectMask::createMaskForObject(background, maskCopy), 1);
    pictureMask->mask();
    // A second pass whose object is the mask itself only cuts again: the snapshot stays as it is.
    pictureMask->setObject(maskCopy);
    pictureMask->setMask(maskCopy);
    pictureMask->maskWithoutClear();
    pictureBorder = &addSprite(fmt::format("ColoringPage_BoderObj{}.png", currentPicture), kPictureAt, 1);
}

void ColoringPage::touchBegan(Point p) {
    lastPoint = p;
    if (arrowTapped(*listDownArrow, p, kArrowLock)) {
        list.backward();
    } else if (arrowTapped(*listUpArrow, p, kArrowLock)) {
        list.forward();
    } else if (p.y >= kListWindowBottom && p.y <= kListWindowTop) {
        // Every thumbnail is tried, hidden ones too: only the window keeps those out of view from answering.
        for (int k = 1; k <= kPictures; ++k) {
            if (!list.panel(k).boundingBox().contains(p)) continue;
            if (k != currentPicture) {
                currentPicture = k;
                showSelCenterObj();
            }
            list.panel(k).run(kit::buttonPulse(0.1, 0.8f, 1.0f));
        }
    }
    for (int b = 1; b <= 2; ++b) {
        if (!toolButton[static_cast<std::size_t>(b)]->boundingBox().contains(p)) continue;
        playSound("tap.mp3");
        toolMode = static_cast<Tool>(b);
        break;
    }
    for (int k = 1; k <= kColours; ++k) {
        if (!colourButton[static_cast<std::size_t>(k)]->boundingBox().contains(p)) continue;
        playSound("tap.mp3");
        toolMode = Tool::Paint;
        selectedColour = k;
        break;
    }
}

// Every move paints, wherever the touch began: under the panel and the list the paint is hidden.
void ColoringPage::touchMoved(Point p) {
    paintStroke(p, lastPoint);
    lastPoint = p;
}

// One dot a whole point of the move, from the finger back towards where it was; the point it came from
// gets none, as the last move's first dot lies there. The canvas's bottom left corner is the layer's
// origin, so points of the layer are points of the canvas, on a notched screen too.
void ColoringPage::paintStroke(Point current, Point previous) {
    const float d = current.distanceTo(previous);
    if (d <= 1) return;
    strokeDots.clear();
    const int n = static_cast<int>(d);
    canvas->beginKeep();
    for (int j = 0; j < n; ++j) {
        auto& dot = *strokeDots.emplace_back(std::make_unique<Sprite>("dot.png"));
        dot.setScale(kDotScale);
        if (toolMode == Tool::Erase)
            dot.setBlend(blend::erase);
        else
            dot.setTint(kColourTable[static_cast<std::size_t>(selectedColour)]);
        dot.setPosition(current + (previous - current) * (static_cast<float>(j) / d));
        dot.setRotation(static_cast<float>(unseededRandom().uniformInt(0, 359)));
        canvas->drawAsPlaced(dot);
    }
    canvas->end();
}

void ColoringPage::redirToSelf() { director().replaceScene(&ColoringPage::createScene, Transition::Fade); }

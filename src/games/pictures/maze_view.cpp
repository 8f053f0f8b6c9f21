#include "games/pictures/maze_view.h"

#include <cmath>

#include <fmt/format.h>

#include "app/globals.h"

using namespace stage;

namespace {

// Dot 1 starts route 1, dot 2 is its goal, dot 3 starts route 2.
constexpr std::array<std::array<Point, 3>, 10> kMazePoint = {{
    {{{139, 311}, {806, 90}, {190, 307}}},
    {{{168, 430}, {836, 253}, {224, 495}}},
    {{{200, 123}, {770, 88}, {203, 266}}},
    {{{224, 380}, {777, 98}, {318, 409}}},
    {{{262, 130}, {757, 116}, {310, 122}}},
    {{{196, 239}, {730, 82}, {233, 218}}},
    {{{173, 295}, {701, 75}, {104, 213}}},
    {{{208, 285}, {749, 174}, {131, 205}}},
    {{{230, 112}, {757, 509}, {232, 226}}},
    {{{192, 444}, {747, 94}, {136, 313}}},
}};

constexpr Point kBoardAt{515, 309}, kCanvasAt{512, 384};
constexpr Size kCanvas{1024, 768};
constexpr Color kTitleColor{238, 65, 141, 255};
constexpr float kDotScale = 0.5f;  // dots, probe and brush: "dot.png" at half size
// A route's start is drawn as a ring of about 64 points round its dot, which is only 36: a finger
// anywhere on the ring starts the stroke, on the nearer start where two rings stand close.
constexpr float kStartReach = 32;
constexpr int kBehind = -1;
constexpr Seconds kSkipAfter = 0.3, kNextMaze = 0.8, kBurstAfter = 0.4;

}  // namespace

bool MazeView::init() {
    buildHead(
        {.background = "MazeView_Bg.png", .title = "Solve The Maze", .titleSize = 40, .titleAt = {528, 632}});
    title->setTint(kTitleColor);
    mazeBoard = &addSprite(fmt::format("MazeView_Bg{}.png", whichMaze), kBoardAt);
    addSkipButton();
    for (int r = 1; r <= kRoutes; ++r) {
        Route& route = this->route(r);
        route.line = &addSprite(fmt::format("MazeView_Line{}_{}.png", whichMaze, 2 * r), kBoardAt);
        route.cover = &addSprite(fmt::format("MazeView_Line{}_{}.png", whichMaze, 2 * r - 1), kBoardAt);
        route.canvas = &make<RenderTarget>(0, kCanvas);
        route.canvas->setPosition(kCanvasAt);
    }
    const auto& dots = kMazePoint[static_cast<std::size_t>(whichMaze - 1)];
    for (std::size_t d = 0; d < dots.size(); ++d) {
        routeDots[d] = &addSprite("dot.png", dots[d], kBehind);
        routeDots[d]->setScale(kDotScale);
    }
    probeSprite = &addSprite("dot.png", games::parkedPosition, kBehind);
    probeSprite->setScale(kDotScale);
    if (takeFirstVisit()) scheduleOnce(&MinigameScene::EntrySound, 0.2f);  // no hand in the maze
    if (isNotchedScreen()) mazeBoard->setScale(bgScaleX, bgScaleY);
    buildTail();
    return true;
}

void MazeView::touchBegan(Point p) {
    if (skipTapped(p)) {
        if (whichMaze > kMazes - 1) whichMaze = 0;
        scheduleOnce(&MazeView::redirToSelf, kSkipAfter);
    }
    const int start = startUnder(p);
    if (start == 0) return;
    tracing = true;
    activeRoute = start;
    lastPoint = p;
    pathCapture();
}

// The route whose start is under the finger: its dot's box, or its ring; 0 if neither.
int MazeView::startUnder(Point p) const {
    int nearest = 0;
    float nearestDistance = kStartReach;
    for (int r = 1; r <= kRoutes; ++r) {
        const Sprite& dot = *routeDots[r == 1 ? 0 : 2];
        if (dot.boundingBox().contains(p)) return r;
        const float distance = dot.position().distanceTo(p);
        if (distance <= nearestDistance) nearest = r, nearestDistance = distance;
    }
    return nearest;
}

// The route's cover, whole, into its canvas: whatever was rubbed away before is covered again.
void MazeView::pathCapture() {
    Route& r = route(activeRoute);
    r.cover->setVisible(true);
    r.canvas->begin({0, 0, 0, 0});
    r.canvas->draw(*r.cover);
    r.canvas->end();
    r.cover->setVisible(false);
}

void MazeView::touchMoved(Point p) {
    if (!tracing) return;
    probeSprite->setPosition(p);
    // The canvas's bottom left corner is the layer's origin, so a point of the layer is a point of
    // the canvas, on a notched screen as well, where the layer is scaled.
    rub(lastPoint, p);
    lastPoint = p;
    if (activeRoute == 1 && probeSprite->boundingBox().intersects(routeDots[1]->boundingBox()))
        goalReached = true;
}

// Stamps the brush from one point to the next, one stamp a point, so a fast move leaves no gap.
void MazeView::rub(Point from, Point to) {
    const float d = from.distanceTo(to);
    const int n = static_cast<int>(std::ceil(d));
    eraseDots.clear();
    RenderTarget& canvas = *route(activeRoute).canvas;
    canvas.beginKeep();
    for (int k = 0; k < n; ++k) {
        auto& stamp = *eraseDots.emplace_back(std::make_unique<Sprite>("dot.png"));
        stamp.setScale(kDotScale);
        stamp.setPosition(to + (from - to) * (static_cast<float>(k) / d));
        canvas.draw(stamp, blend::erase);
    }
    canvas.end();
}

void MazeView::touchEnded(Point) {
    if (!tracing || activeRoute == 0) return;
    if (goalReached) {
        smallBurst(background->position(), kBurstAfter);
        praise(0);
        if (whichMaze <= kMazes - 1) scheduleOnce(&MazeView::redirToSelf, kNextMaze);
    }
    tracing = false;
    activeRoute = 0;
}

void MazeView::redirToSelf() {
    ++whichMaze;
    director().replaceScene(&MazeView::createScene, Transition::Fade);
}

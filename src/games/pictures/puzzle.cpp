#include "games/pictures/puzzle.h"

#include <cmath>

#include <fmt/format.h>

#include "app/globals.h"

using namespace stage;

namespace {

// Cells of the assembled picture, top row first, and the spots where the pieces wait.
constexpr std::array<Point, 9> kBoxPos = {{
    {133, 470},
    {307, 470},
    {482, 470},
    {133, 295},
    {307, 295},
    {482, 295},
    {133, 120},
    {307, 120},
    {483, 119},
}};
constexpr std::array<Point, 9> kScatterPos = {{
    {668, 433},
    {785, 433},
    {902, 433},
    {668, 292},
    {785, 292},
    {902, 292},
    {668, 152},
    {785, 152},
    {902, 152},
}};
Point at(const std::array<Point, 9>& table, int i) { return table[static_cast<std::size_t>(i - 1)]; }

// Each row's window starts this far below the picture's top; columns start 0.07 of a box in.
constexpr std::array<float, 3> kRowDrop = {5, 180, 355};
constexpr double kColumnStart = 0.93;

constexpr Point kSilhouetteAt{305, 295};
// The whole picture covers the pieces and stays under the kit's overlays, so the end panel shows over it.
constexpr int kSkipZ = 10, kTopPieceZ = 50, kHeldZ = 60, kWholeZ = 90;
constexpr float kBoxScale = 0.8f, kWaitingScale = 0.65f;
constexpr Seconds kStill = 1.0, kFly = 0.5, kSnap = 0.2, kBack = 0.3, kWholeAfter = 0.4, kNextPicture = 1.0,
                  kSkipAfter = 0.3;

}  // namespace

bool Puzzle::init() {
    buildHead({.background = "Puzzle_Bg.png"});
    picture = whichPuzzleImg;
    pieceOrder.draw(kPieces);
    addSkipButton().setZ(kSkipZ);
    silhouette = &addSprite(fmt::format("View21_BlackPuzzleImg{}.png", picture), kSilhouetteAt);
    for (int i = 1; i <= kPieces; ++i) {
        auto& box = addSprite("View21_whitePuzzleBox.png", at(kBoxPos, i));
        box.setScale(kBoxScale);
        box.setVisible(false);
        pieces.addSlot(box);
    }
    for (int i = 1; i <= kPieces; ++i) {
        RenderTarget& piece = cutPiece(i);
        const Point spot = at(kScatterPos, pieceOrder[i]);
        pieces.add(piece, spot);
        piece.run(seq(delay(kStill),
                      spawn({rotateTo(kFly, 720), scaleTo(kFly, kWaitingScale), moveTo(kFly, spot)})));
    }
    run(seq(delay(kStill + kFly), call([this] { piecesScattered(); })));
    firstVisitDrag(1.5f, at(kScatterPos, pieceOrder[1]) + Point{30, -30}, at(kBoxPos, 1) + Point{30, 0});
    buildTail();
    return true;
}

// Piece i shows the window of the picture over its cell: the box is drawn first, and the picture is
// kept only where the box is, so the piece has the box's outline and, where the picture is clear,
// the box's white.
RenderTarget& Puzzle::cutPiece(int i) {
    const int row = (i - 1) / 3, column = (i - 1) % 3 + 1;
    Sprite box("View21_whitePuzzleBox.png");
    const Size s = box.contentSize();
    box.setPosition({s.width / 2, s.height / 2});
    Sprite whole(fmt::format("View21_PuzzleImg{}.png", picture));
    whole.setAnchor({0, 1});
    whole.setPosition({static_cast<float>(-(column - kColumnStart) * s.width),
                       s.height + kRowDrop[static_cast<std::size_t>(row)]});
    auto& piece = make<RenderTarget>(kTopPieceZ - i, Size{std::floor(s.width), std::floor(s.height)});
    piece.setPosition(at(kBoxPos, i));
    piece.begin();
    piece.draw(box);
    piece.draw(whole, blend::clipToShape);
    piece.end();
    return piece;
}

void Puzzle::touchBegan(Point p) {
    if (skipTapped(p)) {
        if (whichPuzzleImg > kPictures) whichPuzzleImg = 0;
        scheduleOnce(&Puzzle::redirToSelf, kSkipAfter);
    }
    if (!scattered) return;
    const int i = pieces.pick(p);
    if (i == 0) return;
    hideHand();
    playSound("tap.mp3");
    pieces.piece(i).setZ(kHeldZ);
}

void Puzzle::touchMoved(Point p) { pieces.follow(p, kHeldZ); }

void Puzzle::touchEnded(Point) {
    const int i = pieces.held();
    if (i == 0) return;
    Node& box = pieces.slot(i);
    if (!box.boundingBox().intersects(pieces.piece(i).boundingBox())) {
        pieces.sendHome(kBack);
        return;
    }
    ++placedCount;
    if (placedCount % 2 == 0) praise(0.2f);
    playSound("put.mp3");
    smallBurst(box.position(), 0.3f);
    pieces.accept(seq(moveTo(kSnap, box.position()), backOut(scaleTo(kSnap, 1.0f))));
    box.run(seq(delay(kSnap), scaleTo(0, 0)));
    if (placedCount == kPieces) finishPicture();
}

void Puzzle::finishPicture() {
    silhouette->run(seq(delay(kWholeAfter), call([this] {
                            silhouette->setImage(fmt::format("View21_PuzzleImg{}.png", picture));
                            silhouette->setZ(kWholeZ);
                        })));
    bigBurst(background->position(), 0.2f);
    if (picture == kPictures) endGame();
    scheduleOnce(&Puzzle::redirToSelf, kNextPicture);
}

void Puzzle::redirToSelf() {
    if (++whichPuzzleImg <= kPictures) director().replaceScene(&Puzzle::createScene, Transition::Fade);
}

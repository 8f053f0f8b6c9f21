// The picture games: the faults mended in the jigsaw and the maze, the jigsaw's cut, the maze's
// rubbing and the places of spot-the-difference's differences on real rendered pixels, and the boards'
// layout rules, each played by touches.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <string_view>

#include "driver/pixels.h"
#include "player.h"

namespace {

using play::Player;
using play::Shown;
using stage::Point;

const play::Game& game(std::string_view name) {
    for (const play::Game& g : play::games())
        if (g.name == name) return g;
    throw std::invalid_argument(std::string(name));
}

std::filesystem::path shotFile(const char* name) { return driver::scratchFile(name); }

std::vector<Shown> puzzlePieces(Player& p) {
    return p.onScreen([](const Shown& s) { return s.image.rfind("target:", 0) == 0; });
}

// Before the pieces have flown out, a touch picks nothing: a piece dropped on its own cell at once
// would otherwise count as placed and then fly away, never to be picked again.
TEST(PuzzleFault, NoPieceIsPickedBeforeThePiecesHaveScattered) {
    Player p;
    p.open("Puzzle");
    p.wait(0.3f);
    p.drag({133, 470}, {140, 465});  // the first piece, on its own cell
    p.wait(1.5f);
    EXPECT_EQ(p.effects("tap.mp3"), 0);
    EXPECT_EQ(p.effects("put.mp3"), 0);
    const auto pieces = puzzlePieces(p);
    ASSERT_EQ(pieces.size(), 9u);
    for (const Shown& piece : pieces) {
        EXPECT_GT(piece.center().x, 600) << "a piece stayed on the picture";
        EXPECT_EQ(piece.opacity, 255);
    }
    // Once scattered, the same pieces are picked as usual.
    ASSERT_TRUE(game("Puzzle").step(p));
    EXPECT_EQ(p.effects("tap.mp3"), 1);
    EXPECT_EQ(p.effects("put.mp3"), 1);
}

// The last picture after one tap on skip: the counter has moved past the last picture, and finishing
// still shows that picture whole and the end panel.
TEST(PuzzleFault, FinishingTheLastPictureAfterOneSkipStillEndsTheGame) {
    Player p;
    p.open("Puzzle");
    for (int picture = 1; picture < 20; ++picture) {
        p.wait(1.6f);
        p.tap(p.first("Setting_Skip.png")->center());
        p.wait(1.0f);
    }
    p.wait(1.6f);
    ASSERT_TRUE(p.first("View21_BlackPuzzleImg20.png"));
    p.tap(p.first("Setting_Skip.png")->center());  // once: only the counter moves on
    p.wait(1.0f);
    ASSERT_EQ(p.count("scene", "Puzzle"), 20);
    for (int piece = 0; piece < 9 && !p.ended(); ++piece) ASSERT_TRUE(game("Puzzle").step(p));
    p.wait(2.0f);
    EXPECT_TRUE(p.ended());
    EXPECT_TRUE(p.first("View21_PuzzleImg20.png")) << "the finished picture does not show";
    // The end panel stands over the whole picture, not under it.
    const auto nodes = p.d.nodes();
    const auto drawn = [&nodes](const char* image) {
        return std::find_if(nodes.begin(), nodes.end(), [image](const Shown& s) { return s.image == image; });
    };
    EXPECT_LT(drawn("View21_PuzzleImg20.png"), drawn("img_levelcomplete_screen.png"));
    EXPECT_EQ(p.missing(), "");
    EXPECT_EQ(p.count("scene", "Puzzle"), 20);
}

// The cut: before they fly out, the nine pieces stand on their cells and show the picture exactly,
// without a gap, at one and at two pixels a point.
class PuzzleCut : public ::testing::TestWithParam<stage::Size> {};

TEST_P(PuzzleCut, TheNinePiecesShowThePictureOnItsCells) {
    const stage::Size frame = GetParam();
    driver::Driver d({.frame = frame, .renders = true});
    d.open("Puzzle");
    d.wait(0.5f);
    const auto file = shotFile("glimmerhaven-puzzle-cut.png");
    ASSERT_TRUE(d.shot(file)) << d.error();
    const driver::Pixels shot(file);
    const bool twice = frame.width > 1280;
    const driver::Pixels picture(*driver::builtAssets() / (twice ? "2x" : "") / "View21_PuzzleImg1.png");
    // The whole picture, 544 x 535 points, would stand centred on (305, 295); the pieces cover it
    // from 0.07 of a box in on the left and 5 points down from the top, 3 x 175 points each way.
    const float left = 305 - 272, top = 295 + 267.5f, density = twice ? 2 : 1;
    int compared = 0, off = 0;
    for (float x = 12.25f + 2; x < 12.25f + 525 - 2; x += 9.5f) {
        for (float y = 5 + 2; y < 5 + 525 - 2; y += 9.5f) {
            if (x > 12.25f + 350 - 3 && y > 5 + 350 - 3) continue;  // the last cell stands a point aside
            if (left + x < 100 && top - y > 540) continue;          // under the back button
            // The cells stand a quarter point off the picture's own grid: the nearest of the
            // picture's neighbouring pixels must match.
            const auto got = shot.screen({left + x, top - y});
            int best = 255;
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy)
                    best =
                        std::min(best, driver::colourDistance(picture.at(static_cast<int>(x * density) + dx,
                                                                         static_cast<int>(y * density) + dy),
                                                              got));
            ++compared;
            off += best > 24;
        }
    }
    EXPECT_GT(compared, 2500);
    EXPECT_LT(off, compared / 100) << off << " of " << compared << " points differ from the picture";
}

INSTANTIATE_TEST_SUITE_P(BothDensities, PuzzleCut,
                         ::testing::Values(stage::Size{1024, 768}, stage::Size{2048, 1536}),
                         [](const auto& info) { return info.param.width > 1280 ? "Twice" : "Once"; });

// A point of route 1's cover away from the princess and the castle, in the cover picture's pixels.
Point coverPoint(const driver::Pixels& cover) {
    for (int y = 40; y < cover.height() - 40; y += 3)
        for (int x = 200; x < cover.width() - 200; x += 3)
            if (cover.at(x, y)[3] == 255 && cover.at(x + 12, y)[3] == 255 && cover.at(x, y + 12)[3] == 255 &&
                cover.at(x - 12, y)[3] == 255 && cover.at(x, y - 12)[3] == 255)
                return {static_cast<float>(x), static_cast<float>(y)};
    return {-1, -1};
}

// Rubbing shows the trail under the finger, on a plain and on a notched screen, where the layer is
// scaled: the brush's points are taken in the canvas's space.
class MazeRubbing : public ::testing::TestWithParam<stage::Size> {};

TEST_P(MazeRubbing, TheTrailShowsWhereTheFingerRubs) {
    driver::Driver d({.frame = GetParam(), .renders = true});
    d.open("MazeView");
    d.wait(1.5f);  // on a notched screen the layer's height is back to its own by now
    const driver::Pixels cover(*driver::builtAssets() / "MazeView_Line1_1.png");
    const Point inCover = coverPoint(cover);
    ASSERT_GE(inCover.x, 0);
    const auto line = d.find("MazeView_Line1_2.png");
    ASSERT_TRUE(line);
    const stage::Rect box = line->box;  // where the maze is on the screen
    const Point over{box.x + inCover.x / static_cast<float>(cover.width()) * box.width,
                     box.y + (1 - inCover.y / static_cast<float>(cover.height())) * box.height};
    const auto before = shotFile("glimmerhaven-maze-before.png"),
               after = shotFile("glimmerhaven-maze-after.png");
    ASSERT_TRUE(d.shot(before)) << d.error();
    std::optional<Shown> start;
    for (const Shown& s : d.nodes())
        if (s.image == "dot.png" && !start) start = s;
    ASSERT_TRUE(start);
    d.down(start->center());
    for (int k = 1; k <= 40; ++k) d.move(start->center() + (over - start->center()) * (k / 40.0f));
    driver::rub(d, over, over, 12, 4);
    d.wait(0.1f);
    ASSERT_TRUE(d.shot(after)) << d.error();
    const driver::Pixels a(before), b(after);
    const auto was = a.screen(over), is = b.screen(over);
    EXPECT_GT(driver::colourDistance(was, is), 40) << "nothing rubbed away under the finger";
    EXPECT_GT(is[0], 200);  // the trail's pink
    EXPECT_LT(is[1], 170);
}

INSTANTIATE_TEST_SUITE_P(PlainAndNotched, MazeRubbing,
                         ::testing::Values(stage::Size{1024, 768}, stage::Size{2436, 1125}),
                         [](const auto& info) { return info.param.width > 2000 ? "Notched" : "Plain"; });

// A route's start is a ring wider than its dot: a finger on the ring beside the dot starts that
// route, and where the two starts stand close, the nearer one. Maze 1's starts are 51 points apart.
TEST(MazeStart, AFingerOnTheRingStartsTheNearerRoute) {
    struct Case {
        Point fromDot1;  // where the finger goes down, from the route 1 start's centre
        bool solves;     // rubbed on to the goal, it solves the maze: it started route 1
    };
    for (const Case c : {Case{{0, -26}, true}, Case{{-24, 16}, true}, Case{{35, 19}, false}}) {
        Player p;
        p.open("MazeView");
        p.wait(0.5f);
        const auto dots = p.onScreen("dot.png");  // route 1's start, its goal, route 2's start
        ASSERT_GE(dots.size(), 3u);
        const Point from = dots[0].center() + c.fromDot1;
        ASSERT_FALSE(dots[0].box.contains(from) || dots[2].box.contains(from)) << "beside both dots";
        p.drag(from, dots[1].center());
        p.wait(1.5f);
        EXPECT_EQ(p.first("MazeView_Bg2.png").has_value(), c.solves)
            << "from " << c.fromDot1.x << ", " << c.fromDot1.y;
    }
}

// Hit areas never overlap, so a tap can only mean one look-alike; a waiting toy never touches a box.
TEST(PictureBoards, HitAreasStayApartOnEveryBoardAndWaitingToysClearTheBoxes) {
    struct Case {
        const char* game;
        const char* hitArea;
        int boards;
        float limit;
    };
    for (const Case& c : {Case{"FindSame", "FSame_SingleObj", 17, 176},
                          Case{"FindMirror", "FindMirror_SingleObj", 11, 156}}) {
        Player p;
        p.open(c.game);
        p.wait(0.5f);
        for (int board = 1; board <= c.boards; ++board) {
            const auto areas = p.onScreen([&c](const Shown& s) { return s.image.rfind(c.hitArea, 0) == 0; });
            ASSERT_GE(areas.size(), 3u) << c.game << " board " << board;
            for (std::size_t i = 0; i < areas.size(); ++i) {
                EXPECT_LT(areas[i].box.width, c.limit);
                EXPECT_LT(areas[i].box.height, c.limit);
                for (std::size_t j = i + 1; j < areas.size(); ++j)
                    EXPECT_FALSE(areas[i].box.intersects(areas[j].box)) << c.game << " board " << board;
            }
            p.tap(areas.front().center());
            p.wait(1.0f);
        }
        EXPECT_TRUE(p.ended()) << c.game;
    }
    Player p;
    p.open("ColorBox");
    p.wait(0.5f);
    const auto boxes = p.onScreen([](const Shown& s) { return s.image.rfind("Box", 0) == 0; });
    ASSERT_EQ(boxes.size(), 6u);
    for (int step = 0; step < 200 && !p.ended(); ++step) {
        for (const Shown& toy :
             p.onScreen([](const Shown& s) { return s.image.rfind("ColorBoxObj", 0) == 0; })) {
            if (toy.opacity != 255) continue;
            for (const Shown& box : boxes) EXPECT_FALSE(toy.box.intersects(box.box)) << toy.image;
        }
        game("ColorBox").step(p);
    }
    EXPECT_TRUE(p.ended());
}

// Each pair's two pictures differ clearly inside the tap area of each of its five marks, the left
// picture's place lying as far left as its mark, and nowhere else: a difference drawn beside its
// mark could be seen and never found.
TEST(SpotTheDifference, EachPairDiffersUnderItsFiveMarksAndNowhereElse) {
    const auto assets = driver::builtAssets();
    ASSERT_TRUE(assets);
    Player p;
    p.open("FindDifference");
    p.wait(1.0f);
    for (int pair = 1; pair <= 10; ++pair) {
        SCOPED_TRACE(testing::Message() << "pair " << pair);
        const std::string name = "Difference" + std::to_string(pair) + "_";
        const auto left = p.first(name + "1.png"), right = p.first(name + "2.png");
        ASSERT_TRUE(left && right);
        const driver::Pixels leftPixels(*assets / (name + "1.png")), rightPixels(*assets / (name + "2.png"));
        // The marks stand right, left, right, left..., those of the pair on the screen.
        std::vector<Shown> marks;
        for (const Shown& m : p.all("DifferenceWrong.png"))
            if (m.center().x > 0 && m.center().x < 1024 && m.center().y > 0 && m.center().y < 768)
                marks.push_back(m);
        ASSERT_EQ(marks.size(), 10u);
        const auto differs = [&](Point onRight, float copyOffsetX) {
            return driver::colourDistance(rightPixels.under(right->box, onRight),
                                          leftPixels.under(left->box, onRight - Point{copyOffsetX, 0})) > 48;
        };
        for (std::size_t i = 0; i < marks.size(); i += 2) {
            const stage::Rect& area = marks[i].box;
            const float copyOffsetX = marks[i].center().x - marks[i + 1].center().x;
            int samples = 0, different = 0;  // every other pixel, at its centre
            for (float y = area.y + 1.5f; y < area.top(); y += 2)
                for (float x = area.x + 1.5f; x < area.right(); x += 2)
                    samples++, different += differs({x, y}, copyOffsetX);
            // at the least a disc some 19 points across
            EXPECT_GT(different * 25, samples)
                << "spot " << i / 2 + 1 << ": " << different << " of " << samples;
        }
        // Elsewhere the scene is the same, away from the frame, which the shift of the left scene moves.
        const float copyOffsetX = marks[0].center().x - marks[1].center().x,
                    margin = 16 + std::abs(460 - copyOffsetX);
        int strays = 0;
        for (float y = right->box.y + margin + 0.5f; y < right->box.top() - margin; y += 2)
            for (float x = right->box.x + margin + 0.5f; x < right->box.right() - margin; x += 2) {
                const Point at{x, y};
                const bool marked = std::any_of(marks.begin(), marks.end(), [&at](const Shown& m) {
                    return m.center().x > 512 && m.box.contains(at);
                });
                strays += !marked && differs(at, copyOffsetX);
            }
        EXPECT_EQ(strays, 0);
        for (int find = 0; find < 5; ++find) game("FindDifference").step(p);
        p.wait(1.0f);
    }
    EXPECT_TRUE(p.ended());
}

}  // namespace

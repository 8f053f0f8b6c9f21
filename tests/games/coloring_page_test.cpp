// The colouring page by touches: the list to both ends and back, a picture chosen from it, colours and
// the eraser, paint that shows only inside the picture on real pixels, plain and notched, and rough
// play after which it all still works.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "driver/pixels.h"
#include "driver/play.h"
#include "player.h"
#include "stage/random.h"

namespace {

using driver::Shown;
using play::Player;
using stage::Point;

constexpr const char* kThumb = "ColoringPage_Levels";

// The thumbnails in the list's window, from the top: their picture numbers.
std::vector<int> inView(const Player& p) {
    auto shown = p.onScreen([](const Shown& s) { return s.image.rfind(kThumb, 0) == 0 && s.box.y > 60; });
    std::sort(shown.begin(), shown.end(), [](const Shown& a, const Shown& b) { return a.box.y > b.box.y; });
    std::vector<int> out;
    out.reserve(shown.size());
    for (const Shown& s : shown) out.push_back(std::stoi(s.image.substr(std::string(kThumb).size())));
    return out;
}

// The list's arrows: the one at the top shows later pictures, the one at the bottom earlier ones.
Shown arrow(const Player& p, bool up) {
    auto arrows = p.all("Coloring_Next.png");
    std::sort(arrows.begin(), arrows.end(), [](const Shown& a, const Shown& b) { return a.box.y > b.box.y; });
    return up ? arrows.front() : arrows.back();
}

// Taps an arrow until the list stops; the number of steps it took.
int scrollToEnd(Player& p, bool up) {
    int steps = 0;
    while (arrow(p, up).opacity == 255 && steps < 30) {
        p.tap(arrow(p, up).center());
        p.wait(0.6f);
        ++steps;
    }
    return steps;
}

bool shows(const Player& p, int picture) {
    return p.first("ColoringPage_WhiteObj" + std::to_string(picture) + ".png") &&
           p.first("ColoringPage_BoderObj" + std::to_string(picture) + ".png");
}

// A picture chosen from the list by touches: scrolled to, tapped.
bool choose(Player& p, int picture) {
    for (int tries = 0; tries < 40; ++tries) {
        const auto view = inView(p);
        if (std::find(view.begin(), view.end(), picture) != view.end()) {
            p.tap(p.first(kThumb + std::to_string(picture) + ".png")->center());
            p.wait(0.3f);
            return shows(p, picture);
        }
        p.tap(arrow(p, view.empty() || view.front() < picture).center());
        p.wait(0.6f);
    }
    return false;
}

TEST(ColoringPage, TheListRunsToBothEndsAndAnyPictureCanBeChosen) {
    Player p;
    p.open("ColoringPage");
    p.wait(0.5f);
    EXPECT_EQ(p.effects("TitleSnd1.mp3"), 1);
    EXPECT_TRUE(shows(p, 1));
    EXPECT_EQ(inView(p), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(arrow(p, false).opacity, 150);
    // Two taps within the half-second lock move the list one step.
    p.tap(arrow(p, true).center());
    p.wait(0.2f);
    p.tap(arrow(p, true).center());
    p.wait(0.6f);
    EXPECT_EQ(inView(p), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(scrollToEnd(p, true), 17);
    EXPECT_EQ(inView(p), (std::vector<int>{19, 20, 21}));
    p.tap(arrow(p, true).center());  // dimmed: refuses
    p.wait(0.6f);
    EXPECT_EQ(inView(p), (std::vector<int>{19, 20, 21}));
    EXPECT_TRUE(choose(p, 21));
    EXPECT_EQ(scrollToEnd(p, false), 18);
    EXPECT_EQ(inView(p), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(shows(p, 21)) << "scrolling changes no picture";
    for (int picture : {2, 12, 7, 20, 1}) EXPECT_TRUE(choose(p, picture)) << picture;
    // The thumbnails out of view wait hidden and far from the window, so none of them takes a tap.
    for (const Shown& t : p.onScreen([](const Shown& s) { return s.image.rfind(kThumb, 0) == 0; }))
        EXPECT_LT(t.box.height, 148);
    EXPECT_EQ(p.missing(), "");
}

// Where paint shows and where it must not, found in the pictures themselves.
struct Spots {
    Point inside, outside;  // on one line across the picture
};

Spots spotsOn(const Player& p, int picture) {
    const auto white = p.first("ColoringPage_WhiteObj" + std::to_string(picture) + ".png");
    const driver::Pixels shape(*driver::builtAssets() /
                               ("ColoringPage_WhiteObj" + std::to_string(picture) + ".png"));
    const driver::Pixels lines(*driver::builtAssets() /
                               ("ColoringPage_BoderObj" + std::to_string(picture) + ".png"));
    Spots s{{-1, -1}, {-1, -1}};
    const stage::Rect& box = white->box;
    for (float y = box.y + 60; y < box.y + box.height - 60 && s.inside.x < 0; y += 7) {
        Point in{-1, -1}, out{-1, -1};
        for (float x = box.x + 5; x < box.x + box.width - 5; x += 2) {
            bool clear = true;  // far from the lines and the picture's edge, one way or the other
            const bool opaque = shape.under(box, {x, y})[3] == 255;
            for (const Point d : {Point{0, 0}, Point{20, 0}, Point{-20, 0}, Point{0, 20}, Point{0, -20}})
                clear = clear && (shape.under(box, Point{x, y} + d)[3] == 255) == opaque &&
                        lines.under(box, Point{x, y} + d)[3] == 0;
            if (!clear) continue;
            (opaque ? in : out) = {x, y};
        }
        if (in.x >= 0 && out.x >= 0) s = {in, out};
    }
    return s;
}

class ColoringPixels : public ::testing::TestWithParam<stage::Size> {};

TEST_P(ColoringPixels, PaintShowsInsideThePictureInItsColourAndTheEraserBringsThePictureBack) {
    Player p(driver::Options{.frame = GetParam(), .renders = true});
    p.open("ColoringPage");
    p.wait(1.5f);  // on a notched screen the layer's height is back to its own by now
    // Plain and notched run side by side: each writes its own shots.
    const std::string size = std::to_string(static_cast<int>(GetParam().width));
    const auto shot = [&p, &size](const char* name) {
        auto file = driver::scratchFile(size + "-" + name);
        p.wait(0.05f);
        EXPECT_TRUE(p.d.shot(file)) << p.d.error();
        return file;
    };
    const auto buttons = p.all("ColoringPage_ColorBtn.png");  // in drawing order: colours 1 to 18
    ASSERT_EQ(buttons.size(), 18u);

    struct Case {
        int picture, button;
        std::array<int, 4> colour;
    };
    for (const Case c : {Case{1, 18, {214, 36, 36, 255}}, Case{3, 11, {254, 204, 9, 255}},
                         Case{4, 15, {254, 204, 9, 255}}, Case{19, 5, {1, 110, 194, 255}}}) {
        ASSERT_TRUE(choose(p, c.picture)) << c.picture;
        const Spots s = spotsOn(p, c.picture);
        ASSERT_GE(s.inside.x, 0) << c.picture;
        ASSERT_GE(s.outside.x, 0) << c.picture;
        const driver::Pixels before(shot("glimmerhaven-coloring-before.png"));
        p.tap(buttons[static_cast<std::size_t>(c.button - 1)].center());
        // A move of under a point of the canvas paints nothing (a screen point is more than one on a
        // notched screen, where the layer is scaled); the stroke then runs through both spots.
        p.d.down(s.inside);
        p.d.move(s.inside + Point{0.5f, 0});
        const driver::Pixels still(shot("glimmerhaven-coloring-still.png"));
        EXPECT_LE(driver::colourDistance(still.screen(s.inside), before.screen(s.inside)), 2) << c.picture;
        p.d.up();
        p.drag(s.inside, s.outside);
        p.drag(s.outside, s.inside);
        const driver::Pixels painted(shot("glimmerhaven-coloring-painted.png"));
        EXPECT_LE(driver::colourDistance(painted.screen(s.inside), c.colour), 6) << "picture " << c.picture;
        EXPECT_LE(driver::colourDistance(painted.screen(s.outside), before.screen(s.outside)), 2)
            << "paint outside, " << c.picture;

        // Its own thumbnail only pulses; the eraser, then, brings the picture's white back.
        p.tap(p.first(kThumb + std::to_string(c.picture) + ".png")->center());
        p.tap(p.first("ColoringPage_Btn2.png")->center());
        p.drag(s.inside, s.outside);
        p.drag(s.outside, s.inside);
        const driver::Pixels erased(shot("glimmerhaven-coloring-erased.png"));
        EXPECT_LE(driver::colourDistance(erased.screen(s.inside), before.screen(s.inside)), 2)
            << "picture " << c.picture;
        // A colour after the eraser paints again; another picture starts clean.
        p.tap(buttons[static_cast<std::size_t>(c.button - 1)].center());
        p.drag(s.inside, s.outside);
        const driver::Pixels again(shot("glimmerhaven-coloring-again.png"));
        EXPECT_LE(driver::colourDistance(again.screen(s.inside), c.colour), 6);
    }
    EXPECT_EQ(p.effects("tap.mp3"), 12);
    EXPECT_EQ(p.missing(), "");
}

INSTANTIATE_TEST_SUITE_P(PlainAndNotched, ColoringPixels,
                         ::testing::Values(stage::Size{1024, 768}, stage::Size{2436, 1125}),
                         [](const auto& info) { return info.param.width > 2000 ? "Notched" : "Plain"; });

// Seeded random taps, drags, re-grabs and leaving; then the list and the pictures still answer.
TEST(ColoringPage, AfterRoughPlayTheListAndThePicturesStillAnswer) {
    for (std::uint64_t seed : {5u, 17u}) {
        Player p(seed);
        stage::Random chance(seed * 7919);
        p.open("ColoringPage");
        p.wait(0.6f);
        const auto anywhere = [&chance] {
            return Point{chance.uniformReal(0, 1024), chance.uniformReal(0, 768)};
        };
        for (int i = 0; i < 150; ++i) {
            switch (chance.uniformInt(0, 7)) {
                case 0:
                case 1:
                    p.tap(anywhere());
                    break;
                case 2:
                case 3:
                    p.drag(anywhere(), anywhere());
                    break;
                case 4:  // quick taps on the arrows and the thumbnails
                    p.tap(arrow(p, chance.uniformInt(0, 1) == 1).center());
                    if (auto t = p.first(kThumb + std::to_string(chance.uniformInt(1, 21)) + ".png"))
                        p.tap(t->center());
                    break;
                case 5:
                    p.wait(chance.uniformReal(0, 0.8f));
                    break;
                case 6:
                    if (chance.uniformInt(0, 6) == 0) p.d.back();
                    break;
                default:
                    p.d.frame();
            }
            if (p.d.scene() != "ColoringPage") {
                p.wait(0.6f);
                p.open("ColoringPage");
                p.wait(0.6f);
            }
        }
        p.wait(0.6f);
        EXPECT_EQ(inView(p).size(), 3u) << seed;
        for (int picture : {21, 1, 11}) EXPECT_TRUE(choose(p, picture)) << picture << ", seed " << seed;
        EXPECT_EQ(p.missing(), "") << seed;
    }
}

}  // namespace

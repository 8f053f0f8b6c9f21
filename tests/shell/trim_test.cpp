// Pictures with clear margins are drawn as their part with pixels: the triangles cut to that part
// cover the same screen points with the same picture points, and nothing outside it.
#include <gtest/gtest.h>

#include <cmath>

#include "shell/sdl_renderer.h"

namespace {

SDL_Vertex at(float x, float y, float u, float v) { return {{x, y}, {255, 255, 255, 255}, {u, v}}; }

// The picture point (in coordinates of the whole) that a set of triangles shows at a screen point.
std::optional<SDL_FPoint> shownAt(const std::vector<SDL_Vertex>& t, SDL_FPoint s, const shell::Trim& trim) {
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
        const SDL_Vertex &a = t[i], &b = t[i + 1], &c = t[i + 2];
        const float d = (b.position.y - c.position.y) * (a.position.x - c.position.x) +
                        (c.position.x - b.position.x) * (a.position.y - c.position.y);
        if (std::abs(d) < 1e-6f) continue;
        const float l1 = ((b.position.y - c.position.y) * (s.x - c.position.x) +
                          (c.position.x - b.position.x) * (s.y - c.position.y)) /
                         d;
        const float l2 = ((c.position.y - a.position.y) * (s.x - c.position.x) +
                          (a.position.x - c.position.x) * (s.y - c.position.y)) /
                         d;
        const float l3 = 1 - l1 - l2;
        if (l1 < -1e-4f || l2 < -1e-4f || l3 < -1e-4f) continue;
        const float u = l1 * a.tex_coord.x + l2 * b.tex_coord.x + l3 * c.tex_coord.x;
        const float v = l1 * a.tex_coord.y + l2 * b.tex_coord.y + l3 * c.tex_coord.y;
        return SDL_FPoint{trim.u0 + u * (trim.u1 - trim.u0), trim.v0 + v * (trim.v1 - trim.v0)};
    }
    return std::nullopt;
}

struct Case {
    const char* name;
    std::vector<SDL_Vertex> triangles;  // over the whole picture
};

TEST(Trim, CutTrianglesShowTheSamePicturePointsAndNothingOfTheClearMargin) {
    const shell::Trim trim{0.25f, 0.5f, 0.75f, 1.0f};
    // A quad as the draw list makes it (100 x 100, top left at 0, 0), the same mirrored, a quarter
    // turn, and a fan of triangles as a mesh would give.
    const Case cases[] = {
        {"quad",
         {at(0, 100, 0, 1), at(100, 100, 1, 1), at(100, 0, 1, 0), at(0, 100, 0, 1), at(100, 0, 1, 0),
          at(0, 0, 0, 0)}},
        {"mirrored",
         {at(0, 100, 1, 1), at(100, 100, 0, 1), at(100, 0, 0, 0), at(0, 100, 1, 1), at(100, 0, 0, 0),
          at(0, 0, 1, 0)}},
        {"turned",
         {at(0, 0, 0, 1), at(0, 100, 1, 1), at(100, 100, 1, 0), at(0, 0, 0, 1), at(100, 100, 1, 0),
          at(100, 0, 0, 0)}},
        {"fan",
         {at(50, 50, 0.5f, 0.5f), at(0, 0, 0, 0), at(100, 0, 1, 0), at(50, 50, 0.5f, 0.5f), at(100, 0, 1, 0),
          at(100, 100, 1, 1), at(50, 50, 0.5f, 0.5f), at(100, 100, 1, 1), at(0, 100, 0, 1),
          at(50, 50, 0.5f, 0.5f), at(0, 100, 0, 1), at(0, 0, 0, 0)}},
    };
    for (const Case& c : cases) {
        std::vector<SDL_Vertex> cut = c.triangles;
        shell::cutToTrim(cut, trim);
        for (const SDL_Vertex& v : cut) {
            EXPECT_GE(v.tex_coord.x, 0.0f) << c.name;  // SDL refuses coordinates outside the texture
            EXPECT_LE(v.tex_coord.x, 1.0f) << c.name;
            EXPECT_GE(v.tex_coord.y, 0.0f) << c.name;
            EXPECT_LE(v.tex_coord.y, 1.0f) << c.name;
        }
        for (float x = 2.5f; x < 100; x += 5) {
            for (float y = 2.5f; y < 100; y += 5) {
                const auto whole = shownAt(c.triangles, {x, y}, {});
                ASSERT_TRUE(whole) << c.name;
                const bool kept =
                    whole->x >= trim.u0 && whole->x <= trim.u1 && whole->y >= trim.v0 && whole->y <= trim.v1;
                const auto part = shownAt(cut, {x, y}, trim);
                ASSERT_EQ(part.has_value(), kept) << c.name << " at " << x << ", " << y;
                if (!part) continue;
                EXPECT_NEAR(part->x, whole->x, 1e-4f) << c.name << " at " << x << ", " << y;
                EXPECT_NEAR(part->y, whole->y, 1e-4f) << c.name << " at " << x << ", " << y;
            }
        }
    }
}

}  // namespace

/*
 * Small value types with inline arithmetic for positions, boxes, colours and transforms. Rect
 * stores an origin and a size and derives its other edges from them. Affine composes by
 * multiplication, is undone by inverse(), and uses Rect to give the box around a transformed
 * rectangle.
 */
#pragma once
// Design-point geometry: origin bottom left, y up.
#include <algorithm>
#include <cmath>

namespace stage {

struct Point {
    float x = 0;
    float y = 0;

    constexpr Point operator+(Point o) const { return {x + o.x, y + o.y}; }
    constexpr Point operator-(Point o) const { return {x - o.x, y - o.y}; }
    constexpr Point operator*(float k) const { return {x * k, y * k}; }
    constexpr Point& operator+=(Point o) { return *this = *this + o; }
    constexpr bool operator==(const Point&) const = default;
    float length() const { return std::hypot(x, y); }
    float distanceTo(Point o) const { return (*this - o).length(); }
};

struct Size {
    float width = 0;
    float height = 0;
    constexpr bool operator==(const Size&) const = default;
};

// Edges count: a point on the border is inside, and rectangles that touch overlap.
struct Rect {
    float x = 0;  // left
    float y = 0;  // bottom
    float width = 0;
    float height = 0;

    constexpr float left() const { return x; }
    constexpr float right() const { return x + width; }
    constexpr float bottom() const { return y; }
    constexpr float top() const { return y + height; }
    constexpr Point center() const { return {x + width / 2, y + height / 2}; }
    constexpr Point origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }

    // Expects a width and height that are not negative: with x 10 and width -4, no point is both
    // at least 10 and at most 6.
    constexpr bool contains(Point p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= top(); }
    constexpr bool intersects(const Rect& o) const {
        // Two rectangles miss each other only if one lies wholly past an edge of the other.
        return !(o.x > right() || o.right() < x || o.y > top() || o.top() < y);
    }
    static constexpr Rect centeredAt(Point c, Size s) {
        return {c.x - s.width / 2, c.y - s.height / 2, s.width, s.height};
    }
    constexpr bool operator==(const Rect&) const = default;
};

struct Color {
    unsigned char r = 255;
    unsigned char g = 255;
    unsigned char b = 255;
    unsigned char a = 255;
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255, 255};
inline constexpr Color kBlack{0, 0, 0, 255};

// A 2-D affine transform: x' = a x + c y + tx, y' = b x + d y + ty.
struct Affine {
    // The defaults are the identity, so Affine{} can start a chain of products.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Order matters: scaling by 2 after moving by 5 takes x 1 to 12, while moving after scaling
    // takes it to 7.
    constexpr Affine operator*(const Affine& o) const {  // this after o
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Affine inverse() const {
        const float det = a * d - b * c;
        // A scale of zero cannot be undone; the all-zero result sends every point to (0, 0) and
        // avoids the division.
        if (det == 0) return {0, 0, 0, 0, 0, 0};
        const float k = 1 / det;
        // For scale 2 and tx 10 this gives scale 0.5 and tx -5, which takes 12 back to 1.
        return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
    }
    // The axis-aligned box of a transformed rectangle.
    Rect applyToBox(const Rect& r) const {
        // All four corners are needed, since a rotation can make any of them the outermost: a 4 by
        // 2 box turned a quarter becomes 2 by 4.
        const Point p[4] = {apply({r.x, r.y}), apply({r.right(), r.y}), apply({r.x, r.top()}),
                            apply({r.right(), r.top()})};
        float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
        for (const Point& q : p) {
            x0 = std::min(x0, q.x), x1 = std::max(x1, q.x);
            y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }
};

}  // namespace stage

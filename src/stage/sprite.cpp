/*
 * Turns pictures, text, progress bars and lines into quads and triangles for a draw list. Setters
 * keep the content size up to date, and each draw maps local points through the world transform it
 * is given, then adds items with tint and opacity folded into the vertex colour. Nodes with
 * nothing to show return early and add no item. ProgressBar takes its image and size from Sprite
 * but builds its own triangles.
 */
#include "stage/sprite.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "stage/images.h"

namespace stage {

// --- Sprite

Sprite::Sprite(std::string image) { setImage(std::move(image)); }

void Sprite::setImage(std::string image) {
    source_ = DrawItem::Source::Image;
    image_ = std::move(image);
    if (image_.empty()) {
        setContentSize({});
        return;
    }
    // With no size to be had the sprite becomes 0 by 0, and draw then skips it.
    setContentSize(imageSize(image_).value_or(Size{}));
}

// Gives the corners in the order bottom left, bottom right, top right, top left. All four are
// transformed, since a turned sprite is no upright box.
void Sprite::corners(const Affine& world, Point out[4]) const {
    const Size s = contentSize();
    out[0] = world.apply({0, 0});
    out[1] = world.apply({s.width, 0});
    out[2] = world.apply({s.width, s.height});
    out[3] = world.apply({0, s.height});
}

void Sprite::draw(DrawList& list, const Affine& world) const {
    if (image_.empty() || contentSize().width <= 0 || opacity() == 0) return;
    Point c[4];
    corners(world, c);
    float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
    // A flip swaps texture coordinates only; the corners, and so the place on screen, stay.
    if (flipX_) std::swap(u0, u1);
    if (flipY_) std::swap(v0, v1);
    list.quad({source_, image_, nullptr, blend_}, c, u0, v0, u1, v1, vertexColor(tint(), opacity()));
}

// --- Label

Label::Label(std::string text, TextStyle style) : text_(std::move(text)), style_(std::move(style)) {
    markAsLabel();
    measure();
}

void Label::setText(std::string text) {
    text_ = std::move(text);
    measure();
}

// No new measure, unlike the other setters: the size stays as it was.
void Label::setTextColor(Color c) { style_.color = c; }

void Label::setBoxWidth(float width) {
    style_.boxWidth = width;
    measure();
}

void Label::measure() { setContentSize(text_.empty() ? Size{} : textEngine().measure(style_, text_)); }

void Label::draw(DrawList& list, const Affine& world) const {
    if (text_.empty() || opacity() == 0) return;
    const Size s = contentSize();
    const Point c[4] = {world.apply({0, 0}), world.apply({s.width, 0}), world.apply({s.width, s.height}),
                        world.apply({0, s.height})};
    list.quad({DrawItem::Source::Text, text_, &style_}, c, 0, 0, 1, 1, vertexColor(tint(), opacity()));
}

// --- ProgressBar

ProgressBar::ProgressBar(std::string image, Kind kind) : Sprite(std::move(image)), kind_(kind) {}

void ProgressBar::setPercentage(float p) { percent_ = std::clamp(p, 0.0f, 100.0f); }

void ProgressBar::draw(DrawList& list, const Affine& world) const {
    const Size s = contentSize();
    if (image().empty() || s.width <= 0 || opacity() == 0 || percent_ <= 0) return;
    const float alpha = percent_ / 100.0f;
    const Color color = vertexColor(tint(), opacity());
    const auto vertex = [&](Point unit) {  // unit square, y up, to a vertex
        const Point p = world.apply({unit.x * s.width, unit.y * s.height});
        // y runs up but v runs down the picture, so the top edge, y = 1, gets v = 0.
        return Vertex{p.x, p.y, unit.x, 1 - unit.y, color};
    };
    std::vector<Vertex> tris;
    if (kind_ == Kind::Bar) {
        // fx and fy are the visible shares of width and height; a rate of 0 keeps that axis full.
        // At 25 percent with rate (1, 0), fx is 0.25 and fy is 1. Midpoint x = 0 then shows 0 to
        // 0.25, and x = 0.5 shows 0.375 to 0.625.
        const float fx = 1 - rate_.x + rate_.x * alpha, fy = 1 - rate_.y + rate_.y * alpha;
        const float x0 = midpoint_.x * (1 - fx), y0 = midpoint_.y * (1 - fy);
        const Vertex bl = vertex({x0, y0}), br = vertex({x0 + fx, y0}), tr = vertex({x0 + fx, y0 + fy}),
                     tl = vertex({x0, y0 + fy});
        tris = {bl, br, tr, bl, tr, tl};
    } else {
        // Clockwise from twelve o'clock about the midpoint, with the square's corners kept exact.
        const Point m = midpoint_;
        const float sweep = alpha * 2 * std::numbers::pi_v<float>;
        // Follows a ray from the midpoint to the nearest side of the unit square. Directions
        // almost parallel to a side skip it, which avoids dividing by nearly zero. From the centre
        // at 45 degrees, t is 0.5 / 0.707 and the point is (1, 1).
        const auto onEdge = [m](float angle) {
            const float dx = std::sin(angle), dy = std::cos(angle);
            float t = 1e9f;
            if (dx > 1e-6f) t = std::min(t, (1 - m.x) / dx);
            if (dx < -1e-6f) t = std::min(t, -m.x / dx);
            if (dy > 1e-6f) t = std::min(t, (1 - m.y) / dy);
            if (dy < -1e-6f) t = std::min(t, -m.y / dy);
            return Point{m.x + dx * t, m.y + dy * t};
        };
        std::vector<float> angles;
        constexpr int kSteps = 48;
        for (int i = 0; i <= kSteps; ++i) angles.push_back(sweep * static_cast<float>(i) / kSteps);
        // Without a corner's own angle, the triangle spanning it would cut the corner off. At 25
        // percent about the centre the sweep is 90 degrees, so only (1, 1), at 45, is added.
        for (Point corner : {Point{1, 1}, Point{1, 0}, Point{0, 0}, Point{0, 1}}) {
            float a = std::atan2(corner.x - m.x, corner.y - m.y);
            // atan2 gives negative angles for the left half; a full turn brings them into the
            // clockwise 0 to 360 range of the sweep.
            if (a < 0) a += 2 * std::numbers::pi_v<float>;
            if (a < sweep) angles.push_back(a);
        }
        // Neighbouring angles become one triangle each, so the added corners must be in order.
        std::sort(angles.begin(), angles.end());
        const Vertex centre = vertex(m);
        for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
            const float a0 = angles[i], a1 = angles[i + 1];
            tris.insert(tris.end(), {centre, vertex(onEdge(a0)), vertex(onEdge(a1))});
        }
    }
    list.triangles({DrawItem::Source::Image, image(), nullptr, blendFunc()}, tris);
}

// --- LineNode

LineNode::LineNode() { setAnchor({0, 0}); }

void LineNode::segment(Point from, Point to, float radius, Color color) {
    segments_.push_back({from, to, radius, color});
}

// Both ends are the same point, so the length is exactly 0, which draw relies on.
void LineNode::dot(Point at, float radius, Color color) { segments_.push_back({at, at, radius, color}); }

void LineNode::draw(DrawList& list, const Affine& world) const {
    if (segments_.empty()) return;
    std::vector<Vertex> tris;
    constexpr int kCapSteps = 12;
    for (const Segment& s : segments_) {
        // The segment's alpha and the node's opacity become one value: 128 and 128 give 64.
        const Color c = vertexColor({s.color.r, s.color.g, s.color.b, 255},
                                    static_cast<unsigned char>(s.color.a * opacity() / 255));
        const auto v = [&](Point p) {
            const Point w = world.apply(p);
            return Vertex{w.x, w.y, 0, 0, c};
        };
        const Point d = s.to - s.from;
        const float len = d.length();
        if (len > 0) {
            // n is square to the line and as long as the radius. From (0, 0) to (10, 0) with
            // radius 2 it is (0, 2), so the quad runs from y = -2 to 2. A dot has no direction and
            // would divide by zero here.
            const Point n{-d.y / len * s.radius, d.x / len * s.radius};
            const Vertex a = v(s.from + n), b = v(s.from - n), e = v(s.to - n), f = v(s.to + n);
            tris.insert(tris.end(), {a, b, e, a, e, f});
        }
        // Each cap is a whole disc of 12 triangles, half of it under the quad, so it needs no
        // angle from the line.
        for (Point centre : {s.from, s.to}) {
            for (int i = 0; i < kCapSteps; ++i) {
                const float a0 = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kCapSteps;
                const float a1 = 2 * std::numbers::pi_v<float> * static_cast<float>(i + 1) / kCapSteps;
                tris.insert(tris.end(), {v(centre), v(centre + Point{std::cos(a0), std::sin(a0)} * s.radius),
                                         v(centre + Point{std::cos(a1), std::sin(a1)} * s.radius)});
            }
            // A dot's second disc would cover the first exactly.
            if (len == 0) break;
        }
    }
    list.triangles({DrawItem::Source::Solid}, tris);
}

}  // namespace stage

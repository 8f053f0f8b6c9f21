#pragma once
// The nodes that show something: pictures, text, fills, lines.
#include <string>
#include <vector>

#include "stage/blend.h"
#include "stage/draw_list.h"
#include "stage/node.h"

namespace stage {

// A picture from one PNG file. Its size is read from the file's header, so layout and hit tests need
// no pixels; a missing file is reported once and shows nothing.
class Sprite : public Node {
public:
    explicit Sprite(std::string image = {});
    void setImage(std::string image);
    const std::string& image() const { return image_; }
    void setFlipX(bool f) { flipX_ = f; }
    void setFlipY(bool f) { flipY_ = f; }
    bool flipX() const { return flipX_; }
    bool flipY() const { return flipY_; }
    void setBlend(BlendFunc b) { blend_ = b; }
    BlendFunc blendFunc() const { return blend_; }

    void draw(DrawList& list, const Affine& world) const override;
    std::string_view shows() const override { return image_; }

protected:
    void corners(const Affine& world, Point out[4]) const;

private:
    std::string image_;
    DrawItem::Source source_ = DrawItem::Source::Image;
    bool flipX_ = false, flipY_ = false;
    BlendFunc blend_;
};

class Label : public Node {
public:
    Label(std::string text, TextStyle style);
    void setText(std::string text);
    const std::string& text() const { return text_; }
    void setTextColor(Color c);
    // Wraps the text at this width (0: one line) and measures it again.
    void setBoxWidth(float width);
    const TextStyle& style() const { return style_; }

    void draw(DrawList& list, const Affine& world) const override;
    std::string_view shows() const override { return text_; }

private:
    void measure();
    std::string text_;
    TextStyle style_;
};

// A picture revealed by a percentage: a bar that grows along x or y from a fixed edge, or a radial
// sweep clockwise from twelve o'clock.
class ProgressBar : public Sprite {
public:
    enum class Kind { Bar, Radial };
    explicit ProgressBar(std::string image, Kind kind = Kind::Bar);
    void setPercentage(float p);
    float percentage() const { return percent_; }
    // Bar: which edge stays (0,0 bottom left .. 1,1 top right) and along which axes it changes.
    void setMidpoint(Point m) { midpoint_ = m; }
    void setBarChangeRate(Point r) { rate_ = r; }

    void draw(DrawList& list, const Affine& world) const override;

private:
    Kind kind_;
    float percent_ = 0;
    Point midpoint_{0.5f, 0.5f};
    Point rate_{1, 1};
};

// Round-capped segments in solid colours.
class LineNode : public Node {
public:
    LineNode();
    void segment(Point from, Point to, float radius, Color color);
    void dot(Point at, float radius, Color color);
    void clear() { segments_.clear(); }
    bool empty() const { return segments_.empty(); }

    void draw(DrawList& list, const Affine& world) const override;

private:
    struct Segment {
        Point from, to;
        float radius;
        Color color;
    };
    std::vector<Segment> segments_;
};

}  // namespace stage

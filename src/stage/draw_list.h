#pragma once
// What a frame draws, as plain data: the renderer turns it into pixels, tests read it.
#include <optional>
#include <string>
#include <vector>

#include "stage/blend.h"
#include "stage/geometry.h"

namespace stage {

struct Vertex {
    float x, y;   // design points, y up
    float u, v;   // texture coordinates, v down the image
    Color color;  // premultiplied tint and opacity
};

struct TextStyle {
    std::string font;  // file name in the assets
    float size = 24;
    Color color = kBlack;
    float boxWidth = 0;  // 0: one line, as wide as it needs
    enum class Align { Left, Center, Right } align = Align::Center;
    bool operator==(const TextStyle&) const = default;
};

struct DrawItem {
    enum class Source { Image, Text, Target, Solid };
    Source source = Source::Solid;
    std::string key;  // image file, text, or render target id
    // For text. A copy, not the label's own: a list outlives the frame it was made in (the one on
    // screen, a queued off-screen pass), and the label may change or go in the meantime.
    std::optional<TextStyle> style;
    BlendFunc blend;
    unsigned first = 0;  // vertices, three a triangle
    unsigned count = 0;
};

class DrawList {
public:
    void clear() { items_.clear(), vertices_.clear(); }

    // A textured quad: corners in design points, counter-clockwise from bottom left, over the
    // sub-rectangle (u0, v0)-(u1, v1) of the source.
    void quad(DrawItem item, const Point corners[4], float u0, float v0, float u1, float v1, Color c);
    void triangles(DrawItem item, const std::vector<Vertex>& vertices);

    const std::vector<DrawItem>& items() const { return items_; }
    // Gives every item from `first` on this blend.
    void setBlendFrom(std::size_t first, BlendFunc blend) {
        for (std::size_t i = first; i < items_.size(); ++i) items_[i].blend = blend;
    }
    const std::vector<Vertex>& vertices() const { return vertices_; }
    bool operator==(const DrawList& o) const;

private:
    std::vector<DrawItem> items_;
    std::vector<Vertex> vertices_;
};

// Opacity and tint folded into one premultiplied colour.
inline Color vertexColor(Color tint, unsigned char opacity) {
    const auto mul = [opacity](unsigned char c) { return static_cast<unsigned char>(c * opacity / 255); };
    return {mul(tint.r), mul(tint.g), mul(tint.b), opacity};
}

}  // namespace stage

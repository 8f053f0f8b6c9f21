/*
 * Draws one picture as a grid of up to nine quads that fills the node's content size. setImage
 * records the picture's own size in picture_ and keeps the box apart from it; draw then needs
 * both, the box for the corner positions and the picture for the texture coordinates. The caps
 * stay as given at construction, so a new image is cut at the same points.
 */
#include "stage/nine_slice.h"

#include <algorithm>
#include <array>

#include "stage/images.h"

namespace stage {

NineSlice::NineSlice(std::string image, Rect caps, Size size) : caps_(caps) {
    setImage(std::move(image));
    setContentSize(size);
}

void NineSlice::setImage(std::string image) {
    // The base call leaves the picture's size as the content size. It has to be read into picture_
    // before the old box is put back; without a box so far, the picture's size stays as the box.
    const Size keep = contentSize();
    Sprite::setImage(std::move(image));
    picture_ = contentSize();
    if (keep.width > 0 || keep.height > 0) setContentSize(keep);
}

void NineSlice::draw(DrawList& list, const Affine& world) const {
    const Size s = contentSize();
    if (image().empty() || picture_.width <= 0 || s.width <= 0 || s.height <= 0 || opacity() == 0) return;
    // The fixed borders, shrunk evenly when the box is smaller than the two of them together.
    const float left = caps_.x, right = picture_.width - caps_.right();
    const float bottom = caps_.y, top = picture_.height - caps_.top();
    // For a picture 100 wide with caps from 30 to 70, left and right are 30 each. A box 40 wide
    // gives kx = 40 / 60, so the column edges are 0, 20, 20, 40 and the middle column vanishes.
    // The small floor avoids dividing by zero when the caps span the whole picture.
    const float kx = std::min(1.0f, s.width / std::max(left + right, 1e-3f));
    const float ky = std::min(1.0f, s.height / std::max(bottom + top, 1e-3f));
    // Column and row edges in the box (points) and in the picture (texture units, v down).
    const std::array<float, 4> xs = {0, left * kx, s.width - right * kx, s.width};
    const std::array<float, 4> ys = {0, bottom * ky, s.height - top * ky, s.height};
    const std::array<float, 4> us = {0, left / picture_.width, caps_.right() / picture_.width, 1};
    // Row 0 is the bottom one, where v is 1. With a height of 100 and caps from 30 to 70 the
    // values are 1, 0.7, 0.3, 0, so the upper edge of a row is vs[row + 1].
    const std::array<float, 4> vs = {1, 1 - bottom / picture_.height, 1 - caps_.top() / picture_.height, 0};
    const Color color = vertexColor(tint(), opacity());
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t col = 0; col < 3; ++col) {
            if (xs[col + 1] <= xs[col] || ys[row + 1] <= ys[row]) continue;
            const Point c[4] = {world.apply({xs[col], ys[row]}), world.apply({xs[col + 1], ys[row]}),
                                world.apply({xs[col + 1], ys[row + 1]}), world.apply({xs[col], ys[row + 1]})};
            list.quad({DrawItem::Source::Image, image(), std::nullopt, blendFunc()}, c, us[col], vs[row + 1],
                      us[col + 1], vs[row], color);
        }
    }
}

}  // namespace stage

/*
 * Collects a frame's shapes as runs in one shared vertex array, each item keeping its start and
 * count, and compares whole lists.
 */
#include "stage/draw_list.h"

#include <cstring>

namespace stage {

void DrawList::quad(DrawItem item, const Point c[4], float u0, float v0, float u1, float v1, Color color) {
    item.first = static_cast<unsigned>(vertices_.size());
    item.count = 6;
    const Vertex bl{c[0].x, c[0].y, u0, v1, color}, br{c[1].x, c[1].y, u1, v1, color};
    const Vertex tr{c[2].x, c[2].y, u1, v0, color}, tl{c[3].x, c[3].y, u0, v0, color};
    // Two triangles share the diagonal from bl to tr. The bottom corners take v1 because v grows
    // down the image while y grows up.
    vertices_.insert(vertices_.end(), {bl, br, tr, bl, tr, tl});
    items_.push_back(std::move(item));
}

void DrawList::triangles(DrawItem item, const std::vector<Vertex>& vertices) {
    item.first = static_cast<unsigned>(vertices_.size());
    item.count = static_cast<unsigned>(vertices.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    items_.push_back(std::move(item));
}

bool DrawList::operator==(const DrawList& o) const {
    if (items_.size() != o.items_.size() || vertices_.size() != o.vertices_.size()) return false;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const DrawItem &a = items_[i], &b = o.items_[i];
        // The start index is not compared, as it follows from the counts of the items before it.
        if (a.source != b.source || a.key != b.key || !(a.blend == b.blend) || a.count != b.count ||
            a.style != b.style)
            return false;
    }
    // Compares bytes, so 0.0 and -0.0 differ here.
    return std::memcmp(vertices_.data(), o.vertices_.data(), vertices_.size() * sizeof(Vertex)) == 0;
}

}  // namespace stage

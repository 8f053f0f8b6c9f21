#pragma once
// A picture stretched to any size with its corners kept: the cap insets cut it into nine parts, the
// corners are drawn at their own size, the edges stretch one way and the middle both.
#include <string>

#include "stage/sprite.h"

namespace stage {

class NineSlice : public Sprite {
public:
    // caps: the stretching middle part, in points of the picture, from its bottom left corner.
    NineSlice(std::string image, Rect caps, Size size);
    void setImage(std::string image);

    void draw(DrawList& list, const Affine& world) const override;

private:
    Rect caps_;
    Size picture_;  // the file's own size
};

}  // namespace stage

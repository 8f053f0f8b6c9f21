#pragma once
// A letter that a finger can take: the glyph alone is too narrow (an I is a sliver), so the letter
// stands in the middle of an invisible box of finger size, and the box is what is hit and dragged.
// The box's opacity is the piece's state; the letter's own opacity is whether it is shown.
#include "stage/sprite.h"

namespace words {

struct LetterBox {
    stage::Node* box = nullptr;
    stage::Label* label = nullptr;
};

LetterBox addLetterBox(stage::Node& parent, char letter, const stage::TextStyle& style, stage::Point at,
                       stage::Size size, int z);

}  // namespace words

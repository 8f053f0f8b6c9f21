/*
 * Makes the box a child of the parent and the label a child of the box, so that moving the box
 * carries the letter along.
 */
#include "games/words/letter_box.h"

namespace words {

LetterBox addLetterBox(stage::Node& parent, char letter, const stage::TextStyle& style, stage::Point at,
                       stage::Size size, int z) {
    auto& box = parent.make<stage::Node>(z);
    box.setContentSize(size);
    box.setPosition(at);
    auto& label = box.make<stage::Label>(0, std::string(1, letter), style);
    label.setPosition({size.width / 2, size.height / 2});
    return {&box, &label};
}

}  // namespace words

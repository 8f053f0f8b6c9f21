/*
 * Keeps candidates and their marks in two parallel lists whose slot 0 is a null filler, so hit()
 * can return 0 for a miss. The nodes are not owned and must outlive the board's use of them.
 */
#include "games/game_kit/choice_board.h"

using namespace stage;

namespace games {
namespace {
// The mark sits on the candidate's right edge, a little below its middle, or in its middle.
Point markSpot(const Node& choice, bool centred) {
    const Size s = choice.contentSize();
    // On a candidate of 200 by 300, the edge spot is (180, 70) and the centred one (100, 150).
    return centred ? Point{s.width / 2, s.height / 2} : Point{s.width - 20, s.height / 2 - 80};
}
}  // namespace

void ChoiceBoard::add(Node& choice) {
    choices_.push_back(&choice);
    marks_.push_back(nullptr);
}

void ChoiceBoard::addMarked(Sprite& choice, const MarkLook& look) {
    // One look serves the whole board: the last one given decides the pictures that later answers
    // show.
    look_ = look;
    add(choice);
    remark(size());
}

void ChoiceBoard::remark(int j) {
    const auto at = static_cast<std::size_t>(j);
    if (marks_[at] != nullptr) marks_[at]->removeFromParent();
    Node& choice = *choices_[at];
    auto& mark = choice.make<Sprite>(0, look_.tick);
    mark.setScale(look_.scale);
    mark.setPosition(markSpot(choice, look_.centred));
    mark.setVisible(false);
    marks_[at] = &mark;
}

int ChoiceBoard::hit(Point p) const {
    for (int j = 1; j <= size(); ++j)
        if (isOpen(j) && (*this)[j].boundingBox().contains(p)) return j;
    return 0;
}

void ChoiceBoard::answer(int j, bool right, float markDelay) {
    (*this)[j].setOpacity(kAnswered);
    if (Sprite* mark = marks_[static_cast<std::size_t>(j)]) {
        mark->setImage(right ? look_.tick : look_.cross);
        mark->run(seq(delay(markDelay), show()));
    }
}

void ChoiceBoard::reopenAll() {
    for (int j = 1; j <= size(); ++j) {
        (*this)[j].setOpacity(kOpen);
        if (Sprite* mark = marks_[static_cast<std::size_t>(j)]) {
            // A show step may still be waiting out its delay; unless stopped first, it would bring
            // the mark back.
            mark->stopAllActions();
            mark->setVisible(false);
            mark->setImage(look_.tick);
        }
    }
}

}  // namespace games

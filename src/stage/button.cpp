/*
 * Turns delivered touches into clicks, choosing the face picture from the enabled, pressed and
 * inside flags. A press must begin on the button, may slide off and back, and clicks only if it
 * ends there.
 */
#include "stage/button.h"

namespace stage {

Button::Button(const ButtonLook& look, Size size, std::string title) : look_(look) {
    setIgnoresAnchorForPosition(false);
    setAnchor({0.5f, 0.5f});
    face_ = &make<NineSlice>(0, look_.normal, look_.caps, size);
    face_->setAnchor({0, 0});
    title_ = &make<Label>(1, std::move(title), look_.title);
    setSize(size);
    listenToTouches();
}

void Button::setSize(Size size) {
    setContentSize(size);
    face_->setContentSize(size);
    title_->setPosition({size.width / 2, size.height / 2});
}

void Button::setEnabled(bool enabled) {
    enabled_ = enabled;
    // Dropping the press keeps a finger that is already down from clicking, even if the button is
    // enabled again before it lifts.
    if (!enabled_) pressed_ = inside_ = false;
    showFace();
}

void Button::showFace() {
    face_->setImage(!enabled_ ? look_.disabled : pressed_ && inside_ ? look_.pressed : look_.normal);
}

bool Button::hit(Point screen) const {
    if (!isVisible()) return false;
    for (const Node* n = parent(); n != nullptr; n = n->parent())
        if (!n->isVisible()) return false;
    const Size s = contentSize();
    return Rect{0, 0, s.width, s.height}.contains(toNodeSpace(screen));
}

void Button::onTouchBegan(const Touch& touch) {
    // Assigned at every beginning, so a touch that starts elsewhere clears both flags and its
    // moves and end are ignored.
    pressed_ = inside_ = enabled_ && hit(touch.location);
    showFace();
}

void Button::onTouchMoved(const Touch& touch) {
    if (!pressed_) return;
    inside_ = hit(touch.location);
    showFace();
}

void Button::onTouchEnded(const Touch& touch) {
    if (!pressed_) return;
    const bool click = hit(touch.location);
    pressed_ = inside_ = false;
    showFace();
    if (click && onClick_) onClick_(*this);  // last: the call-back may remove this button
}

}  // namespace stage

/*
 * Creates a window-sized node, centred in the window, whose child swallows touches. create() runs
 * init() before handing the dialog out, and open() passes ownership to the parent.
 */
#include "dialogs/dialog.h"

#include "stage/application.h"
#include "stage/director.h"

namespace common {

std::unique_ptr<Dialog> Dialog::create() {
    auto dialog = std::make_unique<Dialog>();
    if (!dialog->init()) return nullptr;
    return dialog;
}

bool Dialog::init() {
    const stage::Size window = stage::windowSize();
    setContentSize(window);
    setAnchor({0.5f, 0.5f});
    setPosition({window.width / 2, window.height / 2});
    hookTouchEvent();
    setZ(kZ);
    return true;
}

Dialog& Dialog::open(std::unique_ptr<Dialog> dialog, stage::Node& parent) {
    // Read before the move: arguments are evaluated in no fixed order, so dialog could already be
    // empty.
    const int z = dialog->z();
    return parent.add(std::move(dialog), z);
}

void Dialog::close() { run(stage::removeSelf()); }

void Dialog::hookTouchEvent() { make<stage::TouchSwallower>(0, *this); }

}  // namespace common

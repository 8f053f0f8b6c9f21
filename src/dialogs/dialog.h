#pragma once
// A modal node over the whole window: while it is up no touch reaches anything below it; only what
// it holds (its buttons) hears them.
#include <memory>

#include "stage/node.h"

namespace common {

class Dialog : public stage::Node {
public:
    static constexpr int kZ = 10000;  // above every overlay of a scene

    // A new dialog, built; none if the build fails.
    static std::unique_ptr<Dialog> create();
    // Hands the dialog to its parent, at the dialog's own z.
    static Dialog& open(std::unique_ptr<Dialog> dialog, stage::Node& parent);
    // Leaves the parent at the next action step, so a button's click may close its own dialog.
    void close();
    void hookTouchEvent();

protected:
    virtual bool init();
};

}  // namespace common

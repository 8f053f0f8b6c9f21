#include "dialogs/view_scale.h"

#include "stage/application.h"

bool ViewScale::init() {
    // Unlike the scenes it writes no setting and asks for no banner height.
    listenToKeys();
    listenToTouches();
    takeLayoutFactors();
    touchCounter = 1;
    TouchOn();
    return true;
}

void ViewScale::onTouchBegan(const Touch& t) { touchPoint = toNodeSpace(t.location); }
void ViewScale::onTouchMoved(const Touch& t) { touchPoint = toNodeSpace(t.location); }

void ViewScale::onTouchEnded(const Touch& t) {
    touchPoint = toNodeSpace(t.location);
    ++touchCounter;
}

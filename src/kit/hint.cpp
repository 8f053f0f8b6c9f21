/*
 * Drives two sprites, a hand and a ring, with long repeating actions that start after a wait. Both
 * are created in init and parked far off screen, and hiding one stops its actions and parks it
 * again.
 */
#include "kit/hint.h"

#include "stage/application.h"

using namespace stage;

namespace {
constexpr int kCycles = 1000000;  // for as long as any scene lasts
constexpr float kRingRest = 0.4f;
}  // namespace

bool Hint::init() {
    sx = sy = meanScale = 1.0f;  // hints are given in plain design points
    TouchOn();
    ringSprite = &make<Sprite>(0, "RoundHint.png");
    ringSprite->setScale(meanScale * kRingRest);
    ringSprite->setPosition({hintParkPoint.x * sx, hintParkPoint.y * sy});
    handSprite = &make<Sprite>(0, "HandHint.png");
    handSprite->setScale(sx, sy);
    handSprite->setPosition({hintParkPoint.x * sx, hintParkPoint.y * sy});
    return true;
}

void Hint::OneWayHint(float wait, Point from, Point to) {
    // The move back takes 0 seconds, so the hand jumps to the start and is seen travelling one way
    // only.
    handSprite->run(seq(delay(wait), place(from), repeat(kCycles, seq(moveTo(2.0, to), moveTo(0, from)))));
}

void Hint::TwoWayHint(float wait, Point from, Point to) {
    handSprite->run(seq(delay(wait), place(from), repeat(kCycles, seq(moveTo(2.0, to), moveTo(2.0, from)))));
}

void Hint::pressHint(float wait, Point position) {
    handSprite->run(seq(delay(wait), place(position),
                        repeat(kCycles, seq(scaleTo(0.5, 0.9f * sx, 0.9f * sy), scaleTo(0.5, sx, sy)))));
}

void Hint::HideHandHint() {
    // Stopped before parking, or a move still running would pull the hand back into view.
    handSprite->stopAllActions();
    handSprite->setPosition({hintParkPoint.x * sx, hintParkPoint.y * sy});
}

void Hint::ShowRoundHint(float wait, Point position) {
    // The ring swells from 0.4 to 0.5 of meanScale and back, 0.6 seconds a cycle.
    ringSprite->run(
        seq(delay(wait), place(position),
            repeat(kCycles, seq(scaleTo(0.3, meanScale * 0.5f), scaleTo(0.3, meanScale * kRingRest)))));
}

void Hint::HideRoundHint() {
    ringSprite->stopAllActions();
    ringSprite->setPosition({hintParkPoint.x * sx, hintParkPoint.y * sy});
}

/*
 * Plays eleven rounds of picking an object's mirror image out of four. objectOrder is drawn once
 * in init and objectStep walks through it; dealObject then sets pictures and hit areas for the
 * object it gives. A wrong tap in touchBegan marks the choice and leaves the round open, while the
 * right one schedules checkCmplte, which advances objectStep and deals again, until the last
 * object ends the game.
 */
#include "games/pictures/find_mirror.h"

#include <array>

#include <fmt/format.h>

using namespace stage;

namespace {

struct Row {
    Point object, candidates;
    // The right answer is always index 1, so only the places vary: it lies at (590, 204) for
    // object 1 and at (459, 367) for object 3.
    std::array<Point, 4> choices;  // choice 1, the mirror image, first
};
// Row n belongs to the images numbered n, whatever the order of play. The number of rows must
// match kObjects, as objectOrder is drawn from that.
constexpr std::array<Row, 11> kRows = {{
    {{160, 300}, {659, 277}, {{{590, 204}, {884, 201}, {744, 360}, {459, 366}}}},
    {{138, 301}, {654, 284}, {{{578, 203}, {436, 377}, {744, 368}, {916, 196}}}},
    {{161, 306}, {661, 277}, {{{459, 367}, {591, 204}, {745, 365}, {884, 203}}}},
    {{167, 290}, {661, 278}, {{{589, 205}, {459, 367}, {743, 365}, {883, 203}}}},
    {{161, 276}, {659, 277}, {{{587, 205}, {455, 368}, {741, 367}, {881, 203}}}},
    {{161, 285}, {660, 276}, {{{458, 369}, {589, 208}, {744, 367}, {884, 204}}}},
    {{155, 286}, {660, 278}, {{{882, 202}, {742, 365}, {589, 205}, {457, 367}}}},
    {{173, 295}, {658, 277}, {{{589, 207}, {884, 204}, {742, 366}, {457, 368}}}},
    {{182, 304}, {656, 283}, {{{578, 202}, {744, 371}, {435, 377}, {916, 195}}}},
    {{149, 295}, {656, 282}, {{{436, 377}, {743, 369}, {576, 203}, {915, 193}}}},
    {{166, 305}, {656, 284}, {{{917, 193}, {742, 367}, {438, 375}, {578, 201}}}},
}};

constexpr int kRight = 1;
constexpr float kMarkScale = 0.7f;
constexpr Seconds kMarkDelay = 0.2, kPulse = 0.1, kNext = 0.7;

}  // namespace

bool FindMirror::init() {
    buildHead({.background = "FindMirror_Bg.png",
               .title = "Find The Correct Mirror Image",
               .titleSize = 37,
               .titleAt = {510, 610}});
    // The order has to be drawn before dealObject, which looks up the first object in it.
    objectOrder.draw(kObjects);
    // Image and place here are only starting values; dealObject replaces them before init ends.
    mainObject = &addSprite("FindMirror_MainObj1.png", {160, 300});
    mirrorPicture = &addSprite("FindMirror_MirrorObjs1.png", {659, 277});
    choices.useHitAreas();
    for (int j = 1; j <= kChoices; ++j) {
        auto& choice = addSprite("FindMirror_SingleObj1.png", games::parkedPosition);
        choices.addMarked(choice,
                          {.tick = "FindSame_Right.png", .cross = "FindSame_Wrong.png", .scale = kMarkScale});
        addToBoard(choice);
    }
    dealObject();
    firstVisitPress(0.4f, choices[kRight].position() + games::kHandOffset);
    buildTail();
    return true;
}

void FindMirror::dealObject() {
    const int n = object();
    const Row& row = kRows[static_cast<std::size_t>(n - 1)];
    mainObject->setImage(fmt::format("FindMirror_MainObj{}.png", n));
    mainObject->setPosition(row.object);
    mirrorPicture->setImage(fmt::format("FindMirror_MirrorObjs{}.png", n));
    mirrorPicture->setPosition(row.candidates);
    // Clears the answers of the round before, so that the same four choices can be used again.
    choices.reopenAll();
    for (int j = 1; j <= kChoices; ++j) {
        // The cast holds because init adds nothing but sprites to choices.
        auto& choice = static_cast<Sprite&>(choices[j]);
        // Undoes the shrinking to 0 that closes a round.
        choice.setScale(1);
        choice.setImage(fmt::format("FindMirror_SingleObj{}.png", n));
        choice.setPosition(row.choices[static_cast<std::size_t>(j - 1)]);
        choices.remark(j);
    }
}

void FindMirror::touchBegan(Point p) {
    const int j = choices.hit(p);
    if (j == 0) return;
    hideHand();
    Node& choice = choices[j];
    choice.run(seq(scaleTo(kPulse, 0.8f), scaleTo(kPulse, 1.0f)));
    // A wrong choice changes neither objectStep nor the board, so the child can try another.
    if (j != kRight) {
        playSound("tapWrong.mp3");
        choices.answer(j, false, kMarkDelay);
        return;
    }
    playSound("tapRight.mp3");
    smallBurst(choice.position(), 0.1f);
    choices.answer(j, true, kMarkDelay);
    particles->appreciationSnd();
    if (objectStep == kObjects) {
        endGame(choice.position(), 0.1f);  // the last board stays as it is
        return;
    }
    // The wait before shrinking equals the one before checkCmplte, so the answered board stays in
    // view for 0.7 s.
    for (int c = 1; c <= kChoices; ++c) choices[c].run(seq(delay(kNext), backIn(scaleTo(0, 0))));
    scheduleOnce(&FindMirror::checkCmplte, kNext);
}

void FindMirror::checkCmplte() {
    moveOn();
    ++objectStep;
    dealObject();
}

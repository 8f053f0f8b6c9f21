// The kitchen's dishes and mixer, done in the room itself. A dirty plate carried to the sink opens the
// sink view over the room: washing-up liquid poured on, the dirt scrubbed, the tap on and off, and the
// clean plate carried back. The mixer's jar goes back onto its base.
#include <fmt/format.h>

#include "rooms/kitchen.h"

using namespace stage;
using namespace rooms;

namespace {

constexpr Point kBigPlateAt{164, 124};
constexpr Point kPlateWaits{554, 386};  // a plate at the sink waits here, hidden, for its clean self
constexpr Point kBottleParked{1534, 96}, kBottleAt{334, 96};
constexpr Point kScrubberParked{1538, 94}, kScrubberAt{338, 94};
// The bottle's round over the plate. pour() gives each point 0.2 s and then returns to the first,
// so adding or removing points also changes the time the liquid needs.
constexpr std::array<Point, 13> kPourPath = {{{230, 167},
                                              {266, 157},
                                              {294, 135},
                                              {304, 99},
                                              {301, 70},
                                              {280, 54},
                                              {246, 41},
                                              {207, 38},
                                              {177, 55},
                                              {158, 75},
                                              {159, 109},
                                              {178, 141},
                                              {205, 161}}};
constexpr std::array<Point, 3> kPlateHome = {{{557, 383}, {558, 397}, {559, 413}}};
constexpr int kPlates = 3;
constexpr Opacity kScrubbed = 150;  // the dirt left once scrubbed: no more scrubbing takes
constexpr Opacity kScrubbedAt = 160;
constexpr int kScrubStep = 2;

// The values are both the index into tapPart and the number in the picture's name, so they must
// stay 1 to 3 in this order.
enum TapPart { kTapBody = 1, kWaterOn, kWaterOff };
enum SinkItem { kBottle = 1, kScrubber, kPlate };

}  // namespace

void Kitchen::buildSink() {
    // The shade's scale tells whether the sink view is open: 0 is closed, and sinkBusy() reads it.
    sinkShade = &make<Layer>(10);
    sinkShade->setScale(0);
    put(*sinkShade, "TransparentBG.png", {512, 384});
    put("KV_Sink.png", {208, 104}, 10);
    const std::array<Point, 3> tapAt = {{{75, 129}, {50, 55}, {50, 82}}};
    for (int i = 1; i <= 3; ++i)
        tapPart[static_cast<std::size_t>(i)] = &put(fmt::format("KV_SinkTapPart{}.png", i), tapAt[i - 1], 10);
    // The tap stays dead at state::used until scrubPlate() raises its opacity, so the water cannot
    // be turned on over an unscrubbed plate.
    tapPart[kWaterOn]->setOpacity(state::used);
    tapPart[kWaterOff]->setVisible(false);
    bigPlate = &put("KV_BigPlate.png", kBigPlateAt, 10);
    bigPlate->setVisible(false);
    plateDirt = &put("KV_PlateDirt.png", {170, 121}, 10);
    plateDirt->setVisible(false);
    plateLiquid = &make<ProgressBar>(10, "KV_PlateLiquid.png", ProgressBar::Kind::Radial);
    plateLiquid->setPosition(scaled({168, 125}));
    sinkWater = &put("KV_SinkWater1.png", {132, 133}, 10);
    sinkWater->setVisible(false);
    // The animation runs on while the water is hidden, so turning the tap just switches the
    // visibility.
    sinkWater->run(forever(animate({"KV_SinkWater1.png", "KV_SinkWater2.png"}, 0.2)));
    liquidBottle = &put("KV_LiquidBottle1.png", kBottleParked, 10);
    scrubTool = &put("KV_ScrubTool.png", kScrubberParked, 10);
    for (int i = 1; i <= kPlates; ++i)
        dirtyPlate[static_cast<std::size_t>(i)] =
            &put("KV_DirtyPlate.png", kPlateHome[static_cast<std::size_t>(i - 1)], 10);
}

// The sink view is opening or closing.
bool Kitchen::sinkBusy() const { return sinkShade->scale() != 0 || sinkShade->runningActions() > 0; }

// The jar, tested only when no popup object matched, then the plates; the first match is picked.
bool Kitchen::pickRoomObject(Point p) {
    if (!backgroundFree()) return false;
    Sprite& jar = *mixer[2];
    // pick() comes last in the test because it may refuse. The marker, the hint and the drag mode
    // change after a successful pick.
    if (jar.boundingBox().contains(p) && jar.opacity() == state::untouched && pick(jar, 1)) {
        mixerTask->marker->setVisible(false);
        roomHint(pressHint({380, 385}, 0));
        roomDragMode = 1;
        return true;
    }
    // A plate that has been to the sink keeps state::used, clean picture or not, so it is passed
    // over here and cannot be washed twice.
    for (int i = 1; i <= kPlates; ++i) {
        Sprite& plate = *dirtyPlate[static_cast<std::size_t>(i)];
        if (!plate.boundingBox().contains(p) || plate.opacity() != state::untouched || !pick(plate, i))
            continue;
        dishesTask->marker->setVisible(false);
        roomHint(pressHint({194, 84}, 0));  // the hand taps the sink
        roomDragMode = 3;
        // openSink() and carryBack() both work on the plate remembered here.
        plateIndex = i;
        return true;
    }
    return false;
}

// Needs plateIndex from pickRoomObject(). It takes the plate out of the hand, resets everything
// the previous washing changed and then opens the view on timers.
void Kitchen::openSink() {
    Sprite& plate = *dirtyPlate[static_cast<std::size_t>(plateIndex)];
    hideHintClass();
    accept(plate);
    roomDragMode = 0;
    plate.setOpacity(state::used);
    background->run(seq(delay(0.3), call([] { audio().playEffect("put.mp3"); })));
    // After gliding to the sink the hidden plate jumps to kPlateWaits, because carryBack() uses
    // its position as the goal for the clean plate.
    plate.run(seq(moveTo(0.3, bigPlate->position()), hide(), moveTo(0, scaled(kPlateWaits))));

    // The sink as it was before the last plate.
    bigPlate->setScale(sx, sy);
    plateDirt->setOpacity(255);
    plateLiquid->setOpacity(255);
    bigPlate->setPosition(scaled(kBigPlateAt));
    bigPlate->setVisible(false);
    plateDirt->setVisible(false);
    // pour() leaves an endless animation on the bottle. Without this stop the bottle would never
    // be without running actions, and sinkTouch() would refuse it for the second plate.
    liquidBottle->stopAllActions();
    liquidBottle->setImage("KV_LiquidBottle1.png");
    liquidBottle->setPosition(scaled(kBottleParked));
    liquidBottle->setScale(sx, sy);
    liquidBottle->setOpacity(255);
    plateLiquid->setPercentage(0);
    scrubTool->setPosition(scaled(kScrubberParked));
    scrubTool->setScale(sx, sy);
    scrubTool->setOpacity(255);
    // All three parts are first made visible and opaque, then the two lines after the loop set the
    // exceptions: the closed tap is shown but dead, and the open one is hidden.
    for (Sprite* part : {tapPart[kTapBody], tapPart[kWaterOn], tapPart[kWaterOff]}) {
        part->setVisible(true);
        part->setOpacity(255);
    }
    tapPart[kWaterOff]->setVisible(false);
    tapPart[kWaterOn]->setOpacity(state::used);
    // The scrubber and the big plate were accepted during the previous washing and have to be
    // picked again in this one.
    for (Sprite* piece : {liquidBottle, scrubTool, bigPlate}) rearm(*piece);

    // After the first washing the plate still has state::used, which sinkTouch() reads as ready to
    // carry. The fade to 255 takes that mark away.
    bigPlate->run(seq(delay(0.3), show(), fadeTo(0.5, 255)));
    plateDirt->run(seq(delay(0.3), show()));
    sinkShade->run(seq(delay(0.3), scaleTo(0.3, 1.0f), call([this] { roomDragMode = 0; })));
    // The view is fully open at 0.3 + 0.3 = 0.6 s, and the bottle sets off just then.
    liquidBottle->run(seq(delay(0.6), moveTo(1.0, scaled(kBottleAt)), call([this] {
                              roomHint(dragHint({385, 71}, {180, 108}, 0.1f));
                          })));
}

// One touch does at most one thing, as the first matching branch wins. The order of the washing
// lies in the opacity and visibility of the parts, not in a step counter.
void Kitchen::sinkTouch(Point p) {
    const auto hits = [p](const Sprite& s) { return s.boundingBox().contains(p); };
    // The test for running actions refuses the bottle while it glides in and while it pours.
    if (hits(*liquidBottle) && liquidBottle->runningActions() == 0 && backgroundFree()) {
        pick(*liquidBottle, kBottle);
    } else if (hits(*scrubTool) && backgroundFree()) {
        pick(*scrubTool, kScrubber);
    } else if (hits(*tapPart[kWaterOn]) && tapPart[kWaterOn]->isVisible() &&
               tapPart[kWaterOn]->opacity() == state::untouched) {
        audio().playEffect("tapButton.mp3");
        audio().stopEffect(sinkWaterId);  // one running tap at a time
        sinkWaterId = audio().playEffect("sink water.mp3", {.loop = true});
        hideHintClass();
        // Both halves go dead here. The open tap answers again at 2 + 0.5 = 2.5 s, so the water
        // cannot be stopped before the dirt and liquid have faded away in 2 s.
        tapPart[kWaterOn]->setOpacity(state::used);
        tapPart[kWaterOff]->setOpacity(state::used);
        tapPart[kWaterOn]->setVisible(false);
        tapPart[kWaterOff]->setVisible(true);
        sinkWater->setVisible(true);
        plateDirt->run(fadeOut(2));
        plateLiquid->run(fadeOut(2));
        tapPart[kWaterOff]->run(seq(delay(2), fadeTo(0.5, 255), call([this] {
                                        roomHint(pressHint({75, 36}, 0.2f));
                                    })));
    } else if (hits(*tapPart[kWaterOff]) && tapPart[kWaterOff]->isVisible() &&
               tapPart[kWaterOff]->opacity() == state::untouched) {
        audio().stopEffect(sinkWaterId);
        audio().playEffect("tapButton.mp3");
        tapPart[kWaterOff]->setOpacity(state::used);
        tapPart[kWaterOn]->setVisible(true);
        tapPart[kWaterOff]->setVisible(false);
        sinkWater->setVisible(false);
        // On the big plate state::used means rinsed and ready to carry, unlike on the pieces that
        // are finished with.
        bigPlate->setOpacity(state::used);
        roomHint(pressHint({189, 107}, 0.1f));  // the hand taps the plate
    } else if (hits(*bigPlate) && bigPlate->opacity() == state::used && backgroundFree()) {
        if (pick(*bigPlate, kPlate)) roomHint(pressHint({577, 369}, 0.1f));  // and then the counter
    }
}

void Kitchen::pour() {
    stopDragging();
    // The flicker runs beside the path below and does not end by itself; openSink() stops it
    // before the next plate.
    liquidBottle->run(forever(animate({"KV_LiquidBottle1.png", "KV_LiquidBottle2.png"}, 0.2)));
    std::vector<Action> path = {delay(0.5)};
    // Thirteen points of 0.2 s make 2.6 s after a wait of 0.5 s, the same times the liquid's bar
    // uses below, so bottle and liquid keep step.
    for (Point at : kPourPath) path.push_back(moveTo(0.2, scaled(at)));
    path.push_back(moveTo(0.1, scaled(kPourPath[0])));
    path.push_back(fadeOut(0.2));
    path.push_back(scaleTo(0, 0.0f));
    liquidBottle->run(sequence(std::move(path)));
    plateLiquid->run(seq(delay(0.5), progressTo(2.6, 100)));
    background->run(seq(delay(0.2), repeat(3, seq(call([] { audio().playEffect("glue.mp3"); }), delay(1)))));
    // The scrubber sets off at 3 s, as the round is ending at 3.1 s, and the hint waits until it
    // has arrived at 4 s.
    scrubTool->run(seq(delay(3), moveTo(1, scaled(kScrubberAt)), call([this] {
                           roomHint(dragHint({357, 81}, {197, 91}, 0.1f));
                       })));
}

// Each call with the scrubber over the dirt takes off one small step, so the plate gets clean
// through movement. The sound is asked for before that test, and so also beside the dirt.
void Kitchen::scrubPlate() {
    playGuardedSound("wipe.mp3", 1.43f);
    if (!scrubTool->boundingBox().intersects(plateDirt->boundingBox()) || plateDirt->opacity() == kScrubbed)
        return;
    // From 255 in steps of 2, the 48th call leaves 159, which is no longer above 160. The next
    // call falls through to the finish and sets 150.
    if (plateDirt->opacity() > kScrubbedAt) {
        plateDirt->setOpacity(static_cast<Opacity>(plateDirt->opacity() - kScrubStep));
        // The subtraction is done in int and held at 0, as a negative value would wrap round in
        // the cast.
        plateLiquid->setOpacity(static_cast<Opacity>(std::max(0, plateLiquid->opacity() - kScrubStep)));
        return;
    }
    resetSnd();
    accept(*scrubTool);
    plateDirt->setOpacity(kScrubbed);
    plateLiquid->setOpacity(kScrubbed);
    // The tap comes alive when the scrubber has gone. Until then a touch on it does nothing,
    // though the hint is already asked for.
    scrubTool->run(seq(fadeOut(0.2), scaleTo(0, 0.0f), call([this] {
                           bigPlate->setOpacity(255);
                           tapPart[kWaterOn]->setOpacity(255);
                       })));
    roomHint(pressHint({75, 36}, 0.2f));  // the hand taps the tap
}

void Kitchen::carryBack() {
    const auto i = static_cast<std::size_t>(plateIndex);
    Sprite& plate = *dirtyPlate[i];
    accept(*bigPlate);
    hideHintClass();
    ++washedPlates;
    audio().playEffect("put.mp3");
    // The goal is read now, while the small plate still waits at kPlateWaits. Its own jump home
    // comes 0.2 s later, when the big plate has arrived and vanishes.
    bigPlate->run(seq(moveTo(0.2, plate.position()), scaleTo(0, 0.0f), place(scaled(kBigPlateAt))));
    plate.run(seq(delay(0.2), place(scaled(kPlateHome[i - 1])), show()));
    plate.setImage("KV_CleanPlate.png");
    sinkShade->run(seq(delay(0.2), scaleTo(0.3, 0.0f), call([this] {
                           // Tested when the view has closed, 0.5 s after the drop. The dishes are
                           // done at the third plate, and until then the marker and the room check
                           // are left alone.
                           if (washedPlates != kPlates) return;
                           dishesTask->marker->stopAllActions();
                           dishesTask->marker->setScale(0);
                           checkAllPopupCmp();
                       })));
}

// How a child plays the kitchen: each broken thing tapped and its popup done as the hand shows, the
// rest found by eye; the plates washed at the sink and the jar put back; then the rubbish and the tools.
#include "kitchen_play.h"

namespace rooms_test {

namespace {

// Follows the hand while it shows, up to `steps` gestures.
void followHand(Driver& d, int steps, float patience = 3.5f) {
    for (int i = 0; i < steps; ++i) {
        const auto g = driver::watchHand(d, patience);
        if (!g) return;
        driver::perform(d, *g);
        d.wait(0.5);
    }
}

// Each loose piece onto the place drawn for it: its own picture, still hidden, where it belongs.
void placeLoosePieces(Driver& d, const char* pattern, int count) {
    for (int i = 1; i <= count; ++i) {
        const std::string image = fmt::format(fmt::runtime(pattern), i);
        const auto pieces = driver::all(d, image);
        std::optional<Shown> loose, place;
        for (const auto& s : pieces) {
            if (driver::onScreen(s))
                loose = s;
            else if (s.box.width > 0)
                place = s;
        }
        if (!loose || !place) continue;
        d.drag(loose->center(), place->center());
        d.wait(0.6);
    }
}

bool isDone(const Driver& d, const char* mended) { return shown(d, mended).has_value(); }

std::optional<Shown> ready(const Driver& d, const char* image) {
    const auto s = shown(d, image);
    return s && s->opacity == 255 ? s : std::nullopt;
}

// The plate at the sink washed and carried back: as the hand shows where it shows, else by eye.
void washAtTheSink(Driver& d) {
    const auto plate = shown(d, "KV_BigPlate.png");
    if (!plate) return;
    if (const auto bottle = shown(d, "KV_LiquidBottle1.png")) {  // the washing-up liquid onto it
        const auto g = driver::watchHand(d, 1.5f);
        if (g && g->isDrag)
            driver::perform(d, *g);
        else
            d.drag(bottle->center(), plate->center());
        d.wait(4.6);
    }
    if (const auto scrubber = shown(d, "KV_ScrubTool.png")) {  // scrubbed
        driver::rub(d, scrubber->center(), plate->center(), 60);
        d.wait(0.4);
    }
    if (const auto on = ready(d, "KV_SinkTapPart2.png")) {
        const auto g = driver::watchHand(d, 1.0f);
        d.tap(g ? g->from : on->center());
        d.wait(2.7);
    }
    if (const auto off = ready(d, "KV_SinkTapPart3.png")) {
        const auto g = driver::watchHand(d, 1.0f);
        d.tap(g ? g->from : off->center());
        d.wait(0.3);
    }
    const auto washed = shown(d, "KV_BigPlate.png");
    if (!washed || washed->opacity != 250) return;
    if (const auto g = driver::watchHand(d, 1.0f))
        carryWhereTheHandShows(d, g->from);
    else
        d.drag(washed->center(), {554, 386});  // back to the stack
    d.wait(1.0);
}

}  // namespace

// Down on `from`; while held, the hand shows where to take it; the finger goes there and lets go.
bool carryWhereTheHandShows(Driver& d, stage::Point from) {
    d.down(from);
    const auto g = driver::watchHand(d, 1.0f);
    if (!g) {
        d.up();
        return false;
    }
    const stage::Point to = g->isDrag ? g->to : g->from;
    for (int i = 1; i <= 20; ++i) d.move(from + (to - from) * (static_cast<float>(i) / 20));
    d.up();
    return true;
}

void repairKitchenTask(Driver& d, KitchenTask task) {
    switch (task) {
        case KitchenTask::Spoons:
            if (isDone(d, "KV_Spoons2.png")) return;
            // On the rack's right end: its middle lies under the oven's marker, which opens the oven.
            {
                const auto rack = shown(d, "KV_Spoons1.png")->box;
                d.tap({rack.left() + rack.width * 0.8f, rack.bottom() + rack.height * 0.75f});
            }
            d.wait(0.6);
            followHand(d, 1);
            placeLoosePieces(d, "KV_Popup1Spoon{}.png", 6);
            break;
        case KitchenTask::Oven:
            if (isDone(d, "KV_Oven2.png")) return;
            d.tap(shown(d, "KV_Oven1.png")->center());
            d.wait(0.6);
            followHand(d, 1);  // the spray onto the dust
            d.wait(1.5);
            if (const auto g = driver::watchHand(d, 3.0f); g && g->isDrag)  // the scrubber: rub the dust off
                driver::rub(d, g->from, g->to, 140);
            break;
        case KitchenTask::Cupboard:
            if (isDone(d, "KV_Cupboard2.png")) return;
            d.tap(shown(d, "KV_Cupboard1.png")->center());
            d.wait(0.6);
            followHand(d, 1);
            placeLoosePieces(d, "KV_Popup3Item{}.png", 6);
            break;
        case KitchenTask::Pan:
            if (isDone(d, "KV_Pan2.png")) return;
            d.tap(shown(d, "KV_Pan1.png")->center());
            d.wait(0.6);
            followHand(d, 3);
            break;
        case KitchenTask::Fridge:
            if (isDone(d, "KV_Fridge2.png")) return;
            d.tap(shown(d, "KV_Fridge.png")->center());
            d.wait(0.6);
            followHand(d, 1);  // the pen to the first scratch
            d.wait(2.0);
            followHand(d, 1);  // and to the second
            d.wait(4.0);       // the stickers come
            placeLoosePieces(d, "KV_FridgeTatto{}.png", 3);
            break;
        case KitchenTask::Dishes:
            for (int plate = 0; plate < 3; ++plate) {
                if (!shown(d, "KV_BigPlate.png")) {  // no plate at the sink yet
                    const auto dirty = shown(d, "KV_DirtyPlate.png");
                    if (!dirty) return;
                    if (!carryWhereTheHandShows(d, dirty->center())) return;  // to the sink
                    d.wait(1.8);
                }
                washAtTheSink(d);
            }
            break;
        case KitchenTask::Mixer:
            if (const auto jar = shown(d, "KV_Mixer2.png"); jar && jar->opacity == 255) {
                carryWhereTheHandShows(d, jar->center());
                d.wait(1.0);
            }
            break;
    }
    d.wait(3.2);  // the pan finishes 3 s after its last step
}

void repairKitchen(Driver& d) {
    // A popup left open is closed first, and a plate left at the sink is washed first.
    if (const auto close = shown(d, "RC_Close.png")) {
        d.tap(close->center());
        d.wait(0.8);
    }
    if (shown(d, "KV_BigPlate.png")) repairKitchenTask(d, KitchenTask::Dishes);
    for (KitchenTask t : kKitchenTasks) repairKitchenTask(d, t);
}

void finishKitchen(Driver& d) {
    d.wait(0.5);
    // The rubbish into the bin, piece by piece.
    const stage::Point binMouth{919, 114};
    for (int i = 1; i <= 7; ++i) {
        const auto piece = shown(d, fmt::format("KV_TrashDirt{}.png", i));
        if (!piece || piece->opacity != 255) continue;
        d.drag(piece->center(), binMouth);
        d.wait(0.6);
    }
    d.wait(2.5);
    // The spray bottle sprays from its nozzle, up and to the left of the finger.
    const stage::Point sprayFromFinger{-80, 80};
    for (const char* patch : {"KV_Dust1.png", "KV_Dust2.png"}) {
        const auto bottle = shown(d, "KV_CleanTool1.png");
        const auto dust = shown(d, patch);
        if (!bottle || !dust || dust->opacity != 255) continue;
        d.drag(bottle->center(), dust->center() - sprayFromFinger);
        d.wait(0.8);
    }
    d.wait(1.0);
    for (const char* patch : {"KV_Dust1.png", "KV_Dust2.png"}) {
        const auto cloth = shown(d, "KV_CleanTool2.png");
        const auto dust = shown(d, patch);
        if (!cloth || !dust) continue;
        driver::rub(d, cloth->center(), dust->center(), 80);
        d.wait(0.6);
    }
    d.wait(1.0);
    // The vacuum's nozzle works down and to the left of the finger.
    const stage::Point nozzleFromFinger{-190, -30};
    for (const char* patch : {"KV_FloorDirt1.png", "KV_FloorDirt2.png"}) {
        const auto vacuum = shown(d, "KV_CleanTool3.png");
        const auto dirt = shown(d, patch);
        if (!vacuum || !dirt) continue;
        driver::rub(d, vacuum->center(), dirt->center() - nozzleFromFinger, 60);
        d.wait(0.6);
    }
}

}  // namespace rooms_test

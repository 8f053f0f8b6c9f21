// The store room's later phase: the eight things on the floor go back onto their shelves, each to
// its own outline, and then the vacuum cleaner comes in and takes the dirt off the floor.
#include <fmt/format.h>

#include "rooms/store_room.h"

using namespace stage;
using namespace rooms;

namespace {

constexpr int kVacuum = 1;
constexpr Point kVacuumParked{1550, 203};  // right of the screen until the shelves are done
constexpr Point kVacuumHome{550, 203};
// From the finger: the vacuum, and its nozzle where the hidden probe rubs.
constexpr Point kVacuumOffset{-80, 90}, kProbeOffset{-190, -30};
constexpr int kRubStep = 2, kRubLimit = 2;
constexpr float kEndDelay = 0.7f;

// Objects 4 and 20 stand differently on the shelf than they lay on the floor.
std::string placedLook(int object) {
    return object == 4 || object == 20 ? fmt::format("SR_Object{}_3.png", object)
                                       : fmt::format("SR_Object{}.png", object);
}

}  // namespace

void StoreRoom::buildShelving() {
    floorDirtMarker = &put("RC_Hint.png", {387, 70});
    floorDirtMarker->setVisible(false);
    bob(*floorDirtMarker, floorDirtMarker->position());
    vacuum = &put("KV_CleanTool3.png", kVacuumParked);
    auto& stream = vacuum->make<ParticleSystem>(0, "vacuumParticles.plist");
    stream.setPosition({16, 30});
    stream.setDuration(-1);
    probe = &make<Sprite>(-1, "dot.png");
    probe->setScale(0.5f);
    probe->setPosition(parkedPosition);
}

void StoreRoom::startLaterPhase() {
    for (Sprite* marker : floorObjectMarker)
        if (marker != nullptr) marker->setVisible(true);
}

void StoreRoom::laterTouchBegan(Point p) {
    // Caught while it rolls in, the vacuum is in the hand at once, and the dirt is marked all the same.
    if (vacuum->boundingBox().contains(p) && pickTool(*vacuum, kVacuum)) return;
    for (const auto& [object, at] : kFloorSet) {
        const auto i = static_cast<std::size_t>(object);
        Sprite& thing = *floorObject[i];
        // Caught on its way back to the floor, a thing comes along from where it is.
        if (!thing.boundingBox().contains(p) || !pickTool(thing, 0)) continue;
        floorObjectMarker[i]->setVisible(false);
        shelfObject[i]->stopAllActions();
        shelfObject[i]->run(
            forever(seq(scaleTo(0.2, 0.8f * sx, 0.8f * sy), scaleTo(0.2, sx, sy))));  // "put me here"
        heldObject = object;
        thing.setZ(5);
        return;
    }
}

void StoreRoom::laterTouchMoved(Point p) {
    if (heldObject != 0) {
        const auto i = static_cast<std::size_t>(heldObject);
        Sprite& thing = *floorObject[i];
        thing.setPosition(p);
        if (thing.boundingBox().intersects(shelfObject[i]->boundingBox())) shelve(heldObject);
    } else if (pickedTool == kVacuum) {
        vacuumMove(p);
    }
}

void StoreRoom::shelve(int object) {
    const auto i = static_cast<std::size_t>(object);
    Sprite& thing = *floorObject[i];
    Sprite& outline = *shelfObject[i];
    ++placedCount;
    accept(thing);  // on its way onto the shelf: no second pick counts it twice
    floorObjectMarker[i]->setScale(0);
    outline.stopAllActions();
    outline.setScale(sx, sy);
    background->run(seq(delay(0.3), call([] { audio().playEffect("put.mp3"); })));
    thing.run(seq(moveTo(0.3, outline.position()), scaleTo(0, 0.0f)));
    outline.run(seq(delay(0.3), call([&outline, object] { outline.setImage(placedLook(object)); })));
    if (placedCount == static_cast<int>(kFloorSet.size())) {
        placedCount = 0;
        vacuum->run(seq(delay(0.3), moveTo(0.5, {kVacuumHome.x * sx, kVacuumHome.y * sy}),
                        call([this] { floorDirtMarker->setVisible(true); })));
    }
    heldObject = 0;
}

void StoreRoom::vacuumMove(Point p) {
    probe->setPosition(p + kProbeOffset);
    vacuum->setPosition(p + kVacuumOffset);
    playGuardedSound("vacuum cleaner.mp3", 5.0f);
    if (floorDirt->opacity() == 0 || !probe->boundingBox().intersects(floorDirt->boundingBox())) return;
    if (!rub(*floorDirt, kRubStep, kRubLimit)) return;
    // The floor is clean, and with it the room.
    floorDirtMarker->setVisible(false);
    probe->setPosition(parkedPosition);
    resetSnd();
    showRoomClean(kEndDelay);
    isDragging = false;
    pickedTool = 0;
    sendAway(*vacuum, 0.3f, 0.4f);
}

// A thing let go off its outline goes back to the floor; a released vacuum stays where it is.
// Either way nothing is held any more, so the next drag moves what it picks.
void StoreRoom::releaseTool() {
    if (heldObject == 0) return;
    const auto i = static_cast<std::size_t>(heldObject);
    Sprite& thing = *floorObject[i];
    Sprite& outline = *shelfObject[i];
    outline.stopAllActions();
    outline.setScale(sx, sy);
    thing.setZ(0);
    Sprite& marker = *floorObjectMarker[i];
    thing.run(seq(moveTo(0.5, dragOrigin), call([&marker] { marker.setVisible(true); })));
    heldObject = 0;
}

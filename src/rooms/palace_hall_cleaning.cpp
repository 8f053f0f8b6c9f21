// The hall's cleaning, once the six repairs are done: the feather duster comes in for the dust and
// cobwebs under the ceiling, then the vacuum for the five patches of party mess on the floor.
#include <algorithm>

#include <fmt/format.h>

#include "rooms/palace_hall.h"
#include "stage/particles.h"

using namespace stage;
using namespace rooms;

namespace {

enum Tool { kDuster = 1, kVacuum };

constexpr Point kDusterHome{713, 393}, kVacuumHome{550, 203};
constexpr Point kNozzle{-190, -30};      // the vacuum's hidden probe, from the finger
constexpr Point kVacuumOffset{-80, 90};  // the vacuum's picture, from the finger
constexpr int kDustStep = 2, kDustLimit = 5;
constexpr int kFloorStep = 1, kFloorLimit = 2;

// Each marker stands over its own patch where the nozzle can reach it with the finger on the screen;
// the nozzle reaches no further right than 834, so the first patch's marker stands left of that.
constexpr std::array<Point, 5> kFloorMarkers = {{{780, 50}, {249, 123}, {684, 107}, {319, 203}, {468, 113}}};

}  // namespace

void PalaceHall::buildCleaning() {
    ceilingDuster = &put("RC_DustTool3.png", {1358, 393});
    vacuumTool = &put("KV_CleanTool3.png", {1350, 203});
    auto& stream = vacuumTool->make<ParticleSystem>(0, "vacuumParticles.plist");
    stream.setPosition({16, 30});
    stream.setDuration(-1);
    probe = &make<Sprite>(-1, "dot.png");
    probe->setScale(0.5f);
    probe->setPosition(parkedPosition);
    ceilingMarker = &put("RC_Hint.png", {507, 647});
    ceilingMarker->setScale(1);
    ceilingMarker->setVisible(false);
    bob(*ceilingMarker, ceilingMarker->position());
    for (std::size_t k = 1; k <= 5; ++k) {
        Sprite& marker = put("RC_Hint.png", kFloorMarkers[k - 1]);
        marker.setVisible(false);
        marker.setTint(kBlack);
        bob(marker, marker.position());
        floorMarker[k] = &marker;
    }
}

void PalaceHall::startLaterPhase() {
    ceilingDuster->run(seq(delay(0.5), moveTo(0.5, {kDusterHome.x * sx, kDusterHome.y * sy})));
    ceilingMarker->run(seq(delay(1), show()));
}

void PalaceHall::laterTouchBegan(Point p) {
    // Caught while it comes in or goes home, a tool stays in the hand, and goes home when let go.
    for (int k = kDuster; k <= kVacuum; ++k) {
        Sprite& tool = k == kDuster ? *ceilingDuster : *vacuumTool;
        if (tool.boundingBox().contains(p) && pickTool(tool, k)) return;
    }
}

void PalaceHall::laterTouchMoved(Point p) {
    if (pickedTool == kDuster) {
        ceilingDuster->setPosition(p);
        playGuardedSound("wipe.mp3", 1.43f);
        if (ceilingDust->opacity() == 0 ||
            !ceilingDuster->boundingBox().intersects(ceilingDust->boundingBox()) ||
            !rub(*ceilingDust, kDustStep, kDustLimit))
            return;
        ceilingMarker->setScale(0);
        resetSnd();
        isDragging = false;
        sendAway(*ceilingDuster, 0, 0.3f);
        vacuumTool->run(moveTo(0.5, {kVacuumHome.x * sx, kVacuumHome.y * sy}));
        for (std::size_t k = 1; k <= 5; ++k) floorMarker[k]->setVisible(true);
        return;
    }
    if (pickedTool != kVacuum) return;
    probe->setPosition(p + kNozzle);
    vacuumTool->setPosition(p + kVacuumOffset);
    playGuardedSound("vacuum cleaner.mp3", 5.0f);
    for (std::size_t k = 1; k <= 5; ++k) {
        Sprite& dirt = *floorDirt[k];
        if (dirt.opacity() == 0 || !probe->boundingBox().intersects(dirt.boundingBox()) ||
            !rub(dirt, kFloorStep, kFloorLimit))
            continue;
        floorMarker[k]->setVisible(false);
        probe->setPosition(parkedPosition);  // one patch a move
        if (std::all_of(floorDirt.begin() + 1, floorDirt.end(),
                        [](const Sprite* d) { return d->opacity() == 0; })) {
            resetSnd();
            showRoomClean(0.7f);
            isDragging = false;
            sendAway(*vacuumTool, 0.3f, 0.4f);
        }
    }
}

void PalaceHall::releaseTool() {
    Sprite* tool = pickedTool == kDuster ? ceilingDuster : pickedTool == kVacuum ? vacuumTool : nullptr;
    if (tool != nullptr) tool->run(moveTo(0.5, dragOrigin));
}

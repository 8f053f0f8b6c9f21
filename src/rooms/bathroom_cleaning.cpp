// The bathroom's later phase: four tidy-up taps, then the cloth wipes the dust off the walls and the
// vacuum cleans the muddy floor; the last clean patch of floor ends the room.
#include <algorithm>

#include "rooms/bathroom.h"

using namespace stage;
using namespace rooms;

namespace {

enum Tool { kCloth = 1, kVacuum };
constexpr int kTidyTaps = 4;
constexpr int kToolsPhase = kTidyTaps + 1;  // the tidy-up is over and the tools take the touches
constexpr int kDustPatches = 4;

constexpr int kDustStep = 2, kFloorStep = 1, kCleanAt = 5;
constexpr float kWipeSoundSeconds = 1.43f, kVacuumSoundSeconds = 5.0f;
// The vacuum is held up and left of the finger, and its nozzle, where the hidden probe goes, is
// further down and left; these are screen offsets, the same on every screen.
constexpr Point kVacuumFromFinger{-80, 90}, kNozzleFromFinger{-190, -30};
constexpr Point kClothHome{758, 468}, kVacuumHome{550, 203};

constexpr std::array<Point, 4> kTidyMarkerAt = {{{130, 98}, {215, 134}, {894, 130}, {615, 71}}};
constexpr std::array<Point, 4> kDustMarkerAt = {{{448, 240}, {879, 637}, {552, 574}, {400, 569}}};
constexpr std::array<Point, 3> kFloorMarkerAt = {{{501, 121}, {214, 92}, {366, 94}}};

}  // namespace

void Bathroom::buildLaterPhase() {
    const auto markers = [this](auto& out, const auto& at) {
        for (std::size_t i = 0; i < at.size(); ++i) {
            Sprite& marker = put("RC_Hint.png", at[i]);
            bob(marker, {at[i].x * sx, at[i].y * sy});
            marker.setVisible(false);
            out[i + 1] = &marker;
        }
    };
    markers(tidyMarkers, kTidyMarkerAt);
    markers(dustMarkers, kDustMarkerAt);
    markers(floorDirtMarkers, kFloorMarkerAt);
}

void Bathroom::startLaterPhase() {
    for (int k = 1; k <= kTidyTaps; ++k) tidyMarkers[static_cast<std::size_t>(k)]->setVisible(true);
}

void Bathroom::laterTouchBegan(Point p) {
    if (tidyTapCount != kToolsPhase) {
        tidyTap(p);
        return;
    }
    for (int i : {kCloth, kVacuum}) {
        Sprite& tool = *cleaningTools[static_cast<std::size_t>(i)];
        if (tool.boundingBox().contains(p) && pickTool(tool, i)) return;
    }
}

bool Bathroom::tidyTap(Point p) {
    struct Tidy {
        Sprite* thing;
        Point to;  // where it is put away; none for the flush button, which goes back on the toilet
    };
    const std::array<Tidy, 4> tidies = {{
        {soapCases[2], {268, 455}},
        {perfume, {264, 386}},
        {stools[2], {723, 137}},
        {flushPart, {}},
    }};
    for (std::size_t i = 0; i < tidies.size(); ++i) {
        Sprite& marker = *tidyMarkers[i + 1];
        const Tidy& tidy = tidies[i];
        if (!marker.isVisible() || !tidy.thing->boundingBox().contains(p)) continue;
        audio().playEffect("tapButton.mp3");
        ++tidyTapCount;
        marker.setVisible(false);
        if (tidy.thing == flushPart) {
            toilet->setImage("Bathroom_Toilet2.png");
            flushPart->setVisible(false);
        } else {
            tidy.thing->setPosition({tidy.to.x * sx, tidy.to.y * sy});
        }
        return true;
    }
    return false;
}

// The cloth comes in when the finger lifts after the last tidy-up tap.
void Bathroom::afterTouchEnded() {
    if (tidyTapCount != kTidyTaps) return;
    tidyTapCount = kToolsPhase;
    cleaningTools[kCloth]->run(seq(delay(0.3), moveTo(0.5, {kClothHome.x * sx, kClothHome.y * sy})));
    for (int k = 1; k <= kDustPatches; ++k) dustMarkers[static_cast<std::size_t>(k)]->setVisible(true);
}

void Bathroom::laterTouchMoved(Point p) {
    if (tidyTapCount != kToolsPhase) return;
    if (pickedTool == kCloth) wipe(p);
    if (pickedTool == kVacuum) vacuum(p);
}

void Bathroom::wipe(Point p) {
    Sprite& cloth = *cleaningTools[kCloth];
    cloth.setPosition(p);
    playGuardedSound("wipe.mp3", kWipeSoundSeconds);
    for (int k = 1; k <= kDustPatches; ++k) {
        const auto i = static_cast<std::size_t>(k);
        Sprite& dust = *dustPatches[i];
        if (dust.opacity() == 0 || !cloth.boundingBox().intersects(dust.boundingBox())) continue;
        if (!rub(dust, kDustStep, kCleanAt)) continue;
        dustMarkers[i]->setScale(0);
        if (++cleanedCount < kDustPatches) continue;
        resetSnd();
        isDragging = false;
        sendAway(cloth, 0, 0.3f);
        cleaningTools[kVacuum]->run(moveTo(0.5, {kVacuumHome.x * sx, kVacuumHome.y * sy}));
        for (Sprite* marker : floorDirtMarkers)
            if (marker != nullptr) marker->setVisible(true);
    }
}

void Bathroom::vacuum(Point p) {
    probe->setPosition(p + kNozzleFromFinger);
    cleaningTools[kVacuum]->setPosition(p + kVacuumFromFinger);
    playGuardedSound("vacuum cleaner.mp3", kVacuumSoundSeconds);
    for (std::size_t k = 1; k < floorDirts.size(); ++k) {
        Sprite& dirt = *floorDirts[k];
        if (dirt.opacity() == 0 || !probe->boundingBox().intersects(dirt.boundingBox())) continue;
        if (!rub(dirt, kFloorStep, kCleanAt)) continue;
        floorDirtMarkers[k]->setVisible(false);
        probe->setPosition(parkedPosition);
        if (std::all_of(floorDirts.begin() + 1, floorDirts.end(),
                        [](const Sprite* d) { return d->opacity() == 0; }))
            levelEndSequence();
    }
}

void Bathroom::levelEndSequence() {
    resetSnd();
    showRoomClean(0.7f);
    isDragging = false;
    sendAway(*cleaningTools[kVacuum], 0.3f, 0.4f);
}

// Let go between patches, the tool goes back to where it was picked.
void Bathroom::releaseTool() {
    if (tidyTapCount != kToolsPhase || (pickedTool != kCloth && pickedTool != kVacuum)) return;
    cleaningTools[static_cast<std::size_t>(pickedTool)]->run(moveTo(0.5, dragOrigin));
}

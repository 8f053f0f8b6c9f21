// The living room's later phase: six tidy-up taps, the rubbish into the bin once it comes in, the
// cloth over the three dust patches, and the vacuum over the six patches of floor dirt; the last
// clean patch completes the level.
#include <fmt/format.h>

#include "rooms/drawing_room.h"

using namespace stage;
using namespace rooms;

namespace {

// The values kept in toolIndex. The first two also index cleaningTools, which has slots 0 to 2;
// kRubbish is 3 and must never be used as an index there.
enum Item { kCloth = 1, kVacuum, kRubbish };

constexpr std::array<Point, 6> kFloorDirtAt = {
    {{517, 136}, {373, 215}, {793, 54}, {748, 190}, {951, 209}, {543, 104}}};
constexpr std::array<Point, 3> kDustAt = {{{503, 609}, {501, 329}, {120, 255}}};
// In the order of the list in tidyTap(): marker 1 at (290, 89) stands 50 above the second lamp
// part at (295, 39). Reordering one list alone would tie a marker to the wrong object.
constexpr std::array<Point, 6> kTidyMarkerAt = {
    {{290, 89}, {246, 275}, {338, 240}, {624, 215}, {919, 105}, {861, 222}}};
constexpr int kTidyTaps = 6;

// Each rub takes one step off a patch; a patch found at the limit or below is clean.
constexpr int kRubStep = 1, kRubLimit = 2;
constexpr float kWipeSeconds = 1.43f, kVacuumSeconds = 5.0f;
// To the right and below: a finger at (400, 300) puts the probe at (520, 180).
constexpr Point kNozzle{120, -120};  // the vacuum's nozzle, where its probe goes, from the finger

// Parked and home differ only in x, so each thing slides in level: the cloth by 700 points, the
// vacuum by 1400 and the bins by 800.
constexpr Point kClothParked{1582, 488}, kClothHome{882, 488};
constexpr Point kVacuumParked{1568, 160}, kVacuumHome{168, 160};
constexpr Point kRubbishAt{953, 213};
constexpr std::array<Point, 2> kBinParked = {{{1527, 73}, {1527, 69}}}, kBinAt = {{{727, 73}, {727, 69}}};

}  // namespace

void DrawingRoom::buildLaterPhase() {
    cleaningTools[kCloth] = &put("DR_Tool1.png", kClothParked, 5);
    cleaningTools[kVacuum] = &put("DR_Tool2.png", kVacuumParked, 5);
    // Made as a child of the vacuum, so its position is relative to that sprite and it travels
    // along.
    vacuumEffect = &cleaningTools[kVacuum]->make<ParticleSystem>(0, "vacuumParticles.plist");
    vacuumEffect->setPosition({301, 2});
    vacuumEffect->setDuration(-1);
    // Markers are built hidden and already bobbing; each stage of the phase shows its own set when
    // it begins.
    const auto marker = [this](Point at) {
        Sprite& m = put("RC_Hint.png", at, 5);
        m.setVisible(false);
        bob(m, scaledPoint(at));
        return &m;
    };
    for (std::size_t k = 1; k <= 6; ++k) floorDirtMarkers[k] = marker(kFloorDirtAt[k - 1]);
    for (std::size_t k = 1; k <= 3; ++k) dustMarkers[k] = marker(kDustAt[k - 1]);
    for (std::size_t k = 1; k <= 6; ++k) tidyMarkers[k] = marker(kTidyMarkerAt[k - 1]);
    rubbish = &put("DR_Rubbish.png", kRubbishAt, 1);
    bins[1] = &put("DR_Bin1.png", kBinParked[0], 1);
    bins[2] = &put("DR_Bin2.png", kBinParked[1], 2);  // the bin's front, over the rubbish as it drops in
}

void DrawingRoom::startLaterPhase() {
    // tidyTap() ignores an object whose marker is hidden, so no tidy-up tap counts during these
    // first 0.3 s.
    for (std::size_t k = 1; k <= 6; ++k) tidyMarkers[k]->run(seq(delay(0.3), show()));
}

void DrawingRoom::laterTouchBegan(Point p) {
    // The first tool that contains the point and that pickTool() accepts wins, so one touch never
    // takes both.
    for (int k : {kCloth, kVacuum}) {
        Sprite& tool = *cleaningTools[static_cast<std::size_t>(k)];
        if (!tool.boundingBox().contains(p) || !pickTool(tool, k)) continue;
        toolIndex = k;
        break;
    }
    tidyTap(p);
    // Two states guard the rubbish: its own, untouched until it is binned, and that of bins[1],
    // which checkTapCmp() sets at the sixth tap. As tidyTap() has already run, that sixth touch
    // can itself pick up the rubbish if it also lies on it.
    if (rubbish->boundingBox().contains(p) && rubbish->opacity() == state::untouched &&
        bins[1]->opacity() == state::used) {
        audio().playEffect("tapButton.mp3");
        // releaseTool() sends the rubbish back here when it is let go short of the bin.
        dragOrigin = rubbish->position();
        toolIndex = kRubbish;
        hideHintClass();
        isDragging = true;
    }
}

// The marker doubles as the record of what is left to do: visible means not yet tidied. The list
// is rebuilt on each call, and its lambdas capture locals by reference, so they must not outlive
// the call.
bool DrawingRoom::tidyTap(Point p) {
    struct Tidy {
        Sprite* object;
        std::function<void()> change;
    };
    const auto turnUp = [this](Sprite& s, Point to) {
        s.run(spawn({moveTo(0.3, scaledPoint(to)), rotateTo(0.5, 0)}));
    };
    const std::array<Tidy, kTidyTaps> tidies = {{
        {lampParts[2],
         [&] {
             turnUp(*lampParts[2], {53, 426});
         }},
        {shelfItems[2],
         [&] {
             shelfItems[2]->run(moveTo(0.3, scaledPoint({65, 519})));
         }},
        {shelfItems[3],
         [&] {
             shelfItems[3]->run(moveTo(0.3, scaledPoint({255, 520})));
         }},
        {potParts[2],
         [&] {
             potParts[2]->setVisible(false);
             potParts[1]->setImage("DR_PotObj1_1.png");
         }},
        {tableLeg,
         [&] {
             sideTable->setImage("DR_BGTable.png");
             tableLeg->setVisible(false);
         }},
        {crown,
         [&] {
             crown->setZ(2);
             turnUp(*crown, {915, 455});
         }},
    }};
    for (std::size_t k = 0; k < tidies.size(); ++k) {
        Sprite& marker = *tidyMarkers[k + 1];
        // Only the first match is tidied, even where the boxes of two objects overlap.
        if (!marker.isVisible() || !tidies[k].object->boundingBox().contains(p)) continue;
        audio().playEffect("tapButton.mp3");
        // Hidden before the change is made, so a second tap on the same object is not counted
        // again.
        marker.setVisible(false);
        tidies[k].change();
        checkTapCmp();
        return true;
    }
    return false;
}

void DrawingRoom::checkTapCmp() {
    // The count passes six once, so the bins are called in a single time.
    if (++tidyTapCount != kTidyTaps) return;
    roomHint(dragHint({977, 206}, {748, 49}));
    // Used here as a flag: it lets laterTouchBegan() accept the rubbish.
    bins[1]->setOpacity(state::used);
    for (std::size_t k = 1; k <= 2; ++k) bins[k]->run(moveTo(0.5, scaledPoint(kBinAt[k - 1])));
}

void DrawingRoom::laterTouchMoved(Point p) {
    switch (toolIndex) {
        case kCloth:
            wipe(p);
            break;
        case kVacuum:
            vacuum(p);
            break;
        case kRubbish:
            rubbish->setPosition(p);
            // Only the back half of the bin is tested; the front half is there for the picture.
            if (rubbish->boundingBox().intersects(bins[1]->boundingBox())) binRubbish();
            break;
        default:
            break;
    }
}

void DrawingRoom::binRubbish() {
    // Ends the drag at the first contact, leaving the rubbish to the actions below.
    isDragging = false;
    rubbish->setOpacity(state::used);
    audio().playEffect("throwRubbish.mp3");
    rubbish->run(seq(moveTo(0.1, scaledPoint({728, 134})),
                     spawn({scaleTo(0.3, 0.0f), moveTo(0.3, scaledPoint({729, 42}))})));
    // The 0.4 s match the rubbish's fall, 0.1 s to the rim and 0.3 s down, so the bins fade only
    // once it is in. They are gone at 0.9 s, before the markers at 1.0 s and the cloth at 1.5 s.
    for (std::size_t k = 1; k <= 2; ++k) bins[k]->run(seq(delay(0.4), fadeOut(0.5), scaleTo(0, 0.0f)));
    cleaningTools[kCloth]->run(seq(delay(1.5), backOut(moveTo(0.5, scaledPoint(kClothHome)))));
    for (std::size_t k = 1; k <= 3; ++k) dustMarkers[k]->run(seq(delay(1.0), show()));
}

void DrawingRoom::wipe(Point p) {
    Sprite& cloth = *cleaningTools[kCloth];
    cloth.setPosition(p);
    playGuardedSound("wipe.mp3", kWipeSeconds);
    for (std::size_t k = 1; k <= 3; ++k) {
        Sprite& dust = *dustPatches[k];
        // A patch at opacity 0 is already clean; skipping it keeps it from being counted twice.
        if (dust.opacity() == 0 || !cloth.boundingBox().intersects(dust.boundingBox())) continue;
        if (!rub(dust, kRubStep, kRubLimit)) continue;
        dustMarkers[k]->setScale(0);
        if (++cleanedCount != 3) continue;
        // The vacuum uses the same counter, so it has to start again from zero. All three patches
        // are clean by now, so the rest of this loop adds nothing.
        cleanedCount = 0;
        isDragging = false;
        sendAway(cloth, 0, 0.3f);
        cleaningTools[kVacuum]->run(moveTo(0.5, scaledPoint(kVacuumHome)));
        for (std::size_t m = 1; m <= 6; ++m) floorDirtMarkers[m]->run(seq(delay(0.5), show()));
    }
}

void DrawingRoom::vacuum(Point p) {
    Sprite& tool = *cleaningTools[kVacuum];
    tool.setPosition(p);
    // Moved before the loop, because the dirt is tested against the probe and not against the
    // vacuum's own large picture.
    probe->setPosition(p + kNozzle);
    playGuardedSound("vacuum cleaner.mp3", kVacuumSeconds);
    for (std::size_t k = 1; k <= 6; ++k) {
        Sprite& dirt = *floorDirts[k];
        if (dirt.opacity() == 0 || !probe->boundingBox().intersects(dirt.boundingBox())) continue;
        if (!rub(dirt, kRubStep, kRubLimit)) continue;
        floorDirtMarkers[k]->setScale(0);
        if (++cleanedCount != 6) continue;
        // At 7 the next increment gives 8, so the comparison with 6 cannot succeed again.
        cleanedCount = 7;  // the end comes once
        resetSnd();
        isDragging = false;
        sendAway(tool, 0, 0.3f);
        showRoomClean(0.3f);
    }
}

// With no tool chosen toolIndex is 0, item stays null and nothing moves. The rubbish is picked out
// first because its number lies beyond the end of cleaningTools.
void DrawingRoom::releaseTool() {
    Sprite* item = toolIndex == kRubbish ? rubbish
                   : toolIndex == kCloth || toolIndex == kVacuum
                       ? cleaningTools[static_cast<std::size_t>(toolIndex)]
                       : nullptr;
    if (item != nullptr) item->run(moveTo(0.5, dragOrigin));
}

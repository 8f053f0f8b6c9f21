#pragma once
// A crack filled and painted: the putty knife takes filler from its pot and smooths it along the
// crack, then the brush takes paint from its bucket and paints over it.
#include <array>

#include "rooms/room_scene.h"

namespace rooms {

struct CrackRepairLook {
    const char* crack;
    stage::Point crackAt;
    const char* filler;  // the filled crack, revealed as the knife goes
    const char* paint;   // the painted wall, revealed as the brush goes
    stage::Point barsAt;
    bool fillsUpward = false;  // else from the left edge
    std::array<stage::Point, 11> path;
    stage::Rect applyArea;  // where the loaded knife is taken, besides the crack itself
    Hand afterLoading;
    bool hidesHandOnApply = true;
    bool knifeFadesAfterPath = false;
    float fillSeconds = 2.2f;
    stage::Point brushOffset{80, 30};  // the brush paints this far left of and below the path
};

class CrackRepair {
public:
    // `roomCrack` is hidden in the room once the paint is on.
    CrackRepair(RoomScene& room, Task& task, const CrackRepairLook& look, stage::Sprite& roomCrack);
    bool touchBegan(stage::Point p);
    void touchMoved(stage::Point p);

private:
    void loadKnife();
    void applyFiller();
    void loadBrush();
    void paint();

    RoomScene& room_;
    Task& task_;
    const CrackRepairLook& look_;
    stage::Sprite& roomCrack_;
    stage::Sprite *crack_, *knife_, *pot_, *bucket_, *brush_;
    stage::ProgressBar *filler_, *paint_;
};

}  // namespace rooms

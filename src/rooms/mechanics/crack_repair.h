#pragma once
// A crack filled and painted: the putty knife takes filler from its pot and smooths it along the
// crack, then the brush takes paint from its bucket and paints over it.
#include <optional>
#include <vector>

#include "rooms/room_scene.h"

namespace rooms {

struct CrackRepairLook {
    const char* closeUp = nullptr;  // what the crack is in, drawn behind it
    stage::Point closeUpAt;
    const char* crack;
    stage::Point crackAt;
    const char* filler;  // the filled crack, revealed as the knife goes
    const char* paint;   // the painted wall, revealed as the brush goes
    stage::Point barsAt;
    bool fillsUpward = false;  // else from the left edge
    std::vector<stage::Point> path;
    float stepSeconds = 0.2f;  // from one point of the path to the next
    // Where the loaded knife is taken: the crack's start, which the hand shows, so that the child
    // carries the filler there; or, with none given, the crack picture itself.
    std::optional<stage::Rect> applyArea;
    Hand afterLoading;
    bool hidesHandOnApply = true;
    bool knifeFadesAfterPath = false;
    float fillSeconds = 2.2f;
    float potFadesAfter = 2.2f;                                  // the pot goes as the knife's walk ends
    float paintShowsAfter = 2.2f;                                // then the bucket and the brush come
    Hand afterFilling = dragHint({277, 331}, {293, 167}, 2.4f);  // from the brush to the bucket
    stage::Point bucketAt{264, 222};
    stage::Point brushAt{254, 372};
    stage::Point brushDip{261, 286};
    Hand afterDipping = dragHint({263, 302}, {562, 246}, 0.7f);  // from the brush to the crack
    stage::Point brushOffset{80, 30};  // the brush paints this far left of and below the path
    float paintSeconds = 2.6f;
    float closesAfter = 2.8f;          // the popup, once the paint is on
    float roomCrackHidesAfter = 2.2f;  // the room's crack goes behind the popup before it closes
};

// The hand that carries the loaded knife from its home to the tall crack's start. It ends a little
// right of where the crack begins: the knife is taken only where its box meets the crack's start,
// and it must not meet it at home.
inline constexpr Hand kToTheTallCracksStart = dragHint({730, 301}, {580, 256}, 0.7f);

// The tall crack of the bedroom's wall, which the castle's wall shows too: its pictures, the knife's
// zigzag up it, and the patch where the loaded knife is taken; the rest of `look` as given.
CrackRepairLook tallWallCrack(CrackRepairLook look);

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
    stage::Action alongPath(stage::Point offset) const;

    RoomScene& room_;
    Task& task_;
    const CrackRepairLook& look_;
    stage::Sprite& roomCrack_;
    stage::Sprite *crack_, *knife_, *pot_, *bucket_, *brush_;
    stage::ProgressBar *filler_, *paint_;
};

}  // namespace rooms

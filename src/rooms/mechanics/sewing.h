#pragma once
// Sewing with needle and thread: only the right one of three threads starts it, then the needle is
// brought onto a tear, runs its stitch path by itself while the tear closes and its stitch grows,
// and comes back for the next tear; the last tear finishes the task.
#include <array>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "rooms/room_scene.h"

namespace rooms {

// One leg of the needle's stitch path; a leg of no time is a jump.
struct NeedleStep {
    stage::Point to;
    float seconds = 0;
};

struct SeamLook {
    std::span<const NeedleStep> path;
    Hand hint;  // from the needle at home onto this tear, where the needle takes it
};

struct SewingLook {
    int rightThread = 1;  // 1 to 3; the others do nothing at all
    Hand afterThread;     // the first hand once the needle is out
    std::span<const SeamLook> seams;
    // The needle sews where the room's probe lies, this far from the finger; without one, where the
    // needle's own picture is.
    bool sewsWithProbe = false;
    stage::Point probeOffset;
    float finishDelay = 2.5f;  // from the drop that sews the last tear to the popup's shrink
    // Which open tear the hand shows next.
    enum class NextTear { Lowest, Highest } nextTear = NextTear::Lowest;
};

struct SewingParts {
    std::array<stage::Sprite*, 3> threads{};
    stage::Sprite* needle = nullptr;
    std::vector<stage::ProgressBar*> tears, stitches;  // one of each per seam
    stage::Sprite* probe = nullptr;
    std::function<void()> threadChosen;  // shows the close-up once the right thread is tapped
    std::function<void()> stitchSounds;  // the stitching sound of one seam, 2 s long
    std::function<void(int)> seamSewn;   // after a seam's needle path, with the seam's index
    std::function<void()> repair;        // shows the mended thing in the room
};

// Takes the task's touches and reset; a popup with more in it wraps them afterwards.
class Sewing {
public:
    Sewing(RoomScene& room, Task& task, const SewingLook& look, SewingParts parts);
    // The thread taps and the needle pick; true when the needle was picked.
    bool touchBegan(stage::Point p);
    // The drop tests of a held needle.
    void touchMoved(stage::Point p);
    // A popup opened again starts with every tear open.
    void reset();
    bool holdsNeedle() const { return room_.draggedSprite() == parts_.needle; }

private:
    void sew(std::size_t seam);
    const stage::Sprite& sewingEnd() const;

    RoomScene& room_;
    Task& task_;
    const SewingLook& look_;
    SewingParts parts_;
    std::vector<bool> sewn_;
};

// A popup with one tear in a pillow: the pillow, its tear and the needle come out once the right
// thread is tapped; the stitch grows up from the bottom as the tear closes downward.
struct PillowLook {
    const char* pillow;
    stage::Point pillowAt;
    const char* tear;
    stage::Point tearAt;
    const char* stitch;
    stage::Point stitchAt;
    const char* needle;
    stage::Point needleAt;
    int barZ = 0;  // the tear's and the stitch's
};

std::unique_ptr<Sewing> sewPillow(RoomScene& room, Task& task, const SewingLook& look,
                                  const PillowLook& pillow, const std::array<stage::Sprite*, 3>& threads,
                                  std::function<void()> stitchSounds, std::function<void()> repair);

}  // namespace rooms

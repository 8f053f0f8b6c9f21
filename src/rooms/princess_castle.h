#pragma once
// The castle seen from outside: eight repairs (the castle crack, the broken window, the wall crack,
// the tower's stones, the flag, the door, the fence and the small house), then the fallen tree is
// cleared away and the dusty walls are sprayed and wiped clean.
#include <array>
#include <memory>

#include "rooms/mechanics/crack_repair.h"
#include "rooms/room_scene.h"

class PrincessCastle final : public rooms::RoomScene, public kit::Creatable<PrincessCastle> {
public:
    ~PrincessCastle() override;
    void sndHammer();

protected:
    bool init() override;
    void startLaterPhase() override;
    void laterTouchBegan(stage::Point p) override;
    void laterTouchMoved(stage::Point p) override;
    void afterTouchEnded() override;

private:
    static constexpr int kDust = 9, kDrops = 31;

    void buildRoomView();
    void buildDoorTask(rooms::Task& t);
    void buildFenceTask(rooms::Task& t);
    void buildClearing();
    void buildCleaningTools();
    void strikeNail(int slot);
    void openClearing();
    void resetClearing();
    void touchesBack() { TouchOn(); }
    void sweep(stage::Point p);
    void carryDustpan(stage::Point p);
    void spray(stage::Point p);
    void wipe(stage::Point p);
    void levelEndSequence();

    std::unique_ptr<rooms::CrackRepair> crackRepairs[2];

    // the room view
    std::array<stage::Sprite*, 3> clouds{}, blocks{};
    std::array<stage::Sprite*, 4> fences{}, cracks{};
    stage::Sprite *flag = nullptr, *door = nullptr, *brokenDoor = nullptr, *squareBlock = nullptr;

    // the door and the fence
    int doorPartsPlaced = 0;
    int fenceStepCount = 0;  // the nails in, then the hammer's strokes
    int hammeredNail = 0;
    std::array<stage::Sprite*, 3> nails{}, nailSlots{};
    std::array<bool, 3> slotNailed{}, slotStruck{};
    stage::Sprite* hammer = nullptr;

    // the clearing
    stage::Sprite *fallenTree = nullptr, *treeRubbish = nullptr, *treeMarker = nullptr;
    stage::Layer* clearingPopup = nullptr;
    stage::Sprite *clearingClose = nullptr, *dustpan = nullptr, *broom = nullptr, *probe = nullptr;
    std::array<stage::Sprite*, 3> rubbishPieces{}, panRubbish{}, bins{}, binRubbish{};
    bool cleared = false;

    // the walls
    int cleanedCount = 0;
    std::array<stage::Sprite*, kDust + 1> dustPatches{}, dustMarkers{};
    std::array<stage::Sprite*, kDrops + 1> waterDrops{};
    stage::Sprite *sprayTool = nullptr, *wiperTool = nullptr, *sprayHitArea = nullptr;
};

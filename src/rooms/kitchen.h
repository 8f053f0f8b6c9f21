#pragma once
// The kitchen: five repairs in popups (the spoon rack, the oven, the cupboard, the pan, the fridge),
// the dishes washed at the sink and the mixer's jar put back on its base; then the rubbish goes into
// the bin and three tools clean the wall and the floor.
#include <array>
#include <vector>

#include "rooms/mechanics/piece_fit.h"
#include "rooms/room_scene.h"
#include "stage/particles.h"

class Kitchen final : public rooms::RoomScene, public kit::Creatable<Kitchen> {
public:
    ~Kitchen() override;
    // The oven spray's burst of water, where the bottle is.
    void showSprayPrtcl();

protected:
    bool init() override;
    bool roomViewTouch(stage::Point p) override;
    void roomViewMoved(stage::Point p) override;
    void sendBack(stage::Sprite& piece) override;
    void startLaterPhase() override;
    void laterTouchBegan(stage::Point p) override;
    void laterTouchMoved(stage::Point p) override;
    void releaseTool() override;

private:
    // kitchen.cpp: the room and the spoon rack, oven and cupboard popups
    void buildRoomView();
    void buildSpoonTask(rooms::Task& t);
    void buildOvenTask(rooms::Task& t);
    void buildCupboardTask(rooms::Task& t);
    void sprayOven();
    void scrubOven();
    // kitchen_repairs.cpp: the pan and the fridge
    void buildPanTask(rooms::Task& t);
    void buildFridgeTask(rooms::Task& t);
    void mendScratch(int i);
    // kitchen_sink.cpp: the dishes and the mixer
    void buildSink();
    bool sinkBusy() const;
    bool pickRoomObject(stage::Point p);
    void sinkTouch(stage::Point p);
    void openSink();
    void pour();
    void scrubPlate();
    void carryBack();
    // kitchen_cleaning.cpp: the rubbish and the three tools
    void buildCleaning();
    void throwTrash(int piece);
    void spray(stage::Point p);
    void wipe(stage::Point p);
    void vacuum(stage::Point p);
    void keepWithinReach(stage::Sprite& tool);

    stage::Point scaled(stage::Point p) const { return {p.x * sx, p.y * sy}; }
    // The later phase's markers bob between 20 and 40 points above what they mark.
    static void bobAbove(stage::Sprite& marker, stage::Point at);

    rooms::Task* dishesTask = nullptr;
    rooms::Task* mixerTask = nullptr;
    std::array<stage::Sprite*, 3> ovenTool{};  // 1 the spray bottle, 2 the scrubber
    stage::Sprite *ovenPicture = nullptr, *ovenDust = nullptr;
    std::array<stage::Sprite*, 6> ovenDrop{};
    std::array<float, 6> ovenDropRest{};

    // the room's objects
    stage::Sprite *spoonRack = nullptr, *oven = nullptr, *cupboard = nullptr, *pan = nullptr,
                  *fridge = nullptr;
    std::array<stage::Sprite*, 3> mixer{}, cookBox{}, dustPatch{};

    // the pan and the fridge
    stage::Sprite *panPicture = nullptr, *loosePanHandle = nullptr, *looseScrew = nullptr;
    stage::Sprite *screwdriver = nullptr, *fixedScrew = nullptr, *fixedPanHandle = nullptr;
    stage::Sprite *fridgePicture = nullptr, *repairPen = nullptr;
    std::array<stage::Sprite*, 3> fridgeScratch{}, scratchRepair{};
    rooms::PieceFit stickers;

    // the sink
    int roomDragMode = 0;  // 1 the jar, 3 a plate
    int plateIndex = 0;
    int washedPlates = 0;
    stage::Layer* sinkShade = nullptr;
    stage::Sprite *bigPlate = nullptr, *plateDirt = nullptr, *sinkWater = nullptr;
    stage::Sprite *liquidBottle = nullptr, *scrubTool = nullptr;
    stage::ProgressBar* plateLiquid = nullptr;
    std::array<stage::Sprite*, 4> tapPart{}, dirtyPlate{};
    stage::EffectId sinkWaterId = 0;

    // the later phase
    int pickedTrash = 0;
    int trashCount = 0;
    int cleanedCount = 0;
    std::array<stage::Sprite*, 3> trashBin{}, floorDirt{}, dustMarker{}, floorMarker{};
    std::array<stage::Sprite*, 8> trashPiece{}, trashMarker{};
    std::array<stage::Sprite*, 4> cleanTool{};
    std::array<stage::Point, 4> toolHome{};
    std::vector<stage::Sprite*> wallDrops;  // the ten upper drops, then the eighteen lower ones
    stage::Sprite *sprayMist = nullptr, *mistProbe = nullptr, *probeSprite = nullptr;
    stage::ParticleSystem* vacuumStream = nullptr;
};

#pragma once
// The palace hall after a party: six repairs (the torn banner, the dusty robot, the throne, the crown
// on its table, the broken robot, the lute), then a duster for the ceiling and a vacuum for the floor.
#include <array>

#include "rooms/room_scene.h"

class PalaceHall final : public rooms::RoomScene, public kit::Creatable<PalaceHall> {
protected:
    bool init() override;
    void startLaterPhase() override;
    void laterTouchBegan(stage::Point p) override;
    void laterTouchMoved(stage::Point p) override;
    void releaseTool() override;

private:
    // A popup washed in three steps: sprayed until its drops show, scrubbed into foam until they are
    // wiped, dried until the foam and the dirt are gone.
    struct Wash {
        rooms::Task* task = nullptr;
        stage::Sprite *dirt = nullptr, *foam = nullptr;
        stage::Sprite *spray = nullptr, *scrub = nullptr, *duster = nullptr, *mist = nullptr;
        std::array<stage::Sprite*, 8> drops{};
        std::array<float, 8> dropPause{};
        int dryLimit = 2;
        rooms::Hand scrubHint, dryHint;
        std::function<void()> done;
    };

    void buildRoomView();
    void buildFlagTask(rooms::Task& t);
    void buildRobotWashTask(rooms::Task& t);
    void buildThroneTask(rooms::Task& t);
    void buildCrownTask(rooms::Task& t);
    void buildRobotPartsTask(rooms::Task& t);
    void buildLuteTask(rooms::Task& t);
    void buildCleaning();

    void addWashTools(Wash& w, stage::Layer& popup, stage::Point sprayAt);
    void addDrops(Wash& w, stage::Layer& popup, const std::array<stage::Point, 8>& at);
    void startDrops(Wash& w);
    bool pickWashTool(Wash& w, stage::Point p);
    void washMoved(Wash& w, stage::Point p);
    void resetWash(Wash& w);

    int nextFlagPart = 2;
    int dropCount = 0;
    Wash robotWash, throneWash;
    stage::Sprite* sprayHitArea = nullptr;

    stage::Sprite *flag = nullptr, *dustyRobot = nullptr, *assembledRobot = nullptr, *dustyChair = nullptr;
    std::array<stage::Sprite*, 3> hallChair{}, crownTable{}, instrument{}, hallSeat{};
    std::array<stage::Sprite*, 4> robotPiece{};

    // the later phase
    std::array<stage::Sprite*, 6> floorDirt{}, floorMarker{};
    stage::Sprite *ceilingDust = nullptr, *ceilingMarker = nullptr;
    stage::Sprite *ceilingDuster = nullptr, *vacuumTool = nullptr, *probe = nullptr;
};

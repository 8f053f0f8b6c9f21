#pragma once
// The store room: the dirty clothes washed in the washing machine and four broken things put back
// together; then the eight things on the floor go back onto their shelves, and the vacuum cleaner
// takes the dirt off the floor.
#include <array>
#include <span>

#include "rooms/mechanics/piece_fit.h"
#include "rooms/room_scene.h"
#include "stage/particles.h"

class StoreRoom final : public rooms::RoomScene, public kit::Creatable<StoreRoom> {
public:
    ~StoreRoom() override;

protected:
    bool init() override;
    void startLaterPhase() override;
    void laterTouchBegan(stage::Point p) override;
    void laterTouchMoved(stage::Point p) override;
    void releaseTool() override;
    void sendBack(stage::Sprite& piece) override;

private:
    void buildRoomView();
    void buildPieceTask(rooms::Task& t, std::span<const rooms::PiecePlace> places, stage::Sprite& broken,
                        int object);
    void buildWashingTask(rooms::Task& t);
    bool washingTouch(stage::Point p);
    void washingMove();
    void startMachine();
    void machineDone();
    void buildShelving();
    void shelve(int object);
    void vacuumMove(stage::Point p);

    static constexpr std::size_t kObjects = 22, kClothes = 7;
    // The things that lie on the floor, and where; their places on the shelf show their outlines.
    struct FloorThing {
        int object;
        stage::Point at;
    };
    static constexpr std::array<FloorThing, 8> kFloorSet = {{
        {1, {338, 60}},
        {2, {441, 64}},
        {4, {515, 87}},
        {5, {581, 54}},
        {6, {101, 64}},
        {14, {223, 49}},
        {15, {809, 47}},
        {20, {720, 70}},
    }};

    stage::Sprite* floorDirt = nullptr;
    stage::Sprite* clothesPile = nullptr;
    std::array<stage::Sprite*, kObjects + 1> shelfObject{}, floorObject{}, floorObjectMarker{};

    // the washing machine
    int drumCount = 0;
    std::array<stage::Sprite*, kClothes + 1> dirtyCloth{};
    stage::ProgressBar* waterBar = nullptr;
    stage::Sprite *detergentDrawer = nullptr, *detergentBox = nullptr, *detergentBottle = nullptr;
    stage::Sprite *popupText = nullptr, *drumTarget = nullptr, *startButton = nullptr;
    stage::Sprite *machineRun = nullptr, *machineDoor = nullptr, *tapBack = nullptr, *waterTap = nullptr;

    // the later phase
    int heldObject = 0;
    int placedCount = 0;
    stage::Sprite* floorDirtMarker = nullptr;
    stage::Sprite* vacuum = nullptr;
    stage::Sprite* probe = nullptr;
};

#pragma once
// The living room: seven repairs (the photo frames, a torn pillow, the big sofa, the armchair, the
// tea table, the wall carpet and the window), three of them sewn; then six tidy-up taps, the rubbish
// into the bin, the cloth over the dust and the vacuum over the floor.
#include <array>
#include <memory>

#include "rooms/mechanics/sewing.h"
#include "rooms/room_scene.h"
#include "stage/particles.h"

class DrawingRoom final : public rooms::RoomScene, public kit::Creatable<DrawingRoom> {
public:
    ~DrawingRoom() override;
    void playStitchSnd();
    void checkTapCmp();

protected:
    bool init() override;
    void startLaterPhase() override;
    void laterTouchBegan(stage::Point p) override;
    void laterTouchMoved(stage::Point p) override;
    void releaseTool() override;

private:
    // drawing_room.cpp: the room, the photo frames, the tea table, the wall carpet and the window
    void buildRoomView();
    void buildFramesTask(rooms::Task& t);
    void buildTableTask(rooms::Task& t);
    void buildCarpetTask(rooms::Task& t);
    void buildWindowTask(rooms::Task& t);
    // drawing_room_sewing.cpp: the pillow, the sofa and the armchair
    void buildPillowTask(rooms::Task& t);
    void buildSofaTask(rooms::Task& t);
    void buildChairTask(rooms::Task& t);
    void stitchSounds();
    // drawing_room_cleaning.cpp: the tidy-up, the rubbish, the cloth and the vacuum
    void buildLaterPhase();
    bool tidyTap(stage::Point p);
    void binRubbish();
    void wipe(stage::Point p);
    void vacuum(stage::Point p);

    // the room's objects
    stage::Sprite *wallFrames = nullptr, *teaTable = nullptr, *window = nullptr, *bigSofa = nullptr;
    stage::Sprite *tornWallCarpet = nullptr, *armchair = nullptr, *tornPillow = nullptr;
    std::array<stage::Sprite*, 3> sofaSprings{};

    // the sewing popups
    std::unique_ptr<rooms::Sewing> pillowSewing, sofaSewing, chairSewing;
    stage::Sprite* sofaHandle = nullptr;
    stage::EffectId stitchSoundId = 0;

    // the later phase
    int tidyTapCount = 0;
    int toolIndex = 0;  // 1 the cloth, 2 the vacuum, 3 the rubbish
    int cleanedCount = 0;
    stage::Sprite *sideTable = nullptr, *tableLeg = nullptr, *crown = nullptr, *rubbish = nullptr;
    std::array<stage::Sprite*, 3> lampParts{}, potParts{}, bins{}, cleaningTools{};
    std::array<stage::Sprite*, 6> shelfItems{};
    std::array<stage::Sprite*, 4> dustPatches{}, dustMarkers{};
    std::array<stage::Sprite*, 7> floorDirts{}, floorDirtMarkers{}, tidyMarkers{};
    stage::Sprite* probe = nullptr;
    stage::ParticleSystem* vacuumEffect = nullptr;
};

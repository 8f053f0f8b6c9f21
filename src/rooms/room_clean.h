/*
 * RoomClean fills in RoomScene's hooks for one room. init builds both phases up front; RoomScene
 * then runs the popups, calls startLaterPhase when the last task is done, and from there on passes
 * touches to laterTouchBegan and laterTouchMoved. The raw sprite pointers refer to nodes that the
 * scene's tree owns.
 */
#pragma once
// The bedroom: nine repairs (two wall cracks, a photo, a chandelier, a window, the cupboard, a lamp,
// the pillow and the bed sheet), four cleaning tools, and a tidy-up of four taps.
#include <array>
#include <memory>

#include "rooms/mechanics/crack_repair.h"
#include "rooms/mechanics/sewing.h"
#include "rooms/room_scene.h"
#include "stage/particles.h"

class RoomClean final : public rooms::RoomScene, public kit::Creatable<RoomClean> {
public:
    ~RoomClean() override;
    void showHint();
    void hideHint();
    void showSprayPrtcl();
    void playStitchSnd();

protected:
    bool init() override;
    void startLaterPhase() override;
    void laterTouchBegan(stage::Point p) override;
    void laterTouchMoved(stage::Point p) override;
    void releaseTool() override;
    void afterTouchEnded() override;

private:
    void buildRoomView();
    void buildCleaning();
    void buildPhotoTask(rooms::Task& t);
    void buildChandelierTask(rooms::Task& t);
    void buildWindowTask(rooms::Task& t);
    void buildCupboardTask(rooms::Task& t);
    void buildLampTask(rooms::Task& t);
    void buildPillowTask(rooms::Task& t);
    void buildSheetTask(rooms::Task& t);
    void spray(int stain);
    void finishTool(int tool);
    void tidyTap(stage::Point p);

    int photoCount = 0;
    // Built in init with references to the scene and to a task, so they must not outlive either.
    std::unique_ptr<rooms::CrackRepair> crackRepairs[2];
    std::unique_ptr<rooms::Sewing> pillowSewing, sheetSewing;

    stage::Sprite *table = nullptr, *stool = nullptr, *bed = nullptr, *window = nullptr, *carpet = nullptr;
    stage::Sprite *cupboard = nullptr, *tornBedSheet = nullptr, *wallPicture = nullptr;
    // Filled from index 1 to match the numbers in the image names; slot 0 stays null.
    std::array<stage::Sprite*, 3> wallCrack{}, lamp{}, chandelier{}, pillow{}, tornPillowPart{};
    std::array<stage::Sprite*, 7> cupboardObjects{};

    // the later phase
    bool tidyPhase = false;
    int tidyCount = 0;
    stage::Sprite* carpetDust = nullptr;
    std::array<stage::Sprite*, 3> looseGift{}, placedGift{}, wallDust{}, smallPillow{};
    std::array<stage::Sprite*, 4> bedDust{};
    // The tools share the cleaning markers: marker 1 serves wall stain 1, bed dust 1 and the
    // carpet in turn.
    std::array<stage::Sprite*, 5> cleaningMarker{}, cleaningTool{}, tidyMarker{};
    std::array<stage::Point, 20> toolHome{};
    std::array<stage::Point, 30> tidySpot{};
    // Tested against the carpet dust in place of the vacuum's own box.
    stage::Sprite* probe = nullptr;
    stage::ParticleSystem* vacuumStream = nullptr;
};

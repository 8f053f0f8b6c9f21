#pragma once
// The bathroom: six repairs (the mirror, the basin, the pot plant, the shower, the window and the
// toilet), then four tidy-up taps, the cloth on the dusty walls and the vacuum on the muddy floor.
#include <array>
#include <functional>
#include <span>

#include "rooms/room_scene.h"
#include "stage/particles.h"

class Bathroom final : public rooms::RoomScene, public kit::Creatable<Bathroom> {
public:
    // The basin's tap answers a tap here once the basin is wiped (room-layer points, before the
    // scale): the drawn tap and the fingertip of the hand that points at it.
    static constexpr stage::Rect kBasinTap{340, 370, 80, 90};

protected:
    bool init() override;
    void startLaterPhase() override;
    void laterTouchBegan(stage::Point p) override;
    void laterTouchMoved(stage::Point p) override;
    void releaseTool() override;
    void afterTouchEnded() override;

private:
    struct GlassSwap;
    void buildRoomView();
    void buildLaterPhase();
    void buildGlassTask(rooms::Task& t, stage::Sprite& target, stage::Sprite& broken, stage::Sprite& fresh,
                        const GlassSwap& swap, std::function<void()> repair);
    void buildBasinTask(rooms::Task& t);
    void buildPotTask(rooms::Task& t);
    void buildShowerTask(rooms::Task& t);
    void buildToiletTask(rooms::Task& t);
    void pourAlong(stage::Sprite& tool, std::span<const stage::Point> path, float pause);
    void playGlueSounds();
    // A picture revealed by a clockwise sweep, empty at first.
    stage::ProgressBar& putRadial(stage::Node& parent, const char* image, stage::Point at);
    bool tidyTap(stage::Point p);
    void wipe(stage::Point p);
    void vacuum(stage::Point p);
    void levelEndSequence();

    int showerStep = 2;
    int screwTapCount = 0;

    stage::Sprite *towel = nullptr, *windowGlass = nullptr, *windowFrame = nullptr, *sink = nullptr;
    stage::Sprite *toilet = nullptr, *mirrorGlass = nullptr, *mirrorFrame = nullptr, *bathTub = nullptr;
    stage::Sprite *bathTubTowel = nullptr, *shower = nullptr, *flushPart = nullptr, *perfume = nullptr;
    std::array<stage::Sprite*, 3> stools{}, pots{}, soapCases{};
    std::array<stage::Sprite*, 7> dustPatches{};
    std::array<stage::Sprite*, 4> floorDirts{};

    // the later phase
    int tidyTapCount = 0;
    int cleanedCount = 0;
    std::array<stage::Sprite*, 5> tidyMarkers{}, dustMarkers{};
    std::array<stage::Sprite*, 4> floorDirtMarkers{};
    std::array<stage::Sprite*, 3> cleaningTools{};
    stage::Sprite* probe = nullptr;
    stage::ParticleSystem* vacuumEffect = nullptr;
};

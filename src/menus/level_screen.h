#pragma once
// The castle map: a wide landscape on four pages, scrolled with two arrows. Page 0 holds the seven
// room icons around the castle, page 1 the five game packs around the playhouse, pages 2 and 3 the
// houses still to come. The page lives in lsNxtPrev, so the map reopens where the child left it.
#include <array>

#include "kit/particle.h"
#include "kit/scene_layer.h"

class LevelScreen final : public kit::SceneLayer, public kit::Creatable<LevelScreen> {
public:
    static constexpr int kPages = 4;

    // 0.3 s later opens the room held in whichCleaningLevel.
    void redirectToLevels();
    void redirectToMinigames();
    void redirectToHome();
    static void logEvent(const char* name);
    void EntrySound();
    // Host calls that nothing in the game makes.
    void moreapp();
    void showFullAds();

protected:
    bool init() override;
    void onTouchBegan(const Touch& t) override;
    void onTouchEnded(const Touch& t) override;
    void onKeyReleased(int keyCode) override;

private:
    void buildMap();
    void buildControls();
    void startAnimations();
    void setArrows();
    void turnPage(int by);
    void openRoom();
    void iconBurst(stage::Sprite& icon);
    int roomIconAt(stage::Point p) const;
    int packIconAt(stage::Point p) const;

    Particle* particleLayer = nullptr;
    std::array<stage::Sprite*, 3> backgrounds{};  // 1 and 2
    stage::Sprite *homeButton = nullptr, *minigameButton = nullptr;
    stage::Layer* mapLayer = nullptr;
    stage::Point touchStart;
    std::array<float, kPages> pageOffsets{};
    stage::Sprite* bird = nullptr;
    std::array<stage::Sprite*, 3> clouds{}, fountains{}, grass{};  // 1 and 2
    std::array<stage::Sprite*, 8> roomIcons{};                     // by room number, 1 to 7
    std::array<stage::Sprite*, 5> houses{};                        // 1 to 4
    std::array<stage::Sprite*, 3> comingSoon{};                    // 1 and 2
    std::array<stage::Sprite*, 6> packIcons{};                     // by pack number, 1 to 5
    stage::Sprite *nextArrow = nullptr, *prevArrow = nullptr;
};

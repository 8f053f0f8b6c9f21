#pragma once
// The pack page: the four or five games of the pack in whichPack as picture icons on the playroom
// wall. Every build starts the games afresh: first-visit hints and spoken titles play again and the
// scene-per-exercise games begin at their first exercise. A pager over all the icons is built at
// scale 0; no visible control leads to it.
#include <array>

#include "kit/particle.h"
#include "kit/scene_layer.h"

class MinigameLevelScreen final : public kit::SceneLayer, public kit::Creatable<MinigameLevelScreen> {
public:
    static constexpr int kIcons = 25;
    static constexpr int kPagerPages = 4;

    void redirectToLevels();
    void redirectToHome();
    static void logEvent(const char* name);
    void showNextPrev();
    void EntrySound();
    // Host calls that nothing in the game makes.
    void moreapp();
    void showFullAds();

protected:
    bool init() override;
    void onTouchBegan(const Touch& t) override;
    void onKeyReleased(int keyCode) override;

private:
    void buildIcons();
    void buildPager();
    bool pagerArrowHit(const stage::Sprite& arrow, stage::Point p) const;
    void turnPager(stage::Sprite& arrow, int by);

    int pagerPage = 0;
    Particle* particleLayer = nullptr;
    stage::Sprite *background = nullptr, *palace = nullptr;
    std::array<stage::Sprite*, kIcons + 1> gameIcons{};  // by game number, 1 to 25
    stage::Sprite *nextArrow = nullptr, *prevArrow = nullptr;
    stage::Sprite* backButton = nullptr;
    std::array<stage::Sprite*, kPagerPages + 1> pagingDots{};  // 1 to 4
};

#pragma once
// Maze: two hidden routes under covers; the child puts a finger on a route's start and rubs, and the
// cover wears away where the finger passes. Route 1 leads to the goal and solves the maze when the
// finger lifts; route 2 ends in a dead end. Ten mazes, a scene each; after the tenth nothing follows.
#include <array>
#include <vector>

#include "games/game_kit/minigame_scene.h"
#include "stage/render_target.h"

class MazeView final : public games::MinigameScene, public kit::Creatable<MazeView> {
public:
    void redirToSelf();
    void pathCapture();

protected:
    bool init() override;
    void touchBegan(stage::Point p) override;
    void touchMoved(stage::Point p) override;
    void touchEnded(stage::Point p) override;
    void endDrag() override { tracing = false, activeRoute = 0; }

private:
    static constexpr int kMazes = 10;
    static constexpr int kRoutes = 2;

    struct Route {
        stage::Sprite* line = nullptr;
        stage::Sprite* cover = nullptr;
        stage::RenderTarget* canvas = nullptr;  // holds the cover while it is rubbed away
    };
    Route& route(int r) { return routes[static_cast<std::size_t>(r - 1)]; }
    void rub(stage::Point from, stage::Point to);
    int startUnder(stage::Point p) const;

    int activeRoute = 0;
    bool tracing = false;
    bool goalReached = false;  // never cleared inside a scene
    stage::Point lastPoint;    // where the finger was at the last move, in the canvas's space
    stage::Sprite* mazeBoard = nullptr;
    std::array<Route, kRoutes> routes{};
    std::array<stage::Sprite*, 3> routeDots{};  // start of route 1, its goal, start of route 2
    stage::Sprite* probeSprite = nullptr;
    std::vector<std::unique_ptr<stage::Sprite>> eraseDots;
};

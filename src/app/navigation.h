#pragma once
// How the menus and the kit reach other scenes without including them. Each call asks the director
// for a change; while one is pending or fading, the request is dropped before its scene is built.
#include <memory>

#include "stage/director.h"

namespace nav {

void toMainScreen(stage::Transition t = stage::Transition::Fade);
void toStartScreen(stage::Transition t = stage::Transition::Fade);
void toLevelScreen();
void toMinigameLevelScreen();
// False when no such room is built, and nothing happens.
bool toRoom(int roomNumber);
void toGame(int minigameNumber);

// The loading overlay that the navigation overlay's hidden next button puts over a room or game.
std::unique_ptr<stage::Node> makeLoadingOverlay();

}  // namespace nav

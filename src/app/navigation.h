#pragma once
// How the menus and the kit reach other scenes without including them. Each call asks the director
// for a change; while one is pending or fading, the request is dropped before its scene is built.
#include "stage/director.h"

namespace nav {

void toMainScreen(stage::Transition t = stage::Transition::Fade);
void toStartScreen(stage::Transition t = stage::Transition::Fade);
void toLevelScreen();
void toMinigameLevelScreen();
void toRoom(int roomNumber);
void toGame(int minigameNumber);

}  // namespace nav

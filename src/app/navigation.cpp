/*
 * Turns a scene's name or number into a change of scene: each call looks up its table entry and
 * hands it to the director.
 */
#include "app/navigation.h"

#include "app/scene_table.h"
#include "menus/loading_screen.h"

namespace nav {
namespace {

// Passes the entry's factory uncalled, so a dropped request builds nothing. An unknown scene gives
// a null entry and is ignored.
void open(const SceneEntry* entry, stage::Transition t) {
    if (entry != nullptr) stage::director().replaceScene(entry->make, t);
}

}  // namespace

void toMainScreen(stage::Transition t) { open(findScene("MainScreen"), t); }
void toStartScreen(stage::Transition t) { open(findScene("StartScreen"), t); }
void toLevelScreen() { open(findScene("LevelScreen"), stage::Transition::Fade); }
void toMinigameLevelScreen() { open(findScene("MinigameLevelScreen"), stage::Transition::Fade); }
// True means that the room exists, not that the director accepted the change.
bool toRoom(int roomNumber) {
    const SceneEntry* room = findRoom(roomNumber);
    open(room, stage::Transition::Fade);
    return room != nullptr;
}
void toGame(int minigameNumber) { open(findGame(minigameNumber), stage::Transition::Fade); }

std::unique_ptr<stage::Node> makeLoadingOverlay() { return LoadingScreen::create(); }

}  // namespace nav

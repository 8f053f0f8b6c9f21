#include "app/scene_table.h"

#include <algorithm>
#include <array>

#include "menus/level_screen.h"
#include "menus/main_screen.h"
#include "menus/minigame_level_screen.h"
#include "menus/start_screen.h"
#include "rooms/princess_castle.h"
#include "rooms/room_clean.h"

namespace {

constexpr auto kScenes = std::to_array<SceneEntry>({
    {"MainScreen", &MainScreen::createScene},
    {"StartScreen", &StartScreen::createScene},
    {"LevelScreen", &LevelScreen::createScene},
    {"MinigameLevelScreen", &MinigameLevelScreen::createScene},
    // rooms
    {"RoomClean", &RoomClean::createScene, 1},
    {"PrincessCastle", &PrincessCastle::createScene, 7},
    // games
});

template <class Pred>
const SceneEntry* find(Pred pred) {
    auto it = std::find_if(kScenes.begin(), kScenes.end(), pred);
    return it == kScenes.end() ? nullptr : &*it;
}

}  // namespace

std::span<const SceneEntry> sceneTable() { return kScenes; }
const SceneEntry* findScene(std::string_view name) {
    return find([name](const SceneEntry& e) { return e.name == name; });
}
const SceneEntry* findRoom(int roomNumber) {
    return find([roomNumber](const SceneEntry& e) { return e.room == roomNumber && roomNumber != 0; });
}
const SceneEntry* findGame(int minigameNumber) {
    return find(
        [minigameNumber](const SceneEntry& e) { return e.game == minigameNumber && minigameNumber != 0; });
}

#pragma once
// The one table of scenes: every menu, room and game by its class name, with the room or game number
// that the menus store before opening it.
#include <memory>
#include <span>
#include <string_view>

#include "stage/director.h"

struct SceneEntry {
    std::string_view name;
    std::unique_ptr<stage::Scene> (*make)();
    int room = 0;   // RoomNumber, for rooms
    int game = 0;   // MinigameNumber, for games
    int level = 0;  // whichLevel set on opening by name, for the games that no menu opens
};

std::span<const SceneEntry> sceneTable();
const SceneEntry* findScene(std::string_view name);
const SceneEntry* findRoom(int roomNumber);
const SceneEntry* findGame(int minigameNumber);

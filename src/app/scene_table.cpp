/*
 * Holds the one list that ties each scene's name and number to the function that builds it.
 * Navigation looks entries up here by name, room number or game number, and other callers can walk
 * the whole list in its order. The table is constant and lives as long as the program, so the
 * entries and pointers handed out stay valid and nobody has to free them.
 */
#include "app/scene_table.h"

#include <algorithm>
#include <array>

#include "dialogs/view_scale.h"
#include "games/numbers/counting.h"
#include "games/numbers/mathematics.h"
#include "games/numbers/mathematics_box.h"
#include "games/numbers/maths_equation.h"
#include "games/numbers/maths_sum.h"
#include "games/numbers/missing_number.h"
#include "games/numbers/sort_math.h"
#include "games/numbers/what_comes_next.h"
#include "games/numbers/what_comes_next2.h"
#include "games/pictures/color_box.h"
#include "games/pictures/coloring_page.h"
#include "games/pictures/connect_dots.h"
#include "games/pictures/dressup.h"
#include "games/pictures/find_difference.h"
#include "games/pictures/find_mirror.h"
#include "games/pictures/find_same.h"
#include "games/pictures/find_shadow.h"
#include "games/pictures/match_parts.h"
#include "games/pictures/maze_view.h"
#include "games/pictures/puzzle.h"
#include "games/pictures/shapes.h"
#include "games/words/find_word.h"
#include "games/words/match_word.h"
#include "games/words/word_box.h"
#include "games/words/word_jumble.h"
#include "games/words/word_search.h"
#include "menus/exit_popup_view.h"
#include "menus/in_house_ads.h"
#include "menus/level_screen.h"
#include "menus/loading_screen.h"
#include "menus/main_screen.h"
#include "menus/minigame_level_screen.h"
#include "menus/select_pack.h"
#include "menus/start_screen.h"
#include "rooms/bathroom.h"
#include "rooms/drawing_room.h"
#include "rooms/kitchen.h"
#include "rooms/palace_hall.h"
#include "rooms/princess_castle.h"
#include "rooms/room_clean.h"
#include "rooms/store_room.h"

namespace {

// The columns are the name, the factory, the room number and the game number, where 0 means that
// the scene is not a room or not a game. The array takes its length from the rows, so a new scene
// needs just its row and its include. Numbers need not be in order or without gaps, but each
// should be used once, since a lookup stops at the first match.
constexpr auto kScenes = std::to_array<SceneEntry>({
    {"MainScreen", &MainScreen::createScene},
    {"StartScreen", &StartScreen::createScene},
    {"LevelScreen", &LevelScreen::createScene},
    {"MinigameLevelScreen", &MinigameLevelScreen::createScene},
    // scenes that no menu opens
    {"LoadingScreen", &LoadingScreen::createScene},
    {"SelectPack", &SelectPack::createScene},
    {"ExitPopoupView", &ExitPopoupView::createScene},
    {"InHouseAds", &InHouseAds::createScene},
    {"ViewScale", &ViewScale::createScene},
    // rooms
    {"RoomClean", &RoomClean::createScene, 1},
    {"Kitchen", &Kitchen::createScene, 2},
    {"StoreRoom", &StoreRoom::createScene, 3},
    {"PalaceHall", &PalaceHall::createScene, 4},
    {"DrawingRoom", &DrawingRoom::createScene, 5},
    {"Bathroom", &Bathroom::createScene, 6},
    {"PrincessCastle", &PrincessCastle::createScene, 7},
    // games
    {"Mathematics", &Mathematics::createScene, 0, 1},
    {"Shapes", &Shapes::createScene, 0, 2},
    {"ConnectDots", &ConnectDots::createScene, 0, 3},
    {"FindDifference", &FindDifference::createScene, 0, 4},
    {"FindShadow", &FindShadow::createScene, 0, 5},
    {"FindSame", &FindSame::createScene, 0, 6},
    {"Counting", &Counting::createScene, 0, 8},
    {"WordJumble", &WordJumble::createScene, 0, 9},
    {"FindWord", &FindWord::createScene, 0, 11},
    {"WordBox", &WordBox::createScene, 0, 19},
    {"MatchWord", &MatchWord::createScene, 0, 20},
    {"WordSearch", &WordSearch::createScene, 0, 23},
    {"MathsEquation", &MathsEquation::createScene, 0, 13},
    {"WhatComesNext2", &WhatComesNext2::createScene, 0, 14},
    {"SortMath", &SortMath::createScene, 0, 15},
    {"MissingNumber", &MissingNumber::createScene, 0, 16},
    {"MathematicsBox", &MathematicsBox::createScene, 0, 22},
    {"ColorBox", &ColorBox::createScene, 0, 10},
    {"MatchParts", &MatchParts::createScene, 0, 12},
    {"FindMirror", &FindMirror::createScene, 0, 18},
    {"Puzzle", &Puzzle::createScene, 0, 21},
    {"MazeView", &MazeView::createScene, 0, 24},
    // games that no menu opens: no MinigameNumber, opened by name with whichLevel 1
    {"WhatComesNext", &WhatComesNext::createScene, 0, 0, 1},
    {"MathsSum", &MathsSum::createScene, 0, 0, 1},
    {"ColoringPage", &ColoringPage::createScene, 0, 0, 1},
    {"Dressup", &Dressup::createScene, 0, 0, 1},
});

// Walks the rows from the top, as they are sorted by neither name nor number, and gives null when
// none fits. The pointer leads into the table itself, not to a copy.
template <class Pred>
const SceneEntry* find(Pred pred) {
    auto it = std::find_if(kScenes.begin(), kScenes.end(), pred);
    return it == kScenes.end() ? nullptr : &*it;
}

}  // namespace

std::span<const SceneEntry> sceneTable() { return kScenes; }
// The name has to match exactly, capitals and spelling included, so renaming a row also means
// changing the callers that ask for it by name.
const SceneEntry* findScene(std::string_view name) {
    return find([name](const SceneEntry& e) { return e.name == name; });
}
// The test for 0 matters because menus and games carry room 0: without it findRoom(0) would return
// the first row, MainScreen, instead of null.
const SceneEntry* findRoom(int roomNumber) {
    return find([roomNumber](const SceneEntry& e) { return e.room == roomNumber && roomNumber != 0; });
}
// Game 14 finds WhatComesNext2, while 7 and 17 have no row and give null. Asking for 0 gives null
// as well, so the games without a number can be reached only through findScene.
const SceneEntry* findGame(int minigameNumber) {
    return find(
        [minigameNumber](const SceneEntry& e) { return e.game == minigameNumber && minigameNumber != 0; });
}

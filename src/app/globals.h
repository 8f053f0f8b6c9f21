#pragma once
// The flow and device globals: plain variables on the one game thread, none of them stored. Every
// launch starts from these values.
#include <array>

// --- device: set once at launch, before the first scene is built
inline bool isIphone5 = false;
inline bool isIphoneX = false;
inline bool isIphoneXR = false;
inline bool isIphoneXSMax = false;
inline int i5_Width = 0;  // edge buttons move this far outward on a notched screen
inline float thisScaleX = 0, thisScaleY = 0;
inline float bgScaleX = 0, bgScaleY = 0;
inline float viewScaleY = 0;

inline bool isNotchedScreen() { return isIphoneX || isIphoneXR || isIphoneXSMax; }

// --- flow: what the child chose and which overlay owns the input
inline int whichCleaningLevel = 0;  // a room's number, 0 in games
inline int whichLevel = 0;          // a game's number, 0 in rooms
inline int whichPack = 1;
inline int lsNxtPrev = 0;  // castle map page
inline bool isExitShow = false;
inline bool isStartPopup = false;
inline bool islevecomplete = false;
inline bool isVolumeOn = true;
inline bool isLevelScreen = false;
inline std::array<int, 50> isLevelFirstTime{};
inline int nxtMatchWord = 1, whichWordBox = 1, whichBunch = 1, whichMaze = 1, whichPuzzleImg = 1;
inline int whichDressup = 1;  // the dress-up princess, 1 to 8; only that game's own buttons change it
inline bool isFromMainScreen = false;
inline bool isLoadingScreen = false;
inline bool isGameLoaded = false;
inline int whichScreen = 0;
inline bool isKeyBack = false;

// Back to the values of a fresh launch.
void resetGlobals();

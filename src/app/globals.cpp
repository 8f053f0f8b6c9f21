/*
 * Puts back by hand the same values that the header's initialisers give, so a new global or a
 * changed default has to be entered in both places. The device flags are cleared too.
 */
#include "app/globals.h"

void resetGlobals() {
    isIphone5 = isIphoneX = isIphoneXR = isIphoneXSMax = false;
    i5_Width = 0;
    thisScaleX = thisScaleY = bgScaleX = bgScaleY = viewScaleY = 0;
    whichCleaningLevel = whichLevel = 0;
    whichPack = 1;
    lsNxtPrev = 0;
    isExitShow = isStartPopup = islevecomplete = false;
    isVolumeOn = true;
    isLevelScreen = false;
    isLoadingScreen = isGameLoaded = false;
    isLevelFirstTime.fill(0);
    nxtMatchWord = whichWordBox = whichBunch = whichMaze = whichPuzzleImg = 1;
    whichDressup = 1;
    isFromMainScreen = isLoadingScreen = false;
    whichScreen = 0;
    isKeyBack = false;
}

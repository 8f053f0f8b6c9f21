// The faults mended in the living room's steps.
#include "app/globals.h"
#include "drawingroom_play.h"

#include "app/android_entry.h"

#include "stage/services.h"

void androidAppInit(void* /*environment*/) { stage::log().debug("main", "androidAppInit"); }
